// The form compiler: turns a window description (NAME.form) into NAME_form.h and NAME_form.cpp,
// the base class that creates the window's controls, sets their stored settings and binds each
// event to its handler. A mistake in a description stops the build with its file and line.
//
// Usage: formc DESCRIPTION.form OUTPUT_DIRECTORY
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "kinds.h"
#include "runtime/cp1256.h"

namespace {

struct FormError : std::runtime_error {
    FormError(int line, const std::string& what) : std::runtime_error(what), line(line) {}
    int line;
};

struct Token {
    enum Kind { Word, Number, String, List, Set } kind;
    std::string text;               // word, number, or the Windows-1256 bytes of a string
    std::vector<std::string> items; // list items (texts) or set members (words)
};

struct Setting {
    std::string name;
    Token value;
    int line;
};

struct Object {
    std::string name, kind;
    int indent = 0, line = 0;
    Object* parent = nullptr;
    std::vector<Setting> settings;
};

class Lexer {
  public:
    Lexer(const std::string& text, int line) : s_(text), line_(line) {}
    bool AtEnd()
    {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t'))
            ++pos_;
        return pos_ >= s_.size() || s_[pos_] == '#';
    }
    Token Next()
    {
        AtEnd();
        const char c = s_[pos_];
        if (c == '"')
            return {Token::String, ReadString(), {}};
        if (c == '(')
            return ReadList();
        if (c == '[')
            return ReadSet();
        const size_t start = pos_;
        while (pos_ < s_.size() && !std::isspace(static_cast<unsigned char>(s_[pos_])) &&
               s_[pos_] != '#')
            ++pos_;
        const std::string word = s_.substr(start, pos_ - start);
        const bool number =
            std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-' || word[0] == '$';
        return {number ? Token::Number : Token::Word, word, {}};
    }

  private:
    std::string ReadString()
    {
        std::string utf8;
        ++pos_;
        for (;;) {
            if (pos_ >= s_.size())
                throw FormError(line_, "a text has no closing quote");
            if (s_[pos_] == '"') {
                if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '"') {
                    utf8 += '"', pos_ += 2; // "" stands for one quote
                    continue;
                }
                ++pos_;
                break;
            }
            utf8 += s_[pos_++];
        }
        try {
            return Cp1256FromUtf8(utf8);
        } catch (const std::exception& e) {
            throw FormError(line_, std::string("a text Windows-1256 cannot hold: ") + e.what());
        }
    }
    Token ReadList()
    {
        Token t{Token::List, "", {}};
        ++pos_;
        for (;;) {
            if (AtEnd())
                throw FormError(line_, "a list has no closing ')'");
            if (s_[pos_] == ')') {
                ++pos_;
                return t;
            }
            if (s_[pos_] != '"')
                throw FormError(line_, "a list holds only texts in double quotes");
            t.items.push_back(ReadString());
        }
    }
    Token ReadSet()
    {
        Token t{Token::Set, "", {}};
        const size_t close = s_.find(']', pos_);
        if (close == std::string::npos)
            throw FormError(line_, "a set has no closing ']'");
        std::istringstream in(s_.substr(pos_ + 1, close - pos_ - 1));
        for (std::string w; in >> w;)
            t.items.push_back(w);
        pos_ = close + 1;
        return t;
    }
    const std::string& s_;
    size_t pos_ = 0;
    int line_;
};

bool IsIdentifier(const std::string& w)
{
    if (w.empty() || !(std::isalpha(static_cast<unsigned char>(w[0])) || w[0] == '_'))
        return false;
    for (char c : w)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

// Reads the description into objects; the first is the window.
std::vector<Object> Parse(std::istream& in)
{
    std::vector<Object> objects;
    objects.reserve(1024);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const int line = lineNo;
        // a list may run over several lines
        while (std::count(raw.begin(), raw.end(), '(') > std::count(raw.begin(), raw.end(), ')') &&
               in.good()) {
            std::string more;
            std::getline(in, more);
            ++lineNo;
            raw += " " + more;
        }
        const size_t first = raw.find_first_not_of(" \t\r");
        if (first == std::string::npos || raw[first] == '#')
            continue;
        if (raw.find('\t') < first)
            throw FormError(line, "indent with spaces, not tabs");
        const int indent = static_cast<int>(first);
        std::string text = raw.substr(first);
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        Lexer lex(text, line);
        Object* target = nullptr;
        Token head = lex.Next();
        if (head.kind == Token::Word && head.text.back() == ':') {
            Object o;
            o.name = head.text.substr(0, head.text.size() - 1);
            if (!IsIdentifier(o.name))
                throw FormError(line, "'" + o.name + "' is no name");
            if (lex.AtEnd())
                throw FormError(line, "'" + o.name + "' has no kind");
            o.kind = lex.Next().text;
            o.indent = indent, o.line = line;
            if (objects.empty()) {
                if (indent != 0)
                    throw FormError(line, "the window comes first, not indented");
            } else {
                if (indent == 0)
                    throw FormError(line, "a description holds one window");
                for (auto it = objects.rbegin(); it != objects.rend(); ++it)
                    if (it->indent < indent) {
                        o.parent = &*it;
                        break;
                    }
            }
            objects.push_back(o);
            target = &objects.back();
        } else {
            for (auto it = objects.rbegin(); it != objects.rend() && !target; ++it)
                if (it->indent < indent)
                    target = &*it;
            if (!target)
                throw FormError(line, "a setting before any window or control");
            if (head.kind != Token::Word)
                throw FormError(line, "expected a setting name, found '" + head.text + "'");
            if (lex.AtEnd())
                throw FormError(line, "setting '" + head.text + "' has no value");
            target->settings.push_back({head.text, lex.Next(), line});
        }
        while (!lex.AtEnd()) {
            Token name = lex.Next();
            if (name.kind != Token::Word)
                throw FormError(line, "expected a setting name, found a value");
            if (lex.AtEnd())
                throw FormError(line, "setting '" + name.text + "' has no value");
            target->settings.push_back({name.text, lex.Next(), line});
        }
    }
    if (objects.empty())
        throw FormError(lineNo, "the description holds no window");
    return objects;
}

std::string CString(const std::string& bytes)
{
    std::ostringstream out;
    out << "::Text(\"";
    for (unsigned char c : bytes) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\' && c != '?')
            out << c;
        else {
            const char oct[] = {'\\', char('0' + (c >> 6)), char('0' + ((c >> 3) & 7)),
                                char('0' + (c & 7)), 0};
            out << oct;
        }
    }
    out << "\", " << bytes.size() << ")";
    return out.str();
}

std::string Value(const Setting& s, ValueType type)
{
    const Token& v = s.value;
    auto fail = [&](const std::string& want) {
        throw FormError(s.line, "setting '" + s.name + "' wants " + want);
    };
    switch (type) {
    case ValueType::Integer:
        if (v.kind != Token::Number || v.text[0] == '$')
            fail("a whole number");
        for (size_t i = v.text[0] == '-' ? 1 : 0; i < v.text.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(v.text[i])) || v.text == "-")
                fail("a whole number");
        return v.text;
    case ValueType::Text:
        if (v.kind != Token::String)
            fail("a text in double quotes");
        return CString(v.text);
    case ValueType::Boolean:
        if (v.text != "True" && v.text != "False")
            fail("True or False");
        return v.text == "True" ? "true" : "false";
    case ValueType::Name:
        if (v.kind != Token::Word || !IsIdentifier(v.text))
            fail("a name");
        return v.text;
    case ValueType::Colour:
        if (v.kind == Token::Number && v.text[0] == '$')
            return "TColor(0x" + v.text.substr(1) + ")";
        if (v.kind != Token::Word || !IsIdentifier(v.text))
            fail("a colour name or $BBGGRR");
        return v.text;
    case ValueType::Styles: {
        if (v.kind != Token::Set)
            fail("a set such as [fsBold]");
        std::string out = "TFontStyles{";
        for (const std::string& m : v.items)
            out += (out.back() == '{' ? "" : ", ") + m;
        return out + "}";
    }
    case ValueType::TextList: {
        if (v.kind != Token::List)
            fail("a list of texts in parentheses");
        std::string out = "std::vector<::Text>{";
        for (const std::string& item : v.items)
            out += (out.back() == '{' ? "" : ", ") + CString(item);
        return out + "}";
    }
    }
    return {};
}

// "Font.Name" is set on the sub-object: Font().SetName(...).
std::string SetterName(std::string name)
{
    const size_t dot = name.find('.');
    if (dot == std::string::npos)
        return "Set" + name;
    return name.substr(0, dot) + "().Set" + name.substr(dot + 1);
}

struct Generated {
    std::ostringstream header, source;
};

void Generate(const std::vector<Object>& objects, const std::string& formPath,
              const std::string& stem, Generated& g)
{
    const Object& window = objects.front();
    const std::string base = window.kind + "Base";
    std::set<std::string> headers = {"ui/forms.h"};
    std::map<std::string, std::pair<std::string, int>> handlers; // name -> parameters, line
    std::set<std::string> names = {window.name};
    std::ostringstream body;
    // Compiler messages about a statement point at the description's line it came from; one
    // line of a description makes several statements, so each gets its own mark.
    auto mark = [&](int line) { body << "#line " << line << " \"" << formPath << "\"\n"; };

    for (const Object& o : objects) {
        const bool isWindow = &o == &objects.front();
        const std::string kind = isWindow ? "TForm" : o.kind;
        const auto k = Kinds().find(kind);
        if (k == Kinds().end())
            throw FormError(o.line, "unknown kind '" + o.kind + "'");
        headers.insert(k->second.header);
        if (!isWindow) {
            if (!names.insert(o.name).second)
                throw FormError(o.line, "a second control named '" + o.name + "'");
            const auto pk = Kinds().find(o.parent == &objects.front() ? "TForm" : o.parent->kind);
            if (!pk->second.container)
                throw FormError(o.line, "'" + o.parent->name + "' cannot hold controls");
        }
        const std::string self = isWindow ? "this" : o.name;
        if (!isWindow) {
            mark(o.line);
            body << "    " << o.name << " = new " << o.kind << "(this);\n";
            body << "    " << o.name << "->SetName(" << CString(o.name) << ");\n";
            body << "    " << o.name << "->SetParent("
                 << (o.parent == &objects.front() ? "this" : o.parent->name) << ");\n";
        } else {
            body << "    SetName(" << CString(o.name) << ");\n";
        }
        for (const Setting& s : o.settings) {
            mark(s.line);
            if (const auto e = k->second.events.find(s.name); e != k->second.events.end()) {
                if (s.value.kind != Token::Word || !IsIdentifier(s.value.text))
                    throw FormError(s.line, "event '" + s.name + "' wants a handler name");
                const auto [it, added] = handlers.insert({s.value.text, {e->second, s.line}});
                if (!added && it->second.first != e->second)
                    throw FormError(s.line, "handler '" + s.value.text +
                                                "' is bound to events of different shapes");
                body << "    " << self << "->" << s.name << " = [this](auto&&... a) { "
                     << s.value.text << "(std::forward<decltype(a)>(a)...); };\n";
                continue;
            }
            const auto st = k->second.settings.find(s.name);
            if (st == k->second.settings.end())
                throw FormError(s.line, "unknown setting '" + s.name + "' for " + kind);
            body << "    " << self << "->" << SetterName(s.name) << "(" << Value(s, st->second)
                 << ");\n";
        }
    }

    auto& h = g.header;
    h << "// Generated by formc from " << stem << ".form; edit the description, not this file.\n"
      << "#pragma once\n#include <utility>\n#include <vector>\n\n";
    for (const std::string& inc : headers)
        h << "#include \"" << inc << "\"\n";
    h << "\nclass " << base << " : public TForm {\npublic:\n"
      << "    explicit " << base << "(TComponent* AOwner);\n\n";
    for (const Object& o : objects)
        if (&o != &objects.front())
            h << "    " << o.kind << "* " << o.name << " = nullptr;\n";
    h << "\nprotected:\n";
    for (const auto& [name, sig] : handlers)
        h << "    virtual void " << name << "(" << sig.first << ") = 0;\n";
    h << "};\n";

    auto& c = g.source;
    c << "// Generated by formc from " << stem << ".form; edit the description, not this file.\n"
      << "#include \"" << stem << "_form.h\"\n\n"
      << base << "::" << base << "(TComponent* AOwner) : TForm(AOwner, FromDescription{})\n{\n"
      << body.str() << "    Loaded();\n}\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: formc DESCRIPTION.form OUTPUT_DIRECTORY\n";
        return 2;
    }
    const std::string path = argv[1], outDir = argv[2];
    std::string stem = path.substr(path.find_last_of('/') + 1);
    stem = stem.substr(0, stem.rfind(".form"));
    std::ifstream in(path);
    if (!in) {
        std::cerr << path << ": cannot be read\n";
        return 1;
    }
    try {
        const std::vector<Object> objects = Parse(in);
        Generated g;
        Generate(objects, path, stem, g);
        std::ofstream(outDir + "/" + stem + "_form.h") << g.header.str();
        std::ofstream(outDir + "/" + stem + "_form.cpp") << g.source.str();
    } catch (const FormError& e) {
        std::cerr << path << ":" << e.line << ": error: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
