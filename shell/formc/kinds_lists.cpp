// List boxes.
#include "kinds.h"

namespace kinds {

void AddListKinds(KindTable& table)
{
    table["TListBox"] = {"ui/lists.h",
                         Attach::Control,
                         false,
                         false,
                         FocusSettings({{"Items", kTextList},
                                        {"ItemHeight", kInteger},
                                        {"MultiSelect", kBoolean},
                                        {"Sorted", kBoolean},
                                        {"ExtendedSelect", kBoolean}}),
                         FocusEvents({{"OnDblClick", kNotify}})};
}

} // namespace kinds
