// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/containers/containers.h"

#include <QFrame>
#include <QLabel>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include "ui/core/announce.h"
#include "ui/private/accessibility.h"
#include "ui/private/groupframe.h"
#include "ui/private/qtbridge.h"

namespace {
// The row of a frame drawn in the rectangle where its top line stands: the style puts a titled
// group box's line below the title, by a margin of its own.
int FrameLineRow(QStyle* style, QStyleOptionFrame frame, const QWidget* widget)
{
    QImage probe(40, frame.rect.height(), QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    frame.rect = probe.rect();
    {
        QPainter p(&probe);
        style->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &p, widget);
    }
    for (int y = 0; y < probe.height(); ++y)
        if (qAlpha(probe.pixel(probe.width() / 2, y)) > 0)
            return y;
    return 0;
}
} // namespace

void GroupFrame::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox box;
    initStyleOption(&box);
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(box);
    frame.features = box.features;
    frame.lineWidth = box.lineWidth;
    frame.midLineWidth = box.midLineWidth;
    frame.rect = rect();
    const int line = title().isEmpty() ? 0 : fontMetrics().height() / 2;
    frame.rect.translate(0, line - FrameLineRow(style(), frame, this));
    painter.drawPrimitive(QStyle::PE_FrameGroupBox, frame);
    if (title().isEmpty())
        return;
    // The caption stands 8 pixels in from the reading start and hides the line behind it, on the
    // box's own colour.
    const QFontMetrics fm = fontMetrics();
    const QRect label = QStyle::visualRect(
        layoutDirection(), rect(), QRect(8, 0, fm.horizontalAdvance(title()) + 4, fm.height()));
    painter.fillRect(label, palette().window());
    painter.drawItemText(label, Qt::TextShowMnemonic | Qt::TextDontClip | Qt::AlignCenter,
                         palette(), isEnabled(), title(), QPalette::WindowText);
}

TPanel::TPanel(TComponent* AOwner)
    : TControl(AOwner, new QFrame, true), frame_(static_cast<QFrame*>(Widget())),
      label_(new QLabel(frame_))
{
    SetTabStop(false);
    // A click on a panel leaves the focus where it was: the keys typed next still reach the box
    // the user was typing in.
    frame_->setFocusPolicy(Qt::NoFocus);
    // A plain frame reads as a window to a screen reader; a panel is a pane inside one.
    SetAccessibleRole(frame_, QAccessible::Pane);
    SetBounds(0, 0, 185, 41);
    frame_->setAutoFillBackground(true);
    // The caption lies under the children and lets the panel's own mouse events through.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->lower();
    ApplyBevel();
    SetAlignment(taCenter);
}

void TPanel::SetCaption(const Text& v)
{
    const Text before = caption_;
    caption_ = v;
    label_->setText(ToQString(v).replace('&', "&&"));
    NoteShownText(Widget(), before, v);
    UpdateAccessibility();
}

void TPanel::SetBevelOuter(TBevelCut v)
{
    outer_ = v;
    ApplyBevel();
}

void TPanel::SetBevelInner(TBevelCut v)
{
    inner_ = v;
    ApplyBevel();
}

void TPanel::ApplyBevel()
{
    const TBevelCut cut = outer_ != bvNone ? outer_ : inner_;
    frame_->setFrameShape(cut == bvNone || cut == bvSpace ? QFrame::NoFrame : QFrame::Panel);
    frame_->setFrameShadow(cut == bvLowered ? QFrame::Sunken : QFrame::Raised);
    frame_->setLineWidth(1);
}

void TPanel::SetAlignment(TAlignment v)
{
    alignment_ = v;
    ApplyBiDiMode();
}

void TPanel::ApplyBiDiMode()
{
    TControl::ApplyBiDiMode();
    Qt::Alignment h = Qt::AlignHCenter;
    if (alignment_ != taCenter)
        h = (alignment_ == taRightJustify) != UseRightToLeftAlignment() ? Qt::AlignRight
                                                                        : Qt::AlignLeft;
    label_->setAlignment(h | Qt::AlignVCenter | Qt::AlignAbsolute);
    label_->setGeometry(frame_->contentsRect());
}

void TPanel::ApplyGeometry()
{
    TControl::ApplyGeometry();
    label_->setGeometry(frame_->contentsRect());
}

void TPanel::ApplyColor()
{
    QPalette pal = frame_->palette();
    pal.setColor(QPalette::Window, ToQColor(Color()));
    frame_->setPalette(pal);
}

TGroupBox::TGroupBox(TComponent* AOwner)
    : TControl(AOwner, new GroupFrame, true), box_(static_cast<QGroupBox*>(Widget()))
{
    SetTabStop(false);
    SetBounds(0, 0, 185, 105);
    box_->setFocusPolicy(Qt::NoFocus);
}

void TGroupBox::SetCaption(const Text& v)
{
    caption_ = v;
    box_->setTitle(ToQString(v).replace('&', "&&"));
    UpdateAccessibility();
}

void TGroupBox::ApplyBiDiMode()
{
    TControl::ApplyBiDiMode();
    // The caption stands at the box's reading start: the right edge when right to left.
    box_->setAlignment(Qt::AlignLeading);
}

void TGroupBox::ApplyColor()
{
    QPalette pal = box_->palette();
    pal.setColor(QPalette::Window, ToQColor(Color()));
    box_->setPalette(pal);
}
