// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The form compiler: turns a window description (NAME.form) into NAME_form.h and NAME_form.cpp,
// the base class that creates the window's objects, sets their stored settings and binds each
// event to its handler, and NAME_form.d, the description and the pictures it embeds (for the
// build's dependencies). A mistake in a description stops the build with its file and line.
//
// Usage: formc DESCRIPTION.form OUTPUT_DIRECTORY
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "generate.h"
#include "reader.h"

namespace {

bool ReadFile(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
    return !in.bad();
}

bool WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

// A file name as a Make-style dependency list writes it.
std::string DepfileName(const std::string& path)
{
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\')
            out += '\\';
        if (c == '$')
            out += '$';
        out += c;
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: formc DESCRIPTION.form OUTPUT_DIRECTORY\n";
        return 2;
    }
    const std::string path = argv[1], outDir = argv[2];
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string stem = path.substr(slash == std::string::npos ? 0 : slash + 1);
    stem = stem.substr(0, stem.rfind(".form"));
    std::string text;
    if (!ReadFile(path, text)) {
        std::cerr << path << ": cannot be read\n";
        return 1;
    }
    const PictureReader readPicture = [&](const std::string& file, int line) {
        std::string bytes;
        if (!ReadFile(folder + file, bytes))
            throw FormError(line, "picture '" + file + "' cannot be read");
        return bytes;
    };
    GeneratedForm g;
    try {
        g = GenerateForm(ReadDescription(text), path, stem, readPicture);
    } catch (const FormError& e) {
        std::cerr << path << ":" << e.line << ": error: " << e.what() << "\n";
        return 1;
    }
    const std::string header = outDir + "/" + stem + "_form.h";
    const std::string source = outDir + "/" + stem + "_form.cpp";
    // The description itself always stands in the list: ninja takes a dependency list without
    // one input for a missing one, and would run the rule again at every build.
    std::string depfile = DepfileName(header) + " " + DepfileName(source) + ": ";
    depfile += DepfileName(path);
    // Appended in two steps: g++ 12 warns falsely on " " + string at -O3 (GCC bug 105329).
    for (const std::string& picture : g.pictures) {
        depfile += ' ';
        depfile += DepfileName(folder + picture);
    }
    for (const auto& [file, content] : {std::pair{header, g.header}, std::pair{source, g.source},
                                        std::pair{outDir + "/" + stem + "_form.d", depfile + "\n"}})
        if (!WriteFile(file, content)) {
            std::cerr << file << ": cannot be written\n";
            return 1;
        }
    return 0;
}
