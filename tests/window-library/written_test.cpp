// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// What formc writes for a description, compiled and run: the window holds each value as the
// description wrote it, and each event reaches a handler of its own shape (a wrong shape would
// not compile here).
#include <QApplication>

#include "fixture.h"
#include "shell/testing/lesson_test.h"
#include "many_form.h"
#include "written_form.h"

namespace {
// Only FormMouseDown and P record their calls; the other handlers have empty bodies, so moves,
// keys and close queries leave no trace in heard.
class Written : public TFrm_WrittenBase {
  public:
    using TFrm_WrittenBase::TFrm_WrittenBase;
    // One entry per recorded call, in call order, as the handler's word, a space and the sender's
    // name.
    std::vector<std::string> heard;

  protected:
    void FormMouseDown(TObject* Sender, TMouseButton, TShiftState, Integer, Integer) override
    {
        // The cast is unchecked, so Sender has to be a TComponent here.
        heard.push_back("mouse " + Utf8(static_cast<TComponent*>(Sender)->Name()));
    }
    void FormMouseMove(TObject*, TShiftState, Integer, Integer) override {}
    void P(TObject* Sender) override
    {
        heard.push_back("P " + Utf8(static_cast<TComponent*>(Sender)->Name()));
    }
    void FormKeyDown(TObject*, Word&, TShiftState) override {}
    void FormCloseQuery(TObject*, bool&) override {}
};

class FormCompilerOutput : public LessonTest<TFrm_Fixture> {
  protected:
    // Each test gets a new window of its own, built after the base set-up and owned by
    // Application, so no test deletes it.
    void SetUp() override
    {
        LessonTest<TFrm_Fixture>::SetUp();
        win = new Written(Application);
        win->Show();
    }
    Written* win = nullptr;
};

// Each text holds an unpaired bracket, so a reader that counted brackets inside strings would lose
// its place.
TEST_F(FormCompilerOutput, TextsKeepTheirBracketsQuotesAndCommentMarks)
{
    EXPECT_EQ(Utf8(win->Lbl_A->Caption()), ":(");
    EXPECT_EQ(Utf8(win->Lbl_B->Caption()), "[");
    EXPECT_EQ(win->Lbl_B->Widget()->toolTip().toStdString(), "say \"(\"");
    EXPECT_EQ(Utf8(win->Lbl_C->Caption()), "#)");
}

TEST_F(FormCompilerOutput, NumbersColoursListsAndSetsHoldTheirValues)
{
    EXPECT_EQ(win->Left(), 10);
    EXPECT_EQ(win->Btn_Low->Left(), 10);
    // The lowest 32-bit value is written as a subtraction because 2147483648 by itself does not
    // fit a 32-bit int.
    EXPECT_EQ(win->Btn_Low->Tag(), -2147483647 - 1);
    EXPECT_EQ(win->Btn_High->Tag(), 2147483647);
    EXPECT_EQ(win->Color(), TColor(0x808040));
    EXPECT_EQ(win->Font().Color(), TColor(0xFF));
    EXPECT_EQ(Utf8(win->Font().Name()), "Arial");
    EXPECT_EQ(LinesOf(win->Lst_A), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(win->Lst_A->Tag(), 0);
    // The whole set is compared, so a style too many fails as surely as a missing one.
    EXPECT_EQ(win->Lst_A->Font().Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(win->Lst_A->Font().Charset(), ARABIC_CHARSET);
}

TEST_F(FormCompilerOutput, ComponentsBelongToTheWindowAndReferencesReachLaterObjects)
{
    EXPECT_EQ(win->Tmr_A->Owner(), win);
    EXPECT_EQ(win->Tmr_A->Interval(), 200);
    EXPECT_EQ(win->Btn_Later->Parent(), win->Pnl_A);
    EXPECT_EQ(win->Lbl_Focus->FocusControl(), win->Btn_Later);
}

class Many : public TFrm_ManyBase {
  public:
    using TFrm_ManyBase::TFrm_ManyBase;
    // Holds the last sender, and stays null until a click arrives.
    TObject* clicked = nullptr;

  protected:
    void Click(TObject* Sender) override { clicked = Sender; }
};

TEST_F(FormCompilerOutput, AWindowOfHundredsOfObjectsHoldsEachInItsPlace)
{
    auto* many = new Many(Application);
    many->Show();
    EXPECT_EQ(Utf8(many->Btn_0->Caption()), "0");
    EXPECT_EQ(many->Btn_99->Parent(), many->Pnl_99);
    EXPECT_EQ(many->Pnl_99->Left(), 99);
    // Click presses the Qt button, whose clicked signal fires OnClick, so this also tests the link
    // from event to handler.
    many->Btn_99->Click();
    EXPECT_EQ(many->clicked, many->Btn_99);
}

TEST_F(FormCompilerOutput, OneHandlerServesEventsOfTheSameShape)
{
    Click(win->Lbl_A);
    // One click must give exactly these two entries, the mouse press first; a repeated or swapped
    // call fails.
    EXPECT_EQ(win->heard, (std::vector<std::string>{"mouse Lbl_A", "P Lbl_A"}));
}
} // namespace
