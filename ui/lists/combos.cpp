// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "ui/lists/combos.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>

#include "ui/drawing/imagelist.h"
#include "ui/private/one_line.h"
#include "ui/private/qtbridge.h"

namespace {
// The role that holds an item's picture number in the list's model.
constexpr int kImageRole = Qt::UserRole + 1;

// Sorted lists order their texts by their letters, Latin letters without regard to case; equal
// texts keep the order in which they came.
bool ComesBefore(const Text& a, const Text& b)
{
    return ToQString(a).compare(ToQString(b), Qt::CaseInsensitive) < 0;
}
} // namespace

Integer TComboStrings::PlaceOf(const Text& s) const
{
    return !combo_->SortedItems() ? Count() : SortedPlace(s, ComesBefore);
}

void TComboStrings::Inserted(Integer index)
{
    QComboBox* c = combo_->combo_;
    const Integer selected = combo_->ItemIndex();
    const QString shown = c->currentText();
    c->insertItem(index, ToQString(Strings(index)));
    c->setItemData(index, -1, kImageRole);
    combo_->AlignItem(index);
    // The toolkit selects the first item put into an empty list; our lists keep their selection.
    if (selected < 0)
        combo_->SelectKeepingText(-1);
    if (c->isEditable() && c->currentText() != shown)
        combo_->WriteEditText(shown);
}

void TComboStrings::Deleted(Integer index)
{
    QComboBox* c = combo_->combo_;
    const bool wasSelected = c->currentIndex() == index;
    const QString shown = c->currentText();
    c->removeItem(index);
    // Deleting the selected item selects none; the edit field keeps the deleted text.
    if (wasSelected) {
        combo_->SelectKeepingText(-1);
        if (c->isEditable())
            combo_->WriteEditText(shown);
    }
}

void TComboStrings::Cleared()
{
    combo_->combo_->clear();
}

TCustomCombo::TCustomCombo(TComponent* AOwner)
    : TControl(AOwner, new QComboBox, true), combo_(static_cast<QComboBox*>(Widget())),
      // An item's text, chosen from the list, is the program's and stands as it is.
      oneLine_(new OneLine(combo_, [this](const QString& text) {
          return combo_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
      }))
{
    SetColor(clWindow);
    SetBounds(0, 0, 145, 21);
    SetStyle(csDropDown);
    QObject::connect(combo_, &QComboBox::activated, [this] { Fire(OnChange); });
}

void TCustomCombo::SetStyle(TComboBoxStyle v)
{
    const bool editable = v == csDropDown || v == csSimple || v == csExDropDown;
    if (editable == combo_->isEditable())
        return;
    const QString shown = combo_->currentText();
    combo_->setEditable(editable);
    if (!editable)
        return;
    // Typed texts never become items of their own; the selection follows what is typed.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCompleter(nullptr);
    combo_->setValidator(oneLine_);
    WriteEditText(shown);
    RouteEventsOf(combo_->lineEdit());
    QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, [this] { TypedText(); });
    ApplyBiDiMode();
    ApplyColor();
}

// A text typed into the edit field selects the item that holds exactly that text, or none.
void TCustomCombo::TypedText()
{
    QLineEdit* edit = combo_->lineEdit();
    const QString typed = edit->text();
    const int cursor = edit->cursorPosition();
    const int match = combo_->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (match != combo_->currentIndex()) {
        combo_->blockSignals(true);
        combo_->setCurrentIndex(match);
        combo_->blockSignals(false);
        edit->setText(typed);
        edit->setCursorPosition(cursor);
    }
    Fire(OnChange);
}

void TCustomCombo::SelectKeepingText(Integer index)
{
    combo_->blockSignals(true);
    combo_->setCurrentIndex(index);
    combo_->blockSignals(false);
}

void TCustomCombo::WriteEditText(const QString& text)
{
    oneLine_->Write([&] { combo_->setEditText(text); });
}

Integer TCustomCombo::ItemIndex() const
{
    return combo_->currentIndex();
}

void TCustomCombo::SetItemIndex(Integer v)
{
    combo_->setCurrentIndex(v >= 0 && v < items_.Count() ? v : -1);
}

::Text TCustomCombo::Text() const
{
    return FromQString(combo_->currentText());
}

void TCustomCombo::SetText(const ::Text& v)
{
    if (combo_->isEditable()) {
        const int match = combo_->findText(ToQString(v), Qt::MatchExactly | Qt::MatchCaseSensitive);
        SelectKeepingText(match);
        WriteEditText(ToQString(v));
    } else {
        SelectKeepingText(combo_->findText(ToQString(v), Qt::MatchExactly));
    }
}

void TCustomCombo::SetDropDownCount(Integer v)
{
    combo_->setMaxVisibleItems(std::max<Integer>(1, v));
}

void TCustomCombo::ApplyBiDiMode()
{
    TControl::ApplyBiDiMode();
    const Qt::Alignment h = UseRightToLeftAlignment() ? Qt::AlignRight : Qt::AlignLeft;
    if (QLineEdit* edit = combo_->lineEdit()) {
        edit->setLayoutDirection(combo_->layoutDirection());
        edit->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute | h);
    }
    combo_->view()->setLayoutDirection(combo_->layoutDirection());
    for (int i = 0; i < combo_->count(); ++i)
        AlignItem(i);
}

// The lines of the list align by the box's reading order, whatever their own characters are.
void TCustomCombo::AlignItem(Integer index)
{
    const Qt::Alignment h = UseRightToLeftAlignment() ? Qt::AlignRight : Qt::AlignLeft;
    combo_->setItemData(index, int(Qt::AlignVCenter | Qt::AlignAbsolute | h),
                        Qt::TextAlignmentRole);
}

void TCustomCombo::ApplyColor()
{
    SetBoxColor(combo_, Color());
}

// ---- TComboBox

void TComboBox::SetSorted(bool v)
{
    sorted_ = v;
    if (!v || Items().Count() < 2)
        return;
    std::vector<::Text> texts;
    for (Integer i = 0; i < Items().Count(); ++i)
        texts.push_back(Items()[i]);
    SetItems(texts); // each text goes back in at its sorted place
}

// ---- TComboBoxEx

void TComboBoxEx::SetImages(TImageList* images)
{
    images_ = images;
    for (Integer i = 0; i < Items().Count(); ++i)
        ApplyIcon(i);
}

Integer TComboBoxEx::ImageIndex(Integer item) const
{
    if (item < 0 || item >= Items().Count())
        return -1;
    return Combo()->itemData(item, kImageRole).toInt();
}

void TComboBoxEx::SetImageIndex(Integer item, Integer image)
{
    if (item < 0 || item >= Items().Count())
        return;
    Combo()->setItemData(item, image, kImageRole);
    ApplyIcon(item);
}

void TComboBoxEx::SetItemImages(const std::vector<Integer>& images)
{
    for (size_t i = 0; i < images.size(); ++i)
        SetImageIndex(Integer(i), images[i]);
}

void TComboBoxEx::ApplyIcon(Integer item)
{
    const QImage picture = images_ ? images_->Picture(ImageIndex(item)) : QImage();
    Combo()->setItemIcon(item, picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    if (images_)
        Combo()->setIconSize(QSize(images_->Width(), images_->Height()));
}
