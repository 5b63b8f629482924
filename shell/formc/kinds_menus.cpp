// Main menus, context menus and their items.
#include "kinds.h"

namespace kinds {

void AddMenuKinds(KindTable& table)
{
    const Settings menu = {{"Images", Ref({"TImageList"})},
                           {"BiDiMode", Enum({"bdLeftToRight", "bdRightToLeft"})}};
    table["TMainMenu"] = {"ui/menus.h", Attach::Component, false, true, menu, {}};
    table["TPopupMenu"] = {"ui/menus.h", Attach::Component,     false, true,
                           menu,         {{"OnPopup", kNotify}}};
    table["TMenuItem"] = {"ui/menus.h",
                          Attach::MenuItem,
                          false,
                          true,
                          {{"Caption", kText},
                           {"ShortCut", kShortCut},
                           {"Bitmap", kPicture},
                           {"ImageIndex", kInteger},
                           {"Enabled", kBoolean},
                           {"Visible", kBoolean},
                           {"Checked", kBoolean}},
                          {{"OnClick", kNotify}}};
}

} // namespace kinds
