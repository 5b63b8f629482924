// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The registry of kinds (ui/kinds/all.def) as the code the form compiler writes from it: each
// setting's setter called with every value the registry allows, and each event bound to a
// handler of the registry's parameters. Compiled only, never run: a setting, a name or an event
// that the classes lack stops the library's build.
#include <string_view>
#include <type_traits>
#include <vector>

#include "ui/buttons/bitmap_button.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checks.h"
#include "ui/containers/containers.h"
#include "ui/core/forms.h"
#include "ui/dialogs/dialogs.h"
#include "ui/drawing/graphics.h"
#include "ui/drawing/imagelist.h"
#include "ui/drawing/images.h"
#include "ui/drawing/shapes.h"
#include "ui/edits/edit.h"
#include "ui/labels/label.h"
#include "ui/lists/combos.h"
#include "ui/lists/lists.h"
#include "ui/lists/listviews.h"
#include "ui/menus/menus.h"
#include "ui/ranges/progress.h"
#include "ui/ranges/scrollbars.h"
#include "ui/system/timer.h"

// The handlers below name their parameters as the registry does and use none of them.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace {

// A setting's part: Font for Font.Name, nothing for Caption.
#define LESSON_PART(...) __VA_OPT__(__VA_ARGS__().)

// One call of a setter with each kind of value the form compiler writes for the type.
#define LESSON_VALUES_Integer(set, ...) set(Integer{0}), set((-2147483647 - 1));
#define LESSON_VALUES_Text(set, ...) set(::Text("", 0));
#define LESSON_VALUES_ShortCut(set, ...) set(::Text("", 0));
#define LESSON_VALUES_Boolean(set, ...) set(false);
#define LESSON_VALUES_Colour(set, ...) set(clBlack), set(TColor(0xFFFFFFFF));
#define LESSON_VALUES_Enumeration(set, ...)                                                        \
    for (const auto value : {__VA_ARGS__})                                                         \
        set(value);
#define LESSON_VALUES_Styles(set, ...) set(TFontStyles{__VA_ARGS__});
#define LESSON_VALUES_TextList(set, ...) set(std::vector<::Text>{::Text("", 0)});
#define LESSON_VALUES_IntegerList(set, ...) set(std::vector<Integer>{0});
#define LESSON_VALUES_Picture(set, ...) set(TPictureData{nullptr, 0, "bmp"});
#define LESSON_VALUES_PictureList(set, ...) set({TPictureData{nullptr, 0, "bmp"}});
#define LESSON_VALUES_Reference(set, kind) set(static_cast<kind*>(nullptr));

#define LESSON_SET(o, part, name, type, ...)                                                       \
    LESSON_VALUES_##type(o->LESSON_PART(part) Set##name, __VA_ARGS__)
#define LESSON_BIND(o, name, parameters) o->name = [] parameters {};

enum class Group { None, Control, Focus, FileDialog };

constexpr bool Has(Group kind, Group group)
{
    return kind == group || (kind == Group::Focus && group == Group::Control);
}

// The settings and events of the groups, on a kind that claims them.
template <class K, Group settings, Group events>
[[maybe_unused]] void CheckGroups(K* o)
{
    static_assert(!Has(settings, Group::Control) || std::is_base_of_v<TControl, K>);
#define KIND(...)
#define SETTING(...)
#define EVENT(...)
#define GROUP_SETTING(group, part, name, type, ...)                                                \
    if constexpr (Has(settings, Group::group)) {                                                   \
        LESSON_SET(o, part, name, type, __VA_ARGS__)                                               \
    }
#define GROUP_EVENT(group, name, parameters)                                                       \
    if constexpr (Has(events, Group::group)) {                                                     \
        LESSON_BIND(o, name, parameters)                                                           \
    }
#include "ui/kinds/all.def"
#undef KIND
#undef SETTING
#undef EVENT
#undef GROUP_SETTING
#undef GROUP_EVENT
}

// A kind that holds menu items takes them one by one.
template <bool holdsItems, class K>
[[maybe_unused]] void CheckItems(K* o)
{
    if constexpr (holdsItems)
        o->Add(new TMenuItem(o));
}

constexpr bool AttachesAs(bool control, bool component, bool item, const char* attach)
{
    const std::string_view a = attach;
    return a == "Control" ? control : a == "Component" ? component && !control : item;
}

// Each kind's own settings and events, and how it joins its window.
[[maybe_unused]] void CheckKinds(TComponent* owner)
{
#define KIND(kind, file, joins, settingsFrom, eventsFrom, holdsControls, holdsItems)              \
    static_assert(AttachesAs(std::is_base_of_v<TControl, kind>,                                    \
                             std::is_base_of_v<TComponent, kind>,                                  \
                             std::is_base_of_v<TMenuItem, kind>, #joins));                         \
    CheckGroups<kind, Group::settingsFrom, Group::eventsFrom>(new kind(owner));                    \
    CheckItems<holdsItems>(new kind(owner));
#define SETTING(kind, part, name, type, ...)                                                       \
    {                                                                                              \
        kind* o = new kind(owner);                                                                 \
        LESSON_SET(o, part, name, type, __VA_ARGS__)                                               \
    }
#define EVENT(kind, name, parameters)                                                              \
    {                                                                                              \
        kind* o = new kind(owner);                                                                 \
        LESSON_BIND(o, name, parameters)                                                           \
    }
#define GROUP_SETTING(...)
#define GROUP_EVENT(...)
#include "ui/kinds/all.def"
}

// Each colour a description may name is a colour of the library.
#define COLOUR(name) static_assert(std::is_same_v<decltype(name), const TColor>);
#include "ui/kinds/colours.def"
#undef COLOUR

} // namespace
