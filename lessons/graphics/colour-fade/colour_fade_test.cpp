// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QWidget>

#include "main.h"
#include "runtime/random.h"
#include "shell/testing/lesson_test.h"
#include "ui/private/qtbridge.h"

using ColourFade = LessonTest<TFrm_Main>;

namespace {
void Tick(TFrm_Main* form)
{
    form->Tmr_Color->OnTimer(form->Tmr_Color);
}
} // namespace

TEST_F(ColourFade, ButtonsStandAtTheirPlaces)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 16");
    ExpectPlaces(
        {{form->Btn_Color, 136, 64, 105, 65, true}, {form->Btn_Tr, 136, 136, 105, 57, true}});
    EXPECT_EQ(form->Color(), clBtnFace);
    EXPECT_FALSE(form->Tmr_Color->Enabled());
    EXPECT_EQ(form->Tmr_Color->Interval(), 1000);
}

TEST_F(ColourFade, EachTickReseedsAndGivesAColourWithoutBlue)
{
    for (int i = 0; i < 200; ++i) {
        // Without a new seed the tick would draw from this state's successor.
        SetRandSeed(12345);
        Tick(form);
        const std::uint32_t state = RandSeed();
        EXPECT_NE(state, 12345u * 134775813u + 1u);
        const TColor c = form->Color();
        ASSERT_GE(c, 0);
        ASSERT_LT(c, 65536);
        // The draw below 65536 is the upper half of the state.
        EXPECT_EQ(c, TColor(state >> 16));
    }
    // The client area shows the last colour.
    const QColor shown = form->ClientWidget()->palette().color(QPalette::Window);
    EXPECT_EQ(shown, ToQColor(form->Color()));
}

TEST_F(ColourFade, TheTimerChangesTheColourOnlyWhileItRuns)
{
    // Two presses within a second stop the timer before its first tick.
    Click(form->Btn_Color);
    EXPECT_TRUE(form->Tmr_Color->Enabled());
    Click(form->Btn_Color);
    EXPECT_FALSE(form->Tmr_Color->Enabled());
    QTest::qWait(1200);
    EXPECT_EQ(form->Color(), clBtnFace);

    Click(form->Btn_Color);
    QTest::qWait(1200);
    EXPECT_NE(form->Color(), clBtnFace);
    Click(form->Btn_Color);
    const TColor last = form->Color();
    QTest::qWait(1200);
    EXPECT_EQ(form->Color(), last);
}

TEST_F(ColourFade, TranslucencyTogglesAndMixesWithTheColour)
{
    QWidget* frame = form->Widget();
    const struct {
        bool blended;
        double opacity;
    } after[] = {{true, 100 / 255.0}, {false, 1.0}, {true, 100 / 255.0}};
    for (const auto& a : after) {
        Click(form->Btn_Tr);
        EXPECT_EQ(form->AlphaBlend(), a.blended);
        EXPECT_EQ(form->IsTransparent, a.blended);
        EXPECT_NEAR(frame->windowOpacity(), a.opacity, 0.01);
    }
    EXPECT_EQ(form->AlphaBlendValue(), 100);
    // A colour tick while translucent keeps the translucency.
    Tick(form);
    EXPECT_LT(form->Color(), 65536);
    EXPECT_NEAR(frame->windowOpacity(), 100 / 255.0, 0.01);
}
