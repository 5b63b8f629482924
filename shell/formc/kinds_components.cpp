// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Components without a place on the window: timers, image lists and the common dialogs.
#include "kinds.h"

namespace kinds {

// Each entry sets Attach::Component, because KindInfo's default is Attach::Control and would make
// the object a control with a parent. Their settings are written out in full, with no shared
// control settings such as a place on the window.
void AddComponentKinds(KindTable& table)
{
    table["TTimer"] = {.header = "ui/components.h",
                       .attach = Attach::Component,
                       .settings = {{"Enabled", kBoolean}, {"Interval", kInteger}},
                       .events = {{"OnTimer", kNotify}}};
    table["TImageList"] = {
        .header = "ui/imagelist.h",
        .attach = Attach::Component,
        .settings = {{"Width", kInteger}, {"Height", kInteger}, {"Pictures", kPictureList}}};
    // The four file dialogs accept the same settings, so one map is copied into each entry; a
    // setting for just one of them must be added after the loop.
    const Settings file = {{"InitialDir", kText},
                           {"DefaultExt", kText},
                           {"Filter", kText},
                           {"FileName", kText},
                           {"Title", kText}};
    for (const char* kind :
         {"TOpenDialog", "TSaveDialog", "TOpenPictureDialog", "TSavePictureDialog"})
        table[kind] = {.header = "ui/dialogs.h", .attach = Attach::Component, .settings = file};
    // The dotted names are plain keys of the map: "Font.Name" is looked up whole, not as a Name
    // inside a Font.
    table["TFontDialog"] = {.header = "ui/dialogs.h",
                            .attach = Attach::Component,
                            .settings = {{"Font.Name", kText},
                                         {"Font.Height", kInteger},
                                         {"Font.Color", kColour},
                                         {"Font.Style", kStyles},
                                         {"Font.Charset", kCharset}}};
    table["TColorDialog"] = {
        .header = "ui/dialogs.h", .attach = Attach::Component, .settings = {{"Color", kColour}}};
}

} // namespace kinds
