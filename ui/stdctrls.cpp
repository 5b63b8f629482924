#include "ui/stdctrls.h"

#include <algorithm>
#include <limits>

#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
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

TEdit::TEdit(TComponent* AOwner)
    : TControl(AOwner, new QLineEdit, true), edit_(static_cast<QLineEdit*>(Widget()))
{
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
    auto* style = new PasswordStyle(ToQString(passwordChar_).at(0));
    style->setParent(edit_);
    edit_->setStyle(style);
    edit_->setEchoMode(QLineEdit::Password);
}

Integer TEdit::SelStart() const
{
    return edit_->cursorPosition();
}
void TEdit::SetSelStart(Integer v)
{
    edit_->setCursorPosition(v);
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
