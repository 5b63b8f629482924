// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The application object: it owns the windows, runs the event loop and ends it.
#include <QApplication>
#include <QStyleFactory>

#include "ui/core/forms.h"
#include "ui/core/dispatch.h"
#include "ui/private/accessibility.h"
#include "ui/private/qtbridge.h"

TApplication::TApplication() : TComponent(nullptr)
{
    Application = this;
    InstallAccessibleWindows();
    QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication()
{
    DestroyUnownedForms();
    DestroyComponents();
    if (Application == this)
        Application = nullptr;
}

int TApplication::Run()
{
    if (!mainForm_)
        return 0;
    mainForm_->Show();
    makingLater_ = false;
    MakeWaitingForms();
    QApplication::exec();
    return 0;
}

void TApplication::MakeQuietFormsLater()
{
    makingLater_ = true;
}

void TApplication::Wait(std::function<void()> make)
{
    if (waiting_.empty())
        BeforeNextHandler([this] { MakeWaitingForms(); });
    waiting_.push_back(std::move(make));
}

void TApplication::MakeWaitingForms()
{
    if (waiting_.empty())
        return;
    BeforeNextHandler(nullptr);
    const std::vector<std::function<void()>> waiting = std::move(waiting_);
    waiting_.clear();
    for (const auto& make : waiting)
        make();
}

// Leaves the event loop at once; the other windows are not asked to close.
void TApplication::Terminate()
{
    QCoreApplication::exit(0);
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Last made first, before the windows the application owns, whose menus they may use.
void TApplication::DestroyUnownedForms()
{
    while (!unowned_.empty())
        delete unowned_.back(); // its destructor takes it off the list
}

void TApplication::DestroyForms()
{
    DestroyUnownedForms();
    DestroyComponents();
    mainForm_ = nullptr;
}

void UseLibraryLook()
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(ToQFont(TFont()));
}
