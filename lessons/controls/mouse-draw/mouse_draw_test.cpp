// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QTest>
#include <QWidget>
#include <set>

#include "main.h"
#include "shell/testing/lesson_test.h"

using MouseDraw = LessonTest<TFrm_Main>;

namespace {
// Real mouse events on the window's free surface (or, outside it, at client coordinates).
QWidget* Surface(TFrm_Main* f)
{
    return f->ClientWidget();
}
void Press(TFrm_Main* f, Qt::MouseButton b, QPoint at)
{
    QTest::mousePress(Surface(f), b, {}, at);
}
void Release(TFrm_Main* f, Qt::MouseButton b, QPoint at)
{
    QTest::mouseRelease(Surface(f), b, {}, at);
}
void Move(TFrm_Main* f, QPoint at)
{
    QTest::mouseMove(Surface(f), at);
}
bool Black(TFrm_Main* f, int x, int y)
{
    return f->Canvas().Pixels(x, y) == clBlack;
}
std::string PanelText(TFrm_Main* f)
{
    return Utf8(f->Pnl_Mouse->Caption());
}
// Any pixel of the box that is darker than the window colour: written text.
bool Written(TFrm_Main* f, int left, int top, int width, int height)
{
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const TColor c = f->Canvas().Pixels(x, y);
            if (c != -1 && (c & 0xFF) < 0x80)
                return true;
        }
    return false;
}
} // namespace

TEST_F(MouseDraw, ThePanelFollowsTheMouseOverTheFreeSurfaceOnly)
{
    EXPECT_EQ(PanelText(form), "الاحداثيات");
    Move(form, QPoint(120, 45));
    EXPECT_EQ(PanelText(form), "x = 120   y =  45");
    Move(form, QPoint(3, 300));
    EXPECT_EQ(PanelText(form), "x = 3   y =  300");
    // Over a button or the panel the window sees nothing.
    QTest::mouseMove(form->Btn_Draw->Widget(), QPoint(10, 10));
    QTest::mouseMove(form->Pnl_Mouse->Widget(), QPoint(10, 10));
    EXPECT_EQ(PanelText(form), "x = 3   y =  300");
}

TEST_F(MouseDraw, DrawsDotsOnlyOnceDrawingIsOn)
{
    const std::vector<std::string> captions = {"توقف", "رسم", "توقف"};
    EXPECT_TRUE(form->DrawingOff);
    EXPECT_EQ(Utf8(form->Btn_Draw->Caption()), "ارسم");
    Press(form, Qt::LeftButton, QPoint(50, 50));
    Move(form, QPoint(60, 60));
    EXPECT_FALSE(Black(form, 60, 60));
    Release(form, Qt::LeftButton, QPoint(60, 60));
    for (const std::string& caption : captions) {
        Click(form->Btn_Draw);
        EXPECT_EQ(Utf8(form->Btn_Draw->Caption()), caption);
    }
    EXPECT_FALSE(form->DrawingOff);
    // Without a button held a move draws nothing.
    Move(form, QPoint(200, 200));
    EXPECT_FALSE(Black(form, 200, 200));
    // Each move leaves a round dot about 10 pixels across; nothing joins two moves.
    Press(form, Qt::LeftButton, QPoint(100, 100));
    Move(form, QPoint(100, 100));
    Move(form, QPoint(140, 100));
    Release(form, Qt::LeftButton, QPoint(140, 100));
    for (int x : {100, 140}) {
        EXPECT_TRUE(Black(form, x, 100)) << x;
        EXPECT_TRUE(Black(form, x + 3, 100)) << x;
        EXPECT_TRUE(Black(form, x, 96)) << x;
        EXPECT_FALSE(Black(form, x + 8, 100)) << x;
        EXPECT_FALSE(Black(form, x + 4, 104 + 1)) << x; // round, not square
    }
    EXPECT_FALSE(Black(form, 120, 100));
}

TEST_F(MouseDraw, TheRightAndMiddleButtonsDrawAsTheLeftDoes)
{
    Click(form->Btn_Draw);
    for (auto [button, x] : {std::pair{Qt::RightButton, 300}, std::pair{Qt::MiddleButton, 340}}) {
        Press(form, button, QPoint(x, 50));
        Move(form, QPoint(x, 60));
        Release(form, button, QPoint(x, 60));
        EXPECT_TRUE(Black(form, x, 60)) << x;
        EXPECT_FALSE(form->ButtonHeld);
        EXPECT_EQ(form->TextX, x);
        EXPECT_EQ(form->TextY, 50);
    }
}

TEST_F(MouseDraw, ALeftPressHoldsTheMouseUntilItsRelease)
{
    Click(form->Btn_Draw);
    Press(form, Qt::LeftButton, QPoint(20, 20));
    Move(form, QPoint(-30, -40));
    EXPECT_EQ(PanelText(form), "x = -30   y =  -40");
    Move(form, QPoint(900, 30));
    EXPECT_EQ(PanelText(form), "x = 900   y =  30");
    // Over a button the held mouse still belongs to the window.
    const QPoint overButton = form->Btn_Text->Widget()->geometry().center();
    Move(form, overButton);
    EXPECT_TRUE(Black(form, overButton.x(), overButton.y()));
    Release(form, Qt::LeftButton, QPoint(-30, -40));
    EXPECT_FALSE(form->ButtonHeld);
}

TEST_F(MouseDraw, ARightOrMiddlePressDoesNotHoldTheMouse)
{
    Click(form->Btn_Draw);
    const QPoint outside(-30, -40);
    const QPoint overButton = form->Btn_Text->Widget()->geometry().center();
    struct Case {
        Qt::MouseButton button;
        QPoint releasedAt;
    };
    int y = 100;
    for (const Case& c : {Case{Qt::RightButton, outside}, Case{Qt::MiddleButton, outside},
                          Case{Qt::RightButton, overButton}, Case{Qt::MiddleButton, overButton}}) {
        SCOPED_TRACE(testing::Message() << c.button << " released at " << c.releasedAt.x());
        y += 40;
        Press(form, c.button, QPoint(20, y));
        Move(form, QPoint(30, y));
        EXPECT_EQ(PanelText(form), "x = 30   y =  " + std::to_string(y));
        // Away from the surface the moves and the release belong to what lies there.
        Move(form, outside);
        Move(form, overButton);
        EXPECT_EQ(PanelText(form), "x = 30   y =  " + std::to_string(y));
        EXPECT_FALSE(Black(form, overButton.x(), overButton.y()));
        Release(form, c.button, c.releasedAt);
        EXPECT_TRUE(form->ButtonHeld);
        // With no button down, every move over the surface draws until a release reaches it.
        Move(form, QPoint(250, y));
        EXPECT_TRUE(Black(form, 250, y));
        Press(form, Qt::LeftButton, QPoint(250, y));
        Release(form, Qt::LeftButton, QPoint(250, y));
        EXPECT_FALSE(form->ButtonHeld);
        Move(form, QPoint(280, y));
        EXPECT_FALSE(Black(form, 280, y));
    }
}

TEST_F(MouseDraw, WritesTheTextAtTheLastPressOrTimerPlace)
{
    const int w = 40, h = 16;
    Click(form->Btn_Text);
    EXPECT_TRUE(Written(form, 0, 0, w, h)); // the top-left corner before any press
    // The text stands over a box of the window colour.
    EXPECT_EQ(form->Canvas().Brush().Color(), clBtnFace);
    Press(form, Qt::LeftButton, QPoint(200, 100));
    Release(form, Qt::LeftButton, QPoint(200, 100));
    EXPECT_FALSE(Written(form, 200, 100, w, h));
    Click(form->Btn_Text);
    EXPECT_TRUE(Written(form, 200, 100, w, h));
    // The clear button wipes everything (once the window has painted: the offscreen window is
    // never exposed, so its repaint waits for the event loop).
    Click(form->Btn_ClearAll);
    QTest::qWait(20);
    EXPECT_FALSE(Written(form, 0, 0, w, h));
    EXPECT_FALSE(Written(form, 200, 100, w, h));
    // An empty text writes nothing.
    form->Edt_Print->SetText(""_t);
    Click(form->Btn_Text);
    EXPECT_FALSE(Written(form, 200, 100, w, h));
}

TEST_F(MouseDraw, TheTimerWritesAtRandomPlaces)
{
    EXPECT_EQ(Utf8(form->btn_enable->Caption()), "تفعيل");
    Click(form->btn_enable);
    EXPECT_EQ(Utf8(form->btn_enable->Caption()), "ايقاف");
    EXPECT_TRUE(form->Tmr_Print->Enabled());
    EXPECT_EQ(form->Tmr_Print->Interval(), 50);
    std::set<std::pair<Integer, Integer>> places;
    for (int i = 0; i < 6; ++i) {
        QTest::qWait(60);
        places.insert({form->TextX, form->TextY});
    }
    Click(form->btn_enable);
    EXPECT_EQ(Utf8(form->btn_enable->Caption()), "تفعيل");
    EXPECT_FALSE(form->Tmr_Print->Enabled());
    EXPECT_GE(places.size(), 3u);
    for (auto [x, y] : places) {
        EXPECT_TRUE(x >= 0 && x < 1000 && y >= 0 && y < 1000) << x << ", " << y;
    }
    // The print button writes at the timer's last place, not at an earlier press.
    const Integer x = form->TextX, y = form->TextY;
    Click(form->Btn_ClearAll);
    QTest::qWait(20);
    Click(form->Btn_Text);
    if (x < form->ClientWidth() - 10 && y < form->ClientHeight() - 10) {
        EXPECT_TRUE(Written(form, x, y, 40, 16));
    }
}

TEST_F(MouseDraw, ControlsStandAtTheirPlaces)
{
    ExpectPlaces({{form->Btn_ClearAll, 152, 408, 75, 25, true},
                  {form->Btn_Text, 32, 352, 75, 25, true},
                  {form->Btn_Draw, 152, 376, 75, 25, true},
                  {form->Pnl_Mouse, 336, 376, 337, 41, true},
                  {form->Edt_Print, 8, 384, 121, 21, true},
                  {form->btn_enable, 16, 416, 113, 25, true}});
    EXPECT_EQ(Utf8(form->Caption()), " مثال 22");
}
