// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "code_colours.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <algorithm>

namespace {
// The style's formats by token type, read once.
const QHash<QString, QTextCharFormat>& Formats()
{
    // Built on the first call and kept for the rest of the run. If the resource can't be opened or
    // holds no JSON object, the table stays empty and Colour then leaves all text in its plain
    // format.
    static const QHash<QString, QTextCharFormat> formats = [] {
        QHash<QString, QTextCharFormat> out;
        QFile f(":/course/colours.json");
        if (!f.open(QIODevice::ReadOnly))
            return out;
        const QJsonObject table = QJsonDocument::fromJson(f.readAll()).object();
        for (auto it = table.begin(); it != table.end(); ++it) {
            const QJsonObject s = it.value().toObject();
            QTextCharFormat format;
            // A setting the style leaves out is not set on the format, so the text keeps the
            // document's own colour, weight or slant there.
            if (!s["color"].toString().isEmpty())
                format.setForeground(QColor(s["color"].toString()));
            if (s["bold"].toBool())
                format.setFontWeight(QFont::Bold);
            if (s["italic"].toBool())
                format.setFontItalic(true);
            out.insert(it.key(), format);
        }
        return out;
    }();
    return formats;
}

// These words also decide what can't be a function's name: Cpp checks a head's name against this
// set, so "else if (x) {" does not make a function of "if".
const QSet<QString> kKeywords = {
    "alignas", "alignof", "asm", "break", "case", "catch", "class", "const", "const_cast",
    "constexpr", "continue", "decltype", "default", "delete", "do", "dynamic_cast", "else",
    "enum", "explicit", "export", "extern", "final", "for", "friend", "goto", "if", "mutable",
    "namespace", "new", "noexcept", "operator", "override", "private", "protected", "public",
    "register", "reinterpret_cast", "restrict", "return", "sizeof", "static", "static_assert",
    "static_cast", "struct", "switch", "template", "this", "throw", "try", "typedef", "typeid",
    "typename", "union", "using", "virtual", "volatile", "while", "concept", "requires",
    "co_await", "co_return", "co_yield", "consteval", "constinit"};
const QSet<QString> kTypes = {"bool", "char", "double", "float", "int", "long", "short",
                              "signed", "unsigned", "void", "auto", "wchar_t", "char8_t",
                              "char16_t", "char32_t"};
const QSet<QString> kReserved = {"inline", "thread_local"};
const QSet<QString> kBuiltins = {"true", "false", "NULL", "nullptr"};

// Types that are not keywords of the language, such as uint8_t or ssize_t, are recognised by
// pattern. The anchors make the whole word match, so "my_size_t" is not a type.
bool IsType(const QString& word)
{
    static const QRegularExpression sized("^(u?int(8|16|32|64|ptr|max)_t|s?size_t|ptrdiff_t|"
                                          "clock_t|time_t|va_list|jmp_buf|FILE|DIR|div_t|"
                                          "ldiv_t|mbstate_t|wctrans_t|wint_t|wctype_t|"
                                          "sig_atomic_t|off_t|intptr_t)$");
    return kTypes.contains(word) || sized.match(word).hasMatch();
}
} // namespace

// The document becomes the highlighter's parent and so owns it; a caller may create one with new
// and keep no pointer.
CodeColours::CodeColours(Language language, QTextDocument* document)
    : QSyntaxHighlighter(document), language_(language)
{
}

// The suffix is compared with its case, and a file with any other name is read as C++.
CodeColours::Language CodeColours::For(const QString& fileName)
{
    return fileName.endsWith(".form") ? Language::Description : Language::Cpp;
}

void CodeColours::Colour(int from, int count, const char* tokenType)
{
    const auto& formats = Formats();
    // Each turn drops the last part of the name: "Literal.String.Escape" is tried first, then
    // "Literal.String", then "Literal". When no dot is left and the name is still unknown, nothing
    // is coloured.
    QString type = tokenType;
    // A type the style does not name takes its parent's format.
    while (!formats.contains(type) && type.contains('.'))
        type = type.left(type.lastIndexOf('.'));
    if (formats.contains(type))
        setFormat(from, count, formats[type]);
}

void CodeColours::highlightBlock(const QString& text)
{
    // Only Cpp stores a block state. A description's lines are each read on their own, so nothing
    // carries from one to the next.
    language_ == Language::Cpp ? Cpp(text) : Description(text);
}

void CodeColours::Description(const QString& text)
{
    // object: kind, "text", number, OnEvent handler, setting; a # to the end of the line is a remark
    static const QRegularExpression token(
        "(#.*$)|(\\w+)(:)(\\s*)(\\w+)|(\"[^\"]*\")|(-?\\d+)|(On\\w+)(\\s+)(\\w+)|([A-Za-z_][\\w.]*)");
    // The order of the alternatives matters. In ok: button "Save" 10 OnClick save, the first match
    // takes "ok" and "button" together, then come the string, the number, and "OnClick" with its
    // handler "save". A # inside quotes is no remark, since the match that begins at the opening
    // quote takes the whole string.
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1))
            Colour(m.capturedStart(1), m.capturedLength(1), "Comment.Single");
        else if (m.capturedLength(2)) {
            Colour(m.capturedStart(2), m.capturedLength(2), "Name.Class");
            Colour(m.capturedStart(5), m.capturedLength(5), "Keyword.Type");
        } else if (m.capturedLength(6))
            Colour(m.capturedStart(6), m.capturedLength(6), "Literal.String");
        else if (m.capturedLength(7))
            Colour(m.capturedStart(7), m.capturedLength(7), "Literal.Number");
        else if (m.capturedLength(8)) {
            Colour(m.capturedStart(8), m.capturedLength(8), "Keyword");
            Colour(m.capturedStart(10), m.capturedLength(10), "Name.Function");
        } else
            Colour(m.capturedStart(11), m.capturedLength(11), "Name.Attribute");
    }
}

void CodeColours::Cpp(const QString& text)
{
    // Read as Pygments reads C++: at the top level ("root") a head with a name and its
    // parameters names a function; any other token begins a statement, which ; or { ends; a
    // function's body nests with its braces. The block's state carries these across lines.
    enum Mode { kRoot = 0, kStatement = 1, kHead = 2 };
    // The first line has no previous state and Qt gives -1, which becomes 0: no open comment, top
    // level, depth 0. Bit 0 is the open comment, the next two bits the mode, and the rest the
    // depth. A line two braces deep in a function gives 16, or 17 with a comment left open.
    const int state = std::max(0, previousBlockState());
    bool inComment = state & 1;
    int mode = (state >> 1) & 3;
    int depth = state >> 3;
    // Both ways out of this method must call this, as the next line starts from what it stores.
    // When the stored value changes, Qt highlights the next line again, so opening a comment
    // recolours the lines below it.
    const auto keep = [&] { setCurrentBlockState(int(inComment) | mode << 1 | depth << 3); };
    const int n = text.size();
    int i = 0;
    // Without a closing mark the whole line is comment, i reaches n and the loop below does not
    // run, so the comment stays open for the next line.
    if (inComment) {
        const int end = text.indexOf("*/");
        i = end < 0 ? n : end + 2;
        Colour(0, i, "Comment.Multiline");
        inComment = end < 0;
    }
    // A line that begins with # is the preprocessor's: its file name is coloured as a remark.
    static const QRegularExpression preproc("^(\\s*)(#\\s*\\w*)(\\s*)(\"[^\"]*\"|<[^>]*>)?(.*)$");
    if (const QRegularExpressionMatch m = i == 0 ? preproc.match(text) : QRegularExpressionMatch();
        m.hasMatch()) {
        Colour(m.capturedStart(2), m.capturedLength(2), "Comment.Preproc");
        if (m.capturedLength(4))
            Colour(m.capturedStart(4), m.capturedLength(4), "Comment.PreprocFile");
        const QString rest = m.captured(5).trimmed();
        if (rest.startsWith("//"))
            Colour(m.capturedStart(5), m.capturedLength(5),
                   m.capturedLength(4) ? "Comment.Single" : "Comment.Preproc");
        else if (!rest.isEmpty())
            Colour(m.capturedStart(3), m.capturedLength(3) + m.capturedLength(5),
                   m.capturedLength(4) ? "Comment.Single" : "Comment.Preproc");
        // A directive leaves mode and depth as they were, so a brace in a #define does not count
        // as opening or closing a body.
        keep();
        return;
    }
    // A function's head: its type, its name, its parameters, then { or ; perhaps lines below.
    static const QRegularExpression head(
        "[\\w$:]+[&*\\s]+([\\w$:]*[A-Za-z_$][\\w$:]*)\\s*\\([^;\"')]*?\\)[^;{/\"']*[;{]");
    // This line and those below it, as far as a head may reach; gathered only for a line that
    // may begin one, at the top level.
    QString ahead;
    // The text begins with this line, so a position found in it is also a position in the line as
    // long as it is below n. Gathering stops once 2000 characters are reached, which bounds the
    // work for each line.
    const auto lookAhead = [&]() -> const QString& {
        if (ahead.isEmpty()) {
            ahead = text;
            for (QTextBlock b = currentBlock().next(); b.isValid() && ahead.size() < 2000;
                 b = b.next())
                ahead += '\n' + b.text();
        }
        return ahead;
    };
    // The hexadecimal form comes first; otherwise 0x1F would match as the single digit 0 and leave
    // x1F to be read as a word.
    static const QRegularExpression number(
        "(0[xX][0-9a-fA-F']+|(\\d[\\d']*)?\\.\\d+([eE][+-]?\\d+)?|\\d[\\d']*(\\.\\d*)?([eE][+-]?\\d+)?)"
        "[fFlLuUzZ]*");
    static const QRegularExpression word("[A-Za-z_$][\\w$]*");
    static const QRegularExpression escape("\\\\([\\\\abfnrtv\"']|x[a-fA-F0-9]{2,4}|u[a-fA-F0-9]{4}|"
                                           "U[a-fA-F0-9]{8}|[0-7]{1,3})");
    const auto at = [&](const QRegularExpression& re, const QString& in, int from) {
        return re.match(in, from, QRegularExpression::NormalMatch,
                        QRegularExpression::AnchorAtOffsetMatchOption);
    };
    QString previousWord;
    bool caseLabel = false;
    int functionAt = -1, functionLength = 0;
    // a token of the top level that is neither keyword nor type begins a statement
    const auto token = [&] {
        if (depth == 0 && mode == kRoot)
            mode = kStatement;
    };
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (text.mid(i, 2) == "//") {
            Colour(i, n - i, "Comment.Single");
            break;
        }
        if (text.mid(i, 2) == "/*") {
            const int end = text.indexOf("*/", i + 2);
            const int stop = end < 0 ? n : end + 2;
            Colour(i, stop - i, "Comment.Multiline");
            inComment = end < 0;
            i = stop;
            continue;
        }
        // The name was found ahead of the reading position, while its return type was still to be
        // coloured. Here the reading arrives at it and colours it whole, so Foo::Bar is one
        // function name, not two words and operators.
        if (i == functionAt) {
            Colour(i, functionLength, "Name.Function");
            i += functionLength;
            previousWord.clear();
            continue;
        }
        // Tried at each word while the mode is still kRoot. In "static int f(int x) {" it fails at
        // "static", which as a keyword leaves the mode alone, and succeeds at "int", giving the
        // name f. A name that stands on a later line is not taken here.
        if (depth == 0 && mode == kRoot && (c.isLetter() || c == '_' || c == ':')) {
            if (const QRegularExpressionMatch m = at(head, lookAhead(), i);
                m.hasMatch() && !kKeywords.contains(m.captured(1).section("::", -1)) &&
                m.capturedStart(1) < n) {
                functionAt = m.capturedStart(1);
                functionLength = std::min<int>(m.capturedLength(1), n - functionAt);
                mode = kHead;
            }
        }
        if (c == '"' || c == '\'') {
            // A string, its escapes in their own colour (a character is one colour, escape and
            // all); an unclosed one ends with the line.
            token();
            const bool string = c == '"';
            const char* kind = string ? "Literal.String" : "Literal.String.Char";
            int j = i + 1;
            while (j < n && text[j] != c) {
                // An escape is stepped over whole, so the quote in \" does not end the string. A
                // backslash that begins no known escape is passed as one ordinary character.
                const QRegularExpressionMatch e = text[j] == '\\' ? at(escape, text, j)
                                                                  : QRegularExpressionMatch();
                const int len = e.hasMatch() ? e.capturedLength() : 1;
                Colour(j, len, e.hasMatch() && string ? "Literal.String.Escape" : kind);
                j += len;
            }
            Colour(i, 1, kind);
            if (j < n)
                Colour(j++, 1, kind);
            i = j;
            previousWord.clear();
            continue;
        }
        if (c.isDigit() || (c == '.' && i + 1 < n && text[i + 1].isDigit())) {
            token();
            const QRegularExpressionMatch m = at(number, text, i);
            // QChar counts digits of other scripts, such as Arabic ones, which the pattern does
            // not match; taking one character then keeps the loop moving. The word branch below
            // does the same for letters.
            const int len = m.hasMatch() ? m.capturedLength() : 1;
            Colour(i, len, "Literal.Number");
            i += len;
            continue;
        }
        if (c.isLetter() || c == '_' || c == '$') {
            const QRegularExpressionMatch m = at(word, text, i);
            const QString w = m.hasMatch() ? m.captured() : QString(c);
            const int len = w.size();
            const bool type = IsType(w);
            const bool keyword = kKeywords.contains(w) || kReserved.contains(w) || type;
            // previousWord outlasts spaces and comments but is cleared by punctuation, so only the
            // word directly after "class", "struct" or "namespace" is coloured as the name
            // declared.
            if (previousWord == "class" || previousWord == "struct")
                Colour(i, len, "Name.Class");
            else if (previousWord == "namespace")
                Colour(i, len, "Name.Namespace");
            else if (caseLabel && !kKeywords.contains(w))
                Colour(i, len, "Name.Constant");
            else if (kBuiltins.contains(w))
                Colour(i, len, "Name.Builtin");
            else if (kReserved.contains(w))
                Colour(i, len, "Keyword.Reserved");
            else if (type)
                Colour(i, len, "Keyword.Type");
            else if (kKeywords.contains(w))
                Colour(i, len, "Keyword");
            // Keywords and types leave the mode at kRoot, so a head can still begin at the next
            // word. Once another word has begun a statement, no head is looked for until ; or {
            // ends it.
            if (!keyword)
                token();
            if (w == "case")
                caseLabel = true;
            previousWord = w;
            i += len;
            continue;
        }
        previousWord.clear();
        if (QStringLiteral("~!%^&*+=|?:<>/-").contains(c)) {
            // the colon that ends a case label is punctuation
            if (c == ':' && caseLabel && text.mid(i, 2) != "::" && (i == 0 || text[i - 1] != ':'))
                caseLabel = false;
            else
                Colour(i, 1, "Operator");
            token();
        } else if (depth > 0) {
            // Braces are counted only inside a function's body, and the } that brings the depth to
            // 0 returns to the top level, where mode is already kRoot.
            depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        } else if (mode == kHead) {
            if (c == '{')
                depth = 1;
            if (c == '{' || c == ';')
                mode = kRoot;
        } else if (c == '{' || c == ';') {
            // A brace that ends a statement, as after "namespace" or "class X", does not raise the
            // depth. What it encloses is still read as top level, so functions declared in a class
            // or namespace are found.
            mode = kRoot;
        } else {
            token();
        }
        ++i;
    }
    keep();
}
