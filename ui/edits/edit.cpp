// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/edits/edit.h"

#include <algorithm>
#include <limits>

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionFrame>

#include "ui/core/announce.h"
#include "ui/core/dispatch.h"
#include "ui/private/one_line.h"
#include "ui/private/password_box.h"
#include "ui/private/qtbridge.h"
#include "ui/system/clipboard.h"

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
        oneLine_->Write([&] { setText(text); });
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
    SetBoxColor(edit_, Color());
}
