// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/labels/label.h"

#include <algorithm>

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include "ui/core/announce.h"
#include "ui/private/qtbridge.h"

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
