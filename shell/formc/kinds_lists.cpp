// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// List boxes.
#include "kinds.h"

namespace kinds {

// The entry is assigned whole, replacing any earlier one. Items takes a list of texts such as
// ("first" "second"), and OnDblClick is the one event named beyond those FocusEvents supplies.
void AddListKinds(KindTable& table)
{
    table["TListBox"] = {.header = "ui/lists.h",
                         .settings = FocusSettings({{"Items", kTextList},
                                                    {"ItemHeight", kInteger},
                                                    {"MultiSelect", kBoolean},
                                                    {"Sorted", kBoolean},
                                                    {"ExtendedSelect", kBoolean}}),
                         .events = FocusEvents({{"OnDblClick", kNotify}})};
}

} // namespace kinds
