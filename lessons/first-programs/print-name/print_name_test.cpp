#include "main.h"
#include "shell/testing/lesson_test.h"

using PrintName = LessonTest<TFrm_Main>;

TEST_F(PrintName, StartsWithOneSpaceAndTheButtonFocused)
{
    EXPECT_EQ(TextOf(form->Edt_Name), " ");
    EXPECT_EQ(form->Widget()->focusWidget(), form->Btn_Name->Widget());
}

TEST_F(PrintName, EachClickWritesTheNameAlone)
{
    form->Edt_Name->SetText("typed by the learner"_t);
    Click(form->Btn_Name);
    EXPECT_EQ(TextOf(form->Edt_Name), "سعيد ناجي يوسف");
    Click(form->Btn_Name);
    EXPECT_EQ(TextOf(form->Edt_Name), "سعيد ناجي يوسف");
}
