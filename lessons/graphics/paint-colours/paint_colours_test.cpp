// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QImage>
#include <QWidget>

#include "Main.h"
#include "shell/testing/lesson_test.h"
#include "ui/private/qtbridge.h"

using PaintColours = LessonTest<TFrm_Main>;

namespace {
// The form's colour goes through QColor and back to RGB, so it can be compared directly with the
// results of Pixels and Shown.
TColor WindowColour(TFrm_Main* form)
{
    const QColor c = ToQColor(form->Color());
    return RGB(c.red(), c.green(), c.blue());
}

struct Sample {
    int x, y;
};
// The points lie on both sides of the steps of four: 3 still gives a part of 1, 4 gives 2, and (7,
// 8) gives 2 across and 3 down.
const Sample samples[] = {{1, 1}, {3, 3}, {4, 4}, {7, 8}, {100, 50}, {255, 128}, {408, 300}};

// Reads the pixel from a fresh grab of the client widget, so the tests check what the window shows
// as well as what the canvas reports.
TColor Shown(TFrm_Main* form, int x, int y)
{
    const QColor c = form->ClientWidget()->grab().toImage().pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}
} // namespace

TEST_F(PaintColours, ButtonsStandAtTheirPlaces)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 18");
    ExpectPlaces(
        {{form->Btn_color, 96, 232, 75, 25, true}, {form->Btn_colorf, 184, 232, 75, 25, true}});
}

TEST_F(PaintColours, ColouringOneSetsEachPixelByItsPlace)
{
    Click(form->Btn_color);
    for (const Sample& s : samples) {
        SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
        // Each part starts at 1 and grows at every multiple of 4 before that pixel is set, so x =
        // 255 gives 1 + 63 = 64.
        const TColor want = RGB(1 + s.x / 4, 1 + s.y / 4, 70);
        EXPECT_EQ(form->Canvas().Pixels(s.x, s.y), want);
        EXPECT_EQ(Shown(form, s.x, s.y), want);
    }
    // Column 0 and row 0 keep the window colour.
    for (const Sample& edge : {Sample{0, 0}, Sample{0, 100}, Sample{200, 0}})
        EXPECT_EQ(form->Canvas().Pixels(edge.x, edge.y), WindowColour(form));
}

TEST_F(PaintColours, ColouringTwoReplacesColouringOneRowByRow)
{
    Click(form->Btn_color);
    Click(form->Btn_colorf);
    for (const Sample& s : samples) {
        SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
        // Red is now 70 in every column, so any pixel left over from the first drawing would show
        // up at most of the samples.
        const TColor want = RGB(70, 1 + s.y / 4, 70);
        EXPECT_EQ(form->Canvas().Pixels(s.x, s.y), want);
        EXPECT_EQ(Shown(form, s.x, s.y), want);
    }
    EXPECT_EQ(form->Canvas().Pixels(0, 50), WindowColour(form));
    EXPECT_EQ(form->Canvas().Pixels(50, 0), WindowColour(form));
    // The handler leaves the pen at the colour of its last row, y = Height().
    EXPECT_EQ(form->Canvas().Pen().Color(), RGB(70, 1 + form->Height() / 4, 70));
}

TEST_F(PaintColours, ARepaintWipesTheDrawing)
{
    for (TButton* b : {form->Btn_color, form->Btn_colorf}) {
        Click(b);
        // Without a drawing at this point first, the checks after the repaint would pass without
        // proving anything.
        ASSERT_NE(form->Canvas().Pixels(100, 100), WindowColour(form));
        form->Repaint();
        EXPECT_EQ(form->Canvas().Pixels(100, 100), WindowColour(form));
        EXPECT_EQ(Shown(form, 100, 100), WindowColour(form));

        Click(b);
        // A change of size must wipe the drawing too; the short wait lets the resulting events run
        // before the window is grabbed.
        form->SetWidth(form->Width() + 30);
        QTest::qWait(20);
        EXPECT_EQ(Shown(form, 100, 100), WindowColour(form));
    }
}

TEST_F(PaintColours, TheLoopsFollowTheOuterSizeAndWrapEachPart)
{
    // Red reaches 256 at x = 1020 and starts again from 0; green does so at y = 1020.
    form->SetBounds(0, 0, 1100, 1100);
    // The resize has to be settled before the click, because a repaint arriving later would wipe
    // the new drawing.
    QTest::qWait(20);
    Click(form->Btn_color);
    // At x = 1019 red is 1 + 254 = 255; at 1020 it is 256, of which RGB keeps the low byte, 0.
    EXPECT_EQ(form->Canvas().Pixels(1019, 5), RGB(255, 2, 70));
    EXPECT_EQ(form->Canvas().Pixels(1020, 5), RGB(0, 2, 70));
    EXPECT_EQ(form->Canvas().Pixels(5, 1019), RGB(2, 255, 70));
    EXPECT_EQ(form->Canvas().Pixels(5, 1020), RGB(2, 0, 70));
    // Both parts have wrapped here: 1 + 1050 / 4 = 263, and 263 - 256 = 7.
    EXPECT_EQ(form->Canvas().Pixels(1050, 1050), RGB(7, 7, 70));
}
