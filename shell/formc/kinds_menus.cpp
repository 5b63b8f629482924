// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Main menus, context menus and their items.
#include "kinds.h"

namespace kinds {

void AddMenuKinds(KindTable& table)
{
    // Both kinds of menu accept just these two settings. Images must name a TImageList of the same
    // description.
    const Settings menu = {{"Images", Ref({"TImageList"})}, {"BiDiMode", kBiDiMode}};
    // A menu belongs to the window as a component, and .menu lets items be written in it. The main
    // menu has no events; the popup menu below adds OnPopup.
    table["TMainMenu"] = {
        .header = "ui/menus.h", .attach = Attach::Component, .menu = true, .settings = menu};
    table["TPopupMenu"] = {.header = "ui/menus.h",
                           .attach = Attach::Component,
                           .menu = true,
                           .settings = menu,
                           .events = {{"OnPopup", kNotify}}};
    // An item is itself marked .menu, so items can be nested in it to form a submenu.
    // Attach::MenuItem makes it join the menu or item it is written in, not the window.
    table["TMenuItem"] = {.header = "ui/menus.h",
                          .attach = Attach::MenuItem,
                          .menu = true,
                          .settings = {{"Caption", kText},
                                       {"ShortCut", kShortCut},
                                       {"Bitmap", kPicture},
                                       {"ImageIndex", kInteger},
                                       {"Enabled", kBoolean},
                                       {"Visible", kBoolean},
                                       {"Checked", kBoolean}},
                          .events = {{"OnClick", kNotify}}};
}

} // namespace kinds
