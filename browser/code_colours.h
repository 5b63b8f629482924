// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The colouring of code being edited: C++ and window descriptions, read as Pygments reads them
// for the read-only code, in the colours of the same style (which the build writes into the
// course, :/course/colours.json).
#include <QSyntaxHighlighter>

class CodeColours : public QSyntaxHighlighter {
    Q_OBJECT
  public:
    enum class Language { Cpp, Description };
    CodeColours(Language language, QTextDocument* document);
    static Language For(const QString& fileName);

  protected:
    void highlightBlock(const QString& text) override;

  private:
    void Cpp(const QString& text);
    void Description(const QString& text);
    // Colours count characters from..to in the format of the Pygments token type (as "Keyword.Type").
    void Colour(int from, int count, const char* tokenType);
    const Language language_;
};
