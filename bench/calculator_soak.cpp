// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Random presses and keys on the calculator's real window (offscreen), each checked against a
// small model of its machine: the display, the one pending operation, the boxes that open.
//
// calculator_soak [STEPS] [SEED]   (100,000 steps, seed 1 if not given)
#include <QLineEdit>
#include <random>

#include "main.h"
#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/real.h"
#include "runtime/textops.h"
#include "soak_driver.h"

namespace {

// The calculator's machine as its rules state it: what each button does to the display and to
// the numbers it keeps.
struct Model {
    // Mirrors the text of the window's edit box. It may hold blanks or be empty, because typed
    // keys and deletions reach it unfiltered.
    Text display = "0";
    // Operation fills no1 and Result fills no2. Result leaves no1 alone, so a repeated Result
    // works on the same first number.
    Double no1 = 0, no2 = 0;
    char op = 0; // '+', '-', '*', '/' or none
    // With newNumber set, the next digit or point replaces the display instead of adding to it.
    // dotTyped lasts until Operation or AllClear; Clear leaves it set even when it removes the
    // point.
    bool newNumber = false, dotTyped = false;
    bool error = false, refused = false; // the boxes the last step opened

    // Tests look at the trimmed text, while appending uses the display with its blanks. On a blank
    // display '0' gives a plain "0", but '5' is appended, so " " becomes " 5".
    void Digit(char d)
    {
        const Text shown = Trim(display);
        if (d == '0') {
            if (shown.empty() || shown == "0" || newNumber) {
                display = "0";
                newNumber = false;
            } else {
                display += '0';
            }
            return;
        }
        if (shown == "0" || newNumber) {
            display = Text(1, d);
            newNumber = false;
        } else {
            display += d;
        }
    }
    void Dot()
    {
        // After Result dotTyped may still be set from the last operand; newNumber lets the point
        // through, so the display starts again as "0.".
        if (dotTyped && !newNumber)
            return;
        const Text shown = Trim(display);
        display = newNumber || shown.empty() || shown == "0" ? Text("0.") : display + ".";
        dotTyped = true;
        newNumber = false;
    }
    void Sign()
    {
        const Text shown = Trim(display);
        if (shown.empty() || shown == "0")
            return;
        // The assignment comes last, so when the text can't be read as a number the display stays
        // as it was and just the error flag is set.
        Guard([&] { display = FloatToStr(StoreDouble(RealMul(StrToFloat(display), -1))); });
    }
    void Clear()
    {
        // Copy counts from 1: "12" becomes "1". A single character or an empty text becomes "0",
        // so this step never leaves the display empty, unlike DeleteFirst.
        display = Length(display) < 2 ? Text("0") : Copy(display, 1, Length(display) - 1);
    }
    void AllClear()
    {
        display = "0";
        newNumber = dotTyped = false;
        op = 0;
        no1 = no2 = 0;
    }
    void Operation(char o)
    {
        // These are set before the conversion, so an unreadable display still changes the pending
        // operation while no1 keeps its old value. Nothing is chained: 2 + 3 * leaves no1 = 3 and
        // '*' pending, and the sum is never worked out.
        newNumber = true;
        op = o;
        dotTyped = false;
        Guard([&] { no1 = StrToDouble(display); });
    }
    void Result()
    {
        Guard([&] {
            // With 2 + 3, the first Result shows 5. A second one reads that 5 into no2 and shows 2
            // + 5 = 7, since no1 and op are kept.
            no2 = StrToDouble(display);
            switch (op) {
            case '+':
                display = FloatToStr(RealAdd(no1, no2));
                break;
            case '-':
                display = FloatToStr(RealSub(no1, no2));
                break;
            case '*':
                display = FloatToStr(RealMul(no1, no2));
                break;
            case '/':
                // A refused division leaves the display alone but still marks a new number below.
                if (no2 == 0)
                    refused = true;
                else
                    display = FloatToStr(RealDiv(no1, no2));
                break;
            }
            // Skipped when something above throws, so after an error box the next digit is
            // appended to the bad text. With no pending operation this is the sole effect on the
            // display's state.
            newNumber = true;
        });
    }
    // A key with a character: digits and points as they are, anything else a blank.
    void Key(char c) { display += (c >= '0' && c <= '9') || c == '.' ? c : ' '; }
    // Home, then Delete: the first character goes.
    void DeleteFirst()
    {
        if (!display.empty())
            display.erase(0, 1);
    }

    // Runs one step as a handler would: an Exception becomes the expected error box, and whatever
    // the step did before the throw stays done.
    template <class F> void Guard(F f)
    {
        try {
            f();
        } catch (const Exception&) {
            error = true;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    const soak::Arguments args(argc, argv);
    bench::Lesson lesson(argc, argv);
    TFrm_Main* f = Frm_Main;
    auto* edit = static_cast<QLineEdit*>(f->Edt_Result->Widget());

    struct Button {
        TButton* button;
        std::function<void(Model&)> rule;
    };
    std::vector<Button> buttons = {
        {f->Btn_Dot, [](Model& m) { m.Dot(); }},
        {f->Btn_Sign, [](Model& m) { m.Sign(); }},
        {f->Btn_C, [](Model& m) { m.Clear(); }},
        {f->Btn_AC, [](Model& m) { m.AllClear(); }},
        {f->Btn_Add, [](Model& m) { m.Operation('+'); }},
        {f->Btn_Min, [](Model& m) { m.Operation('-'); }},
        {f->Btn_Mul, [](Model& m) { m.Operation('*'); }},
        {f->Btn_Div, [](Model& m) { m.Operation('/'); }},
        {f->Btn_Result, [](Model& m) { m.Result(); }},
    };
    TButton* digits[] = {f->Btn_0, f->Btn_1, f->Btn_2, f->Btn_3, f->Btn_4,
                         f->Btn_5, f->Btn_6, f->Btn_7, f->Btn_8, f->Btn_9};
    // The second loop copies from ten places before the end. As the list grows by one each time,
    // that index walks through digits 0 to 9.
    for (int d = 0; d <= 9; ++d)
        buttons.push_back({digits[d], [d](Model& m) { m.Digit(char('0' + d)); }});
    // Digits come more often than the rest, so that numbers of some length are built.
    for (int d = 0; d <= 9; ++d)
        buttons.push_back(buttons[buttons.size() - 10]);
    // The window gets the key and the model gets the character. Backspace, Return, minus, comma
    // and 'a' all become a blank in Key.
    const std::pair<Qt::Key, char> keys[] = {
        {Qt::Key_5, '5'},     {Qt::Key_0, '0'},       {Qt::Key_Period, '.'},  {Qt::Key_A, 'a'},
        {Qt::Key_Minus, '-'}, {Qt::Key_Backspace, 8}, {Qt::Key_Return, '\r'}, {Qt::Key_Comma, ','}};
    // Picks run 0 to 28 for buttons (9 + 10 + 10), 29 to 36 for the eight keys, and 37 for Home
    // and Delete. Digit buttons take 20 of the 38.
    const size_t deleteFirst = buttons.size() + std::size(keys);

    Model model;
    f->Edt_Result->SetText(model.display);
    // The generator's raw output is fixed by the C++ standard, so a seed repeats the same picks; a
    // library distribution would not promise that.
    std::mt19937 random(args.seed);
    soak::Watchdog watchdog;
    long errors = 0, refused = 0, operations = 0, results = 0;
    const long startKb = bench::ResidentKiB();
    const auto start = std::chrono::steady_clock::now();
    for (long step = 0; step < args.steps; ++step) {
        watchdog.Step(step);
        if (step % 20000 == 0)
            std::printf("step %6ld: %ld kB\n", step, bench::ResidentKiB());
        // The model's rules set these flags but never clear them.
        model.error = model.refused = false;
        const size_t pick = random() % (deleteFirst + 1);
        std::vector<SeenBox> boxes;
        if (pick < buttons.size()) {
            buttons[pick].rule(model);
            boxes = soak::Press(buttons[pick].button->Widget());
            const TButton* b = buttons[pick].button;
            operations += b == f->Btn_Add || b == f->Btn_Min || b == f->Btn_Mul || b == f->Btn_Div;
            results += b == f->Btn_Result;
        } else if (pick < deleteFirst) {
            const auto& [key, c] = keys[pick - buttons.size()];
            model.Key(c);
            boxes = soak::Answering([&] {
                // Key appends, so the cursor must be at the end before the character is typed.
                QTest::keyClick(edit, Qt::Key_End);
                QTest::keyClick(edit, key);
            });
        } else {
            model.DeleteFirst();
            boxes = soak::Answering([&] {
                QTest::keyClick(edit, Qt::Key_Home);
                QTest::keyClick(edit, Qt::Key_Delete);
            });
        }
        const bool sawError = boxes.size() == 1 && boxes[0].error;
        const bool sawRefusal = boxes.size() == 1 && !boxes[0].error &&
                                boxes[0].text == "Error operation / : No2 can not be zero";
        const Text shown = f->Edt_Result->Text();
        // The model sets at most one flag a step, so it expects no box or one. A single box with
        // another text fails too, as neither saw flag matches.
        if (shown != model.display || boxes.size() != size_t(model.error || model.refused) ||
            model.error != sawError || model.refused != sawRefusal) {
            std::fprintf(stderr,
                         "calculator_soak: step %ld (seed %u): the display shows \"%s\", the "
                         "model \"%s\"; %zu box(es), the model expects %s\n",
                         step, args.seed, Utf8FromCp1256(shown).c_str(),
                         Utf8FromCp1256(model.display).c_str(), boxes.size(),
                         model.error     ? "the error box"
                         : model.refused ? "the refusal"
                                         : "none");
            return 1;
        }
        errors += model.error;
        refused += model.refused;
        // Long displays test long texts, not the machine: start over now and then.
        if (Length(model.display) > 30) {
            // Model and window are cleared together; clearing one alone would make the next
            // comparison fail.
            model.AllClear();
            soak::Press(f->Btn_AC->Widget());
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("calculator_soak: %ld steps (seed %u) in %.1f s, all as the model says: %ld "
                "operations, %ld results, %ld error boxes, %ld refused divisions; memory %ld kB "
                "at the start, %ld kB at the end\n",
                args.steps, args.seed, seconds, operations, results, errors, refused, startKb,
                bench::ResidentKiB());
    return 0;
}
