// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The parts of the kind table that every family of kinds shares, and the table itself.
#include "kinds.h"

namespace kinds {

const std::string kNotify = "TObject* Sender";

SettingInfo Enum(std::vector<std::string> names)
{
    return {ValueType::Enumeration, names};
}
SettingInfo Ref(std::vector<std::string> kinds)
{
    return {ValueType::Reference, kinds};
}

const SettingInfo kInteger{ValueType::Integer, {}};
const SettingInfo kText{ValueType::Text, {}};
const SettingInfo kBoolean{ValueType::Boolean, {}};
const SettingInfo kColour{ValueType::Colour, {}};
const SettingInfo kStyles{ValueType::Styles, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};
const SettingInfo kTextList{ValueType::TextList, {}};
const SettingInfo kIntegerList{ValueType::IntegerList, {}};
const SettingInfo kPicture{ValueType::Picture, {}};
const SettingInfo kPictureList{ValueType::PictureList, {}};
const SettingInfo kShortCut{ValueType::ShortCut, {}};
const SettingInfo kBiDiMode = Enum({"bdLeftToRight", "bdRightToLeft"});
const SettingInfo kCharset = Enum({"DEFAULT_CHARSET", "ANSI_CHARSET", "ARABIC_CHARSET"});
const SettingInfo kAlignment = Enum({"taLeftJustify", "taRightJustify", "taCenter"});

Settings ControlSettings(Settings own)
{
    Settings all = {
        {"Left", kInteger},
        {"Top", kInteger},
        {"Width", kInteger},
        {"Height", kInteger},
        {"Visible", kBoolean},
        {"Enabled", kBoolean},
        {"Color", kColour},
        {"ParentColor", kBoolean},
        {"Font.Name", kText},
        {"Font.Height", kInteger},
        {"Font.Color", kColour},
        {"Font.Style", kStyles},
        {"Font.Charset", kCharset},
        {"ParentFont", kBoolean},
        {"BiDiMode", kBiDiMode},
        {"ParentBiDiMode", kBoolean},
        {"Tag", kInteger},
        {"Cursor",
         Enum({"crDefault", "crArrow", "crCross", "crHandPoint", "crIBeam", "crHourGlass"})},
        {"Hint", kText},
        {"ShowHint", kBoolean},
        {"PopupMenu", Ref({"TPopupMenu"})},
    };
    all.insert(own.begin(), own.end());
    return all;
}

Events ControlEvents(Events own)
{
    const std::string mouse = "TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, "
                              "Integer Y";
    Events all = {
        {"OnClick", kNotify},
        {"OnMouseDown", mouse},
        {"OnMouseUp", mouse},
        {"OnMouseMove", "TObject* Sender, TShiftState Shift, Integer X, Integer Y"},
    };
    all.insert(own.begin(), own.end());
    return all;
}

Settings FocusSettings(Settings own)
{
    own.insert({{"TabOrder", kInteger}, {"TabStop", kBoolean}});
    return ControlSettings(std::move(own));
}

Events FocusEvents(Events own)
{
    const std::string key = "TObject* Sender, Word& Key, TShiftState Shift";
    own.insert(
        {{"OnKeyDown", key}, {"OnKeyUp", key}, {"OnKeyPress", "TObject* Sender, char& Key"}});
    return ControlEvents(std::move(own));
}

} // namespace kinds

const KindTable& Kinds()
{
    static const KindTable table = [] {
        KindTable t;
        kinds::AddFormKinds(t);
        kinds::AddStdCtrlKinds(t);
        kinds::AddListKinds(t);
        kinds::AddMenuKinds(t);
        kinds::AddContainerKinds(t);
        kinds::AddComponentKinds(t);
        kinds::AddChoiceKinds(t);
        kinds::AddRangeKinds(t);
        kinds::AddImageKinds(t);
        return t;
    }();
    return table;
}

const std::vector<std::string>& ColourNames()
{
    static const std::vector<std::string> names = {
        "clBlack",      "clMaroon",  "clGreen",     "clOlive",        "clNavy",    "clPurple",
        "clTeal",       "clGray",    "clSilver",    "clRed",          "clLime",    "clYellow",
        "clBlue",       "clFuchsia", "clAqua",      "clWhite",        "clBtnFace", "clWindow",
        "clWindowText", "clBtnText", "clHighlight", "clHighlightText"};
    return names;
}
