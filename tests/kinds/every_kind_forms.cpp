// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Writes, for each kind of the form compiler's table, a window description that holds one object
// of the kind with every setting and event the table accepts for it, the window class that
// answers its handlers, and a list of all the windows; the every-kind test compiles and builds
// them, with the picture they show. Usage: every_kind_forms OUTDIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/formc/kinds.h"

namespace {

// The objects every description holds, so that each reference has something to name.
const char* const kHelpers = "  Other: TButton\n"
                             "  Pop: TPopupMenu\n"
                             "  Main: TMainMenu\n"
                             "  Img: TImageList\n";

std::string Names(const std::vector<std::string>& names, const char* open, const char* close)
{
    std::string out = open;
    for (const std::string& n : names)
        out += (out.size() == 1 ? "" : " ") + n;
    return out + close;
}

// A value the setting accepts, as a description writes it.
std::string Value(const std::string& name, const SettingInfo& info)
{
    switch (info.type) {
    case ValueType::Integer:
        return name == "Width" || name == "Height" ? "16" : "0";
    case ValueType::Text:
        return "\"a\"";
    case ValueType::ShortCut:
        return "\"Ctrl+N\"";
    case ValueType::Boolean:
        return "False";
    case ValueType::Enumeration:
        return info.names.front();
    case ValueType::Colour:
        return "clRed";
    case ValueType::Styles:
        return Names(info.names, "[", "]");
    case ValueType::TextList:
        return "(\"a\" \"b\")";
    case ValueType::IntegerList:
        return "(0 0)";
    case ValueType::Picture:
        return "\"picture.bmp\"";
    case ValueType::PictureList:
        return "(\"picture.bmp\")";
    case ValueType::Reference:
        if (info.names.empty())
            return "Other";
        return info.names.front() == "TPopupMenu"  ? "Pop"
               : info.names.front() == "TMainMenu" ? "Main"
                                                   : "Img";
    }
    return {};
}

// The settings and events of one object, each on a line of its own at the indent.
void Members(std::ostream& form, std::ostream& handlers, const std::string& object,
             const KindInfo& kind, const std::string& indent)
{
    for (const auto& [name, info] : kind.settings)
        form << indent << name << " " << Value(name, info) << "\n";
    for (const auto& [event, parameters] : kind.events) {
        const std::string handler = object + "_" + event;
        form << indent << event << " " << handler << "\n";
        handlers << "    void " << handler << "(" << parameters << ") override {}\n";
    }
}

// A 16 by 16 red bitmap, which every picture setting takes.
std::string Bitmap()
{
    const int side = 16, row = side * 3, pixels = row * side;
    std::string b;
    auto put = [&b](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b += "BM";
    put(54 + pixels, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(side, 4);
    put(side, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(pixels, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int i = 0; i < side * side; ++i)
        put(0xFF0000, 3); // blue, green, red
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: every_kind_forms OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    std::ofstream(out / "picture.bmp", std::ios::binary) << Bitmap();
    std::ostringstream list;
    list << "// Written by every_kind_forms: each kind's window and how to build it.\n"
         << "#pragma once\n#include <string>\n#include <vector>\n\n";
    std::ostringstream table;
    for (const auto& [kind, info] : Kinds()) {
        const std::string stem = "every_" + kind;
        const std::string window = "TEvery_" + kind;
        std::ostringstream form, handlers;
        form << "# Every setting and event of " << kind << ".\n"
             << "Every_" << kind << ": " << window << "\n";
        if (kind == "TForm") {
            Members(form, handlers, "Every_" + kind, info, "  ");
            form << kHelpers;
        } else {
            form << kHelpers;
            // A menu item stands inside a menu; everything else on the window.
            const std::string indent = info.attach == Attach::MenuItem ? "    " : "  ";
            if (info.attach == Attach::MenuItem)
                form << "  Menu: TMainMenu\n";
            form << indent << "Obj: " << kind << "\n";
            Members(form, handlers, "Obj", info, indent + "  ");
        }
        std::ofstream(out / (stem + ".form")) << form.str();
        std::ofstream(out / (stem + ".h"))
            << "// Written by every_kind_forms: the window of " << stem << ".form.\n"
            << "#pragma once\n#include \"" << stem << "_form.h\"\n\n"
            << "#pragma GCC diagnostic ignored \"-Wunused-parameter\"\n"
            << "class " << window << " : public " << window << "Base {\n  public:\n"
            << "    using " << window << "Base::" << window << "Base;\n\n  protected:\n"
            << handlers.str() << "};\n";
        list << "#include \"" << stem << ".h\"\n";
        table << "    {\"" << kind << "\", [](TComponent* owner) -> TForm* { return new " << window
              << "(owner); }},\n";
    }
    list << "\nstruct EveryKindWindow {\n    std::string kind;\n"
         << "    TForm* (*build)(TComponent* owner);\n};\n\n"
         << "inline const std::vector<EveryKindWindow> kEveryKindWindows = {\n"
         << table.str() << "};\n";
    std::ofstream(out / "every_kind_windows.h") << list.str();
    return 0;
}
