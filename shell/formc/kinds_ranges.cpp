// Controls that show a value within a range: scroll bars and progress bars.
#include "kinds.h"

namespace kinds {

void AddRangeKinds(KindTable& table)
{
    table["TScrollBar"] = {"ui/scrollbars.h",
                           Attach::Control,
                           false,
                           false,
                           FocusSettings({{"Kind", Enum({"sbHorizontal", "sbVertical"})},
                                          {"Min", kInteger},
                                          {"Max", kInteger},
                                          {"Position", kInteger},
                                          {"SmallChange", kInteger},
                                          {"LargeChange", kInteger},
                                          {"PageSize", kInteger}}),
                           FocusEvents({{"OnChange", kNotify}})};
    table["TProgressBar"] = {
        "ui/progress.h",
        Attach::Control,
        false,
        false,
        FocusSettings(
            {{"Min", kInteger}, {"Max", kInteger}, {"Position", kInteger}, {"Step", kInteger}}),
        ControlEvents({})};
}

} // namespace kinds
