// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Controls of choice: check boxes, radio buttons and groups, combo boxes and the list view.
#include "kinds.h"

namespace kinds {

// Assigns one whole entry per kind, so an entry already in the table under the same name is
// replaced, not merged. None of these sets .attach, which leaves them at the default,
// Attach::Control.
void AddChoiceKinds(KindTable& table)
{
    // One description of a reference to a TImageList, shared by the combo box's Images and the
    // three image settings of the list view.
    const SettingInfo images = Ref({"TImageList"});
    table["TCheckBox"] = {
        .header = "ui/checks.h",
        .settings = FocusSettings({{"Caption", kText},
                                   {"Checked", kBoolean},
                                   {"AllowGrayed", kBoolean},
                                   {"State", Enum({"cbUnchecked", "cbChecked", "cbGrayed"})}}),
        .events = FocusEvents({})};
    // Has no AllowGrayed or State: unlike a check box, it is described by Checked alone.
    table["TRadioButton"] = {.header = "ui/checks.h",
                             .settings = FocusSettings({{"Caption", kText}, {"Checked", kBoolean}}),
                             .events = FocusEvents({})};
    // The one kind here that is a container, so other controls may be written inside it in a
    // description.
    table["TRadioGroup"] = {.header = "ui/checks.h",
                            .container = true,
                            .settings = FocusSettings({{"Caption", kText},
                                                       {"Items", kTextList},
                                                       {"ItemIndex", kInteger},
                                                       {"Columns", kInteger}}),
                            .events = ControlEvents({})};
    // What both combo boxes have in common; each of them extends its own copy below.
    const Settings combo = {{"Items", kTextList},
                            {"ItemIndex", kInteger},
                            {"Text", kText},
                            {"ItemHeight", kInteger},
                            {"DropDownCount", kInteger}};
    // Style is left out of the common part because the two kinds accept different names for it:
    // csDropDown belongs here, csExDropDown to TComboBoxEx.
    Settings plain = combo;
    plain.insert(
        {{"Sorted", kBoolean}, {"Style", Enum({"csDropDown", "csDropDownList", "csSimple"})}});
    table["TComboBox"] = {.header = "ui/combos.h",
                          .settings = FocusSettings(plain),
                          .events = FocusEvents({{"OnChange", kNotify}})};
    Settings ex = combo;
    // The extended combo box takes its texts under ItemsEx, so the shared Items has to go; left
    // in, both names would be accepted.
    ex.erase("Items");
    ex.insert({{"ItemsEx", kTextList},
               {"ItemImages", kIntegerList},
               {"Images", images},
               {"Style", Enum({"csExDropDown", "csExDropDownList"})}});
    table["TComboBoxEx"] = {.header = "ui/combos.h",
                            .settings = FocusSettings(ex),
                            .events = FocusEvents({{"OnChange", kNotify}})};
    // Columns is a list of texts here, while TRadioGroup's setting of the same name is an integer,
    // so a value's type must be looked up per kind and not by the setting's name alone.
    table["TListView"] = {.header = "ui/listviews.h",
                          .settings = FocusSettings(
                              {{"Items", kTextList},
                               {"ItemImages", kIntegerList},
                               {"Columns", kTextList},
                               {"ViewStyle", Enum({"vsIcon", "vsSmallIcon", "vsList", "vsReport"})},
                               {"LargeImages", images},
                               {"SmallImages", images},
                               {"StateImages", images}}),
                          .events = FocusEvents({{"OnDblClick", kNotify}})};
}

} // namespace kinds
