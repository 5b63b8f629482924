// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Controls that hold controls: panels and group boxes.
#include "kinds.h"

namespace kinds {

// Both kinds must set .container, which is false by default, or a description could not nest
// controls in them. They take their settings from FocusSettings but their events from
// ControlEvents.
void AddContainerKinds(KindTable& table)
{
    // BevelOuter and BevelInner accept the same names, so they share one description.
    const SettingInfo bevel = Enum({"bvNone", "bvLowered", "bvRaised", "bvSpace"});
    table["TPanel"] = {.header = "ui/containers.h",
                       .container = true,
                       .settings = FocusSettings({{"Caption", kText},
                                                  {"BevelOuter", bevel},
                                                  {"BevelInner", bevel},
                                                  {"Alignment", kAlignment}}),
                       .events = ControlEvents({})};
    table["TGroupBox"] = {.header = "ui/containers.h",
                          .container = true,
                          .settings = FocusSettings({{"Caption", kText}}),
                          .events = ControlEvents({})};
}

} // namespace kinds
