// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Reading a window description: its objects, how they nest, and their settings as written.
// What the settings mean is checked later, against the kind table.
#include <stdexcept>
#include <string>
#include <vector>

// A mistake in a description, with the line (from 1) where it stands.
struct FormError : std::runtime_error {
    FormError(int line, const std::string& message) : std::runtime_error(message), line(line) {}
    int line;
};

struct Value {
    enum Kind {
        Word,   // anything written without quotes: 176, -11, $FF00, bdRightToLeft, Btn_AddClick
        String, // "..."
        List,   // ( ... ) of words and strings, possibly over several lines
        Set,    // [ ... ] of words, on one line
    } kind = Word;
    std::string text;         // Word: as written; String: the Windows-1256 bytes
    std::string utf8;         // String: as written in the file (for file names)
    std::vector<Value> items; // List and Set members
};

struct Setting {
    std::string name; // Caption, Font.Name, OnClick
    Value value;
    int line = 0;
};

struct Object {
    std::string name, kind;
    int indent = 0, line = 0;
    int parent = -1; // index of the object it is written in; -1 for the window
    std::vector<Setting> settings;
};

struct Description {
    std::vector<Object> objects; // the window first, then the others in the order written
};

// Reads a whole description; throws FormError at the first mistake.
Description ReadDescription(const std::string& text);

// True when `word` can name an object, a kind or a handler: an identifier that is no C++ keyword.
bool IsName(const std::string& word);
