#include "ui/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "ui/forms.h"
#include "ui/qtbridge.h"

namespace {
void RunBox(QMessageBox::Icon icon, const Text& message)
{
    QPointer<QWidget> focus = QApplication::focusWidget();
    QMessageBox box(icon, ToQString(Application ? Application->Title() : Text()),
                    ToQString(message), QMessageBox::Ok);
    // The text is shown as it is: a typed "<b>" in an error message is no markup.
    box.setTextFormat(Qt::PlainText);
    box.setLayoutDirection(Qt::LeftToRight);
    box.setWindowModality(Qt::ApplicationModal);
    box.setObjectName(icon == QMessageBox::NoIcon ? "MessageBox" : "ErrorBox");
    box.exec();
    // The window and control that were active before get the focus back.
    if (focus) {
        focus->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }
}
} // namespace

void ShowMessage(const Text& message)
{
    RunBox(QMessageBox::NoIcon, message);
}

void ShowErrorBox(const Text& message)
{
    RunBox(QMessageBox::Critical, message);
}
