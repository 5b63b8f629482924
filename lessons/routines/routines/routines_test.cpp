// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <limits>

#include "shell/testing/lesson_test.h"
#include "unit1.h"

using Routines = LessonTest<TForm1>;

// The cases sit on both sides of the 32-bit limit: 46340 squared still fits, while 46341 squared
// is 2147488281, which less 2^32 gives -2147479015. 65536 squared is exactly 2^32, so its low 32
// bits are 0.
TEST(Square, WrapsToTheLow32Bits)
{
    struct Case {
        Integer x, square;
    };
    const Case cases[] = {
        {5, 25},
        {0, 0},
        {-3, 9},
        {46340, 2147395600},
        {46341, -2147479015},
        {65536, 0},
        {std::numeric_limits<Integer>::min(), 0},
        {std::numeric_limits<Integer>::max(), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Square(c.x), c.square) << c.x;
}

// One row of the press table. The button is a pointer to member, so a row can name it without a
// form; the test binds it with form->*.
struct Press {
    TButton* TForm1Base::*button;
    const char* edit1; // what Edit1 holds; no handler reads it
    const char* text;  // the message box's text
};

TEST_F(Routines, EachPressShowsItsOwnPlainBox)
{
    const Press presses[] = {
        {&TForm1Base::Button1, "5", "25"},   {&TForm1Base::Button1, "", "25"},
        {&TForm1Base::Button1, "abc", "25"}, {&TForm1Base::Button1, "7", "25"},
        {&TForm1Base::Button2, "5", "okkk"}, {&TForm1Base::Button2, "", "okkk"},
    };
    for (const Press& p : presses) {
        TButton* button = form->*p.button;
        SCOPED_TRACE(Utf8(button->Caption()) + ": [" + p.edit1 + "]");
        form->Edit1->SetText(T(p.edit1));
        // The second press repeats the first with nothing reset in between, so a box that depended
        // on an earlier press would show up.
        for (int again = 0; again < 2; ++again) {
            const auto boxes = AnswerBoxes([&] { Click(button); });
            // This must stop the test on failure, because boxes[0] is read next.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, p.text);
            EXPECT_EQ(boxes[0].title, "routines");
            EXPECT_FALSE(boxes[0].error);
            EXPECT_EQ(TextOf(form->Edit1), p.edit1);
        }
    }
}

TEST_F(Routines, ShowOkShowsOkkk)
{
    // The call is passed as a lambda so that AnswerBoxes can run it and return the boxes it
    // brought up.
    const auto boxes = AnswerBoxes([&] { form->ShowOk(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "okkk");
}

TEST_F(Routines, WindowIsLeftToRightWithControlsAtTheirPlaces)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 25");
    EXPECT_FALSE(form->UseRightToLeftAlignment());
    ExpectPlaces({{form->Button1, 312, 232, 75, 25, false},
                  {form->Button2, 312, 280, 75, 25, false},
                  {form->Edit1, 280, 136, 121, 21, false}});
    EXPECT_EQ(TextOf(form->Edit1), "5");
    EXPECT_EQ(form->Widget()->focusWidget(), form->Button1->Widget());
}
