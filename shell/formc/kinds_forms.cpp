// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The window itself.
#include "kinds.h"

namespace kinds {

// Fills in a KindInfo field by field and stores it last, under "TForm", the name by which the
// window's own kind is looked up.
void AddFormKinds(KindTable& table)
{
    KindInfo form;
    form.header = "ui/forms.h";
    form.container = true;
    // The window pairs ControlSettings with FocusEvents, the reverse of the panels, which pair
    // FocusSettings with ControlEvents.
    form.settings = ControlSettings({
        {"Caption", kText},
        {"ClientWidth", kInteger},
        {"ClientHeight", kInteger},
        {"BorderStyle",
         Enum({"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"})},
        {"Position", Enum({"poDesigned", "poDefault", "poScreenCenter", "poDesktopCenter",
                           "poMainFormCenter"})},
        {"WindowState", Enum({"wsNormal", "wsMinimized", "wsMaximized"})},
        {"FormStyle", Enum({"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"})},
        {"PixelsPerInch", kInteger},
        {"TextHeight", kInteger},
        {"OldCreateOrder", kBoolean},
        {"AlphaBlend", kBoolean},
        {"AlphaBlendValue", kInteger},
        {"KeyPreview", kBoolean},
        {"Menu", Ref({"TMainMenu"})},
    });
    // The two closing events write out their parameter lists because their handlers get a second
    // argument by reference, through which they can answer; the others use the common kNotify
    // list.
    form.events = FocusEvents({
        {"OnPaint", kNotify},
        {"OnCreate", kNotify},
        {"OnShow", kNotify},
        {"OnActivate", kNotify},
        {"OnClose", "TObject* Sender, TCloseAction& Action"},
        {"OnCloseQuery", "TObject* Sender, bool& CanClose"},
    });
    table["TForm"] = form;
}

} // namespace kinds
