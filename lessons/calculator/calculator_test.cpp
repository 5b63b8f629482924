// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <random>

#include "main.h"
#include "runtime/convert.h"
#include "shell/testing/lesson_test.h"

// The window's state, reached as a class derived from the window may reach it.
struct State : TFrm_Main {
    // Returns a pointer to member, which the fixture applies to the real form, so no State object
    // is ever created. Naming the members through State is what gives access to them. A character
    // without a case of its own yields DotTyped, so a mistyped name reads that flag instead of
    // failing.
    static bool TFrm_Main::*Flag(char name)
    {
        switch (name) {
        case '+':
            return &State::OpAdd;
        case '-':
            return &State::OpSub;
        case '*':
            return &State::OpMul;
        case '/':
            return &State::OpDiv;
        case 'N':
            return &State::NewNumber;
        default:
            return &State::DotTyped;
        }
    }
    static Double TFrm_Main::*Number(int which) { return which == 1 ? &State::No1 : &State::No2; }
};

// Presses the calculator's buttons by their captions and reads its state between presses.
class CalculatorTest : public LessonTest<TFrm_Main> {
  protected:
    TButton* Button(const std::string& caption)
    {
        for (TButton* b :
             {form->Btn_0, form->Btn_1, form->Btn_2, form->Btn_3, form->Btn_4, form->Btn_5,
              form->Btn_6, form->Btn_7, form->Btn_8, form->Btn_9, form->Btn_Dot, form->Btn_Sign,
              form->Btn_Add, form->Btn_Min, form->Btn_Mul, form->Btn_Div, form->Btn_Result,
              form->Btn_AC, form->Btn_C})
            if (Utf8(b->Caption()) == caption)
                return b;
        // A missing caption is recorded as a failure, and AC is returned so that the caller still
        // has a button to click.
        ADD_FAILURE() << "no button " << caption;
        return form->Btn_AC;
    }
    // The click runs inside AnswerBoxes, so a message box opened by the button is answered there
    // and handed back for the test to examine.
    std::vector<SeenBox> Press(const std::string& caption)
    {
        TButton* button = Button(caption);
        return AnswerBoxes([&] { Click(button); });
    }
    // Each character is one button, so "AC" and "+/-" must go through Press: "+/-" here would
    // press plus, divide and minus. Every press is also expected to open no box, so a press that
    // should fail needs Press as well.
    void PressAll(const std::string& captions, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            for (char c : captions)
                EXPECT_TRUE(Press(std::string(1, c)).empty());
    }
    // Adds up the four operation flags. The form keeps a separate flag for each operation, so
    // nothing in their types stops two from being set; the tests use this count to hold it to one
    // at most.
    int PendingOperations() const
    {
        return int(Pending('+')) + int(Pending('-')) + int(Pending('*')) + int(Pending('/'));
    }
    bool NewNumber() const { return form->*State::Flag('N'); }
    bool DotTyped() const { return form->*State::Flag('.'); }
    Double No1() const { return form->*State::Number(1); }
    Double No2() const { return form->*State::Number(2); }
    // The flag of the operation "+", "-", "*" or "/".
    bool Pending(char op) const { return form->*State::Flag(op); }
};

// One press and what must be seen after it. With both message and error null, the press must open
// no box; otherwise exactly one box is expected. A step sets one of the two, since message wins
// when both are given.
struct Step {
    const char* press;
    const char* display;           // after the press (and after its box is closed)
    const char* message = nullptr; // the plain message box
    const char* error = nullptr;   // the shell's error box
};

struct Sequence {
    const char* name;
    // Played in order from the state AC leaves, each step building on the display and pending
    // operation of the one before.
    std::vector<Step> steps;
};

// The results follow from "=" computing No1, the pending operation and the display. For 12 + 3
// that gives 15, then 12 + 15 = 27 and 12 + 27 = 39; for 9 - 4 it gives 5, then 9 - 5 = 4 and 9 -
// 4 = 5. The display is read back as text, so 1 / 3 leaves 0.333333333333333, and three times that
// is 0.999999999999999, not 1. Digits appear as typed until a result or "+/-" writes them anew,
// which is why 0.00001 turns into 1E-5 only after "=".
const Sequence kSequences[] = {
    {"repeated = adds the second number again",
     {{"1", "1"}, {"2", "12"}, {"+", "12"}, {"3", "3"}, {"=", "15"}, {"=", "27"}, {"=", "39"}}},
    {"repeated = after - swaps the operand",
     {{"9", "9"}, {"-", "9"}, {"4", "4"}, {"=", "5"}, {"=", "4"}, {"=", "5"}}},
    {"10 - 3 = = =",
     {{"1", "1"}, {"0", "10"}, {"-", "10"}, {"3", "3"}, {"=", "7"}, {"=", "3"}, {"=", "7"}}},
    {"a second operation drops the first",
     {{"2", "2"}, {"+", "2"}, {"3", "3"}, {"*", "3"}, {"4", "4"}, {"=", "12"}}},
    {"operations in a row change the pending one",
     {{"5", "5"}, {"+", "5"}, {"-", "5"}, {"3", "3"}, {"=", "2"}}},
    {"an operation after = takes the result",
     {{"1", "1"}, {"+", "1"}, {"2", "2"}, {"=", "3"}, {"*", "3"}, {"4", "4"}, {"=", "12"}}},
    {"division by zero is refused and stays pending",
     {{"8", "8"},
      {"/", "8"},
      {"0", "0"},
      {"=", "0", "Error operation / : No2 can not be zero"},
      {"5", "5"},
      {"=", "1.6"}}},
    {"division by 0. keeps the 0.",
     {{"8", "8"},
      {"/", "8"},
      {"0", "0"},
      {".", "0."},
      {"=", "0.", "Error operation / : No2 can not be zero"}}},
    {"division by negative zero is refused too",
     {{"8", "8"},
      {"/", "8"},
      {"5", "5"},
      {"+/-", "-5"},
      {"C", "-"},
      {"0", "-0"},
      {"=", "-0", "Error operation / : No2 can not be zero"}}},
    {"1 / 3 and back",
     {{"1", "1"},
      {"/", "1"},
      {"3", "3"},
      {"=", "0.333333333333333"},
      {"*", "0.333333333333333"},
      {"3", "3"},
      {"=", "0.999999999999999"}}},
    {"2 / 3", {{"2", "2"}, {"/", "2"}, {"3", "3"}, {"=", "0.666666666666667"}}},
    {"10 / 3", {{"1", "1"}, {"0", "10"}, {"/", "10"}, {"3", "3"}, {"=", "3.33333333333333"}}},
    {"a second point in one number is refused",
     {{".", "0."},
      {"5", "0.5"},
      {".", "0.5"},
      {"+", "0.5"},
      {".", "0."},
      {"2", "0.2"},
      {"=", "0.7"}}},
    {"a point after an operation starts 0.",
     {{"1", "1"}, {"2", "12"}, {"+", "12"}, {".", "0."}, {"5", "0.5"}, {"=", "12.5"}}},
    {"+/- twice, then on zero",
     {{"5", "5"}, {"+/-", "-5"}, {"+/-", "5"}, {"C", "0"}, {"+/-", "0"}}},
    {"C down to zero",
     {{"1", "1"}, {"2", "12"}, {"3", "123"}, {"C", "12"}, {"C", "1"}, {"C", "0"}, {"C", "0"}}},
    {"the point stays refused after C removes it",
     {{"1", "1"}, {".", "1."}, {"5", "1.5"}, {"C", "1."}, {"C", "1"}, {".", "1"}}},
    {"+/- after an operation changes only the display",
     {{"7", "7"}, {"+", "7"}, {"+/-", "-7"}, {"2", "2"}, {"=", "9"}}},
    {"+/- reformats", {{"1", "1"}, {"2", "12"}, {".", "12."}, {"+/-", "-12"}}},
    {"= first does nothing", {{"=", "0"}, {"7", "7"}}},
    {"a lone minus does not convert",
     {{"5", "5"},
      {"+/-", "-5"},
      {"C", "-"},
      {"=", "-", nullptr, "'-' is not a valid floating point value."}}},
    {"a failing operation is still pending, No1 kept",
     {{"3", "3"},
      {"*", "3"},
      {"5", "5"},
      {"+/-", "-5"},
      {"C", "-"},
      {"+", "-", nullptr, "'-' is not a valid floating point value."},
      {"2", "2"},
      {"=", "5"}}},
    {"a failing = changes nothing",
     {{"4", "4"},
      {"+", "4"},
      {"5", "5"},
      {"+/-", "-5"},
      {"C", "-"},
      {"=", "-", nullptr, "'-' is not a valid floating point value."},
      {"2", "-2"},
      {"=", "2"}}},
    {"a failing +/- changes nothing",
     {{"5", "5"},
      {"+/-", "-5"},
      {"C", "-"},
      {"+/-", "-", nullptr, "'-' is not a valid floating point value."}}},
    {"0.00001 is written in E notation",
     {{".", "0."},
      {"0", "0.0"},
      {"0", "0.00"},
      {"0", "0.000"},
      {"0", "0.0000"},
      {"1", "0.00001"},
      {"+", "0.00001"},
      {"0", "0"},
      {"=", "1E-5"}}},
    {"0.0001 is not",
     {{".", "0."},
      {"0", "0.0"},
      {"0", "0.00"},
      {"0", "0.000"},
      {"1", "0.0001"},
      {"+", "0.0001"},
      {"0", "0"},
      {"=", "0.0001"}}},
    {"zeros never lead", {{"0", "0"}, {"0", "0"}, {"0", "0"}}},
    {"negative zero shows as 0", {{"0", "0"}, {".", "0."}, {"0", "0.0"}, {"+/-", "0"}}},
    {"AC clears everything",
     {{"5", "5"}, {"+", "5"}, {"3", "3"}, {"AC", "0"}, {"=", "0"}, {"2", "2"}, {"=", "2"}}},
};

TEST_F(CalculatorTest, SequencesShowTheirDisplays)
{
    for (const Sequence& s : kSequences) {
        SCOPED_TRACE(s.name);
        // All sequences share one window, so AC has to clear what the last one left pending.
        Press("AC");
        std::string pressed;
        for (const Step& step : s.steps) {
            // Keeps the presses so far for the trace, so a failure shows the whole path to it,
            // such as " 8 / 0 =".
            pressed += std::string(" ") + step.press;
            SCOPED_TRACE(pressed);
            const auto boxes = Press(step.press);
            EXPECT_EQ(TextOf(form->Edt_Result), step.display);
            const char* expected = step.message ? step.message : step.error;
            // Must be an ASSERT: the checks below read boxes[0], which does not exist when no box
            // came up.
            ASSERT_EQ(boxes.size(), expected ? 1u : 0u);
            if (expected) {
                EXPECT_EQ(boxes[0].text, expected);
                EXPECT_EQ(boxes[0].error, step.error != nullptr);
                EXPECT_EQ(boxes[0].title, "calculator");
            }
            // A new operation has to replace the pending one, after failed presses too.
            EXPECT_LE(PendingOperations(), 1);
        }
    }
}

TEST_F(CalculatorTest, NumbersAtTheEdgesOfFixedNotation)
{
    // One and fifteen zeros is 10^15, a 16-digit number, and switches to E notation; 10^14 has 15
    // digits and stays fixed. Adding 0 forces the number to be written by the formatter, since the
    // typed digits alone would show unchanged.
    Press("1");
    PressAll("0", 15);
    PressAll("+0=");
    EXPECT_EQ(TextOf(form->Edt_Result), "1E15");
    Press("AC");
    Press("1");
    PressAll("0", 14);
    PressAll("+0=");
    EXPECT_EQ(TextOf(form->Edt_Result), "100000000000000");
    Press("AC");
    // Eighteen digits are typed but fifteen are kept: 1.23456789012345678 rounds up to
    // 1.23456789012346. Here "+/-" does the rewriting.
    PressAll("123456789012345678");
    Press("+/-");
    EXPECT_EQ(TextOf(form->Edt_Result), "-1.23456789012346E17");
}

// 1 + 0.000000000000004999 rounded to a 64-bit real would read 1.00000000000001.
TEST_F(CalculatorTest, ResultsAreFormattedAtExtendedPrecision)
{
    PressAll("1+.");
    // The fourteen zeros put 4999 just under half a unit of the last digit shown, 5E-15. Doubles
    // just above 1 lie about 2.22E-16 apart, so a 64-bit sum would land 23 steps up, at about
    // 5.107E-15, and round the other way.
    PressAll("0", 14);
    PressAll("4999=");
    EXPECT_EQ(TextOf(form->Edt_Result), "1");
}

TEST_F(CalculatorTest, OperationButtonsAndEqualsSetTheState)
{
    PressAll("2.5");
    EXPECT_TRUE(DotTyped());
    EXPECT_FALSE(NewNumber());
    PressAll("-");
    EXPECT_TRUE(Pending('-'));
    EXPECT_TRUE(NewNumber());
    EXPECT_FALSE(DotTyped());
    // The number moves from the display into No1 when the operation is pressed. The comparison can
    // be exact because 2.5 has an exact binary form.
    EXPECT_EQ(No1(), 2.5);
    PressAll("/");
    EXPECT_TRUE(Pending('/'));
    // The divide replaced the minus pressed just before it instead of joining it.
    EXPECT_EQ(PendingOperations(), 1);
    PressAll("2.5=");
    EXPECT_TRUE(NewNumber());
    // The operation outlives "=", which is what lets a repeated "=" calculate again.
    EXPECT_TRUE(Pending('/'));
    EXPECT_EQ(No1(), 2.5);
    EXPECT_EQ(No2(), 2.5);
    // "=" leaves DotTyped alone: the point is taken for a new number, refused once a digit
    // has started one.
    EXPECT_TRUE(DotTyped());
    PressAll("3.");
    EXPECT_EQ(TextOf(form->Edt_Result), "3");
}

// Showing the window again starts the machine over and leaves the display as it is.
TEST_F(CalculatorTest, ShowingTheWindowResetsTheStateNotTheDisplay)
{
    // Leaves 5 in No1, addition pending and the point typed, so the cleared values checked below
    // can only come from showing the window again.
    PressAll("5+3.");
    form->Hide();
    form->Show();
    EXPECT_EQ(TextOf(form->Edt_Result), "3.");
    EXPECT_EQ(PendingOperations(), 0);
    EXPECT_FALSE(NewNumber());
    EXPECT_FALSE(DotTyped());
    EXPECT_EQ(No1(), 0.0);
    EXPECT_EQ(No2(), 0.0);
    // With nothing pending, "=" must not even reformat the display: rewriting the number would
    // drop the trailing point.
    PressAll("=");
    EXPECT_EQ(TextOf(form->Edt_Result), "3.");
}

// Chains of "=" pass the 64-bit range: the result shows, storing it fails.
TEST_F(CalculatorTest, AResultBeyondTheDoubleRangeShowsButDoesNotStore)
{
    Press("1");
    // One and 154 zeros is 1E154, and its square, 1E308, is still below the largest double, about
    // 1.8E308. The further multiplication by 10 gives 1E309, which only the extended type can
    // hold.
    PressAll("0", 154);
    Press("*");
    Press("1");
    PressAll("0", 154);
    Press("=");
    EXPECT_EQ(TextOf(form->Edt_Result), "1E308");
    PressAll("*");
    PressAll("1");
    PressAll("0");
    PressAll("=");
    EXPECT_EQ(TextOf(form->Edt_Result), "1E309");
    // Each of these keys has to take the displayed number back into the calculator, and 1E309 does
    // not fit. The display must survive each failure, or the next key would start from something
    // else.
    for (const char* key : {"=", "+", "+/-"}) {
        SCOPED_TRACE(key);
        const auto boxes = Press(key);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Floating point overflow.");
        EXPECT_TRUE(boxes[0].error);
        EXPECT_EQ(TextOf(form->Edt_Result), "1E309");
    }
    // The failed "+" still made addition pending; No1 kept the 1E308 it had.
    EXPECT_TRUE(Pending('+'));
    // Exact equality holds because No1 was read from the text 1E308, not kept from the
    // multiplication, whose rounding could differ in the last bit.
    EXPECT_EQ(No1(), 1E308);
}

// The point button writes a full stop whatever the regional separator; results use the
// separator.
TEST_F(CalculatorTest, ARegionalCommaRejectsThePointButtonsNumbers)
{
    SetDecimalSeparator(',');
    // No point is pressed here, so the chain works under the comma: 1 / 4 is written as 0,25, and
    // the next "+" reads that same text back to reach 1,25.
    PressAll("1/4=");
    EXPECT_EQ(TextOf(form->Edt_Result), "0,25");
    PressAll("+1=");
    EXPECT_EQ(TextOf(form->Edt_Result), "1,25");
    Press("+/-");
    EXPECT_EQ(TextOf(form->Edt_Result), "-1,25");
    Press("AC");
    // Shows 0.5 with a full stop, which the reader refuses while the comma is set. Each key below
    // quotes the same text, so a failed press leaves the display alone.
    PressAll(".5");
    for (const char* key : {"=", "+/-", "+"}) {
        SCOPED_TRACE(key);
        const auto boxes = Press(key);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "'0.5' is not a valid floating point value.");
    }
    // The displays expected by the other tests are written with a full stop.
    SetDecimalSeparator('.');
}

// Real keys on the real box: the filter turns everything but digits and points into a space
// at the caret, also the control codes, so Backspace, Enter and Ctrl+V insert a space.
TEST_F(CalculatorTest, TheKeyFilterLetsOnlyDigitsAndPointsThrough)
{
    auto* edit = static_cast<QLineEdit*>(form->Edt_Result->Widget());
    // Gives Ctrl+V something to paste: if the filter let it through, 99 would appear in the box
    // instead of a space.
    QApplication::clipboard()->setText("99");
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
    };
    form->Edt_Result->SetText("12"_t);
    // The keys act on one growing text, so each expected string is the one before it plus a single
    // character. Changing or reordering an entry changes all those after it.
    for (const Key& k :
         {Key{Qt::Key_A, {}, "12 "}, Key{Qt::Key_Backspace, {}, "12  "},
          Key{Qt::Key_V, Qt::ControlModifier, "12   "}, Key{Qt::Key_Return, {}, "12    "},
          Key{Qt::Key_Escape, {}, "12     "}, Key{Qt::Key_Minus, {}, "12      "},
          Key{Qt::Key_Comma, {}, "12       "}, Key{Qt::Key_3, {}, "12       3"},
          Key{Qt::Key_Period, {}, "12       3."}}) {
        QTest::keyClick(edit, k.key, k.modifiers);
        EXPECT_EQ(TextOf(form->Edt_Result), k.shown) << QTest::toString(k.key);
    }
    // An Arabic letter is a character of the code page above 127: a space as well.
    form->Edt_Result->SetText("4"_t);
    // The letter is sent as the event's text with an unknown key, because the filter is tested on
    // the character and not on a key code.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUtf8("ب"), {});
    EXPECT_EQ(TextOf(form->Edt_Result), "4 ");
    // Keys without a character keep their work: the caret moves, Delete deletes.
    form->Edt_Result->SetText("123"_t);
    // Home and Delete leave "23", Right puts the caret after the 2, and typing there gives "25.3".
    // An ignored caret key would put the typed characters elsewhere.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Right);
    Type(form->Edt_Result, "5.");
    EXPECT_EQ(TextOf(form->Edt_Result), "25.3");
}

TEST_F(CalculatorTest, TypedBlanksConvertOnlyAtTheEnds)
{
    form->Edt_Result->SetText(""_t);
    // The letter becomes a trailing space, which the conversion ignores, so "+" stores 12. Below,
    // the same replacement between two digits gives "1 2", which is refused as a whole.
    Type(form->Edt_Result, "12a");
    EXPECT_EQ(TextOf(form->Edt_Result), "12 ");
    EXPECT_TRUE(Press("+").empty());
    EXPECT_EQ(No1(), 12.0);
    form->Edt_Result->SetText("1"_t);
    Type(form->Edt_Result, "b2");
    const auto boxes = Press("=");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "'1 2' is not a valid floating point value.");
}

TEST_F(CalculatorTest, WindowAndControlsAtTheirPlaces)
{
    EXPECT_EQ(Utf8(form->Caption()), "مثال 23");
    EXPECT_EQ(form->Widget()->size(), QSize(412, 299));
    EXPECT_EQ(form->Left(), 285);
    EXPECT_EQ(form->Top(), 159);
    const Qt::WindowFlags flags = form->Widget()->windowFlags();
    // Tests both bits at once, so either a minimize or a maximize button fails it.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form->Widget()->focusWidget(), form->Edt_Result->Widget());

    // Every control sets itself back to left to right and carries its own font.
    struct Key {
        Place place;
        int fontHeight; // the negative stored height
    };
    // In tab order: Tab walks the display, the digit block, the operations, "=", "AC", "C".
    const Key keys[] = {
        {{form->Edt_Result, 16, 16, 369, 30, false}, -19},
        {{form->Btn_7, 16, 72, 75, 25, false}, -11},
        {{form->Btn_8, 104, 72, 75, 25, false}, -11},
        {{form->Btn_9, 192, 72, 75, 25, false}, -11},
        {{form->Btn_4, 16, 104, 75, 25, false}, -11},
        {{form->Btn_5, 104, 104, 75, 25, false}, -11},
        {{form->Btn_6, 192, 104, 75, 25, false}, -11},
        {{form->Btn_1, 16, 136, 75, 25, false}, -11},
        {{form->Btn_2, 104, 136, 75, 25, false}, -11},
        {{form->Btn_3, 192, 136, 75, 25, false}, -11},
        {{form->Btn_Sign, 16, 168, 75, 25, false}, -16},
        {{form->Btn_0, 104, 168, 75, 25, false}, -11},
        {{form->Btn_Dot, 192, 168, 75, 25, false}, -11},
        {{form->Btn_Add, 312, 72, 75, 25, false}, -16},
        {{form->Btn_Min, 312, 104, 75, 25, false}, -16},
        {{form->Btn_Mul, 312, 136, 75, 25, false}, -16},
        {{form->Btn_Div, 312, 168, 75, 25, false}, -16},
        {{form->Btn_Result, 312, 216, 75, 49, false}, -16},
        {{form->Btn_AC, 72, 216, 75, 41, false}, -16},
        {{form->Btn_C, 152, 216, 75, 41, false}, -16},
    };
    // Points at the entry checked last; the first control has no predecessor to compare with.
    const Key* previous = nullptr;
    for (const Key& k : keys) {
        SCOPED_TRACE(Utf8(k.place.control->Name()));
        ExpectPlaces({k.place});
        EXPECT_EQ(k.place.control->Font().Height(), k.fontHeight);
        if (previous) {
            // Compares direct neighbours in Qt's focus chain, so another widget slipped in between
            // two controls fails here even if it never takes the focus.
            EXPECT_EQ(previous->place.control->Widget()->nextInFocusChain(),
                      k.place.control->Widget());
        }
        previous = &k;
    }
    EXPECT_TRUE(form->Btn_Dot->Font().Style().count(fsBold));
    EXPECT_FALSE(form->Btn_7->Font().Style().count(fsBold));

    const TFont& font = form->Edt_Result->Font();
    EXPECT_EQ(font.Name(), "Arial");
    EXPECT_EQ(font.Color(), clNavy);
    EXPECT_EQ(font.Charset(), ARABIC_CHARSET);
    EXPECT_EQ(form->Edt_Result->Color(), clLime);
    const QWidget* display = form->Edt_Result->Widget();
    // The stored height of -19 must arrive in Qt as a font of 19 pixels. The checks from here on
    // look at the widget itself, so they catch a property that is stored but not applied.
    EXPECT_EQ(display->font().pixelSize(), 19);
    EXPECT_TRUE(display->font().bold());
    EXPECT_EQ(display->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(display->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(TextOf(form->Edt_Result), "0");
}

// Random presses and keys: nothing breaks, one operation at most is pending, and every error
// reaches the error box.
TEST_F(CalculatorTest, ARandomRunStaysSound)
{
    const std::vector<std::string> captions = {"0", "1",   "2", "3", "4", "5", "6", "7",  "8", "9",
                                               ".", "+/-", "+", "-", "*", "/", "=", "AC", "C"};
    const Qt::Key keys[] = {Qt::Key_7,     Qt::Key_Period, Qt::Key_A,    Qt::Key_Backspace,
                            Qt::Key_Minus, Qt::Key_Delete, Qt::Key_Left, Qt::Key_End};
    auto* edit = static_cast<QLineEdit*>(form->Edt_Result->Widget());
    // The seed is fixed and the standard defines this generator's output, so a failure at a given
    // step comes back at the same step in the next run.
    std::mt19937 random(20240);
    int errors = 0, refusedDivisions = 0;
    for (int i = 0; i < 3000; ++i) {
        std::vector<SeenBox> boxes;
        // Draws from 19 captions and 8 keys as one range: 0 to 18 press a button, 19 to 26 send a
        // key to the display. An entry added to either list changes the whole run.
        const unsigned pick = random() % (captions.size() + std::size(keys));
        if (pick < captions.size()) {
            boxes = Press(captions[pick]);
        } else {
            const Qt::Key key = keys[pick - captions.size()];
            // Keys are sent under AnswerBoxes too, so a box opened by typing would be counted like
            // one opened by a button.
            boxes = AnswerBoxes([&] { QTest::keyClick(edit, key); });
        }
        // Stops at the first broken step, since the later ones would run on from a state that is
        // already wrong.
        ASSERT_LE(PendingOperations(), 1) << "step " << i;
        ASSERT_LE(boxes.size(), 1u) << "step " << i;
        for (const SeenBox& b : boxes) {
            EXPECT_EQ(b.title, "calculator");
            // The error flag separates the two kinds: failed conversions and overflows come in the
            // shell's error box, while the calculator's own plain box may only be the refused
            // division.
            if (b.error) {
                ++errors;
            } else {
                ++refusedDivisions;
                EXPECT_EQ(b.text, "Error operation / : No2 can not be zero") << "step " << i;
            }
        }
        // Keep the display short so that the run keeps testing the machine, not long texts.
        if (form->Edt_Result->Text().size() > 40)
            Press("AC");
    }
    // The run is only worth something if it met both kinds of box.
    EXPECT_GT(errors, 0);
    EXPECT_GT(refusedDivisions, 0);
}
