// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "generate.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "kinds.h"

namespace {

// Turns a parsed window description into the text of a C++ base class, header and source. One pass
// over the objects checks kinds, names, parents and settings while it writes the constructor's
// statements to a buffer and collects handlers, headers and pictures. Settings that name another
// object wait until that pass is over, because their target may be described later. Only then are
// the two files put together from the collected parts. A mistake throws FormError with the
// description's line, so the caller gets either a complete result or none.
std::string CString(const std::string& bytes)
{
    std::string out = "::Text(\"";
    for (unsigned char c : bytes) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\' && c != '?')
            out += static_cast<char>(c);
        else {
            // Always three octal digits: an octal escape ends after three, so a digit that follows
            // in the text is not drawn into it. Byte 199 gives 3, 0 and 7, written \307.
            const char oct[] = {'\\', char('0' + (c >> 6)), char('0' + ((c >> 3) & 7)),
                                char('0' + (c & 7)), 0};
            out += oct;
        }
    }
    // The size is passed along because a text may hold zero bytes, at which a plain literal would
    // end.
    return out + "\", " + std::to_string(bytes.size()) + ")";
}

// A file name inside a C++ string literal (#line).
std::string Quoted(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Hex(std::uint32_t v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", static_cast<unsigned>(v));
    return buf;
}

// False when nothing stands at or after from, so a lone minus sign or an empty word is no number.
bool AllDigits(const std::string& s, size_t from)
{
    return from < s.size() &&
           std::all_of(s.begin() + from, s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Holds everything gathered during one run. The buffers, name tables and picture numbers are not
// reset, so an instance serves for a single Run. The description and the picture reader are held
// by reference and must outlive it.
class Generator {
  public:
    Generator(const Description& d, const std::string& formPath, const PictureReader& read)
        : d_(d), formPath_(formPath), readPicture_(read)
    {
    }

    GeneratedForm Run(const std::string& stem);

  private:
    [[noreturn]] void Fail(const Setting& s, const std::string& what) const
    {
        throw FormError(s.line, "setting '" + s.name + "' " + what);
    }
    // Makes the compiler report an error in the next generated statement at the description's own
    // line instead of in the generated file.
    void Mark(int line) { body_ << "#line " << line << " " << Quoted(formPath_) << "\n"; }
    // Object 0 is the window, whose kind is the name of its own new class and not in the table of
    // kinds; it is looked up as TForm. The string is static because a reference to it is returned.
    const std::string& KindOf(int i) const
    {
        static const std::string form = "TForm";
        return i == 0 ? form : d_.objects[i].kind;
    }
    // at() throws a standard exception, not a FormError, for an unknown kind. Run therefore looks
    // up each object's kind with find first, and Reference runs only after all of them have
    // passed.
    const KindInfo& InfoOf(int i) const { return Kinds().at(KindOf(i)); }

    // Nothing can see when this window is made: it has no OnCreate, it is not shown (a child
    // of a multiple-document window always is) and no timer of its starts counting.
    bool QuietWhenMade() const
    {
        // the values as written: the compiler takes no other spelling
        for (const Setting& s : d_.objects[0].settings)
            if (s.name == "OnCreate" || (s.name == "Visible" && s.value.text == "True") ||
                (s.name == "FormStyle" && s.value.text == "fsMDIChild"))
                return false;
        return std::none_of(d_.objects.begin() + 1, d_.objects.end(),
                            [](const Object& o) { return o.kind == "TTimer"; });
    }
    std::string Integer(const Setting& s, const Value& v) const;
    std::string Colour(const Setting& s) const;
    std::string Picture(const Setting& s, const Value& v);
    std::string Convert(const Setting& s, const SettingInfo& info);
    void Reference(int object, const Setting& s, const SettingInfo& info);

    const Description& d_;
    const std::string formPath_;
    const PictureReader& readPicture_;
    std::ostringstream body_, pictures_;
    std::map<std::string, int> names_;      // object name -> index
    std::map<std::string, int> pictureIds_; // file -> number of its array
    std::vector<std::string> pictureFiles_;
    std::map<std::string, std::string> handlers_; // name -> parameters
    std::set<std::string> headers_ = {"ui/core/forms.h"};
    // A setting that names an object, kept until all objects are known. The pointers lead into the
    // description and the table of kinds, neither of which is changed during the run.
    struct Deferred {
        int object;
        const Setting* setting;
        const SettingInfo* info;
    };
    std::vector<Deferred> references_;
};

// Checks a whole number and returns it as C++ source. The value comes separately from the setting
// because an item of a list is checked here too, while the setting supplies name and line for the
// message.
std::string Generator::Integer(const Setting& s, const Value& v) const
{
    if (v.kind != Value::Word || !AllDigits(v.text, v.text[0] == '-' ? 1 : 0))
        Fail(s, "wants a whole number");
    const bool negative = v.text[0] == '-';
    std::int64_t n = 0;
    for (size_t i = negative ? 1 : 0; i < v.text.size(); ++i) {
        n = n * 10 + (v.text[i] - '0'); // decimal always: 010 is ten
        // Tested after every digit, so n cannot overflow however long the number is. The bound is
        // one above the largest Integer to let the digits of -2147483648 through; without the
        // minus sign that value is refused below.
        if (n > 2147483648LL)
            Fail(s, "is out of range");
    }
    if (negative)
        n = -n;
    if (n > 2147483647LL)
        Fail(s, "is out of range");
    // C++ has no negative literals: 2147483648 alone does not fit an int, so its negation would
    // have a wider type. The subtraction stays within int.
    if (n == -2147483648LL)
        return "(-2147483647 - 1)";
    return std::to_string(n);
}

// Accepts a known colour name, which is passed on unchanged, a $ with hexadecimal digits, or a
// plain decimal number. Both number forms end up as the same TColor expression: $FF and 255 each
// give TColor(0xFF).
std::string Generator::Colour(const Setting& s) const
{
    const Value& v = s.value;
    if (v.kind != Value::Word)
        Fail(s, "wants a colour name or $BBGGRR");
    const std::string& t = v.text;
    const auto& names = ColourNames();
    if (std::find(names.begin(), names.end(), t) != names.end())
        return t;
    if (t[0] == '$' && t.size() > 1 && std::all_of(t.begin() + 1, t.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c));
        })) {
        // The $ and eight digits make nine characters, the most that 32 bits can hold; the limit
        // also keeps stoul within its range. Leading zeros count towards it.
        if (t.size() > 9)
            Fail(s, "is out of range");
        return "TColor(" + Hex(static_cast<std::uint32_t>(std::stoul(t.substr(1), nullptr, 16))) +
               ")";
    }
    if (AllDigits(t, 0)) {
        std::uint64_t n = 0;
        for (char c : t) {
            n = n * 10 + std::uint64_t(c - '0');
            if (n > 0xFFFFFFFFull)
                Fail(s, "is out of range");
        }
        return "TColor(" + Hex(static_cast<std::uint32_t>(n)) + ")";
    }
    Fail(s, "has no value '" + t + "'");
}

// Returns the expression that refers to an embedded picture and, at the first use of its path,
// writes the file's bytes out as an array. Path and extension are checked before the file is read.
std::string Generator::Picture(const Setting& s, const Value& v)
{
    if (v.kind != Value::String)
        Fail(s, "wants a file name in double quotes");
    const std::string& path = v.utf8;
    auto fail = [&](const std::string& what) {
        throw FormError(s.line, "picture '" + path + "' " + what);
    };
    if (path.empty() || path[0] == '/' || path[0] == '\\')
        fail("must be named relative to the description's folder");
    // Goes through the path part by part, split at either slash, and refuses a part that is
    // exactly two dots. A name that merely contains them, such as a..b.bmp, passes.
    for (size_t start = 0;;) {
        const size_t slash = path.find_first_of("/\\", start);
        if (path.substr(start, slash == std::string::npos ? slash : slash - start) == "..")
            fail("must lie inside the description's folder");
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    const size_t dot = path.rfind('.');
    std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    // The last dot of the whole path is used, so for pics.old/logo the extension comes out as
    // old/logo; the slash fails this test. LOGO.BMP gives bmp.
    if (ext.empty() || !std::all_of(ext.begin(), ext.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        }))
        fail("has no extension that names its format");
    // The number is the map's size before the insertion, so arrays count from 0. A path that is
    // already there keeps its number and is neither read nor written again; the comparison is by
    // the path as spelled.
    auto [it, added] = pictureIds_.insert({path, static_cast<int>(pictureIds_.size())});
    const std::string array = "kPicture" + std::to_string(it->second);
    if (added) {
        const std::string bytes = readPicture_(path, s.line);
        // An array without a given size cannot be initialised from an empty list, so an empty file
        // has to stop here.
        if (bytes.empty())
            fail("is empty");
        pictureFiles_.push_back(path);
        pictures_ << "// " << path << "\nconst unsigned char " << array << "[] = {";
        static const char digits[] = "0123456789abcdef";
        for (size_t i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            pictures_ << (i % 16 == 0 ? "\n    " : " ") << "0x" << digits[b >> 4] << digits[b & 15]
                      << ",";
        }
        pictures_ << "\n};\n";
    }
    headers_.insert("ui/drawing/graphics.h");
    // sizeof sees the whole array because its definition stands above the constructor in the same
    // generated source.
    return "TPictureData{" + array + ", sizeof " + array + ", \"" + ext + "\"}";
}

// Checks a value against the type its setting is declared with and returns the C++ expression for
// the setter's argument. Names are written out unquoted, so they must be in the setting's list
// first; texts go through CString.
std::string Generator::Convert(const Setting& s, const SettingInfo& info)
{
    const Value& v = s.value;
    auto oneOf = [&](const std::string& name) {
        return std::find(info.names.begin(), info.names.end(), name) != info.names.end();
    };
    switch (info.type) {
    case ValueType::Integer:
        return Integer(s, v);
    case ValueType::Text:
    case ValueType::ShortCut:
        if (v.kind != Value::String)
            Fail(s, "wants a text in double quotes");
        return CString(v.text);
    case ValueType::Boolean:
        if (v.kind != Value::Word || (v.text != "True" && v.text != "False"))
            Fail(s, "wants True or False");
        return v.text == "True" ? "true" : "false";
    case ValueType::Enumeration:
        if (v.kind != Value::Word)
            Fail(s, "wants a name, not in quotes");
        if (!oneOf(v.text))
            Fail(s, "has no value '" + v.text + "'");
        return v.text;
    case ValueType::Colour:
        return Colour(s);
    case ValueType::Styles: {
        if (v.kind != Value::Set)
            Fail(s, "wants a set such as [fsBold]");
        std::string out = "TFontStyles{";
        for (const Value& m : v.items) {
            if (!oneOf(m.text))
                Fail(s, "has no value '" + m.text + "'");
            // The opening brace is the last character only before the first item, so a comma goes
            // before each later one: [fsBold, fsItalic] becomes TFontStyles{fsBold, fsItalic}.
            out += (out.back() == '{' ? "" : ", ") + m.text;
        }
        return out + "}";
    }
    case ValueType::TextList: {
        if (v.kind != Value::List)
            Fail(s, "wants a list of texts in parentheses");
        std::string out = "std::vector<::Text>{";
        for (const Value& item : v.items) {
            if (item.kind != Value::String)
                Fail(s, "wants a list of texts in parentheses");
            out += (out.back() == '{' ? "" : ", ") + CString(item.text);
        }
        return out + "}";
    }
    case ValueType::IntegerList: {
        if (v.kind != Value::List)
            Fail(s, "wants a list of whole numbers in parentheses");
        std::string out = "std::vector<Integer>{";
        for (const Value& item : v.items)
            out += (out.back() == '{' ? "" : ", ") + Integer(s, item);
        return out + "}";
    }
    case ValueType::Picture:
        return Picture(s, v);
    case ValueType::PictureList: {
        if (v.kind != Value::List)
            Fail(s, "wants a list of file names in parentheses");
        std::string out = "{";
        // Here the first item is told by the length, as the text starts as a bare brace.
        for (const Value& item : v.items)
            out += (out.size() == 1 ? "" : ", ") + Picture(s, item);
        return out + "}";
    }
    case ValueType::Reference:
        break; // resolved once every object exists
    }
    return {};
}

// The setter of a setting: Caption -> SetCaption, Font.Name -> Font().SetName.
std::string Setter(const std::string& name)
{
    std::string out;
    size_t start = 0;
    for (size_t dot; (dot = name.find('.', start)) != std::string::npos; start = dot + 1)
        out += name.substr(start, dot - start) + "().";
    return out + "Set" + name.substr(start);
}

// Writes the setter call for a setting whose value is another object. It needs the complete name
// table, so Run calls it after the pass over the objects; the generated calls likewise come after
// every object has been created.
void Generator::Reference(int object, const Setting& s, const SettingInfo& info)
{
    const Value& v = s.value;
    if (v.kind != Value::Word)
        Fail(s, "wants a name, not in quotes");
    const auto it = names_.find(v.text);
    if (it == names_.end())
        Fail(s, "names no object '" + v.text + "'");
    const int target = it->second;
    const KindInfo& k = InfoOf(target);
    // An empty list of kinds means that any control will do, but not the window itself. Otherwise
    // the target's kind must be one of those listed.
    if (info.names.empty()) {
        if (target == 0 || k.attach != Attach::Control)
            Fail(s, "wants a control, not '" + v.text + "'");
    } else if (std::find(info.names.begin(), info.names.end(), KindOf(target)) ==
               info.names.end()) {
        std::string kinds;
        for (const std::string& n : info.names)
            kinds += (kinds.empty() ? "" : " or ") + n;
        Fail(s, "wants a " + kinds + ", not '" + v.text + "'");
    }
    const std::string self = object == 0 ? "this" : d_.objects[object].name;
    Mark(s.line);
    body_ << "    " << self << "->" << Setter(s.name) << "(" << v.text << ");\n";
}

// Builds both generated files. The constructor's statements follow the order of the description,
// then come the deferred references and last the call of Loaded, which thus finds every setting in
// place.
GeneratedForm Generator::Run(const std::string& stem)
{
    const Object& window = d_.objects.front();
    const std::string base = window.kind + "Base";
    // The window's name is entered first, so that an object of the same name is refused as a
    // duplicate.
    names_[window.name] = 0;
    if (Kinds().count(window.kind))
        throw FormError(window.line, "the window's kind '" + window.kind +
                                         "' is a kind of the library; give it a name of its own");
    for (size_t i = 0; i < d_.objects.size(); ++i) {
        const Object& o = d_.objects[i];
        const int index = static_cast<int>(i);
        const bool isWindow = i == 0;
        const auto k = Kinds().find(KindOf(index));
        // TForm is in the table for the window's sake, so an object inside the window that claims
        // this kind has to be refused separately.
        if (k == Kinds().end() || (!isWindow && o.kind == "TForm"))
            throw FormError(o.line, "unknown kind '" + o.kind + "'");
        const KindInfo& info = k->second;
        headers_.insert(info.header);
        const std::string self = isWindow ? "this" : o.name;
        if (isWindow) {
            body_ << "    SetName(" << CString(o.name) << ");\n";
        } else {
            if (!names_.insert({o.name, index}).second)
                throw FormError(o.line, "a second control named '" + o.name + "'");
            const KindInfo& parent = InfoOf(o.parent);
            const std::string& parentName = d_.objects[o.parent].name;
            // The window can hold any control directly, another object only if its kind is a
            // container. For menu items it is the reverse: the window does not count as a menu, so
            // an item needs a parent of a menu kind.
            if (info.attach == Attach::Control && !(o.parent == 0 || parent.container))
                throw FormError(o.line, "'" + parentName + "' cannot hold controls");
            if (info.attach == Attach::MenuItem && (o.parent == 0 || !parent.menu))
                throw FormError(o.line, "menu item '" + o.name + "' stands outside a menu");
            Mark(o.line);
            body_ << "    " << o.name << " = new " << o.kind << "(this);\n";
            body_ << "    " << o.name << "->SetName(" << CString(o.name) << ");\n";
            if (info.attach == Attach::Control)
                body_ << "    " << o.name << "->SetParent(" << (o.parent == 0 ? "this" : parentName)
                      << ");\n";
            else if (info.attach == Attach::MenuItem)
                body_ << "    " << parentName << "->Add(" << o.name << ");\n";
        }
        // One set for each object, shared by events and settings, so a repeated event is refused
        // as well.
        std::set<std::string> seen;
        for (const Setting& s : o.settings) {
            if (!seen.insert(s.name).second)
                Fail(s, "is set twice");
            if (const auto e = info.events.find(s.name); e != info.events.end()) {
                if (s.value.kind != Value::Word || !IsName(s.value.text))
                    throw FormError(s.line, "event '" + s.name + "' wants a handler name");
                // Several events may share a handler as long as their parameter lists are equal,
                // since the class declares one method for each handler name. When the name is
                // already there, the insertion changes nothing and it points to the earlier
                // parameters.
                const auto [it, added] = handlers_.insert({s.value.text, e->second});
                if (!added && it->second != e->second)
                    throw FormError(s.line, "handler '" + s.value.text +
                                                "' is bound to events of different shapes");
                Mark(s.line);
                // Each run of the handler is reported with its place (ui/core/handler_report.h);
                // one line, so that a misspelt handler is named at the description's line.
                body_ << "    " << self << "->" << s.name << " = [this](auto&&... a) { "
                      << "static constexpr THandlerPlace place{" << Quoted(o.name) << ", "
                      << Quoted(s.name) << ", " << Quoted(s.value.text) << ", "
                      << Quoted(window.kind) << ", " << Quoted(stem + ".form") << ", " << s.line
                      << "}; ReportHandler(place); " << s.value.text
                      << "(std::forward<decltype(a)>(a)...); };\n";
                continue;
            }
            const auto st = info.settings.find(s.name);
            if (st == info.settings.end())
                throw FormError(s.line, "unknown setting '" + s.name + "' for " + KindOf(index));
            if (st->second.type == ValueType::Reference) {
                // The type is tested before Convert, which has no expression for a reference and
                // would return an empty text.
                references_.push_back({index, &s, &st->second});
                continue;
            }
            const std::string value = Convert(s, st->second);
            Mark(s.line);
            body_ << "    " << self << "->" << Setter(s.name) << "(" << value << ");\n";
        }
    }
    for (const Deferred& r : references_)
        Reference(r.object, *r.setting, *r.info);
    // An object becomes a data member and a handler a method of the same class, where the two
    // cannot share a name. This waits until both tables are full, as either may be mentioned
    // first.
    for (const auto& [name, parameters] : handlers_)
        if (const auto it = names_.find(name); it != names_.end())
            throw FormError(d_.objects[it->second].line,
                            "'" + name + "' names both an object and a handler");

    GeneratedForm g;
    std::ostringstream h;
    h << "// Generated by formc from " << stem << ".form; edit the description, not this file.\n"
      << "#pragma once\n#include <utility>\n#include <vector>\n\n";
    // The set removes duplicates and sorts, so the includes do not depend on the order of the
    // objects.
    for (const std::string& inc : headers_)
        h << "#include \"" << inc << "\"\n";
    h << "\nclass " << base << " : public TForm {\npublic:\n"
      << "    explicit " << base << "(TComponent* AOwner);\n";
    if (QuietWhenMade())
        h << "    // Making this window runs no handler and shows nothing.\n"
          << "    static constexpr bool kQuietWhenMade = true;\n";
    h << "\n";
    // Starts at 1 because object 0 is the class itself and needs no member.
    for (size_t i = 1; i < d_.objects.size(); ++i)
        h << "    " << d_.objects[i].kind << "* " << d_.objects[i].name << " = nullptr;\n";
    h << "\nprotected:\n";
    // Pure virtual, so a derived class that leaves out a handler named in the description cannot
    // be instantiated.
    for (const auto& [name, parameters] : handlers_)
        h << "    virtual void " << name << "(" << parameters << ") = 0;\n";
    h << "};\n";
    g.header = h.str();

    std::ostringstream c;
    c << "// Generated by formc from " << stem << ".form; edit the description, not this file.\n"
      << "#include \"" << stem << "_form.h\"\n#include \"ui/core/handler_report.h\"\n\n";
    // The unnamed namespace keeps kPicture0 and its like local to this source; other windows
    // number their arrays from 0 too.
    if (!pictureFiles_.empty())
        c << "namespace {\n" << pictures_.str() << "} // namespace\n\n";
    c << base << "::" << base << "(TComponent* AOwner) : TForm(AOwner, FromDescription{})\n{\n"
      << body_.str() << "    Loaded();\n}\n";
    g.source = c.str();
    g.pictures = pictureFiles_;
    return g;
}

} // namespace

// A fresh Generator for each call, so nothing carries over from one description to the next. It
// lives only within this expression, hence the references it holds stay valid.
GeneratedForm GenerateForm(const Description& d, const std::string& formPath,
                           const std::string& stem, const PictureReader& readPicture)
{
    return Generator(d, formPath, readPicture).Run(stem);
}
