// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// One file of a lesson's code: read only, coloured, with line numbers in a margin of their own
// (so that a copy takes the code alone), and the line of the handler that runs marked.
#include <QStringList>
#include <QTextBrowser>

class CodeView : public QTextBrowser {
    Q_OBJECT
  public:
    explicit CodeView(const QStringList& htmlLines, QWidget* parent = nullptr);
    // Marks the line (from 1) and scrolls it into view; 0 takes the mark away.
    void Mark(int line);
    int Marked() const { return marked_; }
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
    void PaintNumbers(QPaintEvent* e);
    void FitMargin();
    QWidget* numbers_;
    int marked_ = 0;
};
