// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/buttons/checks.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>

#include "ui/private/groupframe.h"
#include "ui/private/qtbridge.h"

namespace {
// The whole control answers a click, not only its box and caption.
class WholeCheckBox : public QCheckBox {
  protected:
    bool hitButton(const QPoint& p) const override { return rect().contains(p); }
};
// A click checks a radio button and never unchecks it, also when it is alone in its parent
// (Qt lets a lone button toggle off). In a radio group the group unchecks the item it leaves
// through this same step, so there the step keeps Qt's toggle.
class WholeRadioButton : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    bool hitButton(const QPoint& p) const override { return rect().contains(p); }
    void nextCheckState() override
    {
        if (group() || !isChecked())
            QRadioButton::nextCheckState();
    }
};

// Qt would read "&" as the mark of a shortcut letter; captions show it as it is.
QString Shown(const Text& caption)
{
    return ToQString(caption).replace('&', "&&");
}
} // namespace

// ---- TCheckBox

TCheckBox::TCheckBox(TComponent* AOwner)
    : TControl(AOwner, new WholeCheckBox, true), box_(static_cast<QCheckBox*>(Widget()))
{
    SetBounds(0, 0, 97, 17);
    QObject::connect(box_, &QCheckBox::clicked, [this] { Fire(OnClick); });
}

void TCheckBox::SetCaption(const Text& v)
{
    caption_ = v;
    box_->setText(Shown(v));
    UpdateAccessibility();
}

void TCheckBox::SetAllowGrayed(bool v)
{
    allowGrayed_ = v;
    // Without the third state a grayed box still shows grayed until it is clicked.
    const Qt::CheckState keep = box_->checkState();
    box_->setTristate(v);
    box_->setCheckState(keep);
}

TCheckBoxState TCheckBox::State() const
{
    switch (box_->checkState()) {
    case Qt::Checked:
        return cbChecked;
    case Qt::PartiallyChecked:
        return cbGrayed;
    default:
        return cbUnchecked;
    }
}

void TCheckBox::SetState(TCheckBoxState v)
{
    box_->setCheckState(v == cbChecked  ? Qt::Checked
                        : v == cbGrayed ? Qt::PartiallyChecked
                                        : Qt::Unchecked);
}

// ---- TRadioButton

TRadioButton::TRadioButton(TComponent* AOwner)
    : TControl(AOwner, new WholeRadioButton, true), button_(static_cast<QRadioButton*>(Widget()))
{
    SetBounds(0, 0, 113, 17);
    QObject::connect(button_, &QRadioButton::clicked, [this] { Fire(OnClick); });
}

void TRadioButton::SetCaption(const Text& v)
{
    caption_ = v;
    button_->setText(Shown(v));
    UpdateAccessibility();
}

bool TRadioButton::Checked() const
{
    return button_->isChecked();
}

void TRadioButton::SetChecked(bool v)
{
    button_->setChecked(v);
}

// ---- TRadioGroup

void TRadioGroupStrings::Inserted(Integer index)
{
    QRadioButton* b = new WholeRadioButton(Shown(Strings(index)), group_->box_);
    group_->buttons_.insert(group_->buttons_.begin() + index, b);
    group_->group_->addButton(b);
    b->show();
    group_->Arrange();
    group_->UpdateTabEntry();
}

void TRadioGroupStrings::Deleted(Integer index)
{
    QRadioButton* b = group_->buttons_[static_cast<size_t>(index)];
    group_->buttons_.erase(group_->buttons_.begin() + index);
    group_->group_->removeButton(b);
    delete b;
    group_->Arrange();
    group_->UpdateTabEntry();
}

void TRadioGroupStrings::Cleared()
{
    for (QRadioButton* b : group_->buttons_) {
        group_->group_->removeButton(b);
        delete b;
    }
    group_->buttons_.clear();
}

TRadioGroup::TRadioGroup(TComponent* AOwner)
    : TControl(AOwner, new GroupFrame, true), box_(static_cast<QGroupBox*>(Widget())),
      group_(new QButtonGroup(box_))
{
    SetTabStop(false);
    box_->setFocusPolicy(Qt::NoFocus);
    SetBounds(0, 0, 185, 105);
    QObject::connect(group_, &QButtonGroup::buttonClicked, [this] { Fire(OnClick); });
    QObject::connect(group_, &QButtonGroup::buttonToggled, [this] { UpdateTabEntry(); });
}

std::vector<QWidget*> TRadioGroup::TabWidgets() const
{
    return {buttons_.begin(), buttons_.end()};
}

// Tab enters the group on its chosen item, or on its first while none is chosen; the arrows move
// between the items.
void TRadioGroup::UpdateTabEntry()
{
    const Integer entry = std::max<Integer>(0, ItemIndex());
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setFocusPolicy(Integer(i) == entry ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::SetCaption(const Text& v)
{
    caption_ = v;
    box_->setTitle(Shown(v));
    UpdateAccessibility();
}

Integer TRadioGroup::ItemIndex() const
{
    const auto it = std::find(buttons_.begin(), buttons_.end(), group_->checkedButton());
    return it == buttons_.end() ? -1 : static_cast<Integer>(it - buttons_.begin());
}

void TRadioGroup::SetItemIndex(Integer v)
{
    if (v >= 0 && v < Integer(buttons_.size())) {
        buttons_[static_cast<size_t>(v)]->setChecked(true);
        return;
    }
    // An exclusive group never lets its last button go; choosing none lifts that for a moment.
    group_->setExclusive(false);
    for (QRadioButton* b : buttons_)
        b->setChecked(false);
    group_->setExclusive(true);
}

void TRadioGroup::SetColumns(Integer v)
{
    columns_ = std::clamp<Integer>(v, 1, 16);
    Arrange();
}

// The items fill the box below its caption line in columns of equal width, each item in a row of
// equal height; places count from the box's left edge in both directions.
void TRadioGroup::Arrange()
{
    if (buttons_.empty())
        return;
    const Integer count = Integer(buttons_.size());
    const Integer perColumn = (count + columns_ - 1) / columns_;
    const Integer line = QFontMetrics(box_->font()).height();
    const Integer top = line + 1;
    const Integer free = std::max<Integer>(0, box_->height() - top - 4);
    const Integer rowHeight = std::max<Integer>(1, free / perColumn);
    const Integer columnWidth = std::max<Integer>(1, (box_->width() - 10) / columns_);
    const bool rtl = UseRightToLeftAlignment();
    for (Integer i = 0; i < count; ++i) {
        const Integer column = i / perColumn, row = i % perColumn;
        // Right to left the first column stands at the right.
        const Integer left =
            rtl ? box_->width() - 5 - (column + 1) * columnWidth : 5 + column * columnWidth;
        QRadioButton* b = buttons_[static_cast<size_t>(i)];
        b->setGeometry(left, top + row * rowHeight + (free % perColumn) / 2, columnWidth,
                       rowHeight);
    }
}

void TRadioGroup::ApplyGeometry()
{
    TControl::ApplyGeometry();
    Arrange();
}

void TRadioGroup::ApplyFont()
{
    TControl::ApplyFont();
    Arrange();
}

void TRadioGroup::ApplyBiDiMode()
{
    TControl::ApplyBiDiMode();
    box_->setAlignment(Qt::AlignLeading);
    for (QRadioButton* b : buttons_)
        b->setLayoutDirection(box_->layoutDirection());
    Arrange();
}

void TRadioGroup::ApplyColor()
{
    QPalette pal = box_->palette();
    pal.setColor(QPalette::Window, ToQColor(Color()));
    box_->setPalette(pal);
}
