// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "code_view.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QPainter>
#include <QTextDocumentFragment>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "code_colours.h"

// The strip beside the code that shows the line numbers. It is a child of the view, which deletes
// it, and holds no state of its own: the view does the drawing, as it knows the scroll position,
// the font and the marked line.
class LineNumbers : public QWidget {
  public:
    explicit LineNumbers(CodeView* view) : QWidget(view), view_(view) {}

  protected:
    void paintEvent(QPaintEvent* e) override { view_->PaintNumbers(e); }

  private:
    CodeView* view_;
};

namespace {
// The base size that SetZoom adds to; the first family installed is used for each character it can
// show.
QFont CodeFont()
{
    // Large enough for a projector; Arabic texts inside the code take the interface's Arabic face.
    QFont f;
    f.setFamilies({"Liberation Mono", "DejaVu Sans Mono", "Noto Sans Arabic UI"});
    f.setStyleHint(QFont::Monospace);
    f.setPointSize(14);
    return f;
}
} // namespace

CodeView::CodeView(const QStringList& htmlLines, QWidget* parent)
    : QTextEdit(parent), numbers_(new LineNumbers(this))
{
    // Runs before any text goes in, so the text is laid out with the code's font and direction
    // from the start. It needs numbers_, which the initialiser list has already made.
    Prepare();
    // read as a text browser reads: selected and copied, by the mouse and by the keys
    setReadOnly(true);
    setUndoRedoEnabled(false);
    // Set after setReadOnly, which chooses interaction flags of its own and would replace these.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // One block a line, empty lines too: a block's number is its line's.
    QTextCursor cursor(document());
    // A new document already has one block, so the first line needs no insertBlock: three lines
    // take two. The pre style keeps runs of spaces, and with them the indentation.
    for (int i = 0; i < htmlLines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        if (!htmlLines[i].isEmpty())
            cursor.insertHtml("<span style=\"white-space:pre\">" + htmlLines[i] + "</span>");
    }
    moveCursor(QTextCursor::Start);
    FitMargin();
}

CodeView::CodeView(const QString& text, const QString& fileName, QWidget* parent)
    : QTextEdit(parent), numbers_(new LineNumbers(this))
{
    Prepare();
    // Owned by the document, so no pointer is kept.
    new CodeColours(CodeColours::For(fileName), document());
    setAcceptRichText(false);
    setTabChangesFocus(true); // Tab leaves the code, as elsewhere in the window
    setPlainText(text);
    // Loading the text is not an edit; from here the modified flag tells of the user's changes
    // alone.
    document()->setModified(false);
    moveCursor(QTextCursor::Start);
    // A line more or less may need another digit.
    connect(document(), &QTextDocument::blockCountChanged, this, &CodeView::FitMargin);
    FitMargin();
}

// Both count from 1, and 0, as a message without a line or column has, means the first. A column
// past the end stops at the line's end: a block's length counts its separator, so ten characters
// give length 11 and at most ten steps.
void CodeView::GoTo(int line, int column)
{
    QTextCursor cursor(document()->findBlockByNumber(std::max(0, line - 1)));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                        std::clamp(column - 1, 0, std::max(0, cursor.block().length() - 1)));
    setTextCursor(cursor);
    ensureCursorVisible();
    setFocus();
}

void CodeView::Prepare()
{
    // Code reads left to right whatever the interface's language.
    setLayoutDirection(Qt::LeftToRight);
    setLineWrapMode(QTextEdit::NoWrap);
    setFont(CodeFont());
    document()->setDefaultFont(CodeFont());
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(option);
    numbers_->setAccessibleName(tr("Line numbers"));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, numbers_,
            qOverload<>(&QWidget::update));
    // Typing moves the lines below, and their numbers with them.
    connect(document(), &QTextDocument::contentsChanged, numbers_, qOverload<>(&QWidget::update));
}

void CodeView::SetZoom(int points)
{
    // Starts from the base font, not the present one, so calling it twice with 2 gives 16 points
    // both times. points must stay above -14, as a font's size has to be positive. The font change
    // reaches changeEvent, which refits the margin.
    QFont f = CodeFont();
    f.setPointSize(f.pointSize() + points);
    setFont(f);
    document()->setDefaultFont(f);
}

void CodeView::FitMargin()
{
    const int digits = QString::number(std::max(1, document()->blockCount())).size();
    // One digit's width more than the highest number needs: 120 lines take three digits, so the
    // margin is four digits wide plus 8 pixels.
    const int width = fontMetrics().horizontalAdvance(QLatin1Char('9')) * (digits + 1) + 8;
    setViewportMargins(width, 0, 0, 0);
    const QRect area = contentsRect();
    numbers_->setGeometry(area.left(), area.top(), width, area.height());
}

QMimeData* CodeView::createMimeDataFromSelection() const
{
    QString text = textCursor().selection().toPlainText();
    // Removes the Unicode marks that open and close a left-to-right isolate; they are invisible,
    // but would end up in code pasted elsewhere. Only plain text is offered, without colours or
    // fonts.
    text.remove(QChar(0x2066)).remove(QChar(0x2069));
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

void CodeView::resizeEvent(QResizeEvent* e)
{
    QTextEdit::resizeEvent(e);
    FitMargin();
}

void CodeView::changeEvent(QEvent* e)
{
    // The base class goes first, so that FitMargin measures with the new font.
    QTextEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        FitMargin();
}

void CodeView::PaintNumbers(QPaintEvent*)
{
    QPainter p(numbers_);
    p.fillRect(numbers_->rect(), palette().color(QPalette::AlternateBase));
    p.setFont(font());
    const int offset = verticalScrollBar()->value();
    const int right = numbers_->width() - 6;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const QRectF r = document()->documentLayout()->blockBoundingRect(b);
        // From the document's coordinates to the strip's: with the view scrolled by 100, a line at
        // 120 is drawn at 20. Blocks run downwards, so the first one below the strip ends the
        // loop.
        const int top = static_cast<int>(r.top()) - offset;
        if (top > numbers_->height())
            break;
        if (top + r.height() < 0)
            continue;
        const int line = b.blockNumber() + 1;
        p.setPen(line == marked_ ? palette().color(QPalette::Text) : QColor(140, 140, 140));
        p.drawText(QRect(0, top, right, static_cast<int>(r.height())),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(line));
    }
}

// A line of 0 or less clears the mark, as does one past the end. The mark is an extra selection,
// not a format in the document, so it neither counts as an edit nor disturbs the colouring;
// setting the list replaces the previous mark.
void CodeView::Mark(int line)
{
    marked_ = line;
    QList<QTextEdit::ExtraSelection> marks;
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (line > 0 && block.isValid()) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        mark.format.setBackground(QColor(255, 236, 140));
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks << mark;
        // Scroll so that the marked line stands in view, a few lines from the top.
        const QRectF r = document()->documentLayout()->blockBoundingRect(block);
        const int top = static_cast<int>(r.top());
        QScrollBar* bar = verticalScrollBar();
        if (top < bar->value() || top + r.height() > bar->value() + viewport()->height())
            bar->setValue(std::max(0, top - 3 * static_cast<int>(r.height())));
    }
    setExtraSelections(marks);
    // The marked number has its own colour, and without a scroll nothing else would redraw the
    // strip.
    numbers_->update();
}
