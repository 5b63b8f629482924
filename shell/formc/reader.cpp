// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "reader.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string_view>

#include "runtime/cp1256.h"

namespace {

// Compares with ASCII ranges, so the result does not depend on the locale and any byte of a
// non-Latin letter is refused.
bool IsIdentifier(const std::string& w)
{
    auto letter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    // The empty word must be turned away before w[0] is looked at; this also lets IsSettingName
    // refuse empty parts.
    if (w.empty() || !letter(w[0]))
        return false;
    return std::all_of(w.begin(), w.end(),
                       [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

// A setting's name: identifiers joined by dots (Font.Name).
bool IsSettingName(const std::string& w)
{
    // For "Font.Name" the first dot is at 4, so "Font" is checked and start becomes 5; no dot
    // follows, so "Name" is checked and ends the loop. "Font.", ".Name" and "A..B" each yield an
    // empty part and fail.
    size_t start = 0;
    for (;;) {
        const size_t dot = w.find('.', start);
        if (!IsIdentifier(w.substr(start, dot == std::string::npos ? dot : dot - start)))
            return false;
        if (dot == std::string::npos)
            return true;
        start = dot + 1;
    }
}

// Refuses bytes that have no place in a text file; a carriage return may only end a line.
void CheckCharacters(const std::string& s)
{
    int line = 1;
    for (size_t i = 0; i < s.size(); ++i) {
        // Without the cast, bytes of UTF-8 letters could be negative where char is signed, and
        // would pass for control characters below.
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '\n') {
            ++line;
            continue;
        }
        // A carriage return is accepted before a newline or as the very last byte. The lexer
        // relies on this when it treats '\r' as a blank.
        if (c == '\t' || (c == '\r' && (i + 1 == s.size() || s[i + 1] == '\n')))
            continue;
        if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02x", c);
            throw FormError(line,
                            std::string("a control character (") + hex + ") in the description");
        }
    }
}

// Splits the text into logical lines of values. A list may run over several lines; everything
// else ends with its line. Each character is looked at a fixed number of times.
class Lexer {
  public:
    // Keeps a reference, not a copy, so the text must outlive the lexer.
    explicit Lexer(const std::string& s) : s_(s) {}

    // number is the line where the values start, even if a list among them runs on to later lines;
    // indent counts the leading spaces.
    struct Line {
        int number = 0, indent = 0;
        std::vector<Value> values;
    };

    // The next line that holds anything; false at the end of the text.
    bool Next(Line& out)
    {
        while (pos_ < s_.size()) {
            const size_t start = pos_;
            size_t first = start;
            while (first < s_.size() &&
                   (s_[first] == ' ' || s_[first] == '\t' || s_[first] == '\r'))
                ++first;
            // Blank and comment lines are skipped before the tab check, so tabs are allowed in
            // them.
            if (first >= s_.size() || s_[first] == '\n' || s_[first] == '#') {
                SkipRestOfLine();
                continue;
            }
            // A tab has no fixed width, and nesting is decided by comparing indents, so one in
            // front of a value is refused.
            if (std::find(s_.begin() + start, s_.begin() + first, '\t') != s_.begin() + first)
                throw FormError(line_, "indent with spaces, not tabs");
            out.number = line_;
            out.indent = static_cast<int>(first - start);
            out.values.clear();
            pos_ = first;
            // At least one value is read, because the character at first is neither a blank, a
            // newline nor '#'. ReadDescription depends on this when it takes v[0].
            for (;;) {
                SkipBlanks();
                if (pos_ >= s_.size())
                    break;
                const char c = s_[pos_];
                if (c == '\n' || c == '#') {
                    SkipRestOfLine();
                    break;
                }
                out.values.push_back(ReadValue());
            }
            return true;
        }
        return false;
    }

  private:
    void SkipBlanks()
    {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r'))
            ++pos_;
    }
    void SkipRestOfLine()
    {
        while (pos_ < s_.size() && s_[pos_] != '\n')
            ++pos_;
        // line_ moves on only when a newline is really passed, here and nowhere else, so each
        // reader that crosses lines must come through this function.
        if (pos_ < s_.size())
            ++pos_, ++line_;
    }
    static bool EndsWord(char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '#';
    }

    // The first character alone decides the kind of value. A stray ')' or ']' is read as a word
    // here and left for the caller to refuse.
    Value ReadValue()
    {
        const char c = s_[pos_];
        if (c == '"')
            return ReadString();
        if (c == '(')
            return ReadList();
        if (c == '[')
            return ReadSet();
        return ReadWord();
    }
    // A word in a list or set also ends at the group's closing bracket or at a quote; the caller
    // makes sure that the word does not start with either, so no word is empty.
    Value ReadWord(char closer = 0)
    {
        Value v;
        const size_t start = pos_;
        // With a closer, "2)" in a list gives the word "2" and leaves ')' for ReadList. Without
        // one, brackets and quotes inside a word are ordinary characters.
        while (pos_ < s_.size() && !EndsWord(s_[pos_]) &&
               !(closer && (s_[pos_] == closer || s_[pos_] == '"')))
            ++pos_;
        v.text = s_.substr(start, pos_ - start);
        return v;
    }
    Value ReadString()
    {
        Value v;
        v.kind = Value::String;
        ++pos_;
        for (;;) {
            // A text must end on its own line, so a forgotten quote is reported where it happens
            // instead of swallowing the lines after it.
            if (pos_ >= s_.size() || s_[pos_] == '\n' || s_[pos_] == '\r')
                throw FormError(line_, "a text has no closing quote");
            // A quote followed by another is content, and a lone one ends the text: "a""b" in the
            // file gives a"b, and "" gives an empty text.
            if (s_[pos_] == '"') {
                if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '"') {
                    v.utf8 += '"', pos_ += 2; // "" stands for one quote
                    continue;
                }
                ++pos_;
                break;
            }
            v.utf8 += s_[pos_++];
        }
        // Both forms are kept: utf8 as written, text in Windows-1256. A failed conversion is
        // thrown again as a FormError so that it carries the line number.
        try {
            v.text = Cp1256FromUtf8(v.utf8);
        } catch (const std::exception& e) {
            throw FormError(line_, std::string("a text Windows-1256 cannot hold: ") + e.what());
        }
        return v;
    }
    Value ReadList()
    {
        Value v;
        v.kind = Value::List;
        // Remembered because a missing ')' is noticed only later, perhaps at the end of the file,
        // while the line to mend is the one with the '('.
        const int opened = line_;
        ++pos_;
        for (;;) {
            SkipBlanks();
            if (pos_ >= s_.size())
                throw FormError(opened, "a list has no closing ')'");
            const char c = s_[pos_];
            // Lists may span lines and hold comments, so a newline or '#' just moves on to the
            // next line.
            if (c == '\n' || c == '#') {
                SkipRestOfLine();
                continue;
            }
            if (c == ')') {
                ++pos_;
                return v;
            }
            if (c == '"') {
                v.items.push_back(ReadString());
                continue;
            }
            // Lists do not nest, and a bracket of the wrong sort is refused here before ReadWord
            // could take it as the start of a word.
            if (c == '(' || c == '[' || c == ']')
                throw FormError(line_, "a list holds only texts and numbers");
            // The checks above leave no character that would give an empty word, so back() on the
            // next line has something to look at.
            Value item = ReadWord(')');
            // "Name:" starts an object: the list before it was never closed
            if (item.text.back() == ':')
                throw FormError(opened, "a list has no closing ')'");
            v.items.push_back(std::move(item));
        }
    }
    Value ReadSet()
    {
        Value v;
        v.kind = Value::Set;
        ++pos_;
        for (;;) {
            SkipBlanks();
            // Unlike a list, a set must close on the line it opens; a comment before the ']' also
            // counts as unclosed.
            if (pos_ >= s_.size() || s_[pos_] == '\n' || s_[pos_] == '#')
                throw FormError(line_, "a set has no closing ']'");
            const char c = s_[pos_];
            if (c == ']') {
                ++pos_;
                return v;
            }
            if (c == '"' || c == '(' || c == '[' || c == ')')
                throw FormError(line_, "a set holds only names");
            // The word stops at ']' or at a quote; the quote is then refused on the next turn of
            // the loop.
            v.items.push_back(ReadWord(']'));
        }
    }

    const std::string& s_;
    size_t pos_ = 0;
    int line_ = 1;
};

} // namespace

// Object and kind names end up as C++ identifiers in the generated code, so the language's
// keywords are refused, along with words such as final and module that are special only in some
// places. Case matters: "Class" is accepted, "class" is not.
bool IsName(const std::string& word)
{
    static const std::set<std::string> keywords = {
        "alignas",       "alignof",     "and",
        "and_eq",        "asm",         "auto",
        "bitand",        "bitor",       "bool",
        "break",         "case",        "catch",
        "char",          "char8_t",     "char16_t",
        "char32_t",      "class",       "compl",
        "concept",       "const",       "consteval",
        "constexpr",     "constinit",   "const_cast",
        "continue",      "co_await",    "co_return",
        "co_yield",      "decltype",    "default",
        "delete",        "do",          "double",
        "dynamic_cast",  "else",        "enum",
        "explicit",      "export",      "extern",
        "false",         "float",       "for",
        "friend",        "goto",        "if",
        "inline",        "int",         "long",
        "mutable",       "namespace",   "new",
        "noexcept",      "not",         "not_eq",
        "nullptr",       "operator",    "or",
        "or_eq",         "private",     "protected",
        "public",        "register",    "reinterpret_cast",
        "requires",      "return",      "short",
        "signed",        "sizeof",      "static",
        "static_assert", "static_cast", "struct",
        "switch",        "template",    "this",
        "thread_local",  "throw",       "true",
        "try",           "typedef",     "typeid",
        "typename",      "union",       "unsigned",
        "using",         "virtual",     "void",
        "volatile",      "wchar_t",     "while",
        "xor",           "xor_eq",      "final",
        "override",      "import",      "module"};
    return IsIdentifier(word) && !keywords.count(word);
}

Description ReadDescription(const std::string& file)
{
    // Editors that save UTF-8 may put a byte-order mark before the text; it is no part of it.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A named copy, because the lexer refers to it until the last line is read.
    const std::string text =
        file.starts_with(kByteOrderMark) ? file.substr(kByteOrderMark.size()) : file;
    CheckCharacters(text);
    Description d;
    // Holds indexes, not pointers, since d.objects may move its elements as it grows. Indents rise
    // strictly from front to back, which both the popping and the binary search below need.
    std::vector<int> open; // the last object and those it is written in, by rising indent
    Lexer lexer(text);
    Lexer::Line line;
    while (lexer.Next(line)) {
        const int at = line.number;
        std::vector<Value>& v = line.values;
        size_t next = 0;
        int target = -1;
        const Value& head = v[0];
        // A word is never empty, so back() is allowed. A lone ":" gets in here too and fails as an
        // empty name.
        if (head.kind == Value::Word && head.text.back() == ':') {
            Object o;
            o.name = head.text.substr(0, head.text.size() - 1);
            if (!IsName(o.name))
                throw FormError(at, "'" + o.name + "' is no name");
            if (v.size() < 2)
                throw FormError(at, "'" + o.name + "' has no kind");
            if (v[1].kind != Value::Word)
                throw FormError(at, "the kind of '" + o.name + "' is a name, not in quotes");
            o.kind = v[1].text;
            if (!IsName(o.kind))
                throw FormError(at, "'" + o.kind + "' is no name");
            o.indent = line.indent, o.line = at;
            if (d.objects.empty()) {
                if (line.indent != 0)
                    throw FormError(at, "the window comes first, not indented");
            } else {
                if (line.indent == 0)
                    throw FormError(at, "a description holds one window");
                // With objects open at indents 0, 2 and 4, a new one at 2 closes those at 4 and 2
                // and becomes a child of the window. The loop cannot empty the list, because
                // line.indent is above 0 here.
                while (d.objects[open.back()].indent >= line.indent)
                    open.pop_back(); // the window, at indent 0, always stays
                o.parent = open.back();
            }
            d.objects.push_back(std::move(o));
            open.push_back(static_cast<int>(d.objects.size() - 1));
            target = open.back();
            // Name and kind are used up; whatever follows on the same line is read as settings of
            // the new object.
            next = 2;
        } else {
            // a setting belongs to the nearest object above it that is indented less
            const auto it = std::partition_point(
                open.begin(), open.end(), [&](int i) { return d.objects[i].indent < line.indent; });
            // The search stops at the first open object that is not indented less than this line.
            // A setting at indent 0 therefore fails even after the window, whose own indent is 0.
            if (it == open.begin())
                throw FormError(at, "a setting before any window or control");
            // With objects open at 0, 2 and 4, a setting at indent 4 goes to the one at 2. No
            // object is closed by this, so the list stays as it was for the next line.
            target = *(it - 1);
            if (head.kind != Value::Word || !IsSettingName(head.text))
                throw FormError(at, "expected a setting name, found '" +
                                        (head.kind == Value::Word ? head.text : head.utf8) + "'");
        }
        // Names and values alternate, so one line can hold several settings: Left 10 Top 20 gives
        // two. A name given twice is stored twice, in the order written.
        for (; next < v.size(); next += 2) {
            if (v[next].kind != Value::Word || !IsSettingName(v[next].text))
                throw FormError(at, "expected a setting name, found a value");
            if (next + 1 >= v.size())
                throw FormError(at, "setting '" + v[next].text + "' has no value");
            // Moving the value out is fine because each one is visited once, and head, which is
            // v[0], is never in a value's place.
            d.objects[target].settings.push_back({v[next].text, std::move(v[next + 1]), at});
        }
    }
    if (d.objects.empty())
        throw FormError(1, "the description holds no window");
    return d;
}
