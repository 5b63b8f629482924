// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// What a reader of Arabic sees: the letters in their line box, the error box's reading order.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <optional>

#include "banner_form.h"
#include "fixture.h"
#include "shell/testing/lesson_test.h"
#include "ui/dialogs/dialogs.h"
#include "ui/private/screen_fit.h"

namespace {
// The first and last rows of a control where the text changed a pixel, against the same
// control holding no text.
struct Ink {
    int top, bottom;
};

std::optional<Ink> InkedRows(const QImage& empty, const QImage& shown)
{
    std::optional<Ink> ink;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != empty.pixel(x, y)) {
                if (!ink)
                    ink = Ink{y, y};
                ink->bottom = y;
                break;
            }
    return ink;
}

// The rows a text inks drawn with the font on a canvas far larger than the text.
int UnclippedInkHeight(const QFont& font, const char* text)
{
    const int size = 8 * QFontMetrics(font).height();
    QImage empty(4 * size, size, QImage::Format_RGB32);
    empty.fill(Qt::white);
    QImage shown = empty;
    QPainter p(&shown);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(size, size / 2), ToQString(T(text)));
    p.end();
    const auto ink = InkedRows(empty, shown);
    return ink ? ink->bottom - ink->top + 1 : 0;
}

QImage Picture(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

class Reading : public LessonTest<TFrm_Fixture> {
  protected:
    void SetUp() override
    {
        // A test before may have closed the main window, which ends the application's loop and
        // would end every modal box at once; a short run of that loop starts it afresh.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        LessonTest<TFrm_Fixture>::SetUp();
    }
};

// Run also at 144 and 192 dpi. The Arabic letters all stand on the line and the hamza rises
// above it; the Latin capitals stand on the line and the accent of é rises above them.
TEST_F(Reading, ArabicAndLatinShareTheLineBoxOfAnEditBox)
{
    TEdit* edit = form->Edt_Inherit;
    QWidget* w = edit->Widget();
    edit->SetText(""_t);
    const QImage empty = Picture(w);
    const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    struct Case {
        const char* text;
        std::optional<Ink> ink;
    } cases[] = {{"أداد", {}}, {"HéH", {}}, {"إدا", {}}};
    for (Case& c : cases) {
        edit->SetText(T(c.text));
        c.ink = InkedRows(empty, Picture(w));
        ASSERT_TRUE(c.ink) << c.text << " shows nothing";
        // Inside the frame, and not cut where the box stops drawing: a cut glyph ends at its edge.
        EXPECT_GT(c.ink->top, frame) << c.text;
        EXPECT_LT(c.ink->bottom, w->height() - 1 - frame) << c.text;
    }
    EXPECT_LE(std::abs(cases[0].ink->bottom - cases[1].ink->bottom), 1)
        << "baselines of Arabic " << cases[0].ink->bottom << " and Latin " << cases[1].ink->bottom;
}

// A label's caption stands on the baseline of its face, Arabic or Latin, and shows whole; a
// caption that fits keeps the stored height (13 at 96 dpi, scaled with the line elsewhere).
TEST_F(Reading, ArabicAndLatinLabelsReadOnOneLine)
{
    TLabel* label = form->Lbl_Right;
    QWidget* w = label->Widget();
    label->SetCaption("الاسم"_t);
    EXPECT_EQ(label->Height(), ScreenLineHeight());

    // Each caption in a label of one width, against the same label showing nothing.
    auto inked = [&](const char* text) {
        label->SetCaption(T(text));
        const int height = label->Height();
        label->SetAutoSize(false);
        label->SetBounds(label->Left(), label->Top(), 200, height);
        const QImage shown = Picture(w);
        label->SetCaption(""_t);
        label->SetBounds(label->Left(), label->Top(), 200, height);
        const QImage empty = Picture(w);
        label->SetAutoSize(true);
        return InkedRows(empty, shown);
    };
    const auto arabic = inked("ادا"), latin = inked("HéH");
    ASSERT_TRUE(arabic && latin);
    EXPECT_LE(std::abs(arabic->bottom - latin->bottom), 1)
        << "baselines of Arabic " << arabic->bottom << " and Latin " << latin->bottom;

    // The hamza above and the tails below are shown whole.
    for (const char* text : {"خطأ في الادخال", "إدا", "ادخل المعدل هنا"}) {
        const auto ink = inked(text);
        ASSERT_TRUE(ink) << text;
        EXPECT_GE(ink->bottom - ink->top + 1, UnclippedInkHeight(w->font(), text))
            << text << " inks rows " << ink->top << " to " << ink->bottom << " of " << w->height();
    }
}

// A face the machine lacks (the lessons name "Andalus") shows its Arabic in the Arabic face,
// exactly as wide as a label set in that face; Latin letters still find a face of their own.
TEST_F(Reading, AMissingFaceReadsInTheArabicFace)
{
    TLabel* label = form->Lbl_Right;
    const auto width = [&](const char* face, const char* text) {
        TFont font = label->Font();
        font.SetName(T(face));
        font.SetHeight(-40);
        font.SetStyle(TFontStyles{fsBold});
        label->SetFont(font);
        label->SetCaption(T(text));
        return label->Width();
    };
    for (const char* face : {"Andalus", "No Such Face"}) {
        EXPECT_EQ(width(face, "خطأ في البيانات"), width("Noto Sans Arabic UI", "خطأ في البيانات"))
            << face;
        EXPECT_GT(width(face, "Hello"), 0) << face;
    }
    EXPECT_EQ(QFontInfo(label->Widget()->font()).family(), "Noto Sans Arabic UI");
}

namespace {
// Runs the action; the message box it opens is handed to look, then answered.
void InspectBoxes(const std::function<void()>& action,
                  const std::function<void(QMessageBox*)>& look)
{
    AnswerModals({[&](QWidget* modal) {
                     auto* box = qobject_cast<QMessageBox*>(modal);
                     if (!box) {
                         ADD_FAILURE() << "a window that is no message box opened";
                         modal->close();
                         return;
                     }
                     QTest::qWait(50);
                     look(box);
                     QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                 }},
                 action);
}

QLabel* TextLabel(QMessageBox* box)
{
    return box->findChild<QLabel*>("qt_msgbox_label");
}
} // namespace

TEST_F(Reading, TheErrorBoxReadsLeftToRightWhateverItQuotes)
{
    const std::string text = "'سلام' is not a valid floating point value.";
    int seen = 0;
    InspectBoxes([&] { ShowErrorBox(T(text)); },
                 [&](QMessageBox* box) {
                     ++seen;
                     const QString shown = TextLabel(box)->text();
                     EXPECT_FALSE(shown.isRightToLeft()) << "the paragraph reads right to left";
                     EXPECT_EQ(ShownBoxText(shown).toStdString(), text);
                     EXPECT_EQ(box->parentWidget(), form->Widget()) << "opens over the window";
                     EXPECT_TRUE(box->button(QMessageBox::Ok)->icon().isNull());
                 });
    // A plain message in Arabic keeps its own direction.
    InspectBoxes([&] { ShowMessage(T("خطأ في الادخال")); },
                 [&](QMessageBox* box) {
                     ++seen;
                     EXPECT_TRUE(TextLabel(box)->text().isRightToLeft());
                     EXPECT_TRUE(box->button(QMessageBox::Ok)->icon().isNull());
                 });
    EXPECT_EQ(seen, 2);
}

// The whole of a long message is shown, wrapped where a word is wider than the box, and a short
// message still makes a box wide enough for its title.
TEST_F(Reading, EveryBoxShowsItsWholeTextAndTitle)
{
    const std::string digits(200, '7');
    for (const std::string& text : {"'" + digits + "' is not a valid integer value.",
                                    std::string("25"), std::string("Division by zero.")}) {
        InspectBoxes(
            [&] { ShowErrorBox(T(text)); },
            [&](QMessageBox* box) {
                const QLabel* label = TextLabel(box);
                const QRect needed = label->fontMetrics().boundingRect(
                    QRect(0, 0, label->contentsRect().width(), 100000), Qt::TextWordWrap,
                    label->text());
                EXPECT_LE(needed.width(), label->contentsRect().width()) << text;
                EXPECT_LE(needed.height(), label->contentsRect().height()) << text;
                EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
                QFont bold = box->font();
                bold.setBold(true);
                EXPECT_GT(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()) +
                                            8 * ScreenLineHeight())
                    << text;
            });
    }
}

TEST(ScreenFit, AWindowThatLeavesTheWorkAreaMovesBackInsideAndOneThatFitsStays)
{
    const QRect area(0, 0, 1280, 1024);
    const struct {
        QRect outer;
        QPoint expected;
    } cases[] = {
        {{295, 165, 1071, 735}, {209, 165}}, // print-name at 144 dpi: past the right edge
        {{192, 107, 696, 480}, {192, 107}},  // fits: stays
        {{-40, -10, 300, 200}, {0, 0}},      // past the top-left corner
        {{1000, 900, 400, 300}, {880, 724}}, // past the bottom-right corner
        {{100, 100, 1400, 1100}, {0, 0}},    // larger than the screen: its caption stays on it
        {{0, 0, 1280, 1024}, {0, 0}},        // exactly the work area
    };
    for (const auto& c : cases)
        EXPECT_EQ(MovedInside(c.outer, area).topLeft(), c.expected)
            << c.outer.x() << "," << c.outer.y() << " " << c.outer.width() << "x"
            << c.outer.height();
    EXPECT_EQ(MovedInside({1000, 900, 400, 300}, {100, 50, 1180, 974}).topLeft(), QPoint(880, 724));
}

// Run also at 144 and 192 dpi. A caption in a missing face, shrunk to its stored width, ends inside
// the client area at every density, as it does at 96 dpi: there it ends at 694 of the 696 pixels
// a window manager with a 1-pixel border leaves inside the frame.
TEST_F(Reading, AShrunkenCaptionEndsWhereItEndsAt96Dpi)
{
    auto* banner = new TFrm_BannerBase(Application);
    banner->Show();
    QTest::qWait(20);
    const TLabel* label = banner->Lbl_Banner;
    const auto* shown = static_cast<const QLabel*>(label->Widget());
    const int line = ScreenLineHeight();
    EXPECT_LE(label->Left() + label->Width(), (696 - 2) * line / 13);
    EXPECT_GE(label->Width(), QFontMetrics(shown->font()).horizontalAdvance(shown->text()));
    EXPECT_EQ(label->Left(), (8 * line + 6) / 13);
    delete banner;
}
