// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/stdctrls.h"

#include <algorithm>
#include <limits>

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include "ui/announce.h"
#include "ui/clipbrd.h"
#include "ui/dispatch.h"
#include "ui/one_line.h"
#include "ui/password_box.h"
#include "ui/qtbridge.h"

// ---- TButton

TButton::TButton(TComponent* AOwner)
    : TControl(AOwner, new QPushButton, true), button_(static_cast<QPushButton*>(Widget()))
{
    button_->setAutoDefault(false);
    SetBounds(0, 0, 75, 25);
    QObject::connect(button_, &QPushButton::clicked, [this] { Fire(OnClick); });
}

void TButton::SetCaption(const Text& v)
{
    caption_ = v;
    // Qt would read "&" as the mark of a shortcut letter; captions show it as it is.
    button_->setText(ToQString(v).replace('&', "&&"));
    UpdateAccessibility();
    // A button that a handler creates is read as the focus comes to it.
    if (!IsLoading())
        NoteCaption(button_, v);
}

void TButton::Click()
{
    button_->click();
}

// ---- TEdit

namespace {
// An edit box that keeps every text in the line box of its Latin face. Qt centres a line by the
// height of the faces its text uses: Arabic letters come from a taller fallback face and would
// stand higher than Latin letters, their marks cut at the top. The text margins move the line
// back so that every text sits on the baseline a Latin text has, and give the marks room.
// A one-line box takes no line break from the user (see OneLine).
class EditBox : public QLineEdit {
  public:
    EditBox() : oneLine_(new OneLine(this))
    {
        setValidator(oneLine_);
        connect(this, &QLineEdit::textChanged, this, &EditBox::FitLine);
    }
    // Writes the program's text, line breaks and all.
    void Write(const QString& text)
    {
        oneLine_->writing = true;
        setText(text);
        oneLine_->writing = false;
    }

  protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QLineEdit::resizeEvent(e);
        FitLine();
    }
    void changeEvent(QEvent* e) override
    {
        QLineEdit::changeEvent(e);
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            FitLine();
    }

  private:
    OneLine* oneLine_;
    void FitLine()
    {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        const int h = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).height();
        const QFontMetrics fm = fontMetrics();
        const int line = fm.height();
        const int used = std::max(line, fm.boundingRect(text()).height());
        // Where Qt puts the top of the line for a height, with text margins top and bottom.
        const auto top = [&](int t, int b, int height) { return t + (h - t - b - height + 1) / 2; };
        const int wanted = top(0, 0, line);
        // The marks above the letters may use the room between the contents and the frame.
        const int above = used > line ? -1 : 0;
        int below = 0;
        while (top(above, below, used) < wanted && below > -4 * used)
            --below;
        while (top(above, below, used) > wanted && below < 4 * used)
            ++below;
        const QMargins m(0, above, 0, below);
        if (textMargins() != m)
            setTextMargins(m);
    }
};
} // namespace
// Qt drops an edit box's selection when the focus leaves it, and selects the whole text only
// when the focus comes by the Tab key; our boxes keep their selection and select on entry.
class EditFocus : public QObject {
  public:
    explicit EditFocus(TEdit* edit) : QObject(edit->edit_), edit_(edit) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut && !passing_) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
            // The same leaving, told as one that keeps the selection.
            passing_ = true;
            QFocusEvent kept(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(edit_->edit_, &kept);
            passing_ = false;
            return true;
        }
        if (e->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            // The window's first activation enters its first box; coming back to the window
            // later keeps what was selected.
            const bool entering =
                reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::OtherFocusReason || reason == Qt::ShortcutFocusReason ||
                (reason == Qt::ActiveWindowFocusReason && !entered_);
            if (reason != Qt::PopupFocusReason)
                entered_ = true;
            if (edit_->autoSelect_ && entering)
                edit_->Shown()->selectAll();
        }
        return false;
    }

  private:
    TEdit* edit_;
    bool passing_ = false;
    bool entered_ = false;
};

TEdit::TEdit(TComponent* AOwner)
    : TControl(AOwner, new EditBox, true), edit_(static_cast<QLineEdit*>(Widget()))
{
    focusFilter_ = new EditFocus(this);
    edit_->installEventFilter(focusFilter_);
    // The platform's colour and size of a new box, applied with its other settings once it
    // joins a window (Loaded): until then nothing shows it.
    SetLoading(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
    SetLoading(false);
    SetMaxLength(0);
    QObject::connect(edit_, &QLineEdit::textChanged, [this] {
        Release(held_);
        if (!IsLoading() && !showingPending_)
            Fire(OnChange);
    });
}

// The widget outlives this part of the control: its last focus events must not reach us.
TEdit::~TEdit()
{
    ForgetParked(this);
    Release(pending_); // a parked password is wiped with the box
    delete focusFilter_;
}

::Text TEdit::GetText() const
{
    if (pending_)
        return *pending_;
    if (Hides())
        return SecretFromQString(edit_->text());
    // Kept in the code page between changes: a loop that reads the box at every step reads it
    // without converting the whole text each time.
    if (!held_)
        held_ = FromQString(edit_->text());
    return *held_;
}

// A handler that writes the box many times (a text built one character at a time) must not lay
// the whole text out at every write: while a handler runs, the box shows its last text once the
// handler returns, or sooner when the event loop runs in its pause or dialog. Reading it gives the
// last text at once, and OnChange runs at each write as it would.
void TEdit::SetText(const ::Text& v)
{
    if (!InHandler() || IsLoading()) {
        Release(pending_);
        static_cast<EditBox*>(edit_)->Write(ToQString(v));
        const ::Text shown = Hides() ? Mask(edit_->text().size()) : GetText();
        NoteShownText(edit_, shown, shown);
        return;
    }
    // What the box will hold: a character of code 0 ends what it shows.
    std::optional<::Text> held = v.substr(0, v.find('\0'));
    const bool changed = !Holds(*held);
    const bool scheduled = pending_.has_value();
    // A box that hides its text tells only its mask.
    if (Hides())
        NoteShownText(edit_, Mask(pending_ ? pending_->size() : edit_->text().size()),
                      Mask(held->size()));
    else
        NoteShownText(edit_, GetText(), *held);
    Release(pending_);
    pending_ = std::move(held);
    if (!scheduled)
        ShowParkedSoon(this);
    if (changed)
        Fire(OnChange);
}

bool TEdit::Holds(const ::Text& text) const
{
    if (pending_)
        return *pending_ == text;
    if (!Hides())
        return GetText() == text;
    ::Text now = SecretFromQString(edit_->text());
    const bool same = now == text;
    Wipe(now);
    return same;
}

// A box that hides its text wipes every copy of it that it lets go.
void TEdit::Release(std::optional<::Text>& text) const
{
    if (text && Hides())
        Wipe(*text);
    text.reset();
}

::Text TEdit::Mask(std::size_t length) const
{
    return ::Text(length, passwordChar_[0]);
}

void TEdit::ShowParked()
{
    Shown();
}

QLineEdit* TEdit::Shown() const
{
    if (!pending_)
        return edit_;
    const QString shown = ToQString(*pending_);
    Release(pending_);
    showingPending_ = true;
    static_cast<EditBox*>(edit_)->Write(shown);
    showingPending_ = false;
    return edit_;
}

bool TEdit::ReadOnly() const
{
    return edit_->isReadOnly();
}
void TEdit::SetReadOnly(bool v)
{
    edit_->setReadOnly(v);
}
// An edit box holds what it is given, as long as memory lasts: 0 means no limit, not the
// toolkit's default cut at 32767 characters.
void TEdit::SetMaxLength(Integer v)
{
    edit_->setMaxLength(v > 0 ? v : std::numeric_limits<int>::max());
}
namespace {
// Draws the box's own password character in place of the style's dot.
class PasswordStyle : public QProxyStyle {
  public:
    explicit PasswordStyle(QChar ch) : ch_(ch) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return ch_.unicode();
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

  private:
    QChar ch_;
};
} // namespace

void TEdit::SetPasswordChar(const ::Text& v)
{
    passwordChar_ = v.substr(0, 1);
    if (passwordChar_.empty() || passwordChar_[0] == '\0') {
        passwordChar_.clear();
        edit_->setEchoMode(QLineEdit::Normal);
        edit_->setStyle(nullptr);
        return;
    }
    GuardPasswordBoxes();
    auto* style = new PasswordStyle(ToQString(passwordChar_).at(0));
    style->setParent(edit_);
    edit_->setStyle(style);
    edit_->setEchoMode(QLineEdit::Password);
}

Integer TEdit::SelStart() const
{
    const QLineEdit* edit = Shown();
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}
void TEdit::SetSelStart(Integer v)
{
    Shown()->setCursorPosition(v);
}
Integer TEdit::SelLength() const
{
    return Shown()->selectionLength();
}
void TEdit::SetSelLength(Integer v)
{
    edit_->setSelection(SelStart(), v);
}
::Text TEdit::SelText() const
{
    const QString selected = Shown()->selectedText();
    if (Hides())
        return SecretFromQString(selected);
    return FromQString(selected);
}

// A box that hides its text gives none of it to the clipboard.
void TEdit::CopyToClipboard()
{
    const QLineEdit* edit = Shown();
    if (edit->hasSelectedText() && !Hides())
        QGuiApplication::clipboard()->setText(edit->selectedText());
}

void TEdit::CutToClipboard()
{
    QLineEdit* edit = Shown();
    if (!edit->hasSelectedText() || Hides())
        return;
    CopyToClipboard();
    if (!edit->isReadOnly())
        edit->del();
}

void TEdit::PasteFromClipboard()
{
    QLineEdit* edit = Shown();
    // Only what the code page holds reaches the box, as when it is typed.
    const QString text = ToQString(Clipboard()->AsText());
    if (!text.isEmpty() && !edit->isReadOnly())
        edit->insert(text);
}
void TEdit::SelectAll()
{
    Shown()->selectAll();
}

void TEdit::ApplyBiDiMode()
{
    TControl::ApplyBiDiMode();
    // Qt would align by the text's own direction (digits to the left even in a right-to-left
    // box); the box aligns by its reading order instead.
    edit_->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute |
                        (UseRightToLeftAlignment() ? Qt::AlignRight : Qt::AlignLeft));
}

void TEdit::InsertTypedCharacter(char ch)
{
    QLineEdit* edit = Shown();
    if (!edit->isReadOnly())
        edit->insert(ToQString(::Text(1, ch)));
}

void TEdit::ApplyColor()
{
    // No window or panel sets a box's colour, so a box that has never had one of its own shows
    // the desktop's: a box of that colour needs none set.
    if (!edit_->testAttribute(Qt::WA_SetPalette) && Color() == clWindow)
        return;
    QPalette pal = edit_->palette();
    pal.setColor(QPalette::Base, ToQColor(Color()));
    edit_->setPalette(pal);
}

// ---- TLabel

namespace {
// How far below its top a one-line caption's letters start: the marks of some Arabic letters
// rise above the ascent of the Latin face, and the line moves down just enough to show them.
int MarkRoom(const QFontMetrics& fm, const QString& text)
{
    return text.isEmpty() ? 0 : std::max(0, -fm.tightBoundingRect(text).top() - fm.ascent());
}

class CaptionLabel : public QLabel {
  protected:
    // A one-line caption stands on the baseline of the label's Latin face, whatever faces its
    // letters come from: Arabic and Latin labels of one row read on one line.
    void paintEvent(QPaintEvent* e) override
    {
        if (wordWrap() || text().isEmpty()) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        const QFontMetrics fm = fontMetrics();
        QTextLayout layout(text(), font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const int shift = fm.ascent() + MarkRoom(fm, text()) - qRound(line.ascent());
        const QRect r = contentsRect().translated(0, shift);
        style()->drawItemText(&p, r, int(alignment()) | Qt::TextDontClip, palette(), isEnabled(),
                              text(), foregroundRole());
    }
};
} // namespace

TLabel::TLabel(TComponent* AOwner)
    : TControl(AOwner, new CaptionLabel, false), label_(static_cast<QLabel*>(Widget()))
{
    SetParentColor(true);
}

void TLabel::SetCaption(const ::Text& v)
{
    const ::Text before = caption_;
    caption_ = v;
    describedCaption_ = IsLoading();
    label_->setText(ToQString(v));
    NoteShownText(label_, before, v);
    UpdateAccessibility();
    if (named_)
        named_->SetAccessibleLabel(v);
    if (!IsLoading())
        FitToCaption();
}

void TLabel::SetAutoSize(bool v)
{
    autoSize_ = v;
    if (!IsLoading())
        FitToCaption();
}

void TLabel::SetAlignment(TAlignment v)
{
    alignment_ = v;
    ApplyAlignment();
}

void TLabel::SetTransparent(bool v)
{
    transparent_ = v;
    ApplyColor();
}

void TLabel::SetWordWrap(bool v)
{
    label_->setWordWrap(v);
}

void TLabel::Loaded()
{
    const Integer stored = Width();
    TControl::Loaded();
    if (describedCaption_)
        FitStoredWidth(stored);
    FitToCaption();
}

namespace {
// The font made smaller, if need be, until the text is at most `widest` pixels wide.
QFont ShrunkToWidth(QFont f, const QString& text, int widest)
{
    const auto width = [&] { return QFontMetrics(f).horizontalAdvance(text); };
    const int natural = f.pixelSize(), w = width();
    if (natural <= 0 || w <= widest)
        return f;
    f.setPixelSize(std::max(1, int(Int64(natural) * widest / w)));
    while (f.pixelSize() > 1 && width() > widest)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}
} // namespace

// A face this machine lacks is drawn in the Arabic face, whose letters may be wider: the caption
// then keeps the width the description stored for it in its own face, in smaller letters, so
// that none of it is cut off ("خطأ في البيانات" in "Andalus" on log-in's error window).
void TLabel::FitStoredWidth(Integer stored)
{
    if (!autoSize_ || label_->wordWrap() || caption_.empty() || stored <= 0 ||
        FaceInstalled(Font()))
        return;
    const QString text = label_->text();
    const QFont natural = label_->font();
    if (natural.pixelSize() <= 0)
        return;
    Integer widest = stored;
    const Integer line = ScreenLineHeight();
    if (line != 13) {
        // Scaled, the caption is no wider than its fitted width at 96 dpi, scaled: the letters'
        // widths do not grow exactly with the line, and the label must end where it ends there.
        QFont unscaled = natural;
        unscaled.setPixelSize(std::max(1, int(std::lround(natural.pixelSize() * 13.0 / line))));
        const int fitted =
            QFontMetrics(ShrunkToWidth(unscaled, text, int(std::lround(stored * 13.0 / line))))
                .horizontalAdvance(text);
        widest = std::min<Integer>(stored, Integer(Int64(fitted) * line / 13));
    }
    const QFont f = ShrunkToWidth(natural, text, int(widest));
    if (f.pixelSize() == natural.pixelSize())
        return;
    shrink_ = double(f.pixelSize()) / natural.pixelSize();
    label_->setFont(f);
}

void TLabel::ApplyBiDiMode()
{
    TControl::ApplyBiDiMode();
    ApplyAlignment();
    if (!IsLoading())
        FitToCaption();
}

void TLabel::ApplyFont()
{
    TControl::ApplyFont();
    if (shrink_ < 1.0 && !FaceInstalled(Font())) {
        QFont f = label_->font();
        f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * shrink_))));
        label_->setFont(f);
    }
    if (!IsLoading())
        FitToCaption();
}

void TLabel::ApplyColor()
{
    label_->setAutoFillBackground(!transparent_);
    QPalette pal = label_->palette();
    pal.setColor(QPalette::Window, ToQColor(Color()));
    label_->setPalette(pal);
}

void TLabel::ApplyAlignment()
{
    // Right to left swaps left and right justification; centring stays.
    Qt::Alignment h = Qt::AlignLeft;
    if (alignment_ == taCenter)
        h = Qt::AlignHCenter;
    else if ((alignment_ == taRightJustify) != UseRightToLeftAlignment())
        h = Qt::AlignRight;
    label_->setAlignment(h | Qt::AlignAbsolute | Qt::AlignTop);
}

void TLabel::FitToCaption()
{
    if (!autoSize_ || label_->wordWrap())
        return;
    // A label sizes itself to its caption; right to left it keeps its right edge.
    const QFontMetrics fm(label_->font());
    const QString shown = label_->text();
    const Integer w = shown.isEmpty() ? 0 : fm.horizontalAdvance(shown);
    // The stored height is a line of the label's face; a caption whose letters reach further
    // (the marks of some Arabic letters) makes the label taller, so no letter is cut off.
    Integer h = std::max(fm.height(), fm.lineSpacing());
    if (!shown.isEmpty())
        h = std::max<Integer>(h, MarkRoom(fm, shown) + fm.ascent() +
                                     fm.tightBoundingRect(shown).bottom() + 1);
    const Integer right = Left() + Width();
    const Integer left = UseRightToLeftAlignment() ? right - w : Left();
    SetBounds(left, Top(), w, h);
}
