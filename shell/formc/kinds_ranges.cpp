// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Controls that show a value within a range: scroll bars and progress bars.
#include "kinds.h"

namespace kinds {

void AddRangeKinds(KindTable& table)
{
    table["TScrollBar"] = {.header = "ui/scrollbars.h",
                           .settings =
                               FocusSettings({{"Kind", Enum({"sbHorizontal", "sbVertical"})},
                                              {"Min", kInteger},
                                              {"Max", kInteger},
                                              {"Position", kInteger},
                                              {"SmallChange", kInteger},
                                              {"LargeChange", kInteger},
                                              {"PageSize", kInteger}}),
                           .events = FocusEvents({{"OnChange", kNotify}})};
    table["TProgressBar"] = {
        .header = "ui/progress.h",
        .settings = FocusSettings(
            {{"Min", kInteger}, {"Max", kInteger}, {"Position", kInteger}, {"Step", kInteger}}),
        .events = ControlEvents({})};
}

} // namespace kinds
