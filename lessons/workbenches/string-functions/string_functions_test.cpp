// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "runtime/textops.h"

#include "main.h"
#include "shell/testing/lesson_test.h"

using StringFunctions = LessonTest<TFrm_Main>;

using ButtonField = TButton* TFrm_MainBase::*;

// One row of a button table. The button is a pointer to member, so a table can be written without
// a form, and Check binds each row to the form it is given. Rows run in order on one form, so a
// null text really keeps whatever the box holds at that moment; it means the start text only while
// no earlier row has set that box.
struct Press {
    ButtonField button;
    const char* s1; // nullptr keeps the start text of the box
    const char* s2;
    const char* result; // exactly what Edt_Res holds afterwards
};

// Sets the boxes, puts " " into Edt_Res, presses the button and checks the result box; no
// button may ever open a box.
void Check(TFrm_Main* form, const Press& p)
{
    TButton* button = form->*p.button;
    // Every row fails at the same two lines below, so the trace names the button and both inputs.
    // The null checks keep a null pointer out of the string concatenation.
    SCOPED_TRACE(Utf8(button->Caption()) + ": [" + (p.s1 ? p.s1 : "start") + "] [" +
                 (p.s2 ? p.s2 : "start") + "]");
    if (p.s1)
        form->Edt_S1->SetText(T(p.s1));
    if (p.s2)
        form->Edt_S2->SetText(T(p.s2));
    // The single space tells a handler that writes nothing from one that writes an empty text:
    // Trim must leave " ", while copying from "A" must give "". It also wipes the previous row's
    // answer, so a stale result cannot pass.
    form->Edt_Res->SetText(" "_t);
    const auto boxes = AnswerBoxes([&] { Click(button); });
    EXPECT_EQ(TextOf(form->Edt_Res), p.result);
    EXPECT_TRUE(boxes.empty());
}

constexpr ButtonField Concat = &TFrm_MainBase::Btn_Concat, CopyB = &TFrm_MainBase::Btn_Copy,
                      InsertB = &TFrm_MainBase::Btn_Insert, DeleteB = &TFrm_MainBase::Btn_Delete,
                      Len = &TFrm_MainBase::Btn_Len, PosB = &TFrm_MainBase::Btn_Pos,
                      TrimB = &TFrm_MainBase::Btn_Trim, Upper = &TFrm_MainBase::Btn_Upper,
                      Lower = &TFrm_MainBase::Btn_Lower, Rev = &TFrm_MainBase::Btn_Rev,
                      Rev2 = &TFrm_MainBase::Button1, WC = &TFrm_MainBase::Btn_WC,
                      LC = &TFrm_MainBase::Btn_LC, LR = &TFrm_MainBase::Btn_LR;

TEST_F(StringFunctions, StartTexts)
{
    // The null rows below rest on these texts, so they are checked before the first press.
    EXPECT_EQ(TextOf(form->Edt_S1), "ABCDEF");
    EXPECT_EQ(TextOf(form->Edt_S2), " GHIJKL");
    EXPECT_EQ(TextOf(form->Edt_Res), " ");
    // Copy takes three characters from the second, so "ABCDEF" gives "BCD". Delete drops two from
    // the third and leaves "ABEF". Insert puts the first text after the second character of the
    // trimmed second box: "GH" + "ABCDEF" + "IJKL".
    const Press presses[] = {
        {Concat, nullptr, nullptr, "ABCDEFGHIJKL"},
        {CopyB, nullptr, nullptr, "BCD"},
        {InsertB, nullptr, nullptr, "GHABCDEFIJKL"},
        {DeleteB, nullptr, nullptr, "ABEF"},
        {Len, nullptr, nullptr, "6"},
        {PosB, nullptr, nullptr, "0"},
        {TrimB, nullptr, nullptr, " "},
        {Upper, nullptr, nullptr, "ABCDEF"},
        {Lower, nullptr, nullptr, "abcdef"},
        {Rev, nullptr, nullptr, "FEDCBA"},
        {Rev2, nullptr, nullptr, "FEDCBA"},
        {WC, nullptr, nullptr, "1"},
        {LC, nullptr, nullptr, "6"},
        {LR, nullptr, nullptr, "0"},
    };
    for (const Press& p : presses)
        Check(form, p);
}

TEST_F(StringFunctions, PositionsAndCountsAreClampedToTheTexts)
{
    // Trimming differs by button, and the rows pin it down. Copy counts in the raw text, so " ab "
    // from its second character gives "ab "; Delete trims first, so " AB " is only "AB", has no
    // third character and stays whole. Positions count from 1 in the trimmed second box: "IJ" in "
    // GHIJKL" is at 3, and 0 means not found. In " one  two " there are four spaces, hence 5. A
    // repeated text of two characters counts as 0, even "AN" in "BANANA".
    const Press presses[] = {
        // one character
        {CopyB, "A", " GHIJKL", ""},
        {DeleteB, "A", " GHIJKL", "A"},
        {InsertB, "A", "G", "GA"},
        // outer spaces: trimmed by some buttons, kept by others
        {Len, " ab ", " GHIJKL", "4"},
        {LC, " ab ", " GHIJKL", "4"},
        {CopyB, " ab ", " GHIJKL", "ab "},
        {Upper, " ab ", " GHIJKL", " AB "},
        {Lower, " AB ", " GHIJKL", " ab "},
        {Rev, " ab ", " GHIJKL", "ba"},
        {Rev2, " ab ", " GHIJKL", " ba "},
        {WC, " ab ", " GHIJKL", "3"},
        {Rev, " ab c ", " GHIJKL", "c ba"},
        {Rev2, " ab c ", " GHIJKL", " c ba "},
        {Concat, "  AB\t", "\tCD  ", "ABCD"},
        // empty first box
        {Concat, "", " GHIJKL", "GHIJKL"},
        {Len, "", " GHIJKL", "0"},
        {PosB, "", " GHIJKL", "0"},
        {PosB, "   ", " GHIJKL", "0"},
        {WC, "", " GHIJKL", "1"},
        {Rev, "", " GHIJKL", ""},
        {Rev2, "", " GHIJKL", ""},
        {CopyB, "", " GHIJKL", ""},
        {DeleteB, "", " GHIJKL", ""},
        {InsertB, "", " GHIJKL", "GHIJKL"},
        // copy, insert and delete near the ends
        {CopyB, "AB", "", "B"},
        {CopyB, "ABCD", "", "BCD"},
        {InsertB, "XY", " G ", "GXY"},
        {InsertB, "XY", "", "XY"},
        {InsertB, "XY", "GH", "GHXY"},
        {DeleteB, " AB ", "", "AB"},
        {DeleteB, "ABC", "", "AB"},
        {DeleteB, "ABCD", "", "AB"},
        // searching
        {PosB, "IJ", " GHIJKL", "3"},
        {PosB, " G ", " GHIJKL", "1"},
        {PosB, "NA", "BANANA", "3"},
        {PosB, "na", "BANANA", "0"},
        {PosB, "BANANAS", "BANANA", "0"},
        {PosB, "A", "   ", "0"},
        // words are spaces plus one
        {WC, "one two", "", "2"},
        {WC, " one  two ", "", "5"},
        {WC, "one\ttwo", "", "1"},
        // repetitions of the whole trimmed second box
        {LR, "BANANA", "A", "3"},
        {LR, "BANANA", "a", "0"},
        {LR, "BANANA", " N ", "2"},
        {LR, "BANANA", "AN", "0"},
        {LR, "BANANA", "", "0"},
        {LR, "A B C", " ", "0"},
        {LR, "", "A", "0"},
        // Arabic letters are single characters and have no case
        {Upper, "سلام àéœ", "", "سلام àéœ"},
        {Lower, "سلام Œ", "", "سلام Œ"},
        {Upper, "aZ09ٌ", "", "AZ09ٌ"},
        {Rev, "سلام", "", "مالس"},
        {Rev2, "سلام", "", "مالس"},
        {LC, "سلام", "", "4"},
        {Len, "سلام", "", "4"},
        {CopyB, "سلام", "", "لام"},
        {LR, "سلاملا", "ل", "2"},
        // Trim has no action whatever the boxes hold
        {TrimB, "  x  ", "  y  ", " "},
    };
    for (const Press& p : presses)
        Check(form, p);
}

TEST_F(StringFunctions, SecondReversalGrowsTheResultBoxOneCharacterAtATime)
{
    std::vector<std::string> seen;
    form->Edt_Res->OnChange = [&](TObject*) { seen.push_back(TextOf(form->Edt_Res)); };
    form->Edt_S1->SetText(" ab"_t);
    Click(form->Button1);
    // The source " ab" is read from its end, so its leading space comes last. The first entry is
    // the clearing of the box, which counts as a change because the box starts with " ".
    const std::vector<std::string> steps = {"", "b", "ba", "ba "};
    EXPECT_EQ(seen, steps);
}

TEST_F(StringFunctions, ButtonsReadTheBoxesAfreshAndWriteOnlyTheResult)
{
    Click(form->Btn_Concat);
    form->Edt_S1->SetText("X"_t);
    Click(form->Btn_Concat);
    // The result is replaced, not added to, and follows the new first text. The second box keeps
    // its leading space, so trimming must work on a copy and not on the box.
    EXPECT_EQ(TextOf(form->Edt_Res), "XGHIJKL");
    EXPECT_EQ(TextOf(form->Edt_S1), "X");
    EXPECT_EQ(TextOf(form->Edt_S2), " GHIJKL");
}

// The boxes cut nothing: a text past the toolkit's old default of 32767 characters is kept
// whole, whether a handler writes it or the user pastes it.
TEST_F(StringFunctions, LongTextsKeepEveryCharacter)
{
    const Text long32767 = StringOfChar('A', 32767);
    form->Edt_S1->SetText(long32767);
    form->Edt_S2->SetText(" GHIJKL"_t);
    Click(form->Btn_Concat);
    // 32767 characters plus the six of the trimmed "GHIJKL" make 32773.
    EXPECT_EQ(Length(form->Edt_Res->Text()), 32773);
    EXPECT_TRUE(form->Edt_Res->Text() == long32767 + "GHIJKL");

    form->Edt_S1->SetText("ABCDEF"_t);
    form->Edt_S2->SetText(long32767);
    Click(form->Btn_Insert);
    EXPECT_EQ(Length(form->Edt_Res->Text()), 32773);
    // The insertion point is after the second character: "AA", then "ABCDEF", then the remaining
    // 32765 letters.
    EXPECT_TRUE(form->Edt_Res->Text() == "AAABCDEF" + StringOfChar('A', 32765));

    // A 1 MB paste, Latin and Arabic letters, reaches the lesson whole.
    Text mega;
    // Each piece has 13 characters, so the loop overshoots 1048576 by four and the resize cuts the
    // text to the exact length.
    while (mega.size() < (1u << 20))
        mega += "abc XYZ سلام "_t;
    mega.resize(1u << 20);
    QGuiApplication::clipboard()->setText(ToQString(mega));
    // The box is emptied first so that it holds the pasted text alone. The key press goes through
    // the line edit's own paste handling, a different path from SetText.
    form->Edt_S1->SetText(Text());
    auto* edit = static_cast<QLineEdit*>(form->Edt_S1->Widget());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Length(form->Edt_S1->Text()), 1 << 20);
    EXPECT_TRUE(form->Edt_S1->Text() == mega);
    Click(form->Btn_Len);
    EXPECT_EQ(TextOf(form->Edt_Res), "1048576");
}

TEST_F(StringFunctions, WindowAndControlsAtTheirPlaces)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 11");
    ExpectPlaces({
        {form->Edt_S1, 160, 48, 121, 21, false},
        {form->Edt_S2, 304, 48, 121, 21, false},
        {form->Edt_Res, 232, 88, 121, 21, false},
        {form->Btn_Concat, 256, 128, 75, 25, true},
        {form->Btn_Copy, 256, 160, 75, 25, true},
        {form->Btn_Insert, 256, 192, 75, 25, true},
        {form->Btn_Delete, 256, 224, 75, 25, true},
        {form->Btn_Len, 144, 160, 75, 25, true},
        {form->Btn_Pos, 144, 128, 75, 25, true},
        {form->Btn_Trim, 256, 256, 75, 25, true},
        {form->Btn_Upper, 256, 288, 75, 25, true},
        {form->Btn_Lower, 256, 320, 75, 25, true},
        {form->Btn_Rev, 384, 128, 137, 25, true},
        {form->Btn_WC, 384, 184, 137, 25, true},
        {form->Btn_LC, 384, 216, 139, 25, true},
        {form->Btn_LR, 384, 248, 139, 25, true},
        {form->Button1, 384, 152, 137, 25, true},
    });
    EXPECT_TRUE(form->UseRightToLeftAlignment());
    auto* edit = static_cast<QLineEdit*>(form->Edt_S1->Widget());
    // Qt mirrors AlignLeft in a right-to-left layout unless AlignAbsolute is set with it. The form
    // is right-to-left, so both flags are needed to keep the text at the left edge.
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft | Qt::AlignAbsolute);
    EXPECT_EQ(form->Widget()->focusWidget(), form->Edt_S1->Widget());
}
