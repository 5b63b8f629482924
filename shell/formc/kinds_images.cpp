// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Picture boxes.
#include "kinds.h"

namespace kinds {

void AddImageKinds(KindTable& table)
{
    table["TImage"] = {.header = "ui/images.h",
                       .settings = ControlSettings(
                           {{"Picture", kPicture}, {"Stretch", kBoolean}, {"Center", kBoolean}}),
                       .events = ControlEvents({})};
}

} // namespace kinds
