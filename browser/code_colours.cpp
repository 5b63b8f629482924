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

namespace {
// The style's formats by token type, read once.
const QHash<QString, QTextCharFormat>& Formats()
{
    static const QHash<QString, QTextCharFormat> formats = [] {
        QHash<QString, QTextCharFormat> out;
        QFile f(":/course/colours.json");
        if (!f.open(QIODevice::ReadOnly))
            return out;
        const QJsonObject table = QJsonDocument::fromJson(f.readAll()).object();
        for (auto it = table.begin(); it != table.end(); ++it) {
            const QJsonObject s = it.value().toObject();
            QTextCharFormat format;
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

bool IsType(const QString& word)
{
    static const QRegularExpression sized("^(u?int(8|16|32|64|ptr|max)_t|s?size_t|ptrdiff_t|"
                                          "clock_t|time_t|va_list|jmp_buf|FILE|DIR|div_t|"
                                          "ldiv_t|mbstate_t|wctrans_t|wint_t|wctype_t|"
                                          "sig_atomic_t|off_t|intptr_t)$");
    return kTypes.contains(word) || sized.match(word).hasMatch();
}

// A block state: inside a /* */ comment that goes on past the line.
constexpr int kInComment = 1;
} // namespace

CodeColours::CodeColours(Language language, QTextDocument* document)
    : QSyntaxHighlighter(document), language_(language)
{
}

CodeColours::Language CodeColours::For(const QString& fileName)
{
    return fileName.endsWith(".form") ? Language::Description : Language::Cpp;
}

void CodeColours::Colour(int from, int count, const char* tokenType)
{
    const auto& formats = Formats();
    QString type = tokenType;
    // A type the style does not name takes its parent's format.
    while (!formats.contains(type) && type.contains('.'))
        type = type.left(type.lastIndexOf('.'));
    if (formats.contains(type))
        setFormat(from, count, formats[type]);
}

void CodeColours::highlightBlock(const QString& text)
{
    language_ == Language::Cpp ? Cpp(text) : Description(text);
}

void CodeColours::Description(const QString& text)
{
    // object: kind, "text", number, OnEvent handler, setting; a # to the end of the line is a remark
    static const QRegularExpression token(
        "(#.*$)|(\\w+)(:)(\\s*)(\\w+)|(\"[^\"]*\")|(-?\\d+)|(On\\w+)(\\s+)(\\w+)|([A-Za-z_][\\w.]*)");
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
    int i = 0;
    const int n = text.size();
    setCurrentBlockState(0);
    if (previousBlockState() == kInComment) {
        const int end = text.indexOf("*/");
        const int stop = end < 0 ? n : end + 2;
        Colour(0, stop, "Comment.Multiline");
        if (end < 0) {
            setCurrentBlockState(kInComment);
            return;
        }
        i = stop;
    }
    // A line that begins with # is the preprocessor's: its file name is coloured as a remark.
    static const QRegularExpression preproc("^(\\s*)(#\\s*\\w*)(\\s*)(\"[^\"]*\"|<[^>]*>)?(.*)$");
    if (i == 0) {
        const QRegularExpressionMatch m = preproc.match(text);
        if (m.hasMatch()) {
            Colour(m.capturedStart(2), m.capturedLength(2), "Comment.Preproc");
            if (m.capturedLength(4))
                Colour(m.capturedStart(4), m.capturedLength(4), "Comment.PreprocFile");
            else if (m.capturedLength(5) && !m.captured(5).trimmed().startsWith("//"))
                Colour(m.capturedStart(3), m.capturedLength(3) + m.capturedLength(5),
                       "Comment.Preproc");
            if (m.captured(5).trimmed().startsWith("//"))
                Colour(m.capturedStart(5), m.capturedLength(5), "Comment.Single");
            return;
        }
    }
    // A definition at the start of a line: its name (with its class) is a function's.
    static const QRegularExpression definition(
        "^(?:[A-Za-z_][\\w:<>]*[\\s*&]+)+(~?[A-Za-z_]\\w*(?:::~?[A-Za-z_]\\w*)*)\\s*\\(");
    int functionAt = -1, functionLength = 0;
    if (i == 0) {
        const QRegularExpressionMatch m = definition.match(text);
        if (m.hasMatch() && !kKeywords.contains(m.captured(1)) &&
            !text.left(m.capturedStart(1)).contains(QRegularExpression("\\b(return|new|else)\\b"))) {
            functionAt = m.capturedStart(1);
            functionLength = m.capturedLength(1);
        }
    }
    static const QRegularExpression number(
        "^(0[xX][0-9a-fA-F']+|(\\d[\\d']*)?\\.\\d+([eE][+-]?\\d+)?|\\d[\\d']*(\\.\\d*)?([eE][+-]?\\d+)?)"
        "[fFlLuU]*");
    static const QRegularExpression word("^[A-Za-z_]\\w*");
    static const QRegularExpression escape("^\\\\(x[0-9a-fA-F]+|[0-7]{1,3}|.)");
    QString previousWord;
    bool caseLabel = false;
    while (i < n) {
        const QChar c = text[i];
        if (i == functionAt) {
            Colour(i, functionLength, "Name.Function");
            i += functionLength;
            previousWord.clear();
            continue;
        }
        if (text.mid(i, 2) == "//") {
            Colour(i, n - i, "Comment.Single");
            return;
        }
        if (text.mid(i, 2) == "/*") {
            const int end = text.indexOf("*/", i + 2);
            const int stop = end < 0 ? n : end + 2;
            Colour(i, stop - i, "Comment.Multiline");
            if (end < 0)
                setCurrentBlockState(kInComment);
            i = stop;
            continue;
        }
        if (c == '"' || c == '\'') {
            // A literal, its escapes in their own colour; an unclosed one ends with the line.
            const char* kind = c == '"' ? "Literal.String" : "Literal.String.Char";
            Colour(i, 1, kind);
            int j = i + 1;
            while (j < n && text[j] != c) {
                if (text[j] == '\\') {
                    const QRegularExpressionMatch e =
                        escape.match(text, j, QRegularExpression::NormalMatch,
                                     QRegularExpression::AnchorAtOffsetMatchOption);
                    const int len = e.hasMatch() ? e.capturedLength() : 1;
                    Colour(j, len, "Literal.String.Escape");
                    j += len;
                    continue;
                }
                Colour(j, 1, kind);
                ++j;
            }
            if (j < n)
                Colour(j++, 1, kind);
            i = j;
            previousWord.clear();
            continue;
        }
        if (c.isDigit() || (c == '.' && i + 1 < n && text[i + 1].isDigit())) {
            const QRegularExpressionMatch m = number.match(
                text, i, QRegularExpression::NormalMatch,
                QRegularExpression::AnchorAtOffsetMatchOption);
            const int len = m.hasMatch() ? m.capturedLength() : 1;
            Colour(i, len, "Literal.Number");
            i += len;
            continue;
        }
        if (c.isLetter() || c == '_') {
            const QRegularExpressionMatch m = word.match(
                text, i, QRegularExpression::NormalMatch,
                QRegularExpression::AnchorAtOffsetMatchOption);
            const QString w = m.hasMatch() ? m.captured() : QString(c);
            const int len = w.size();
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
            else if (IsType(w))
                Colour(i, len, "Keyword.Type");
            else if (kKeywords.contains(w))
                Colour(i, len, "Keyword");
            if (w == "case")
                caseLabel = true;
            previousWord = w;
            i += len;
            continue;
        }
        if (QStringLiteral("~!%^&*+=|?:<>/-").contains(c)) {
            // the colon that ends a case label is punctuation
            if (c == ':' && caseLabel && text.mid(i, 2) != "::" && (i == 0 || text[i - 1] != ':'))
                caseLabel = false;
            else
                Colour(i, 1, "Operator");
        }
        if (!c.isSpace())
            previousWord.clear();
        ++i;
    }
}
