// What a screen reader hears of each window and control: names, descriptions and roles.
#include <QAccessibleWidget>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/qtbridge.h"
#include "ui/stdctrls.h"

namespace {
// A screen reader sees each of our windows as a window, not as a plain client area, and the
// widgets that draw a control of their own (pictures, shapes) in the role they name.
QAccessibleInterface* AccessibleWindow(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (object->property("lessonWindow").toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    const QVariant role = object->property("accessibleRole");
    if (role.isValid())
        return new QAccessibleWidget(static_cast<QWidget*>(object),
                                     static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}
} // namespace

void InstallAccessibleWindows()
{
    static const bool installed = (QAccessible::installFactory(AccessibleWindow), true);
    (void)installed;
}

// The name is the caption where the control has one, else its instance name; the description is
// always the instance name, the name the lesson's code uses.
void TControl::UpdateAccessibility()
{
    if (!widget_)
        return;
    const Text caption = labelled_ && !labelCaption_.empty() ? labelCaption_ : AccessibleCaption();
    widget_->setAccessibleName(ToQString(caption.empty() ? Name() : caption));
    widget_->setAccessibleDescription(ToQString(Name()));
}

void TControl::SetAccessibleLabel(const Text& caption)
{
    labelled_ = true;
    labelCaption_ = caption;
    UpdateAccessibility();
}

void TLabel::SetFocusControl(TControl* v)
{
    focusControl_ = v;
    if (!IsLoading() && v && v->NamedByLabel())
        NameControl(v);
}

void TLabel::NameControl(TControl* control)
{
    named_ = control;
    if (!control || !control->Widget())
        return;
    // A box freed before its label is forgotten with its widget.
    QObject::connect(control->Widget(), &QObject::destroyed, Widget(), [this, control] {
        if (named_ == control)
            named_ = nullptr;
    });
    control->SetAccessibleLabel(Caption());
}

namespace {
struct Candidate {
    Integer distance;
    TLabel* label;
    TControl* box;
};

// How far the label stands from the box it would describe, or -1 when it describes none: a label
// just above the box and over it, or beside it on the side where its reading begins.
Integer Distance(const TLabel* label, const TControl* box)
{
    const Integer lRight = label->Left() + label->Width(), lBottom = label->Top() + label->Height();
    const Integer bRight = box->Left() + box->Width(), bBottom = box->Top() + box->Height();
    const bool overlapsAcross = label->Left() < bRight && lRight > box->Left();
    const Integer above = box->Top() - lBottom;
    if (overlapsAcross && label->Top() < box->Top() && above >= -4 && above <= 16)
        return std::max<Integer>(0, above);
    const Integer middle = label->Top() + label->Height() / 2;
    if (middle < box->Top() || middle > bBottom)
        return -1;
    // An Arabic caption begins on its right, also in a window laid out left to right.
    const bool fromRight =
        label->UseRightToLeftAlignment() || ToQString(label->Caption()).isRightToLeft();
    const Integer beside = fromRight ? label->Left() - bRight : box->Left() - lRight;
    if (beside >= -4 && beside <= 32)
        return std::max<Integer>(0, beside);
    return -1;
}

void NameIn(TControl* parent)
{
    std::vector<TLabel*> labels;
    std::vector<TControl*> boxes;
    for (TControl* c : parent->Controls()) {
        if (auto* label = dynamic_cast<TLabel*>(c))
            labels.push_back(label);
        else if (c->NamedByLabel())
            boxes.push_back(c);
        NameIn(c);
    }
    std::vector<TLabel*> free;
    std::vector<TControl*> named;
    for (TLabel* label : labels) {
        TControl* target = label->FocusControl();
        if (target && target->NamedByLabel()) {
            label->NameControl(target);
            named.push_back(target);
        } else if (!target) {
            free.push_back(label);
        }
    }
    std::vector<Candidate> pairs;
    for (TLabel* label : free)
        for (TControl* box : boxes)
            if (std::find(named.begin(), named.end(), box) == named.end())
                if (const Integer d = Distance(label, box); d >= 0)
                    pairs.push_back({d, label, box});
    // The nearest pairs first; each label names one box and each box takes one label.
    std::stable_sort(pairs.begin(), pairs.end(), [](const Candidate& a, const Candidate& b) {
        return a.distance < b.distance;
    });
    std::vector<TLabel*> used;
    for (const Candidate& p : pairs) {
        if (std::find(used.begin(), used.end(), p.label) != used.end() ||
            std::find(named.begin(), named.end(), p.box) != named.end())
            continue;
        p.label->NameControl(p.box);
        used.push_back(p.label);
        named.push_back(p.box);
    }
}
} // namespace

void NameBoxesByLabels(TControl* window)
{
    NameIn(window);
}
