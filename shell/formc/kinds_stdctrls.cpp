// Buttons, edit boxes, labels and shapes.
#include "kinds.h"

namespace kinds {

void AddStdCtrlKinds(KindTable& table)
{
    table["TButton"] = {
        "ui/stdctrls.h", Attach::Control, false, false, FocusSettings({{"Caption", kText}}),
        FocusEvents({})};
    table["TBitBtn"] = {
        "ui/buttons.h",
        Attach::Control,
        false,
        false,
        FocusSettings({{"Caption", kText},
                       {"Glyph", kPicture},
                       {"Kind", Enum({"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo",
                                      "bkClose", "bkAbort", "bkRetry", "bkIgnore", "bkAll"})}}),
        FocusEvents({})};
    table["TEdit"] = {"ui/stdctrls.h",
                      Attach::Control,
                      false,
                      false,
                      FocusSettings({{"Text", kText},
                                     {"ReadOnly", kBoolean},
                                     {"MaxLength", kInteger},
                                     {"AutoSelect", kBoolean},
                                     {"PasswordChar", kText}}),
                      FocusEvents({{"OnChange", kNotify}})};
    table["TLabel"] = {
        "ui/stdctrls.h",
        Attach::Control,
        false,
        false,
        ControlSettings({{"Caption", kText},
                         {"AutoSize", kBoolean},
                         {"Alignment", Enum({"taLeftJustify", "taRightJustify", "taCenter"})},
                         {"Transparent", kBoolean},
                         {"WordWrap", kBoolean},
                         {"FocusControl", Ref({})}}),
        ControlEvents({{"OnDblClick", kNotify}})};
    table["TShape"] = {"ui/shapes.h",
                       Attach::Control,
                       false,
                       false,
                       ControlSettings({{"Shape", Enum({"stRectangle", "stSquare", "stRoundRect",
                                                        "stRoundSquare", "stEllipse", "stCircle"})},
                                        {"Brush.Color", kColour},
                                        {"Pen.Color", kColour},
                                        {"Pen.Width", kInteger}}),
                       ControlEvents({})};
}

} // namespace kinds
