// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// One file of a lesson's code: coloured, with line numbers in a margin of their own (so that a
// copy takes the code alone), and the line of the handler that runs marked. The lesson's own code
// is read only, coloured by the build; the learner's copy is edited, coloured as it is typed.
// A text editor underneath either way, so that a screen reader takes the copy's code for text to
// edit, and the lesson's for text to read, never for a label.
#include <QStringList>
#include <QTextEdit>

class CodeView : public QTextEdit {
    Q_OBJECT
  public:
    explicit CodeView(const QStringList& htmlLines, QWidget* parent = nullptr);
    // The file's text to edit; fileName chooses its colouring.
    CodeView(const QString& text, const QString& fileName, QWidget* parent = nullptr);
    // Puts the cursor at the line and column (from 1) and shows it.
    void GoTo(int line, int column);
    // Marks the line (from 1) and scrolls it into view; 0 takes the mark away.
    void Mark(int line);
    // The font this many points above the code's own size.
    void SetZoom(int points);

  protected:
    // A copy takes the code as the file holds it, without the marks that keep each Arabic
    // literal in its place on the screen.
    QMimeData* createMimeDataFromSelection() const override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    friend class LineNumbers;
    void Prepare();
    void PaintNumbers(QPaintEvent* e);
    void FitMargin();
    QWidget* numbers_;
    int marked_ = 0;
};
