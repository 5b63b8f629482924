#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>

#include "ui/forms.h"
#include "ui/qtbridge.h"

namespace {
constexpr char16_t kLeftToRightMark = 0x200E;
constexpr char16_t kZeroWidthSpace = 0x200B;

// A run of characters without a space wider than about half a screen gets invisible break
// points, so that the box wraps it instead of cutting it off.
QString BreakLongWords(const QString& text, const QFontMetrics& fm, int widest)
{
    QString out;
    int run = 0;
    for (QChar c : text) {
        if (c.isSpace()) {
            run = 0;
        } else {
            run += fm.horizontalAdvance(c);
            if (run > widest) {
                out.append(QChar(kZeroWidthSpace));
                run = fm.horizontalAdvance(c);
            }
        }
        out.append(c);
    }
    return out;
}

void RunBox(QMessageBox::Icon icon, const Text& message)
{
    QPointer<QWidget> focus = QApplication::focusWidget();
    // The box opens over the program's window that is active, or else over the main window.
    QWidget* over = QApplication::activeWindow();
    if (!over && Application && Application->MainForm())
        over = Application->MainForm()->Widget();
    const QString title = ToQString(Application ? Application->Title() : Text());
    QMessageBox box(icon, title, QString(), QMessageBox::Ok, over);
    // The text is shown as it is: a typed "<b>" in an error message is no markup.
    box.setTextFormat(Qt::PlainText);
    box.setLayoutDirection(Qt::LeftToRight);
    box.setWindowModality(Qt::ApplicationModal);
    box.setObjectName(icon == QMessageBox::NoIcon ? "MessageBox" : "ErrorBox");

    const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    QString text = BreakLongWords(ToQString(message), box.fontMetrics(), screenWidth / 2);
    // The error box reads left to right whatever it quotes, even when the quoted text is Arabic
    // and comes first; a plain message keeps the direction of its own first letters.
    if (icon != QMessageBox::NoIcon)
        text.prepend(QChar(kLeftToRightMark));
    box.setText(text);

    // A plain "OK", without the icon some styles put on dialog buttons.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setIcon(QIcon());

    // Wide enough for the whole title beside the frame's buttons, whatever the text's width.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int line = static_cast<int>(ScreenLineHeight());
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title) + 12 * line;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(std::min(titleWidth, screenWidth), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());

    box.exec();
    // The window and control that were active before get the focus back.
    if (focus) {
        focus->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }
}
} // namespace

QString ShownBoxText(const QString& text)
{
    QString out = text;
    out.remove(QChar(kLeftToRightMark));
    out.remove(QChar(kZeroWidthSpace));
    return out;
}

void ShowMessage(const Text& message)
{
    RunBox(QMessageBox::NoIcon, message);
}

void ShowErrorBox(const Text& message)
{
    RunBox(QMessageBox::Critical, message);
}
