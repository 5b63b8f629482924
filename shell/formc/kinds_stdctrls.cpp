// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Buttons, edit boxes, labels and shapes.
#include "kinds.h"

namespace kinds {

// Controls that can take the focus use the Focus helpers, while the label and the shape use the
// Control ones. .attach and .container are not set, so each kind here is a control that holds no
// others.
void AddStdCtrlKinds(KindTable& table)
{
    table["TButton"] = {.header = "ui/stdctrls.h",
                        .settings = FocusSettings({{"Caption", kText}}),
                        .events = FocusEvents({})};
    // Declared in its own header, unlike TButton. Glyph is a picture file that gets embedded in
    // the program, and Kind accepts only the names listed.
    table["TBitBtn"] = {
        .header = "ui/buttons.h",
        .settings =
            FocusSettings({{"Caption", kText},
                           {"Glyph", kPicture},
                           {"Kind", Enum({"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo",
                                          "bkClose", "bkAbort", "bkRetry", "bkIgnore", "bkAll"})}}),
        .events = FocusEvents({})};
    // PasswordChar is described as a text, so nothing in this table limits it to a single
    // character.
    table["TEdit"] = {.header = "ui/stdctrls.h",
                      .settings = FocusSettings({{"Text", kText},
                                                 {"ReadOnly", kBoolean},
                                                 {"MaxLength", kInteger},
                                                 {"AutoSelect", kBoolean},
                                                 {"PasswordChar", kText}}),
                      .events = FocusEvents({{"OnChange", kNotify}})};
    // FocusControl has an empty list of kinds, which for a reference means that any control will
    // do, not that none will.
    table["TLabel"] = {.header = "ui/stdctrls.h",
                       .settings = ControlSettings({{"Caption", kText},
                                                    {"AutoSize", kBoolean},
                                                    {"Alignment", kAlignment},
                                                    {"Transparent", kBoolean},
                                                    {"WordWrap", kBoolean},
                                                    {"FocusControl", Ref({})}}),
                       .events = ControlEvents({{"OnDblClick", kNotify}})};
    // Brush and Pen are not settings by themselves; only their dotted parts, such as "Pen.Width",
    // can be given a value.
    table["TShape"] = {
        .header = "ui/shapes.h",
        .settings = ControlSettings({{"Shape", Enum({"stRectangle", "stSquare", "stRoundRect",
                                                     "stRoundSquare", "stEllipse", "stCircle"})},
                                     {"Brush.Color", kColour},
                                     {"Pen.Color", kColour},
                                     {"Pen.Width", kInteger}}),
        .events = ControlEvents({})};
}

} // namespace kinds
