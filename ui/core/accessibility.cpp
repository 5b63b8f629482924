// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// What a screen reader hears of each window and control: names, descriptions and roles.
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "ui/buttons/button.h"
#include "ui/core/controls.h"
#include "ui/core/forms.h"
#include "ui/edits/edit.h"
#include "ui/labels/label.h"
#include "ui/private/accessibility.h"
#include "ui/private/formwidgets.h"
#include "ui/private/password_box.h"
#include "ui/private/qtbridge.h"
#include "ui/private/update_chain.h"
#include "ui/private/widget_table.h"

namespace {
// An edit box as a screen reader reads it. Qt's own answer for a line edit gives every offset an
// empty run of text attributes; a screen reader that reads the text by runs then loses the last
// character of the box on opening a window and says nothing at all for a one-character box. Here
// the whole text is one run, with no attributes of its own; the rest is what Qt answers.
class AccessibleEdit : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
  public:
    explicit AccessibleEdit(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QLatin1String("textChanged(const QString&)"));
        addControllingSignal(QLatin1String("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Shown();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (Edit()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        if (Edit()->echoMode() != QLineEdit::Normal)
            s.passwordEdit = true;
        return s;
    }

    QString text(int start, int end) const override { return Shown().mid(start, end - start); }
    int characterCount() const override { return int(Shown().size()); }
    QString attributes(int offset, int* start, int* end) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *start = *end = -1;
            return QString();
        }
        *start = 0;
        *end = count;
        return QString();
    }

    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index != 0 || !Edit()->hasSelectedText())
            return;
        *start = Edit()->selectionStart();
        *end = *start + int(Edit()->selectedText().size());
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            Edit()->setSelection(start, end - start);
    }

    // A character's place on the screen: the box's text area, its text aligned as it shows.
    QRect characterRect(int offset) const override
    {
        const QString shown = Edit()->displayText();
        if (offset < 0 || offset >= shown.size())
            return QRect();
        const QFontMetrics metrics(Edit()->font());
        const QRect area = TextArea();
        const int width = metrics.horizontalAdvance(shown);
        const bool rtl = Edit()->layoutDirection() == Qt::RightToLeft || shown.isRightToLeft();
        const Qt::Alignment align =
            QStyle::visualAlignment(rtl ? Qt::RightToLeft : Qt::LeftToRight, Edit()->alignment());
        int left = area.left();
        if (align & Qt::AlignRight)
            left = area.right() + 1 - width;
        else if (align & Qt::AlignHCenter)
            left = area.left() + (area.width() - width) / 2;
        const int before = metrics.horizontalAdvance(shown.left(offset));
        const int own = metrics.horizontalAdvance(shown.mid(offset, 1));
        const int x = rtl ? left + width - before - own : left + before;
        const QRect local(x, area.top() + (area.height() - metrics.height()) / 2, own,
                          metrics.height());
        return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = Edit()->mapFromGlobal(point);
        if (!Edit()->rect().contains(local))
            return -1;
        return Edit()->cursorPositionAt(local);
    }
    void scrollToSubstring(int start, int) override { Edit()->setCursorPosition(start); }

    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        if (Edit()->isReadOnly())
            return;
        Edit()->setText(Edit()->text().replace(start, end - start, text));
    }

  private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
    // The text the box holds (a control character as itself, not as the space drawn for it);
    // a password box only its mask.
    QString Shown() const
    {
        if (Edit()->echoMode() == QLineEdit::Normal)
            return Edit()->text();
        return PasswordMask(Edit(), Edit()->text().size());
    }
    QRect TextArea() const
    {
        QStyleOptionFrame option;
        option.initFrom(Edit());
        option.lineWidth = Edit()->hasFrame() ? 1 : 0;
        QRect r = Edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, Edit());
        const QMargins m = Edit()->textMargins();
        return r.marginsRemoved(m).adjusted(2, 0, -2, 0);
    }
};

// One of our windows as a screen reader sees it: a window, with the context menu it opened among
// its children while the menu is shown, and, where the window's message is one label, that
// label as its description. Inside a multiple-document window the frame around a child window
// carries the child's caption and instance name, and the widget inside it is a plain client, so
// that the child is not named twice.
class AccessibleForm : public QAccessibleWidget {
  public:
    static constexpr const char* kMessage = "lessonMessage";

    explicit AccessibleForm(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}

    // A window becomes a child window once loaded, after a screen reader may have asked.
    QAccessible::Role role() const override
    {
        return InMdiFrame(widget()) ? QAccessible::Client : QAccessible::Window;
    }

    static bool InMdiFrame(const QWidget* w)
    {
        return qobject_cast<QMdiSubWindow*>(w->parentWidget()) != nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (InMdiFrame(widget()) && (t == QAccessible::Name || t == QAccessible::Description))
            return QString();
        const QVariant message = widget()->property(kMessage);
        if (t == QAccessible::Description && message.isValid())
            return message.toString();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + int(Menus().size());
    }
    QAccessibleInterface* child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        if (index < own)
            return QAccessibleWidget::child(index);
        const std::vector<QMenu*> menus = Menus();
        return index - own < int(menus.size())
                   ? QAccessible::queryAccessibleInterface(menus[std::size_t(index - own)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QMenu*> menus = Menus();
        const auto it = std::find(menus.begin(), menus.end(), child ? child->object() : nullptr);
        if (it != menus.end())
            return QAccessibleWidget::childCount() + int(it - menus.begin());
        return QAccessibleWidget::indexOfChild(child);
    }

  private:
    // The context menus shown over the window: they are its children while open.
    std::vector<QMenu*> Menus() const
    {
        std::vector<QMenu*> out;
        for (QObject* o : widget()->children())
            if (auto* menu = qobject_cast<QMenu*>(o); menu && menu->isVisible())
                out.push_back(menu);
        return out;
    }
};

// The frame of a child window in a multiple-document window: the child's caption and instance
// name.
class AccessibleMdiFrame : public QAccessibleWidget {
  public:
    explicit AccessibleMdiFrame(QMdiSubWindow* w) : QAccessibleWidget(w, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override
    {
        auto* frame = static_cast<QMdiSubWindow*>(widget());
        if (t == QAccessible::Name)
            return frame->windowTitle();
        if (t == QAccessible::Description && frame->widget())
            return frame->widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// A control that draws itself (a picture, a shape) in the role it names. Its place on the screen
// is the largest part of it that no control stacked above covers: a screen reader clicks a
// mouse-only control in the middle of its place, and a button over a shape's middle would take
// that click.
class AccessibleDrawn : public QAccessibleWidget {
  public:
    AccessibleDrawn(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QRect rect() const override
    {
        const QWidget* w = widget();
        const QRect whole = QAccessibleWidget::rect();
        if (!w->parentWidget() || whole.isEmpty())
            return whole;
        std::vector<QRect> covers;
        bool above = false;
        for (QObject* o : w->parentWidget()->children()) {
            if (o == w) {
                above = true;
                continue;
            }
            auto* sibling = qobject_cast<QWidget*>(o);
            if (above && sibling && sibling->isVisible() && !sibling->isWindow() &&
                sibling->geometry().intersects(w->geometry()))
                covers.push_back(sibling->geometry().translated(-w->pos()) & w->rect());
        }
        if (covers.empty())
            return whole;
        // The bands beside each cover, the largest of them that no cover touches.
        QRect best;
        const QRect all = w->rect();
        for (const QRect& c : covers) {
            const QRect bands[] = {
                QRect(QPoint(all.left(), all.top()), QPoint(all.right(), c.top() - 1)),
                QRect(QPoint(all.left(), c.bottom() + 1), QPoint(all.right(), all.bottom())),
                QRect(QPoint(all.left(), all.top()), QPoint(c.left() - 1, all.bottom())),
                QRect(QPoint(c.right() + 1, all.top()), QPoint(all.right(), all.bottom()))};
            for (const QRect& band : bands) {
                if (band.isEmpty() ||
                    std::any_of(covers.begin(), covers.end(),
                                [&](const QRect& o) { return o.intersects(band); }))
                    continue;
                if (band.width() * band.height() > best.width() * best.height())
                    best = band;
            }
        }
        if (best.isEmpty())
            return whole;
        return QRect(w->mapToGlobal(best.topLeft()), best.size());
    }
};

// The widgets given a role of their own.
using Roles = WidgetTable<QAccessible::Role>;

bool IsLessonWindow(const QObject* object)
{
    return dynamic_cast<const FormWidget*>(object) != nullptr;
}

// A screen reader sees each of our windows as a window, not as a plain client area, and the
// widgets that draw a control of their own (pictures, shapes) in the role they name.
QAccessibleInterface* AccessibleWindow(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return new AccessibleEdit(edit);
    if (IsLessonWindow(object))
        return new AccessibleForm(static_cast<QWidget*>(object));
    if (auto* frame = qobject_cast<QMdiSubWindow*>(object); frame && IsLessonWindow(frame->widget()))
        return new AccessibleMdiFrame(frame);
    if (const auto* role = Roles::Shared().Find(object))
        return new AccessibleDrawn(static_cast<QWidget*>(object), *role);
    return nullptr;
}

// The keys that open menus without a mouse: F10 the window's main menu, Shift+F10 the context
// menu, as the Menu key does.
class MenuKeys : public QObject {
  protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        auto* w = static_cast<QWidget*>(o);
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)
            if (auto* menu = qobject_cast<QMenu*>(w))
                return NextMainMenu(menu, key->key() == Qt::Key_Left);
        if (key->key() != Qt::Key_F10 || key->isAutoRepeat())
            return false;
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::NoModifier)
            return OpenMainMenu(w->window());
        if (mods == Qt::ShiftModifier && !qobject_cast<QMenu*>(w)) {
            const QPoint at = w->rect().center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, w->mapToGlobal(at));
            QApplication::sendEvent(w, &menu);
            return true;
        }
        return false;
    }

  private:
    // Left and Right in a menu of the menu bar open the menu beside it, in the bar's reading
    // order, unless the item under the cursor opens a menu of its own.
    static bool NextMainMenu(QMenu* menu, bool left)
    {
        if (menu->activeAction() && menu->activeAction()->menu())
            return false;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!IsLessonWindow(top))
                continue;
            auto* bar = top->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
            const QList<QAction*> actions = bar ? bar->actions() : QList<QAction*>();
            const qsizetype at = actions.indexOf(menu->menuAction());
            if (at < 0)
                continue;
            const bool forward = left == (bar->layoutDirection() == Qt::RightToLeft);
            for (qsizetype step = 1; step < actions.size(); ++step) {
                QAction* next =
                    actions[(at + (forward ? step : actions.size() - step)) % actions.size()];
                if (next->isVisible() && next->isEnabled() && !next->isSeparator()) {
                    bar->setActiveAction(next);
                    return true;
                }
            }
            return true;
        }
        return false;
    }

    static bool OpenMainMenu(QWidget* window)
    {
        if (!IsLessonWindow(window))
            return false;
        auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        if (!bar || bar->isHidden())
            return false;
        for (QAction* a : bar->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
                bar->setActiveAction(a);
                return true;
            }
        return false;
    }
};

// A box whose text a handler sets sends a selection event, and a screen reader says "Text
// unselected." after the result: an edit box's selection event goes out only while the box has
// the focus (a screen reader reads the selection anew when the focus comes to it) and only when
// its selection really changed.
QAccessible::UpdateHandler beforeSelectionFilter = nullptr;

void SelectionChangesOnly(QAccessibleEvent* e)
{
    if (e->type() == QAccessible::TextSelectionChanged)
        if (auto* edit = qobject_cast<QLineEdit*>(e->object())) {
            const auto* change = static_cast<QAccessibleTextSelectionEvent*>(e);
            const bool none =
                change->selectionStart() == change->selectionEnd() || change->selectionStart() < 0;
            const QPoint now =
                none ? QPoint(-1, -1) : QPoint(change->selectionStart(), change->selectionEnd());
            const QVariant last = edit->property("lessonSelection");
            edit->setProperty("lessonSelection", now);
            if (!edit->hasFocus() || now == (last.isValid() ? last.toPoint() : QPoint(-1, -1)))
                return;
        }
    DeliverPast(e, beforeSelectionFilter);
}
} // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    Roles::Shared().Set(widget, role);
}

void InstallAccessibleWindows()
{
    static const bool installed = (QAccessible::installFactory(AccessibleWindow),
                                   beforeSelectionFilter =
                                       QAccessible::installUpdateHandler(SelectionChangesOnly),
                                   true);
    (void)installed;
    static QPointer<MenuKeys> keys;
    if (!keys && qApp) {
        keys = new MenuKeys;
        keys->setParent(qApp);
        qApp->installEventFilter(keys);
    }
}

// The name is the caption where the control has one, else its instance name; the description is
// always the instance name, the name the lesson's code uses.
void TControl::UpdateAccessibility()
{
    // A control still being made from its description is told once, when it is loaded: no screen
    // reader can see it before its window has been shown.
    if (!widget_ || IsLoading())
        return;
    const Text caption = labelled_ && !labelCaption_.empty() ? labelCaption_ : AccessibleCaption();
    widget_->setAccessibleName(ToQString(caption.empty() ? Name() : caption));
    widget_->setAccessibleDescription(ToQString(Name()));
}

void TControl::SetAccessibleLabel(const Text& caption)
{
    labelled_ = true;
    labelCaption_ = caption;
    UpdateAccessibility();
}

void TLabel::SetFocusControl(TControl* v)
{
    focusControl_ = v;
    if (!IsLoading() && v && v->NamedByLabel())
        NameControl(v);
}

void TLabel::NameControl(TControl* control)
{
    named_ = control;
    if (!control || !control->Widget())
        return;
    // A box freed before its label is forgotten with its widget.
    QObject::connect(control->Widget(), &QObject::destroyed, Widget(), [this, control] {
        if (named_ == control)
            named_ = nullptr;
    });
    control->SetAccessibleLabel(Caption());
}

namespace {
struct Candidate {
    Integer distance;
    TLabel* label;
    TControl* box;
};

// How far the label stands from the box it would describe, or -1 when it describes none: a label
// just above the box and over it, or beside it on the same row, on either side. Of two labels
// as near on either side, the one where the caption's reading begins counts as nearer: the
// distances are doubled and the other side adds one.
Integer Distance(const TLabel* label, const TControl* box)
{
    // A blank label (a result not yet shown) describes nothing.
    if (ToQString(label->Caption()).trimmed().isEmpty())
        return -1;
    const Integer lRight = label->Left() + label->Width(), lBottom = label->Top() + label->Height();
    const Integer bRight = box->Left() + box->Width(), bBottom = box->Top() + box->Height();
    const bool overlapsAcross = label->Left() < bRight && lRight > box->Left();
    const Integer above = box->Top() - lBottom;
    if (overlapsAcross && label->Top() < box->Top() && above >= -4 && above <= 16)
        return 2 * std::max<Integer>(0, above);
    const Integer middle = label->Top() + label->Height() / 2;
    if (middle < box->Top() || middle > bBottom)
        return -1;
    // An Arabic caption begins on its right, also in a window laid out left to right.
    const bool fromRight =
        label->UseRightToLeftAlignment() || ToQString(label->Caption()).isRightToLeft();
    Integer best = -1;
    for (const bool onRight : {true, false}) {
        const Integer beside = onRight ? label->Left() - bRight : box->Left() - lRight;
        if (beside < -4 || beside > 32)
            continue;
        const Integer d = 2 * std::max<Integer>(0, beside) + (onRight == fromRight ? 0 : 1);
        if (best < 0 || d < best)
            best = d;
    }
    return best;
}

void NameIn(TControl* parent)
{
    std::vector<TLabel*> labels;
    std::vector<TControl*> boxes;
    for (TControl* c : parent->Controls()) {
        if (auto* label = dynamic_cast<TLabel*>(c))
            labels.push_back(label);
        else if (c->NamedByLabel())
            boxes.push_back(c);
        NameIn(c);
    }
    std::vector<TLabel*> free;
    std::vector<TControl*> named;
    for (TLabel* label : labels) {
        TControl* target = label->FocusControl();
        if (target && target->NamedByLabel()) {
            label->NameControl(target);
            named.push_back(target);
        } else if (!target) {
            free.push_back(label);
        }
    }
    std::vector<Candidate> pairs;
    for (TLabel* label : free)
        for (TControl* box : boxes)
            if (std::find(named.begin(), named.end(), box) == named.end())
                if (const Integer d = Distance(label, box); d >= 0)
                    pairs.push_back({d, label, box});
    // The nearest pairs first; each label names one box and each box takes one label.
    std::stable_sort(pairs.begin(), pairs.end(), [](const Candidate& a, const Candidate& b) {
        return a.distance < b.distance;
    });
    std::vector<TLabel*> used;
    for (const Candidate& p : pairs) {
        if (std::find(used.begin(), used.end(), p.label) != used.end() ||
            std::find(named.begin(), named.end(), p.box) != named.end())
            continue;
        p.label->NameControl(p.box);
        used.push_back(p.label);
        named.push_back(p.box);
    }
}
// A window whose message is one label, with no box to read besides, is described by that label:
// a screen reader reads it as the window opens.
void DescribeByMessage(TControl* window)
{
    std::vector<TControl*> todo{window};
    const TLabel* message = nullptr;
    int labels = 0;
    bool boxes = false;
    while (!todo.empty()) {
        TControl* c = todo.back();
        todo.pop_back();
        for (TControl* child : c->Controls())
            todo.push_back(child);
        if (const auto* label = dynamic_cast<const TLabel*>(c)) {
            if (!ToQString(label->Caption()).trimmed().isEmpty()) {
                message = label;
                ++labels;
            }
        } else if (c->NamedByLabel()) {
            boxes = true;
        }
    }
    if (labels == 1 && !boxes && window->Widget())
        window->Widget()->setProperty(AccessibleForm::kMessage, ToQString(message->Caption()));
}
} // namespace

void NameBoxesByLabels(TControl* window)
{
    NameIn(window);
    DescribeByMessage(window);
}
