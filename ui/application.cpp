// The application object: it owns the windows, runs the event loop and ends it.
#include <QApplication>

#include "ui/forms.h"

void InstallAccessibleWindows();

TApplication::TApplication() : TComponent(nullptr)
{
    Application = this;
    InstallAccessibleWindows();
    QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication()
{
    DestroyComponents();
    if (Application == this)
        Application = nullptr;
}

int TApplication::Run()
{
    if (!mainForm_)
        return 0;
    mainForm_->Show();
    QApplication::exec();
    return 0;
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

void TApplication::DestroyForms()
{
    DestroyComponents();
    mainForm_ = nullptr;
}
