// Components without a place on the window: timers, image lists and the common dialogs.
#include "kinds.h"

namespace kinds {

void AddComponentKinds(KindTable& table)
{
    table["TTimer"] = {"ui/components.h",
                       Attach::Component,
                       false,
                       false,
                       {{"Enabled", kBoolean}, {"Interval", kInteger}},
                       {{"OnTimer", kNotify}}};
    table["TImageList"] = {"ui/imagelist.h",
                           Attach::Component,
                           false,
                           false,
                           {{"Width", kInteger}, {"Height", kInteger}, {"Pictures", kPictureList}},
                           {}};
    const Settings file = {{"InitialDir", kText},
                           {"DefaultExt", kText},
                           {"Filter", kText},
                           {"FileName", kText},
                           {"Title", kText}};
    for (const char* kind :
         {"TOpenDialog", "TSaveDialog", "TOpenPictureDialog", "TSavePictureDialog"})
        table[kind] = {"ui/dialogs.h", Attach::Component, false, false, file, {}};
    table["TFontDialog"] = {
        "ui/dialogs.h",
        Attach::Component,
        false,
        false,
        {{"Font.Name", kText},
         {"Font.Height", kInteger},
         {"Font.Color", kColour},
         {"Font.Style", kStyles},
         {"Font.Charset", Enum({"DEFAULT_CHARSET", "ANSI_CHARSET", "ARABIC_CHARSET"})}},
        {}};
    table["TColorDialog"] = {"ui/dialogs.h", Attach::Component,    false,
                             false,          {{"Color", kColour}}, {}};
}

} // namespace kinds
