/*
 * Builds the program's windows on Qt. Each form is paired with a top-level widget that passes
 * close, show, move and resize events to it; the form answers by updating its stored state and
 * running its handlers through Dispatch. While a form is loading, its size, border and visibility
 * setters mostly just store values; Loaded then scales them, ends loading and applies border,
 * geometry and tab order, and DoCreate runs OnCreate before a visible form is shown. The client
 * area is fitted again once the desktop's frame is known. The application object keeps the main
 * form, whose accepted close ends the event loop.
 */
#include "ui/forms.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "ui/dispatch.h"
#include "ui/qtbridge.h"
#include "ui/screen_fit.h"

TApplication* Application = nullptr;

// The top-level widget of a window: it hands closing, showing and frame changes to its TForm.
class FormWidget : public QWidget {
  public:
    explicit FormWidget(TForm* form) : QWidget(nullptr, Qt::Window), form_(form)
    {
        setAttribute(Qt::WA_QuitOnClose, false);
    }
    TForm* form_;
    // The frame the desktop draws around the client area; zero until a window manager says.
    QMargins Frame() const
    {
        // A hidden window has no frame to measure, so the last one seen on any form serves as the
        // first guess. For a visible one, an outer left of 100 and an inner left of 104 give a
        // left margin of 4.
        if (!isVisible())
            return lastFrame;
        const QRect outer = frameGeometry(), inner = geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    static inline QMargins lastFrame;
    // The frame ApplyGeometry last allowed for; FrameChanged compares against it to tell whether a
    // new fit is needed.
    QMargins appliedFrame;

  protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Both the desktop's close button and TForm::Close arrive here, so the form's handlers
        // decide in either case; ignoring the event keeps the window open.
        if (form_->CloseRequested())
            e->accept();
        else
            e->ignore();
    }
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        // A spontaneous show comes from the window system, such as a restore from minimized, and
        // must not run OnShow again.
        if (!e->spontaneous())
            form_->Shown();
    }
    bool event(QEvent* e) override
    {
        // The base class handles the event first, so the form measures the window after Qt has
        // dealt with the change.
        const bool handled = QWidget::event(e);
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
        case QEvent::WindowActivate:
            form_->FrameChanged();
            break;
        default:
            break;
        }
        if (e->type() == QEvent::WindowActivate)
            Dispatch([this] {
                if (form_->OnActivate)
                    form_->OnActivate(form_);
            });
        return handled;
    }
};

namespace {
FormWidget* NewFormWidget(TForm* form)
{
    auto* w = new FormWidget(form);
    w->setProperty("lessonWindow", true);
    return w;
}

// A screen reader sees each of our windows as a window, not as a plain client area.
QAccessibleInterface* AccessibleWindow(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property("lessonWindow").toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // Null lets Qt go on to its other accessibility factories for objects that are not our
    // windows.
    return nullptr;
}
} // namespace

// The widget is made before the base class is built, so it may only store the form pointer here.
// Loading is switched on before SetVisible, which then returns before it reaches the show and hide
// calls.
TForm::TForm(TComponent* AOwner)
    : TControl(AOwner, NewFormWidget(this), false), form_(static_cast<FormWidget*>(Widget()))
{
    SetLoading(true);
    SetVisible(false);
}

TForm::~TForm()
{
    // The application must not keep a pointer to a destroyed main form; Application itself may
    // already be null.
    if (Application && Application->mainForm_ == this)
        Application->mainForm_ = nullptr;
}

void TForm::Loaded()
{
    const Integer line = ScreenLineHeight();
    if (line != 13) {
        ScaleBy(line, 13);
        // Sizes are stored for a line height of 13 and scaled in whole numbers, rounding down:
        // with a line of 16, a client width of 400 becomes 400 * 16 / 13 = 492.
        clientWidth_ = clientWidth_ * line / 13;
        clientHeight_ = clientHeight_ * line / 13;
    }
    SetLoading(false);
    TControl::Loaded();
    ApplyBorder();
    ApplyTabOrder();
    UpdateAccessibility();
}

void TForm::DoCreate()
{
    Dispatch([this] {
        if (OnCreate)
            OnCreate(this);
    });
    // Visible is read after OnCreate, so a handler can still change whether the window appears.
    if (Visible())
        form_->show();
}

void TForm::SetCaption(const Text& v)
{
    caption_ = v;
    form_->setWindowTitle(ToQString(v));
    UpdateAccessibility();
}

Integer TForm::ClientWidth() const
{
    if (!IsLoading())
        return form_->width();
    // While loading, the widget does not have its final size yet, so the stored value answers: the
    // client size if one was set, otherwise the outer size.
    return clientSized_ ? clientWidth_ : Width();
}

Integer TForm::ClientHeight() const
{
    if (!IsLoading())
        return form_->height();
    return clientSized_ ? clientHeight_ : Height();
}

void TForm::SetClientWidth(Integer v)
{
    clientSized_ = true;
    clientWidth_ = v;
    if (!IsLoading())
        ApplyGeometry();
}

void TForm::SetClientHeight(Integer v)
{
    clientSized_ = true;
    clientHeight_ = v;
    if (!IsLoading())
        ApplyGeometry();
}

void TForm::SetBounds(Integer left, Integer top, Integer width, Integer height)
{
    // A mere move keeps the stored client size in force. A new outer size replaces it, and
    // ApplyGeometry then derives the client area from the outer size; the test needs the old Width
    // and Height, so it comes before the base call.
    if (width != Width() || height != Height())
        clientSized_ = false;
    TControl::SetBounds(left, top, width, height);
}

void TForm::ApplyGeometry()
{
    const QMargins m = form_->Frame();
    form_->appliedFrame = m;
    Integer cw, ch;
    if (clientSized_) {
        cw = clientWidth_, ch = clientHeight_;
    } else {
        // An outer width of 300 gives a client width of 300 while the frame is still zero, and 292
        // once margins of 4 and 4 are known.
        cw = Width() - m.left() - m.right();
        ch = Height() - m.top() - m.bottom();
    }
    // A stored size smaller than the frame would give zero or less; the client area keeps at least
    // one pixel each way.
    cw = std::max<Integer>(1, cw), ch = std::max<Integer>(1, ch);
    if (borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin) {
        // Lifts the limits that setFixedSize leaves behind when the border style was a fixed one
        // before.
        form_->setMinimumSize(0, 0);
        form_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        form_->resize(cw, ch);
    } else {
        form_->setFixedSize(cw, ch);
    }
    Integer left = Left(), top = Top();
    if (position_ == poScreenCenter || position_ == poDesktopCenter ||
        position_ == poMainFormCenter) {
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect r = s->geometry();
            // Centres the outer window, frame included: on a screen 1920 wide, a client width of
            // 800 with margins of 4 and 4 starts at (1920 - 808) / 2 = 556.
            left = r.x() + (r.width() - (cw + m.left() + m.right())) / 2;
            top = r.y() + (r.height() - (ch + m.top() + m.bottom())) / 2;
        }
    }
    // With poDefault the window is never moved from here, which leaves its place to the window
    // manager.
    if (position_ != poDefault)
        form_->move(
            KeptOnScreen({left, top}, {cw + m.left() + m.right(), ch + m.top() + m.bottom()}));
}

void TForm::FrameChanged()
{
    // The window manager tells its frame only after it has taken the window: the client area is
    // then fitted again so that the frame measures the stored outer size.
    if (!form_->isVisible() || form_->windowState() != Qt::WindowNoState)
        return;
    const QMargins m = form_->Frame();
    // Resizing in ApplyGeometry sends further events back here; appliedFrame then equals the
    // measured frame, and this return ends the cycle.
    if (m == form_->appliedFrame)
        return;
    FormWidget::lastFrame = m;
    ApplyGeometry();
}

void TForm::ApplyColor()
{
    QPalette pal = form_->palette();
    pal.setColor(QPalette::Window, ToQColor(Color()));
    form_->setPalette(pal);
    form_->setAutoFillBackground(true);
}

void TForm::SetBorderStyle(TBorderStyle v)
{
    borderStyle_ = v;
    if (!IsLoading())
        ApplyBorder();
}

void TForm::ApplyBorder()
{
    Qt::WindowFlags flags = Qt::Window;
    // CustomizeWindowHint turns off the default title bar buttons, so just the ones listed appear;
    // bsSingle adds minimize to them.
    const auto fixed = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint;
    switch (borderStyle_) {
    case bsNone:
        flags |= Qt::FramelessWindowHint;
        break;
    case bsSingle:
        flags |= fixed | Qt::WindowMinimizeButtonHint;
        break;
    case bsDialog:
        flags |= fixed;
        break;
    case bsToolWindow:
    case bsSizeToolWin:
        flags = Qt::Tool;
        break;
    case bsSizeable:
        break;
    }
    // setWindowFlags hides the widget, so its visibility is read beforehand and restored at the
    // end.
    const bool visible = form_->isVisible();
    form_->setWindowFlags(flags);
    ApplyGeometry();
    if (visible)
        form_->show();
}

TWindowState TForm::WindowState() const
{
    if (form_->isMinimized())
        return wsMinimized;
    if (form_->isMaximized())
        return wsMaximized;
    return windowState_;
}

void TForm::SetWindowState(TWindowState v)
{
    // Kept even for a hidden form: SetVisible applies it when the form is next shown.
    windowState_ = v;
    if (!form_->isVisible())
        return;
    if (v == wsMinimized)
        form_->showMinimized();
    else if (v == wsMaximized)
        form_->showMaximized();
    else
        form_->showNormal();
}

void TForm::SetVisible(bool v)
{
    TControl::SetVisible(v);
    if (IsLoading())
        return;
    if (!v) {
        form_->hide();
        return;
    }
    if (windowState_ == wsMaximized)
        form_->showMaximized();
    else if (windowState_ == wsMinimized)
        form_->showMinimized();
    else
        form_->show();
    form_->raise();
    form_->activateWindow();
}

void TForm::Shown()
{
    // The widget can be shown without SetVisible, as DoCreate does. The base version records this;
    // the override would show the window again.
    if (!Visible())
        TControl::SetVisible(true);
    if (!shownOnce_) {
        shownOnce_ = true;
        FocusFirstControl();
        // Some window managers tell their frame a little later than the first events.
        for (int ms : {50, 200, 600})
            QTimer::singleShot(ms, form_, [this] { FrameChanged(); });
    }
    Dispatch([this] {
        if (OnShow)
            OnShow(this);
    });
}

void TForm::Close()
{
    form_->close();
}

bool TForm::CloseRequested()
{
    // Without handlers the close goes ahead and hides the form, or is refused for an fsMDIChild
    // form. The result tells closeEvent whether to accept.
    bool canClose = true;
    Dispatch([&] {
        if (OnCloseQuery)
            OnCloseQuery(this, canClose);
    });
    if (!canClose)
        return false;
    TCloseAction action = formStyle_ == fsMDIChild ? caNone : caHide;
    Dispatch([&] {
        if (OnClose)
            OnClose(this, action);
    });
    if (action == caNone)
        return false;
    // For the main form every action but caNone ends the program, so this test comes before the
    // actions are told apart.
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return true;
    }
    switch (action) {
    case caMinimize:
        form_->showMinimized();
        return false;
    case caFree:
        // The close event is still running on this form's widget, so deletion waits until control
        // is back in the event loop.
        QTimer::singleShot(0, [this] { delete this; });
        break;
    default:
        break;
    }
    TControl::SetVisible(false);
    return true;
}

void TForm::BringToFront()
{
    form_->raise();
    form_->activateWindow();
}

bool TForm::Active() const
{
    return form_->isActiveWindow();
}

TControl* TForm::ActiveControl() const
{
    QWidget* focus = form_->focusWidget();
    std::vector<TControl*> todo(Controls().begin(), Controls().end());
    while (!todo.empty()) {
        TControl* c = todo.back();
        todo.pop_back();
        if (c->Widget() == focus)
            return c;
        todo.insert(todo.end(), c->Controls().begin(), c->Controls().end());
    }
    return nullptr;
}

namespace {
// Controls in tab order: each parent's children by their Tab number, a container's own
// children right after it.
void CollectTabOrder(const TControl* parent, std::vector<TControl*>& out)
{
    std::vector<TControl*> kids(parent->Controls().begin(), parent->Controls().end());
    // A negative tab number sorts last, and equal numbers keep their existing order: 2, -1, 0
    // becomes 0, 2, -1.
    std::stable_sort(kids.begin(), kids.end(), [](TControl* a, TControl* b) {
        const auto key = [](TControl* c) { return c->TabOrder() < 0 ? INT32_MAX : c->TabOrder(); };
        return key(a) < key(b);
    });
    for (TControl* c : kids) {
        out.push_back(c);
        CollectTabOrder(c, out);
    }
}
} // namespace

void TForm::ApplyTabOrder()
{
    std::vector<TControl*> order;
    CollectTabOrder(this, order);
    QWidget* previous = nullptr;
    for (TControl* c : order) {
        if (c->Widget()->focusPolicy() == Qt::NoFocus)
            continue;
        // Qt takes the order as pairs, chained from first to last: A, B, C gives (A, B) and then
        // (B, C). Widgets that take no focus are left out of the chain.
        if (previous)
            QWidget::setTabOrder(previous, c->Widget());
        previous = c->Widget();
    }
}

void TForm::FocusFirstControl()
{
    // Focus already given, for instance by an OnCreate handler, is left where it is.
    if (form_->focusWidget())
        return;
    std::vector<TControl*> order;
    CollectTabOrder(this, order);
    for (TControl* c : order)
        if (c->TabStop() && c->CanFocus()) {
            c->SetFocus();
            return;
        }
}

TApplication::TApplication() : TComponent(nullptr)
{
    Application = this;
    // The static makes the installation happen once in the process, however many application
    // objects are created.
    static const bool factory = (QAccessible::installFactory(AccessibleWindow), true);
    (void)factory;
    QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication()
{
    // Runs while Application is still set, so that a main form destroyed here can clear mainForm_.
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
    // Called from a handler, this lets the handler run to its end; exec returns once control is
    // back in the loop.
    QCoreApplication::exit(0);
}

void TApplication::ProcessMessages()
{
    // User input is included, so handlers, even the one calling this, can be entered again before
    // it returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
