#include "kinds.h"

namespace {
using V = ValueType;

const std::string kNotify = "TObject* Sender";

// Settings every control has.
std::map<std::string, ValueType> ControlSettings(std::map<std::string, ValueType> own)
{
    std::map<std::string, ValueType> all = {
        {"Left", V::Integer},           {"Top", V::Integer},         {"Width", V::Integer},
        {"Height", V::Integer},         {"Visible", V::Boolean},     {"Enabled", V::Boolean},
        {"Color", V::Colour},           {"ParentColor", V::Boolean}, {"Font.Name", V::Text},
        {"Font.Height", V::Integer},    {"Font.Color", V::Colour},   {"Font.Style", V::Styles},
        {"Font.Charset", V::Name},      {"ParentFont", V::Boolean},  {"BiDiMode", V::Name},
        {"ParentBiDiMode", V::Boolean}, {"Tag", V::Integer},
    };
    all.insert(own.begin(), own.end());
    return all;
}

// Settings of controls that can take the focus.
std::map<std::string, ValueType> FocusSettings(std::map<std::string, ValueType> own)
{
    own.insert({{"TabOrder", V::Integer}, {"TabStop", V::Boolean}});
    return ControlSettings(std::move(own));
}

std::map<std::string, KindInfo> MakeKinds()
{
    std::map<std::string, KindInfo> k;
    k["TForm"] = {"ui/forms.h",
                  true,
                  ControlSettings({{"Caption", V::Text},
                                   {"ClientWidth", V::Integer},
                                   {"ClientHeight", V::Integer},
                                   {"BorderStyle", V::Name},
                                   {"Position", V::Name},
                                   {"WindowState", V::Name},
                                   {"FormStyle", V::Name},
                                   {"PixelsPerInch", V::Integer},
                                   {"TextHeight", V::Integer},
                                   {"OldCreateOrder", V::Boolean}}),
                  {{"OnCreate", kNotify},
                   {"OnShow", kNotify},
                   {"OnActivate", kNotify},
                   {"OnClose", "TObject* Sender, TCloseAction& Action"},
                   {"OnCloseQuery", "TObject* Sender, bool& CanClose"}}};
    k["TButton"] = {
        "ui/stdctrls.h", false, FocusSettings({{"Caption", V::Text}}), {{"OnClick", kNotify}}};
    k["TEdit"] = {
        "ui/stdctrls.h",
        false,
        FocusSettings({{"Text", V::Text}, {"ReadOnly", V::Boolean}, {"MaxLength", V::Integer}}),
        {{"OnChange", kNotify}, {"OnKeyPress", "TObject* Sender, char& Key"}}};
    k["TLabel"] = {"ui/stdctrls.h",
                   false,
                   ControlSettings({{"Caption", V::Text},
                                    {"AutoSize", V::Boolean},
                                    {"Alignment", V::Name},
                                    {"Transparent", V::Boolean},
                                    {"WordWrap", V::Boolean}}),
                   {{"OnClick", kNotify}}};
    k["TListBox"] = {"ui/lists.h",
                     false,
                     FocusSettings({{"Items", V::TextList}, {"ItemHeight", V::Integer}}),
                     {}};
    return k;
}
} // namespace

const std::map<std::string, KindInfo>& Kinds()
{
    static const std::map<std::string, KindInfo> kinds = MakeKinds();
    return kinds;
}
