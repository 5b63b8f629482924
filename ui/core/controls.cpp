// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/core/controls.h"

#include <QCursor>
#include <QWidget>
#include <algorithm>

#include "ui/core/dispatch.h"
#include "ui/private/events.h"
#include "ui/private/qtbridge.h"

void TFont::Changed()
{
    if (owner_)
        owner_->FontChanged();
}

TControl::TControl(TComponent* AOwner, QWidget* widget, bool tabStop)
    : TComponent(AOwner), widget_(widget), tabStop_(tabStop)
{
    // A control a description makes is loaded with the window it joins, its name among its
    // settings (a screen reader reads it): until it joins one, nothing shows it.
    if (const auto* owner = dynamic_cast<const TControl*>(AOwner); owner && owner->IsLoading())
        madeWhileOwnerLoads_ = true;
    font_.owner_ = this;
    widget_->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
    InstallEventRouter(widget_, this);
    // What happens over a control belongs to it: its window's free surface never sees it.
    widget_->setAttribute(Qt::WA_NoMousePropagation);
    // Qt frees the widget with its parent widget; forget it then so that we never free it twice.
    QObject::connect(widget_, &QObject::destroyed, [this] { widget_ = nullptr; });
}

TControl::~TControl()
{
    DestroyComponents();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (TControl* child : children_)
        child->parent_ = nullptr;
    if (widget_) {
        QWidget* w = widget_;
        widget_ = nullptr;
        delete w;
    }
}

bool TControl::IsLoading() const
{
    return loading_ || (parent_ ? parent_->IsLoading() : madeWhileOwnerLoads_);
}

void TControl::SetName(const Text& name)
{
    TComponent::SetName(name);
    UpdateAccessibility();
}

void TControl::SetParent(TControl* parent)
{
    if (parent == parent_)
        return;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (!parent_) {
        widget_->setParent(nullptr);
        return;
    }
    parent_->children_.push_back(this);
    widget_->setParent(parent_->ClientWidget());
    // A control a handler puts on a finished window finishes loading as a stored one does: it
    // takes its parent's direction, font and colour, and its places and sizes, pixels at 96 dpi
    // like a description's (the platform's defaults for a new control), are scaled to the screen
    // as its window's were.
    if (IsLoading())
        return;
    if (!scaled_) {
        const Integer line = ScreenLineHeight();
        if (line != 13)
            ScaleBy(line, 13);
        scaled_ = true;
    }
    Loaded();
}

void TControl::SetBounds(Integer left, Integer top, Integer width, Integer height)
{
    left_ = left, top_ = top, width_ = std::max<Integer>(0, width),
    height_ = std::max<Integer>(0, height);
    if (!IsLoading())
        ApplyGeometry();
}

void TControl::ApplyGeometry()
{
    widget_->setGeometry(left_, top_, width_, height_);
}

void TControl::SetVisible(bool v)
{
    visible_ = v;
    if (!IsLoading() && parent_)
        widget_->setVisible(v);
}

void TControl::SetEnabled(bool v)
{
    enabled_ = v;
    widget_->setEnabled(v);
}

void TControl::SetColor(TColor v)
{
    color_ = v;
    parentColor_ = false;
    if (!IsLoading())
        ApplyColor();
}

void TControl::SetParentColor(bool v)
{
    parentColor_ = v;
    if (v && parent_ && !IsLoading()) {
        color_ = parent_->color_;
        ApplyColor();
    }
}

void TControl::FontChanged()
{
    parentFont_ = false;
    if (IsLoading())
        return;
    ApplyFont();
    for (TControl* child : children_)
        if (child->parentFont_) {
            child->font_ = font_;
            child->FontChanged();
            child->parentFont_ = true;
        }
}

void TControl::SetParentFont(bool v)
{
    parentFont_ = v;
    if (v && parent_ && !IsLoading()) {
        InheritFromParent();
        ApplyFont();
    }
}

void TControl::SetBiDiMode(TBiDiMode v)
{
    bidiMode_ = v;
    parentBiDiMode_ = false;
    if (IsLoading())
        return;
    ApplyBiDiMode();
    for (TControl* child : children_)
        if (child->parentBiDiMode_) {
            child->SetBiDiMode(v);
            child->parentBiDiMode_ = true;
        }
}

void TControl::SetParentBiDiMode(bool v)
{
    parentBiDiMode_ = v;
    if (v && parent_ && !IsLoading()) {
        SetBiDiMode(parent_->bidiMode_);
        parentBiDiMode_ = true;
    }
}

void TControl::SetTabOrder(Integer v)
{
    tabOrder_ = v;
}

void TControl::SetTabStop(bool v)
{
    // A control that can take the focus keeps taking it on a click when it leaves the tab order.
    tabStop_ = v;
    if (widget_->focusPolicy() != Qt::NoFocus)
        widget_->setFocusPolicy(v ? Qt::StrongFocus : Qt::ClickFocus);
}

std::vector<QWidget*> TControl::TabWidgets() const
{
    if (widget_->focusPolicy() == Qt::NoFocus)
        return {};
    return {widget_};
}

bool TControl::CanFocus() const
{
    return widget_->focusPolicy() != Qt::NoFocus && widget_->isVisibleTo(widget_->window()) &&
           widget_->isEnabled();
}

bool TControl::Focused() const
{
    return widget_->hasFocus();
}

void TControl::SetFocus()
{
    widget_->setFocus(Qt::OtherFocusReason);
}

void TControl::Invalidate()
{
    widget_->update();
}

void TControl::Repaint()
{
    widget_->repaint();
}

void TControl::SetFont(const TFont& f)
{
    font_ = f;
    FontChanged();
}

void TControl::SetPopupMenu(TPopupMenu* menu)
{
    popupMenu_ = menu;
}

void TControl::SetCursor(TCursor v)
{
    cursor_ = v;
    if (v == crDefault)
        ClientWidget()->unsetCursor();
    else
        ClientWidget()->setCursor(ToQCursor(v));
}

void TControl::SetHint(const Text& v)
{
    widget_->setToolTip(ToQString(v));
}

void TControl::SetShowHint(bool v)
{
    widget_->setAttribute(Qt::WA_AlwaysShowToolTips, v);
}

void TControl::RouteEventsOf(QWidget* inner)
{
    InstallEventRouter(inner, this);
}

void TControl::Fire(const TNotifyEvent& event)
{
    if (event)
        Dispatch([&] { event(this); });
}

void TControl::InheritFromParent()
{
    if (!parent_)
        return;
    if (parentBiDiMode_)
        bidiMode_ = parent_->bidiMode_;
    if (parentFont_)
        font_ = parent_->font_;
    if (parentColor_)
        color_ = parent_->color_;
}

void TControl::ScaleBy(Integer numerator, Integer denominator)
{
    auto scale = [&](Integer v) {
        return static_cast<Integer>((Int64(v) * numerator + denominator / 2) / denominator);
    };
    left_ = scale(left_), top_ = scale(top_), width_ = scale(width_), height_ = scale(height_);
    scaled_ = true;
    // A child a handler put on it before it joined its window is scaled already.
    for (TControl* child : children_)
        if (!child->scaled_)
            child->ScaleBy(numerator, denominator);
}

void TControl::Loaded()
{
    madeWhileOwnerLoads_ = false;
    InheritFromParent();
    // The settings are applied together, the control still counting as loading: what a kind does
    // after a single change (a label fitting itself to its caption) waits for its own Loaded,
    // which does it once.
    const bool loading = loading_;
    loading_ = true;
    ApplyBiDiMode();
    ApplyFont();
    ApplyColor();
    ApplyGeometry();
    loading_ = loading;
    UpdateAccessibility();
    if (parent_)
        widget_->setVisible(visible_);
    for (TControl* child : children_)
        child->Loaded();
}

void TControl::ApplyBiDiMode()
{
    widget_->setLayoutDirection(UseRightToLeftAlignment() ? Qt::RightToLeft : Qt::LeftToRight);
}

void TControl::ApplyFont()
{
    // A control in its parent's font whose widget has no font of its own already shows it, as
    // Qt hands a parent's font down: setting it again would change nothing.
    const QFont font = ToQFont(font_);
    if (!(parentFont_ && parent_ && !widget_->testAttribute(Qt::WA_SetFont) &&
          widget_->font() == font))
        widget_->setFont(font);
    if (font_.Color() != clWindowText) {
        QPalette pal = widget_->palette();
        const QColor c = ToQColor(font_.Color());
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(role, c);
        widget_->setPalette(pal);
    }
}

void TControl::ApplyColor() {}
