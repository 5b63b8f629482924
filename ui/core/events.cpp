// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/private/events.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "ui/core/controls.h"
#include "ui/core/dispatch.h"
#include "ui/menus/menus.h"
#include "ui/private/qtbridge.h"
#include "ui/private/widget_table.h"

namespace {
// The control of each widget that has the router.
using Routed = WidgetTable<TControl*>;
} // namespace

TControl* ControlOf(const QObject* o)
{
    const auto* control = Routed::Shared().Find(o);
    return control ? *control : nullptr;
}

namespace {
// The shift state of Qt's modifiers and pressed buttons.
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState s;
    if (modifiers & Qt::ShiftModifier)
        s.insert(ssShift);
    if (modifiers & Qt::ControlModifier)
        s.insert(ssCtrl);
    if (modifiers & Qt::AltModifier)
        s.insert(ssAlt);
    if (buttons & Qt::LeftButton)
        s.insert(ssLeft);
    if (buttons & Qt::RightButton)
        s.insert(ssRight);
    if (buttons & Qt::MiddleButton)
        s.insert(ssMiddle);
    return s;
}

TMouseButton ButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

// The virtual-key code of a key, or 0 for keys the lessons never name.
Word VirtualKey(const QKeyEvent* key)
{
    const int k = key->key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return static_cast<Word>(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return static_cast<Word>(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        return 0;
    }
}

// The character a key types in the code page, or -1 for keys that type none.
int CharacterCode(const QKeyEvent* key)
{
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    if (ctrl && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
        return key->key() - Qt::Key_A + 1; // Ctrl+V is 22
    switch (key->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return -1;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const QString t = key->text();
    if (t.size() != 1 || t.at(0).unicode() == 127)
        return -1;
    const Text b = FromQString(t);
    return static_cast<unsigned char>(b[0]);
}

// The window that holds the control (or the control itself, a window).
TControl* WindowOf(TControl* c)
{
    while (c->Parent())
        c = c->Parent();
    return c;
}
} // namespace

// One object for the whole program, installed on every control's widget.
class EventRouter : public QObject {
  public:
    static EventRouter& Instance()
    {
        static EventRouter* router = new EventRouter;
        return *router;
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return Mouse(static_cast<QWidget*>(o), static_cast<QMouseEvent*>(e));
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return Key(o, static_cast<QKeyEvent*>(e));
        case QEvent::ContextMenu:
            return ContextMenu(o, static_cast<QContextMenuEvent*>(e));
        default:
            return false;
        }
    }

  private:
    bool Mouse(QWidget* w, QMouseEvent* me)
    {
        TControl* c = ControlOf(w);
        if (!c || SeenBefore(me))
            return false;
        if (NotHeld(w, me))
            return true;
        const QPoint p = w == c->ClientWidget() || !c->ClientWidget()->isAncestorOf(w)
                             ? me->position().toPoint()
                             : w->mapTo(c->ClientWidget(), me->position().toPoint());
        TShiftState shift = ShiftOf(me->modifiers(), me->buttons());
        const TMouseButton button = ButtonOf(me->button());
        QPointer<QWidget> alive(w);
        if (me->type() != QEvent::MouseMove)
            c->BeforeInput();
        switch (me->type()) {
        case QEvent::MouseButtonDblClick:
            shift.insert(ssDouble);
            [[fallthrough]];
        case QEvent::MouseButtonPress:
            pressed_ = w;
            if (me->buttons() == me->button())
                free_ = me->button() != Qt::LeftButton && c->IsFreeSurface(w) ? w : nullptr;
            if (c->OnMouseDown)
                Dispatch([&] { c->OnMouseDown(c, button, shift, p.x(), p.y()); });
            if (alive && me->type() == QEvent::MouseButtonDblClick)
                c->Fire(c->OnDblClick);
            break;
        case QEvent::MouseButtonRelease: {
            const bool click = me->button() == Qt::LeftButton && pressed_ == w &&
                               w->rect().contains(me->position().toPoint());
            pressed_ = nullptr;
            if (c->OnMouseUp)
                Dispatch([&] { c->OnMouseUp(c, button, shift, p.x(), p.y()); });
            if (alive && click && c->ClicksOnRelease())
                c->Fire(c->OnClick);
            break;
        }
        default:
            if (c->OnMouseMove)
                Dispatch([&] { c->OnMouseMove(c, shift, p.x(), p.y()); });
            break;
        }
        return false;
    }

    // A left press on a window's free surface holds the mouse until its release, as the toolkit
    // does for every press. A right or middle press does not: until the buttons are up, moves and
    // releases away from the surface belong to whatever lies under the pointer, not to the window.
    // True when the event was handed on there (or dropped, outside the program's windows).
    bool NotHeld(QWidget* w, QMouseEvent* me)
    {
        if (!free_ || free_ != w || me->type() == QEvent::MouseButtonPress ||
            me->type() == QEvent::MouseButtonDblClick)
            return false;
        if (me->type() == QEvent::MouseButtonRelease && me->buttons() == Qt::NoButton)
            free_ = nullptr;
        const QPoint global = me->globalPosition().toPoint();
        QWidget* under = QApplication::widgetAt(global);
        if (under == w)
            return false;
        if (under) {
            QMouseEvent moved(me->type(), under->mapFromGlobal(me->globalPosition()),
                              me->scenePosition(), me->globalPosition(), me->button(),
                              me->buttons(), me->modifiers(), me->pointingDevice());
            moved.setTimestamp(me->timestamp());
            last_ = Seen{};
            QApplication::sendEvent(under, &moved);
        }
        return true;
    }

    // A mouse event that Qt hands on to a parent widget is the same event seen again.
    bool SeenBefore(const QMouseEvent* me)
    {
        const Seen now{me->type(), me->timestamp(), me->globalPosition().toPoint()};
        const bool same = now.type == last_.type && now.time == last_.time && now.at == last_.at;
        last_ = now;
        return same;
    }

    bool Key(QObject* o, QKeyEvent* ke)
    {
        TControl* c = ControlOf(o);
        // A key that the focused child left is handed on to its parents: it is the child's.
        QWidget* focus = QApplication::focusWidget();
        if (!c || (focus && focus != o && static_cast<QWidget*>(o)->isAncestorOf(focus)))
            return false;
        c->BeforeInput();
        TControl* form = WindowOf(c);
        const bool preview = form != c && form->PreviewsKeys();
        const TShiftState shift = ShiftOf(ke->modifiers(), Qt::NoButton);
        Word key = VirtualKey(ke);
        const bool down = ke->type() == QEvent::KeyPress;
        auto keyEvent = [&](TControl* target) {
            const TKeyEvent& handler = down ? target->OnKeyDown : target->OnKeyUp;
            if (key != 0 && handler)
                Dispatch([&] { handler(target, key, shift); });
        };
        if (preview)
            keyEvent(form);
        keyEvent(c);
        if (VirtualKey(ke) != 0 && key == 0)
            return true; // a handler took the key
        if (!down)
            return false;
        const int code = CharacterCode(ke);
        if (code < 0)
            return false;
        char ch = static_cast<char>(code);
        if (preview && form->OnKeyPress)
            Dispatch([&] { form->OnKeyPress(form, ch); });
        if (c->OnKeyPress)
            Dispatch([&] { c->OnKeyPress(c, ch); });
        if (ch == static_cast<char>(code)) {
            return code == 13 && c->EnterKey();
        }
        if (ch != '\0')
            c->InsertTypedCharacter(ch);
        return true;
    }

    bool ContextMenu(QObject* o, QContextMenuEvent* ce)
    {
        TControl* c = ControlOf(o);
        // A control without a menu of its own opens its window's, as a right click does.
        while (c && !c->PopupMenu())
            c = c->ContextParent();
        if (!c)
            return false;
        // Opened by a key, the menu opens on its first item, which a screen reader then reads.
        if (ce->reason() == QContextMenuEvent::Keyboard)
            QTimer::singleShot(0, [] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                    for (QAction* a : menu->actions())
                        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
                            menu->setActiveAction(a);
                            break;
                        }
            });
        c->PopupMenu()->Popup(ce->globalPos().x(), ce->globalPos().y());
        return true;
    }

    struct Seen {
        QEvent::Type type = QEvent::None;
        quint64 time = 0;
        QPoint at;
    } last_;
    QPointer<QWidget> pressed_;
    // The free surface that a right or middle press did not take hold of.
    QPointer<QWidget> free_;
};

void InstallEventRouter(QWidget* widget, TControl* control)
{
    Routed::Shared().Set(widget, control);
    widget->setMouseTracking(true);
    widget->installEventFilter(&EventRouter::Instance());
}
