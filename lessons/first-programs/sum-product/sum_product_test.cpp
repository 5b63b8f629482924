// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"
#include "shell/testing/lesson_test.h"

using SumProduct = LessonTest<TFrm_Main>;

// Each press replaces the box's text; nothing accumulates between presses.
TEST_F(SumProduct, EachPressWritesItsResultInPlaceOfTheOld)
{
    struct Case {
        std::vector<TButton*> presses;
        const char* result;
    };
    // The sum 1 to 20 is 20 * 21 / 2 = 210, and the product is 20!, which still fits a signed
    // 64-bit integer. The case without presses shows that the starting space stays until a button
    // is pressed.
    const Case cases[] = {
        {{}, " "},
        {{form->Btn_Sum}, "210"},
        {{form->Btn_Sum, form->Btn_Sum}, "210"},
        {{form->Btn_Fac}, "2432902008176640000"},
        {{form->Btn_Fac, form->Btn_Fac}, "2432902008176640000"},
        {{form->Btn_Fac, form->Btn_Sum}, "210"},
        {{form->Btn_Sum, form->Btn_Fac}, "2432902008176640000"},
        {{form->Btn_Clear}, ""},
        {{form->Btn_Fac, form->Btn_Clear}, ""},
        {{form->Btn_Clear, form->Btn_Sum}, "210"},
    };
    for (const Case& c : cases) {
        // The cases share one form, so each starts again from a single space, which also tells a
        // cleared box, "", from an untouched one.
        form->Edt_Res->SetText(" "_t);
        std::string trace;
        for (TButton* b : c.presses) {
            trace += Utf8(b->Caption()) + " | ";
            Click(b);
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(TextOf(form->Edt_Res), c.result);
    }
}

TEST_F(SumProduct, TheWindowAndItsControlsStandAtTheirPlaces)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 7");
    ExpectPlaces({{form->Btn_Sum, 376, 80, 129, 25, true},
                  {form->Edt_Res, 192, 113, 145, 21, false},
                  {form->Btn_Clear, 376, 144, 129, 25, true},
                  {form->Btn_Fac, 376, 112, 129, 25, true}});
    EXPECT_EQ(TextOf(form->Edt_Res), " ");
}

// The Tab key follows the lesson's order: the product button, placed between the other two,
// comes last.
TEST_F(SumProduct, TabMovesAlongTheLessonsOrder)
{
    // Nothing sets the focus first, so the first pass also checks that the window opens with the
    // focus on Btn_Sum.
    const TControl* order[] = {form->Btn_Sum, form->Edt_Res, form->Btn_Clear, form->Btn_Fac};
    for (const TControl* expected : order) {
        QWidget* focused = form->Widget()->focusWidget();
        // A wrong stop ends the test here, since every later Tab would start from the wrong
        // control.
        ASSERT_EQ(focused, expected->Widget()) << Utf8(expected->Name());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // The fourth Tab, sent from Btn_Fac, wraps round to the first control.
    EXPECT_EQ(form->Widget()->focusWidget(), form->Btn_Sum->Widget());
}
