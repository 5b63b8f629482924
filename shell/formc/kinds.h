#pragma once
// What the form compiler knows of each kind of control: its header, its settings and its events.
#include <map>
#include <string>

enum class ValueType {
    Integer,  // 176, -11
    Text,     // "جمع"
    Boolean,  // True, False
    Name,     // an enumeration value such as bdRightToLeft, checked by the C++ compiler
    Colour,   // clBtnFace, or $00FF00 as blue-green-red bytes
    Styles,   // [fsBold fsItalic]
    TextList, // ("first" "second")
};

struct KindInfo {
    std::string header;     // the ui/ header that declares the kind
    bool container = false; // can hold controls
    std::map<std::string, ValueType> settings;
    std::map<std::string, std::string> events; // event name -> handler parameter list
};

// Every kind a description may name; the window's own kind is "TForm".
const std::map<std::string, KindInfo>& Kinds();
