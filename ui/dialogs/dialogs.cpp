// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/dialogs/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetrics>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPromise>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QThreadPool>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>
#include <memory>

#include "ui/core/forms.h"
#include "ui/private/one_line.h"
#include "ui/private/picture_image.h"
#include "ui/private/qtbridge.h"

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

// A text too long to show whole loses the middle of what it quotes (or, quoting nothing, its own
// middle), so that the sentence around the value still says what the error is.
QString ShortenedInTheMiddle(const QString& text, qsizetype keep)
{
    qsizetype from = 0, to = text.size();
    const qsizetype open = text.indexOf('\''), close = text.lastIndexOf('\'');
    if (open >= 0 && close > open + 1 && text.size() - (close - open - 1) < keep / 2)
        from = open + 1, to = close;
    const qsizetype room = keep - (text.size() - (to - from));
    const qsizetype head = room / 2, tail = room - head;
    return text.left(from + head) + QStringLiteral(" \u2026 ") + text.mid(to - tail);
}

QString AppTitle()
{
    return ToQString(Application ? Application->Title() : Text());
}

// Runs a modal dialog; the window and control that were active before get the focus back.
int RunModal(QDialog& dialog)
{
    QPointer<QWidget> focus = QApplication::focusWidget();
    dialog.setWindowModality(Qt::ApplicationModal);
    const int result = dialog.exec();
    if (focus) {
        focus->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }
    return result;
}

void RunBox(QMessageBox::Icon icon, const Text& message)
{
    // The box opens over the program's window that is active, or else over the main window.
    QWidget* over = QApplication::activeWindow();
    if (!over && Application && Application->MainForm())
        over = Application->MainForm()->Widget();
    const QString title = AppTitle();
    QMessageBox box(icon, title, QString(), QMessageBox::Ok, over);
    // The text is shown as it is: a typed "<b>" in an error message is no markup.
    box.setTextFormat(Qt::PlainText);
    box.setLayoutDirection(Qt::LeftToRight);
    box.setObjectName(icon == QMessageBox::NoIcon ? "MessageBox" : "ErrorBox");

    const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    QString whole = ToQString(message);
    // A very long text would take the box seconds to lay out: the box shows it shortened, and
    // the whole text, in lines, under its details button.
    constexpr int kShown = 1000, kLine = 100;
    if (whole.size() > 2 * kShown) {
        QString lines;
        for (qsizetype i = 0; i < whole.size(); i += kLine)
            lines += whole.mid(i, kLine) + '\n';
        box.setDetailedText(lines);
        whole = ShortenedInTheMiddle(whole, kShown);
    }
    QString text = BreakLongWords(whole, box.fontMetrics(), screenWidth / 2);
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

    RunModal(box);
}

// A file pattern that matches the extension in any letter case: *.jpg -> *.[jJ][pP][gG].
QString AnyCase(const QString& pattern)
{
    QString out;
    for (QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QString("[%1%2]").arg(c.toLower()).arg(c.toUpper());
        else
            out += c;
    }
    return out;
}

// "Name|*.a;*.b|Other|*.c" -> the dialog's filters, each named as written.
QStringList NameFilters(const Text& filter)
{
    QStringList out;
    const QStringList parts = ToQString(filter).split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << AnyCase(p.trimmed());
        out << parts[i] + " (" + patterns.join(' ') + ")";
    }
    return out;
}

const char* const kPictureFilter =
    "All (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
    "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|"
    "Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";

// What a preview shows of a file: the picture scaled to fit, and the picture's own size.
struct PreviewPicture {
    QImage shown;
    QSize size;
};

PreviewPicture ReadPreview(const QString& path, QSize room)
{
    const QFileInfo info(path);
    // Large files are not read for a glance; the picture readers cap the work of the rest.
    if (path.isEmpty() || !info.isFile() || info.size() > 64 * 1024 * 1024)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    try {
        const auto graphic = DecodeGraphic(info.suffix().toStdString(),
                                           std::string(bytes.constData(), bytes.size()));
        const QImage& image = graphic->image;
        if (image.isNull())
            return {};
        if (image.width() <= room.width() && image.height() <= room.height())
            return {image, image.size()};
        return {image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation), image.size()};
    } catch (...) {
        return {}; // not a picture this program reads: the preview stays empty
    }
}

// Previews are read one at a time on a thread of their own, so that the dialog keeps answering.
// The thread is the application's: it finishes the picture it is reading before the program ends.
QThreadPool* PreviewThread()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return pool;
}

// The picture of the file under the cursor, at most the preview's size, and its size in words.
// A file the user has moved past before its turn came is not read at all, and what is read for
// it is never shown.
class Preview : public QLabel {
  public:
    explicit Preview(QWidget* parent) : QLabel(parent)
    {
        setObjectName("Preview");
        setFixedSize(180, 180);
        setAlignment(Qt::AlignCenter);
        setFrameShape(QFrame::StyledPanel);
        QObject::connect(&watcher_, &QFutureWatcher<PreviewPicture>::finished, this, [this] {
            if (watcher_.future().isFinished() && watcher_.future().resultCount() > 0)
                Put(watcher_.future().result());
        });
        Put({});
    }
    ~Preview() override { ++*wanted_; }

    void Show(const QString& path)
    {
        Put({});
        const int ticket = ++*wanted_;
        auto promise = std::make_shared<QPromise<PreviewPicture>>();
        watcher_.setFuture(promise->future());
        PreviewThread()->start([promise, path, ticket, wanted = wanted_,
                                room = size() - QSize(4, 4)] {
            promise->start();
            if (*wanted == ticket)
                promise->addResult(ReadPreview(path, room));
            promise->finish();
        });
    }

  private:
    void Put(const PreviewPicture& picture)
    {
        if (picture.shown.isNull()) {
            clear();
            setText("(None)");
            setToolTip(QString());
            return;
        }
        setPixmap(QPixmap::fromImage(picture.shown));
        setToolTip(QString("%1 x %2").arg(picture.size.width()).arg(picture.size.height()));
    }

    QFutureWatcher<PreviewPicture> watcher_;
    std::shared_ptr<std::atomic<int>> wanted_ = std::make_shared<std::atomic<int>>(0);
};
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

TModalResult MessageDlg(const Text& message, TMsgDlgType type, const TMsgDlgButtons& buttons,
                        Integer /*helpContext*/)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title = AppTitle();
    switch (type) {
    case mtWarning:
        icon = QMessageBox::Warning, title = "Warning";
        break;
    case mtError:
        icon = QMessageBox::Critical, title = "Error";
        break;
    case mtInformation:
        icon = QMessageBox::Information, title = "Information";
        break;
    case mtConfirmation:
        icon = QMessageBox::Question, title = "Confirm";
        break;
    case mtCustom:
        break;
    }
    QMessageBox box(icon, title, ToQString(message), QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);
    box.setLayoutDirection(Qt::LeftToRight);
    box.setObjectName("MessageDlg");
    struct Kind {
        TMsgDlgBtn button;
        const char* text;
        QMessageBox::ButtonRole role;
        TModalResult result;
    };
    static const Kind kinds[] = {
        {mbYes, "&Yes", QMessageBox::YesRole, mrYes},
        {mbNo, "&No", QMessageBox::NoRole, mrNo},
        {mbOK, "OK", QMessageBox::AcceptRole, mrOk},
        {mbCancel, "Cancel", QMessageBox::RejectRole, mrCancel},
        {mbAbort, "&Abort", QMessageBox::DestructiveRole, mrAbort},
        {mbRetry, "&Retry", QMessageBox::ActionRole, mrRetry},
        {mbIgnore, "&Ignore", QMessageBox::ActionRole, mrIgnore},
        {mbAll, "&All", QMessageBox::ActionRole, mrAll},
    };
    std::vector<std::pair<QAbstractButton*, TModalResult>> made;
    QAbstractButton* escape = nullptr;
    QAbstractButton* ok = nullptr;
    QAbstractButton* no = nullptr;
    for (const Kind& k : kinds) {
        if (!buttons.count(k.button))
            continue;
        QPushButton* b = box.addButton(k.text, k.role);
        made.emplace_back(b, k.result);
        if (k.button == mbCancel)
            escape = b;
        if (k.button == mbOK)
            ok = b;
        if (k.button == mbNo)
            no = b;
        if (!box.defaultButton())
            box.setDefaultButton(b);
    }
    if (made.empty()) {
        ok = box.addButton("OK", QMessageBox::AcceptRole);
        made.emplace_back(ok, mrOk);
    }
    box.setEscapeButton(escape ? escape : no ? no : ok ? ok : made.front().first);
    RunModal(box);
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& [button, result] : made)
        if (button == clicked)
            return result;
    return mrCancel;
}

Text InputBox(const Text& caption, const Text& prompt, const Text& defaultText)
{
    QDialog dialog;
    dialog.setObjectName("InputBox");
    dialog.setWindowTitle(ToQString(caption));
    dialog.setLayoutDirection(Qt::LeftToRight);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(ToQString(prompt), &dialog);
    label->setTextFormat(Qt::PlainText);
    auto* line = new QLineEdit(&dialog);
    line->setMaxLength(255);
    // Its line takes no line break from the user, as an edit box's; the default stands as it is.
    auto* oneLine = new OneLine(line);
    line->setValidator(oneLine);
    oneLine->Write([&] { line->setText(ToQString(defaultText)); });
    line->selectAll();
    label->setBuddy(line);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    box->button(QDialogButtonBox::Ok)->setText("OK");
    box->button(QDialogButtonBox::Cancel)->setText("Cancel");
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(line);
    layout->addWidget(box);
    dialog.setMinimumWidth(300);
    line->setFocus();
    if (RunModal(dialog) != QDialog::Accepted)
        return defaultText;
    return FromQString(line->text());
}

bool TOpenDialog::Execute()
{
    QFileDialog dialog;
    dialog.setObjectName(Saving() ? "SaveDialog" : "OpenDialog");
    // Qt's own dialog, the same on every desktop, so that it answers to tests and screen readers.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(Saving() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The chosen name need not exist; saving over a file asks nothing.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (Saving())
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setWindowTitle(title_.empty() ? (Saving() ? "Save As" : "Open") : ToQString(title_));
    const QStringList filters = NameFilters(filter_);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!defaultExt_.empty())
        dialog.setDefaultSuffix(ToQString(defaultExt_));
    if (!initialDir_.empty()) {
        QString dir = ToQString(initialDir_);
        dir.replace('\\', '/');
        dialog.setDirectory(QDir::current().absoluteFilePath(dir));
    }
    // The last name chosen is not selected again: a selection in the list would be taken
    // together with a name typed afterwards.
    if (Previews()) {
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            auto* preview = new Preview(&dialog);
            grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
            QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                             [preview](const QString& path) { preview->Show(path); });
        }
    }
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName_ = FromQString(QDir::toNativeSeparators(dialog.selectedFiles().front()));
    return true;
}

TOpenPictureDialog::TOpenPictureDialog(TComponent* AOwner) : TOpenDialog(AOwner)
{
    SetFilter(kPictureFilter);
}

TSavePictureDialog::TSavePictureDialog(TComponent* AOwner) : TSaveDialog(AOwner)
{
    SetFilter(kPictureFilter);
}

bool TFontDialog::Execute()
{
    QFontDialog dialog;
    dialog.setObjectName("FontDialog");
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(ToQFont(font_));
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    const QFont f = dialog.selectedFont();
    const double px = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96.0 / 72.0;
    // Back from this screen's pixels to those at 96 dpi.
    const Integer height = std::max<Integer>(
        1, static_cast<Integer>(std::lround(px * 13.0 / double(ScreenLineHeight()))));
    TFontStyles style;
    if (f.bold())
        style.insert(fsBold);
    if (f.italic())
        style.insert(fsItalic);
    if (f.underline())
        style.insert(fsUnderline);
    if (f.strikeOut())
        style.insert(fsStrikeOut);
    font_.SetName(FromQString(f.family()));
    font_.SetHeight(-height);
    font_.SetStyle(style);
    return true;
}

bool TColorDialog::Execute()
{
    QColorDialog dialog;
    dialog.setObjectName("ColorDialog");
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(ToQColor(color_));
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    const QColor c = dialog.selectedColor();
    color_ = static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
    return true;
}
