// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The kind table, read from the library's own registry of kinds (ui/kinds/all.def).
#include "kinds.h"

#include <string_view>

namespace {

// The names a registry entry lists after its type, as the preprocessor spells them: "a, b, c".
std::vector<std::string> Names(std::string_view list)
{
    // Each turn takes the text up to the next comma and trims its spaces: "fsBold, fsItalic" gives
    // "fsBold", then " fsItalic" without its leading space. An empty list gives no names, and an
    // empty name between two commas is dropped.
    std::vector<std::string> out;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        while (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        if (!name.empty())
            out.emplace_back(name);
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    return out;
}

// A handler's parameter list, from the registry's "(TObject* Sender)".
std::string Parameters(std::string_view list)
{
    // The first and last characters go without being looked at, so the list must come with both
    // its brackets; "()" gives an empty parameter list.
    return std::string(list.substr(1, list.size() - 2));
}

// Joins the two halves into the dotted key a description uses: "Font" and "Name" become
// "Font.Name". An empty part leaves the bare name, with no dot.
std::string SettingName(const char* part, const char* name)
{
    return *part ? std::string(part) + "." + name : std::string(name);
}

SettingInfo Info(ValueType type, const char* names)
{
    SettingInfo info{type, Names(names)};
    // A reference to TControl takes any control.
    if (type == ValueType::Reference && info.names == std::vector<std::string>{"TControl"})
        info.names.clear();
    return info;
}

struct Group {
    std::map<std::string, SettingInfo> settings;
    std::map<std::string, std::string> events;
};

struct Registry {
    std::map<std::string, Group> groups; // "Control", "Focus", ...; "None" stays empty
    KindTable kinds;
    struct Bases {
        std::string settings, events;
    };
    // The groups each kind draws from, kept beside the kinds because they are needed only until
    // Kinds() has merged the groups in.
    std::map<std::string, Bases> bases;
};

Attach AttachOf(std::string_view name)
{
    // Any word other than these two counts as Control.
    return name == "Component" ? Attach::Component
           : name == "MenuItem" ? Attach::MenuItem
                                : Attach::Control;
}

Registry Read()
{
    Registry r;
// This assigns the whole entry, with no settings or events in it, so a kind's KIND line must come
// before its SETTING and EVENT lines, which would otherwise be wiped out.
#define KIND(kind, file, joins, settingsFrom, eventsFrom, holdsControls, holdsItems)              \
    r.kinds[#kind] = {.header = file,                                                              \
                      .attach = AttachOf(#joins),                                                  \
                      .container = holdsControls,                                                  \
                      .menu = holdsItems};                                                         \
    r.bases[#kind] = {#settingsFrom, #eventsFrom};
#define SETTING(kind, part, name, type, ...)                                                       \
    r.kinds[#kind].settings[SettingName(#part, #name)] = Info(ValueType::type, #__VA_ARGS__);
// The registry writes the parameters in brackets so that a comma between two of them does not
// split the macro's argument; Parameters() takes the brackets off again.
#define EVENT(kind, name, parameters) r.kinds[#kind].events[#name] = Parameters(#parameters);
#define GROUP_SETTING(group, part, name, type, ...)                                                \
    r.groups[#group].settings[SettingName(#part, #name)] = Info(ValueType::type, #__VA_ARGS__);
#define GROUP_EVENT(group, name, parameters)                                                       \
    r.groups[#group].events[#name] = Parameters(#parameters);
#include "ui/kinds/all.def"
#undef KIND
#undef SETTING
#undef EVENT
#undef GROUP_SETTING
#undef GROUP_EVENT
    return r;
}

// A focus control has every control's settings and events as well.
template <class Entry>
void AddGroup(const Registry& r, const std::string& group,
              std::map<std::string, Entry> Group::*member, std::map<std::string, Entry>& into)
{
    if (group == "None")
        return;
    // Control's entries go in before Focus's own, and since insert keeps what is already there,
    // Control's entry wins where both define a name.
    if (group == "Focus")
        AddGroup(r, "Control", member, into);
    const auto it = r.groups.find(group);
    // For the same reason a setting or event the kind declares itself is not replaced by the
    // group's. A group that has no entries adds nothing.
    if (it != r.groups.end())
        into.insert((it->second.*member).begin(), (it->second.*member).end());
}

} // namespace

const KindTable& Kinds()
{
    // Built on the first call and kept for the rest of the program, so references into the table
    // stay valid.
    static const KindTable table = [] {
        Registry r = Read();
        for (auto& [name, kind] : r.kinds) {
            // at() throws if a SETTING or EVENT line made an entry for a kind that has no KIND
            // line.
            const Registry::Bases& b = r.bases.at(name);
            AddGroup(r, b.settings, &Group::settings, kind.settings);
            AddGroup(r, b.events, &Group::events, kind.events);
        }
        return r.kinds;
    }();
    return table;
}

const std::vector<std::string>& ColourNames()
{
    static const std::vector<std::string> names = {
#define COLOUR(name) #name,
#include "ui/kinds/colours.def"
#undef COLOUR
    };
    return names;
}
