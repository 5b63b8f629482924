// What a screen reader hears of each window and control: names, descriptions and roles.
#include <QAccessibleWidget>
#include <QWidget>

#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/qtbridge.h"

namespace {
// A screen reader sees each of our windows as a window, not as a plain client area, and the
// widgets that draw a control of their own (pictures, shapes) in the role they name.
QAccessibleInterface* AccessibleWindow(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (object->property("lessonWindow").toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    const QVariant role = object->property("accessibleRole");
    if (role.isValid())
        return new QAccessibleWidget(static_cast<QWidget*>(object),
                                     static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}
} // namespace

void InstallAccessibleWindows()
{
    static const bool installed = (QAccessible::installFactory(AccessibleWindow), true);
    (void)installed;
}

// The name is the caption where the control has one, else its instance name; the description is
// always the instance name, the name the lesson's code uses.
void TControl::UpdateAccessibility()
{
    if (!widget_)
        return;
    const Text caption = AccessibleCaption();
    widget_->setAccessibleName(ToQString(caption.empty() ? Name() : caption));
    widget_->setAccessibleDescription(ToQString(Name()));
}
