// Controls of choice: check boxes, radio buttons and groups, combo boxes and the list view.
#include "kinds.h"

namespace kinds {

void AddChoiceKinds(KindTable& table)
{
    const SettingInfo images = Ref({"TImageList"});
    table["TCheckBox"] = {
        "ui/checks.h",
        Attach::Control,
        false,
        false,
        FocusSettings({{"Caption", kText},
                       {"Checked", kBoolean},
                       {"AllowGrayed", kBoolean},
                       {"State", Enum({"cbUnchecked", "cbChecked", "cbGrayed"})}}),
        FocusEvents({})};
    table["TRadioButton"] = {"ui/checks.h",
                             Attach::Control,
                             false,
                             false,
                             FocusSettings({{"Caption", kText}, {"Checked", kBoolean}}),
                             FocusEvents({})};
    table["TRadioGroup"] = {"ui/checks.h",
                            Attach::Control,
                            true,
                            false,
                            FocusSettings({{"Caption", kText},
                                           {"Items", kTextList},
                                           {"ItemIndex", kInteger},
                                           {"Columns", kInteger}}),
                            ControlEvents({})};
    const Settings combo = {{"Items", kTextList},
                            {"ItemIndex", kInteger},
                            {"Text", kText},
                            {"ItemHeight", kInteger},
                            {"DropDownCount", kInteger}};
    Settings plain = combo;
    plain.insert(
        {{"Sorted", kBoolean}, {"Style", Enum({"csDropDown", "csDropDownList", "csSimple"})}});
    table["TComboBox"] = {
        "ui/combos.h", Attach::Control,      false,
        false,         FocusSettings(plain), FocusEvents({{"OnChange", kNotify}})};
    Settings ex = combo;
    ex.erase("Items");
    ex.insert({{"ItemsEx", kTextList},
               {"ItemImages", kIntegerList},
               {"Images", images},
               {"Style", Enum({"csExDropDown", "csExDropDownList"})}});
    table["TComboBoxEx"] = {"ui/combos.h", Attach::Control,   false,
                            false,         FocusSettings(ex), FocusEvents({{"OnChange", kNotify}})};
    table["TListView"] = {
        "ui/listviews.h",
        Attach::Control,
        false,
        false,
        FocusSettings({{"Items", kTextList},
                       {"ItemImages", kIntegerList},
                       {"Columns", kTextList},
                       {"ViewStyle", Enum({"vsIcon", "vsSmallIcon", "vsList", "vsReport"})},
                       {"LargeImages", images},
                       {"SmallImages", images},
                       {"StateImages", images}}),
        FocusEvents({{"OnDblClick", kNotify}})};
}

} // namespace kinds
