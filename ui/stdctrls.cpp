#include "ui/stdctrls.h"

#include <algorithm>
#include <limits>

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/dispatch.h"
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
}

void TButton::Click()
{
    button_->click();
}

// ---- TEdit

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
                edit_->edit_->selectAll();
        }
        return false;
    }

  private:
    TEdit* edit_;
    bool passing_ = false;
    bool entered_ = false;
};

TEdit::TEdit(TComponent* AOwner)
    : TControl(AOwner, new QLineEdit, true), edit_(static_cast<QLineEdit*>(Widget()))
{
    edit_->installEventFilter(new EditFocus(this));
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
    SetMaxLength(0);
    QObject::connect(edit_, &QLineEdit::textChanged, [this] {
        if (!IsLoading())
            Fire(OnChange);
    });
}

::Text TEdit::GetText() const
{
    return FromQString(edit_->text());
}

void TEdit::SetText(const ::Text& v)
{
    edit_->setText(ToQString(v));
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
Integer TEdit::SelStart() const
{
    return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}
void TEdit::SetSelStart(Integer v)
{
    edit_->setCursorPosition(v);
}
Integer TEdit::SelLength() const
{
    return edit_->selectionLength();
}
void TEdit::SetSelLength(Integer v)
{
    edit_->setSelection(SelStart(), v);
}
::Text TEdit::SelText() const
{
    return FromQString(edit_->selectedText());
}

void TEdit::CopyToClipboard()
{
    if (edit_->hasSelectedText())
        QGuiApplication::clipboard()->setText(edit_->selectedText());
}

void TEdit::CutToClipboard()
{
    if (!edit_->hasSelectedText())
        return;
    CopyToClipboard();
    if (!edit_->isReadOnly())
        edit_->del();
}

void TEdit::PasteFromClipboard()
{
    // Only what the code page holds reaches the box, as when it is typed.
    const QString text = ToQString(FromQString(QGuiApplication::clipboard()->text()));
    if (!text.isEmpty() && !edit_->isReadOnly())
        edit_->insert(text);
}
void TEdit::SelectAll()
{
    edit_->selectAll();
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
    if (!edit_->isReadOnly())
        edit_->insert(ToQString(::Text(1, ch)));
}

void TEdit::ApplyColor()
{
    QPalette pal = edit_->palette();
    pal.setColor(QPalette::Base, ToQColor(Color()));
    edit_->setPalette(pal);
}

// ---- TLabel

TLabel::TLabel(TComponent* AOwner)
    : TControl(AOwner, new QLabel, false), label_(static_cast<QLabel*>(Widget()))
{
    SetParentColor(true);
}

void TLabel::SetCaption(const ::Text& v)
{
    caption_ = v;
    label_->setText(ToQString(v));
    UpdateAccessibility();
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
    TControl::Loaded();
    FitToCaption();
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
    // Arabic letters come from the fallback face, whose line is taller than the window font's:
    // the label takes the height its caption really needs, so no letter is cut off.
    const Integer h =
        shown.isEmpty() ? fm.height() : std::max(fm.height(), fm.boundingRect(shown).height());
    const Integer right = Left() + Width();
    const Integer left = UseRightToLeftAlignment() ? right - w : Left();
    SetBounds(left, Top(), w, h);
}
