// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// A window: its building, its settings, its menu bar and its client area's painting.
#include "ui/core/forms.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "ui/core/dispatch.h"
#include "ui/menus/menus.h"
#include "ui/private/accessibility.h"
#include "ui/private/formwidgets.h"
#include "ui/private/qtbridge.h"

TApplication* Application = nullptr;

TControl* TForm::ContextParent() const
{
    if (Parent())
        return Parent();
    if (formStyle_ == fsMDIChild && Application && Application->MainForm() != this)
        return Application->MainForm();
    return nullptr;
}

TForm::TForm(TComponent* AOwner, FromDescription)
    : TControl(AOwner, new FormWidget(this), false), form_(static_cast<FormWidget*>(Widget())),
      client_(form_->client), canvas_(&client_->surface)
{
    RouteEventsOf(client_);
    SetLoading(true);
    SetVisible(false);
    if (!AOwner && Application)
        Application->unowned_.push_back(this);
}

TForm::TForm(TComponent* AOwner) : TForm(AOwner, FromDescription{})
{
    // A new window as the platform makes one.
    SetBounds(0, 0, 320, 240);
    SetColor(clWindow);
    position_ = poDefault;
    Loaded();
}

TForm::~TForm()
{
    if (Application && Application->mainForm_ == this)
        Application->mainForm_ = nullptr;
    if (Application) {
        auto& unowned = Application->unowned_;
        unowned.erase(std::remove(unowned.begin(), unowned.end(), this), unowned.end());
    }
    if (subWindow_) {
        QMdiSubWindow* sub = subWindow_;
        subWindow_ = nullptr;
        sub->setWidget(nullptr);
        delete sub;
    }
}

QWidget* TForm::ClientWidget() const
{
    return mdiArea_ ? mdiArea_->viewport() : static_cast<QWidget*>(client_);
}

void TForm::Loaded()
{
    const Integer line = ScreenLineHeight();
    if (line != 13) {
        ScaleBy(line, 13);
        clientWidth_ = clientWidth_ * line / 13;
        clientHeight_ = clientHeight_ * line / 13;
    }
    SetLoading(false);
    ApplyFormStyle();
    ApplyMenu();
    TControl::Loaded();
    ApplyBorder();
    ApplyTabOrder();
    ApplyAlpha();
    NameBoxesByLabels(this);
    canvas_.Font() = Font();
}

void TForm::DoCreate()
{
    Fire(OnCreate);
    if (Visible())
        ShowWindow();
}

void TForm::SetCaption(const Text& v)
{
    caption_ = v;
    form_->setWindowTitle(ToQString(v));
    UpdateAccessibility();
}

void TForm::ApplyColor()
{
    // The surface writes its texts over the window's colour.
    canvas_.Brush().SetColor(Color());
    // A window of its own in the desktop's colour that never had another sets no palette: its
    // controls then share the desktop's, and the style draws each kind of button once and copies
    // it. A child window inside another would take that one's colour: it always sets its own.
    const QColor colour = ToQColor(Color());
    if (client_->testAttribute(Qt::WA_SetPalette) || formStyle_ == fsMDIChild || Parent() ||
        colour != QApplication::palette().color(QPalette::Window)) {
        QPalette pal = client_->palette();
        pal.setColor(QPalette::Window, colour);
        client_->setPalette(pal);
    }
    if (mdiArea_)
        mdiArea_->setBackground(colour);
    // A new colour repaints the whole client: what was drawn on it is gone.
    Wipe();
}

void TForm::ApplyBiDiMode()
{
    TControl::ApplyBiDiMode();
    if (!form_->menuBar)
        return;
    form_->menuBar->setLayoutDirection(
        menu_ && !menu_->ParentBiDiMode()
            ? (menu_->BiDiMode() == bdRightToLeft ? Qt::RightToLeft : Qt::LeftToRight)
            : form_->layoutDirection());
    if (menu_)
        menu_->ApplyDirection(form_->menuBar->layoutDirection() == Qt::RightToLeft);
}

void TForm::SetFormStyle(TFormStyle v)
{
    formStyle_ = v;
    if (!IsLoading()) {
        ApplyFormStyle();
        ApplyColor();
    }
}

void TForm::ApplyFormStyle()
{
    if (formStyle_ == fsMDIForm && !mdiArea_) {
        // The client area of a multiple-document main window hosts its child windows.
        mdiArea_ = new QMdiArea(client_);
        mdiArea_->setGeometry(client_->rect());
        mdiArea_->setBackground(ToQColor(Color()));
        mdiArea_->show();
    }
    if (formStyle_ == fsMDIChild && !subWindow_) {
        TForm* host = MDIParent();
        if (!host)
            return;
        subWindow_ = host->mdiArea_->addSubWindow(form_);
        // The window decides its own end: closing only asks it.
        subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
        subWindow_->setWindowTitle(ToQString(caption_));
        QObject::connect(form_, &QWidget::windowTitleChanged, subWindow_, &QWidget::setWindowTitle);
        if (position_ == poDefault)
            PlaceCascaded(host);
    }
}

void TForm::HandTheFrontOn()
{
    // The child behind one that goes comes to the front, maximised if the one that goes was.
    QMdiArea* area = subWindow_->mdiArea();
    if (!area || area->activeSubWindow() != subWindow_)
        return;
    const bool maximised = subWindow_->isMaximized();
    const auto order = area->subWindowList(QMdiArea::StackingOrder);
    for (auto behind = order.rbegin(); behind != order.rend(); ++behind)
        if (*behind != subWindow_ && (*behind)->isVisible()) {
            // Once this one has gone: the area meanwhile brings a child of its own choice.
            QMdiSubWindow* next = *behind;
            QTimer::singleShot(0, next, [next, maximised] {
                if (!next->isVisible() || !next->mdiArea())
                    return;
                next->mdiArea()->setActiveSubWindow(next);
                if (maximised)
                    next->showMaximized();
            });
            return;
        }
}

void TForm::PlaceCascaded(const TForm* host)
{
    // A child the system places stands a title bar's height right of and below the one before,
    // starting again at the corner before it would leave the client, and no larger than the
    // client: children never pile up at one place.
    const QSize room = host->client_->size();
    const int step = std::max(
        1, subWindow_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, subWindow_));
    const Integer w = std::min<Integer>(Width(), room.width());
    const Integer h = std::min<Integer>(Height(), room.height());
    const Integer places = std::min(room.width() - w, room.height() - h) / step + 1;
    const Integer before = Integer(host->mdiArea_->subWindowList().size()) - 1;
    const Integer at = step * (std::max<Integer>(0, before) % std::max<Integer>(1, places));
    SetBounds(at, at, w, h);
}

TForm* TForm::MDIParent() const
{
    if (formStyle_ != fsMDIChild || !Application)
        return nullptr;
    TForm* main = Application->MainForm();
    return main && main != this && main->mdiArea_ ? main : nullptr;
}

Integer TForm::MDIChildCount() const
{
    return mdiArea_ ? static_cast<Integer>(mdiArea_->subWindowList().size()) : 0;
}

TForm* TForm::MDIChildren(Integer index) const
{
    if (!mdiArea_)
        return nullptr;
    const auto list = mdiArea_->subWindowList(QMdiArea::StackingOrder);
    if (index < 0 || index >= list.size())
        return nullptr;
    auto* w = static_cast<FormWidget*>(list[list.size() - 1 - index]->widget());
    return w ? w->form_ : nullptr;
}

void TForm::SetMenu(TMainMenu* menu)
{
    menu_ = menu;
    if (!IsLoading())
        ApplyMenu();
}

void TForm::ApplyMenu()
{
    if (!menu_) {
        if (form_->menuBar)
            form_->menuBar->hide();
        form_->Arrange();
        return;
    }
    if (!form_->menuBar)
        form_->menuBar = new QMenuBar(form_);
    menu_->Fill(form_->menuBar);
    form_->menuBar->show();
    ApplyBiDiMode();
    form_->Arrange();
}

void TForm::SetVisible(bool v)
{
    TControl::SetVisible(v);
    if (IsLoading())
        return;
    if (!v) {
        Outer()->hide();
        return;
    }
    ShowWindow();
}

void TForm::Shown()
{
    if (!Visible())
        TControl::SetVisible(true);
    if (!shownOnce_) {
        shownOnce_ = true;
        FocusFirstControl();
        // Some window managers tell their frame a little later than the first events.
        for (int ms : {50, 200, 600})
            QTimer::singleShot(ms, form_, [this] { FrameChanged(); });
    }
    Fire(OnShow);
}

void TForm::Wipe()
{
    // What was drawn before the wipe goes at once; what a handler draws after it stays.
    client_->surface.Clear();
    client_->wipePending = true;
    client_->update();
}

void TForm::Invalidate()
{
    Wipe();
}

void TForm::Repaint()
{
    Wipe();
    client_->repaint();
}

void TForm::Paint()
{
    if (!client_->wipePending)
        return;
    if (Holding()) {
        // The paint handler runs once the pausing handler has returned.
        QPointer<QWidget> client(client_);
        WhenReleased([client] {
            if (client)
                client->update();
        });
        return;
    }
    client_->wipePending = false;
    Fire(OnPaint);
}
