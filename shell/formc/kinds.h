// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// What the form compiler knows of each kind: its header, how it attaches to the window, its
// settings with the values each accepts, and its events with their handler parameters; read
// from the library's registry of kinds (ui/kinds/all.def), which its build checks against the
// real classes.
#include <map>
#include <string>
#include <vector>

enum class ValueType {
    Integer,     // 176, -11: decimal, a signed 32-bit number
    Text,        // "جمع"
    Boolean,     // True, False
    Enumeration, // one of the setting's names, such as bdRightToLeft
    Colour,      // clBtnFace, $00FF00 (blue-green-red bytes) or a decimal 0..4294967295
    Styles,      // [fsBold fsItalic]: a set of the setting's names
    TextList,    // ("first" "second")
    IntegerList, // (0 1)
    Picture,     // "ok.xpm": a file beside the description, embedded in the program
    PictureList, // ("page.xpm" "globe.xpm")
    Reference,   // the name of another object of the description, of one of the setting's kinds
    ShortCut,    // "Ctrl+N"
};

// How an object of a kind joins its window.
enum class Attach {
    Control,   // has a parent: the window or the container it is written in
    Component, // belongs to the window, has no parent and no place
    MenuItem,  // added to the menu or menu item it is written in
};

struct SettingInfo {
    ValueType type;
    // Enumeration and Styles: the names allowed. Reference: the kinds allowed; none means any
    // control.
    std::vector<std::string> names;
};

struct KindInfo {
    std::string header; // the ui/ header that declares the kind
    Attach attach = Attach::Control;
    bool container = false; // a control that can hold controls
    bool menu = false;      // can hold menu items
    std::map<std::string, SettingInfo> settings = {};
    std::map<std::string, std::string> events = {}; // event name -> handler parameter list
};

using KindTable = std::map<std::string, KindInfo>;

// Every kind a description may name; the window's own kind is "TForm".
const KindTable& Kinds();

// The C++ names of the colours a description may use.
const std::vector<std::string>& ColourNames();
