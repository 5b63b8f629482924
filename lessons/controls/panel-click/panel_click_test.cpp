// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "shell/testing/lesson_test.h"
#include "unit1.h"

using PanelClick = LessonTest<TForm1>;

namespace {
// A real press of a mouse button on a widget; the box it opens is answered before the release.
std::vector<SeenBox> Press(QWidget* w, Qt::MouseButton button, QPoint at = QPoint())
{
    const QPoint p = at.isNull() ? w->rect().center() : at;
    auto boxes = AnswerBoxes([&] { QTest::mousePress(w, button, Qt::NoModifier, p); });
    QTest::mouseRelease(w, button, Qt::NoModifier, p);
    return boxes;
}
} // namespace

TEST_F(PanelClick, ThePanelNamesThePressedButton)
{
    const struct {
        Qt::MouseButton button;
        const char* text;
    } cases[] = {{Qt::LeftButton, "left"}, {Qt::RightButton, "right"}, {Qt::MiddleButton, "left"}};
    for (const auto& c : cases) {
        const auto boxes = Press(form->Panel1->Widget(), c.button);
        ASSERT_EQ(boxes.size(), 1u) << c.text;
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].title, "panel-click");
        EXPECT_FALSE(boxes[0].error);
    }
    // Over the caption and at a corner alike.
    EXPECT_EQ(Press(form->Panel1->Widget(), Qt::RightButton, QPoint(2, 2)).size(), 1u);
}

// The panel never takes the focus: after its box, what the user types goes on into the box.
TEST_F(PanelClick, APressOnThePanelLeavesTheFocusInTheEditBox)
{
    form->Edit1->SetFocus();
    Type(form->Edit1, "ab");
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton})
        ASSERT_EQ(Press(form->Panel1->Widget(), b).size(), 1u);
    // The window gives the focus back to its focus widget when it is active again.
    QWidget* focus = form->Widget()->focusWidget();
    ASSERT_EQ(focus, form->Edit1->Widget());
    QTest::keyClicks(focus, "c");
    EXPECT_EQ(TextOf(form->Edit1), "abc");
}

TEST_F(PanelClick, NothingElseAnswers)
{
    for (QWidget* w : {form->ClientWidget(), form->Edit1->Widget(), form->Button1->Widget()})
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            EXPECT_TRUE(Press(w, b, QPoint(3, 3)).empty()) << w->metaObject()->className();
    EXPECT_TRUE(AnswerBoxes([&] { Click(form->Button1); }).empty());
}

TEST_F(PanelClick, WhiteTextInTheUsualBox)
{
    ExpectPlaces({{form->Edit1, 256, 104, 121, 21, false},
                  {form->Button1, 272, 200, 75, 25, false},
                  {form->Panel1, 432, 96, 185, 41, false}});
    Type(form->Edit1, "abc");
    EXPECT_EQ(TextOf(form->Edit1), "abc");
    const QPalette pal = form->Edit1->Widget()->palette();
    EXPECT_EQ(pal.color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(pal.color(QPalette::Base), ToQColor(clWindow));
    EXPECT_EQ(form->Panel1->Caption(), "Panel1");
}
