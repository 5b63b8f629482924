// Controls that hold controls: panels and group boxes.
#include "kinds.h"

namespace kinds {

void AddContainerKinds(KindTable& table)
{
    const SettingInfo bevel = Enum({"bvNone", "bvLowered", "bvRaised", "bvSpace"});
    table["TPanel"] = {
        "ui/containers.h",
        Attach::Control,
        true,
        false,
        FocusSettings({{"Caption", kText},
                       {"BevelOuter", bevel},
                       {"BevelInner", bevel},
                       {"Alignment", Enum({"taLeftJustify", "taRightJustify", "taCenter"})}}),
        ControlEvents({})};
    table["TGroupBox"] = {
        "ui/containers.h",  Attach::Control, true, false, FocusSettings({{"Caption", kText}}),
        ControlEvents({})};
}

} // namespace kinds
