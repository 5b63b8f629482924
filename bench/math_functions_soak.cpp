// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Random inputs typed into math-functions' four boxes and random presses of its 37 buttons on
// the real window (offscreen). After each press the result box must hold what the run-time
// library gives for the inputs, or, when the library refuses them, the error box must have
// opened and the result box kept its text.
//
// math_functions_soak [STEPS] [SEED]   (100,000 steps, seed 1 if not given)
#include <QLineEdit>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

#include "main.h"
#include "quick_loops.h"
#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/integer.h"
#include "runtime/math.h"
#include "runtime/real.h"
#include "soak_driver.h"

namespace {

// Real results pass through StoreDouble before they become text, so the expected digits are those
// of the stored value, not of the wider Extended. The Pi, Pi2 and Abs2 rules below call FloatToStr
// directly instead.
Text RealText(Extended value)
{
    return FloatToStr(StoreDouble(value));
}

// The texts a learner might type, and the ones that reach the ends of the rules.
Text RandomInput(std::mt19937& random)
{
    // Several entries sit on an edge of 32-bit arithmetic: 46341 squared is 2147488281, just over
    // 2147483647; 65536 squared is 2^32; 34! is the first factorial that 2^32 divides. 100000 is
    // the largest count that TakesSeconds still lets through.
    static const char* fixed[] = {
        "",           " ",     "0",          "-0",          "1",
        "-1",         "2",     "33",         "34",          "65",
        "255",        "256",   "2147483647", "-2147483648", "2147483648",
        "4294967296", "1e308", "1e400",      "-1e400",      "1e-400",
        "0.5",        "-0.5",  "1.5",        "2.5",         "1,5",
        "$FF",        "0x10",  "abc",        "a",           "z",
        " 12",        "12 ",   "1.2.3",      "1e",          "9223372036854775807",
        "1e18",       "-1e19", "3.14159",    "46341",       "65536",
        "100000"};
    switch (random() % 4) {
    case 0:
        return fixed[random() % std::size(fixed)];
    case 1:
        // The remainder is cast to int before the subtraction because the generator's numbers are
        // unsigned: 5 - 1000 would otherwise wrap to a huge value instead of giving -995. The
        // range is -1000 to 1000, both ends included.
        return IntToStr(Integer(int(random() % 2001) - 1000));
    case 2:
        return IntToStr(Integer(std::int32_t(random())));
    default: {
        // The exponent is drawn evenly, not the value, so tiny and huge magnitudes turn up equally
        // often; an even draw of values up to 1e30 would hardly ever give a small one.
        std::uniform_real_distribution<double> scale(-30, 30);
        const double value = std::pow(10.0, scale(random)) * (random() % 2 ? 1 : -1);
        char buffer[64];
        // One to 17 significant digits, 17 being enough to tell any two doubles apart. The longest
        // text, such as -1.2345678901234567e-30, has 23 characters and fits the buffer.
        std::snprintf(buffer, sizeof buffer, "%.*g", int(random() % 17) + 1, value);
        return buffer;
    }
    }
}

// The power, factorial and whole-root buttons take every one of their N steps: past 100000 a
// press would hold the window for up to seconds, and the soak passes it by.
bool TakesSeconds(TFrm_Main* f, TButton* button)
{
    TEdit* count = nullptr;
    if (button == f->Btn_Pwr2)
        count = f->Edt_Y;
    else if (button == f->Btn_Fact || button == f->Btn_Sqrt3)
        count = f->Edt_X;
    // A null count means the button is none of the three guarded ones, so it is pressed whatever
    // the boxes hold.
    if (!count)
        return false;
    try {
        // 100000 itself is pressed and 100001 is skipped; negative counts pass too.
        return StrToInt(count->Text()) > 100000;
    } catch (const Exception&) {
        // Text that is no whole number must not skip the press: it is the case where the error box
        // is expected.
        return false;
    }
}

} // namespace

// Returns 0 when the steps run out and 1 at the first mismatch. Random choices come from one
// seeded generator, so the same seed and step count replay a failure.
int main(int argc, char** argv)
{
    const soak::Arguments args(argc, argv);
    bench::Lesson lesson(argc, argv);
    TFrm_Main* f = Frm_Main;

    // Each button: where its result goes, and what the library gives for the inputs.
    using Rule = std::function<Text()>;
    // These four read the boxes when called, not when the table is built, so one table of rules
    // serves the whole run.
    auto x = [f] { return f->Edt_X->Text(); };
    auto y = [f] { return f->Edt_Y->Text(); };
    auto a = [f] { return f->Edt_Ord1->Text(); };
    auto b = [f] { return f->Edt_Ord2->Text(); };
    // An empty box has no first character, so this throws, and the main loop then expects an error
    // box.
    auto first = [](const Text& t) {
        if (t.empty())
            throw EConvertError("empty");
        return t[0];
    };
    // A rule either returns the text that the result box must show or throws, which stands for a
    // refusal.
    struct Button {
        TButton* button;
        TEdit* result;
        Rule rule;
    };
    const Integer high = std::numeric_limits<Integer>::max();
    // The rules capture the readers, first and high by reference, so those must outlive the table.
    // Moving or adding a row changes which button a given seed picks. Btn_Trunc keeps the low 32
    // bits of the whole part: 4294967296 shows 0.
    const std::vector<Button> buttons = {
        {f->Btn_Inc, f->Edt_OrdRes, [&] { return IntToStr(WrappingAdd(StrToInt(a()), 1)); }},
        {f->Btn_Dec, f->Edt_OrdRes, [&] { return IntToStr(WrappingSub(StrToInt(a()), 1)); }},
        {f->Btn_IncXY, f->Edt_OrdRes,
         [&] { return IntToStr(WrappingAdd(StrToInt(a()), StrToInt(b()))); }},
        {f->Btn_DecXY, f->Edt_OrdRes,
         [&] { return IntToStr(WrappingSub(StrToInt(a()), StrToInt(b()))); }},
        {f->Btn_Succ, f->Edt_OrdRes, [&] { return Text(1, Succ(first(a()))); }},
        {f->Btn_Pred, f->Edt_OrdRes, [&] { return Text(1, Pred(first(a()))); }},
        {f->Btn_Ord, f->Edt_OrdRes, [&] { return IntToStr(Ord(first(a()))); }},
        // an edit box holds no NUL character: code 0 shows an empty box
        {f->Btn_Chr, f->Edt_OrdRes,
         [&] {
             const char c = Chr(StrToInt(a()));
             return c ? Text(1, c) : Text();
         }},
        {f->Btn_High, f->Edt_OrdRes, [&] { return IntToStr(high); }},
        {f->Btn_Low, f->Edt_OrdRes, [&] { return IntToStr(Integer(-high - 1)); }},
        {f->Btn_Round, f->Edt_Res, [&] { return RealText(Extended(Round(StrToFloat(x())))); }},
        {f->Btn_Trunc, f->Edt_Res,
         [&] { return IntToStr(Integer(std::uint32_t(Trunc(StrToFloat(x()))))); }},
        {f->Btn_Int, f->Edt_Res, [&] { return RealText(Int(StrToFloat(x()))); }},
        {f->Btn_Frac, f->Edt_Res, [&] { return RealText(Frac(StrToFloat(x()))); }},
        {f->Btn_Abs, f->Edt_Res, [&] { return RealText(Abs(StrToFloat(x()))); }},
        {f->Btn_Sqr, f->Edt_Res, [&] { return RealText(Sqr(StrToFloat(x()))); }},
        {f->Btn_Exp, f->Edt_Res, [&] { return RealText(Exp(StrToFloat(x()))); }},
        {f->Btn_Ln, f->Edt_Res, [&] { return RealText(Ln(StrToFloat(x()))); }},
        {f->Btn_Pwr, f->Edt_Res,
         [&] {
             const Extended base = StrToFloat(x());
             return RealText(Power(base, StrToFloat(y())));
         }},
        {f->Btn_Sqrt, f->Edt_Res,
         [&] {
             // A negative X is no refusal here: the message goes into the result box and no error
             // box opens. "-0" is not below zero, so it goes on to Sqrt.
             if (StrToDouble(x()) < 0)
                 return Cp1256FromUtf8("خطأ جذر تربيعي لقيمة سا لبه");
             return RealText(Sqrt(StrToFloat(x())));
         }},
        {f->Btn_Sin, f->Edt_Res, [&] { return RealText(Sin(StrToFloat(x()))); }},
        {f->Btn_Cos, f->Edt_Res, [&] { return RealText(Cos(StrToFloat(x()))); }},
        {f->Btn_I2S, f->Edt_Res, [&] { return Text("99"); }},
        {f->Btn_S2I, f->Edt_Res, [&] { return Text("99"); }},
        {f->Btn_F2S, f->Edt_Res, [&] { return Text("9.9"); }},
        {f->Btn_S2F, f->Edt_Res, [&] { return Text("9.9"); }},
        {f->Btn_PI, f->Edt_Res, [&] { return FloatToStr(Pi()); }},
        {f->Btn_Pi2, f->Edt_Res, [&] { return FloatToStr(RealDiv(22, 7)); }},
        {f->Btn_Mod, f->Edt_Res,
         [&] {
             const Integer p = StrToInt(x());
             return IntToStr(IntMod(p, StrToInt(y())));
         }},
        {f->Btn_Mod2, f->Edt_Res,
         [&] {
             const Integer p = StrToInt(x()), q = StrToInt(y());
             // The remainder is found through a real division: for -33 and 2 the quotient -16.5 is
             // cut to -16, and -33 + 32 leaves -1. The wrapping operations matter for -2147483648
             // and -1, where quotient and product both pass the top of the range and the answer
             // still comes out as 0.
             const Integer quotient = Integer(Trunc(RealDiv(p, q)));
             return IntToStr(WrappingSub(p, WrappingMul(q, quotient)));
         }},
        {f->Btn_Odd, f->Edt_Res,
         [&] { return Cp1256FromUtf8(Odd(StrToInt(x())) ? "فردي" : "زوجي"); }},
        {f->Btn_Pwr2, f->Edt_Res,
         [&] {
             const Integer p = StrToInt(x());
             return IntToStr(quick::Power(p, StrToInt(y())));
         }},
        {f->Btn_Pwr3, f->Edt_Res,
         [&] {
             // X may be a fraction, but Y goes through StrToInt, so 1.5 is accepted in the first
             // box and refused in the second.
             const Extended p = StrToFloat(x());
             return RealText(Exp(RealMul(Ln(p), StrToInt(y()))));
         }},
        {f->Btn_Sqrt2, f->Edt_Res,
         [&] {
             const Extended p = StrToFloat(x());
             const Extended q = StrToFloat(y());
             const Extended lnX = Ln(p);
             // The Y-th root is Exp(Ln(X) / Y), taken as a product with 1/Y. Dividing directly
             // would round differently and could change the last digits compared.
             return RealText(Exp(lnX * RealDiv(1, q)));
         }},
        {f->Btn_Sqrt3, f->Edt_Res,
         [&] {
             const Integer n = StrToInt(x());
             if (n < 0)
                 return Cp1256FromUtf8("خطأ لايمكن ايجاد جذر سالب");
             return IntToStr(quick::WholeSquareRoot(n));
         }},
        {f->Btn_Fact, f->Edt_Res, [&] { return IntToStr(quick::Factorial(StrToInt(x()))); }},
        {f->Btn_Abs2, f->Edt_Res,
         [&] {
             // A value of zero or more comes back as the typed text, not reformatted: 1e18 stays
             // 1e18 and "-0" keeps its sign. Only a negative one is converted, -0.5 to 0.5.
             if (StrToFloat(x()) >= 0)
                 return x();
             return FloatToStr(-StrToFloat(x()));
         }},
    };
    TEdit* inputs[] = {f->Edt_X, f->Edt_Y, f->Edt_Ord1, f->Edt_Ord2};

    // Typing, texts and buttons share this generator, so one extra draw anywhere shifts the steps
    // after it.
    std::mt19937 random(args.seed);
    soak::Watchdog watchdog;
    // Presses and typed inputs can add up to less than the steps, since a press passed over counts
    // as neither.
    long presses = 0, typed = 0, errors = 0;
    const long startKb = bench::ResidentKiB();
    const auto start = std::chrono::steady_clock::now();
    for (long step = 0; step < args.steps; ++step) {
        watchdog.Step(step);
        if (step % 20000 == 0)
            std::printf("step %6ld: %ld kB\n", step, bench::ResidentKiB());
        // About one step in three types, so a set of inputs meets two presses on average before it
        // changes.
        if (random() % 3 == 0) {
            // A new input, typed over the old one as a learner does.
            TEdit* input = inputs[random() % std::size(inputs)];
            auto* edit = static_cast<QLineEdit*>(input->Widget());
            const Text text = RandomInput(random);
            // Ctrl+A selects the old text so that the first key replaces it.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            // An empty text sends no keys and would leave the selection standing, hence the
            // Delete. The other texts are plain ASCII, so reading them as Latin-1 loses nothing.
            if (text.empty())
                QTest::keyClick(edit, Qt::Key_Delete);
            else
                QTest::keyClicks(edit, QString::fromLatin1(text.data(), int(text.size())));
            // The typing is checked by itself, so a lost key is not reported later as a button's
            // wrong result.
            if (input->Text() != text) {
                std::fprintf(stderr,
                             "math_functions_soak: step %ld: typed \"%s\", the box shows "
                             "\"%s\"\n",
                             step, text.c_str(), Utf8FromCp1256(input->Text()).c_str());
                return 1;
            }
            ++typed;
            continue;
        }
        const Button& button = buttons[random() % buttons.size()];
        if (TakesSeconds(f, button.button))
            continue;
        // Taken before the press, because a refused press must leave exactly this text behind.
        const Text before = button.result->Text();
        std::optional<Text> expected;
        try {
            // A throw leaves expected without a value. That differs from holding an empty text,
            // which is the right answer for Btn_Chr with 0.
            expected = button.rule();
        } catch (const Exception&) {
        }
        const std::vector<SeenBox> boxes = soak::Press(button.button->Widget());
        const Text shown = button.result->Text();
        // With "65" in the first ordinal box, Btn_Inc must show 66 and open no box; with "abc" it
        // must open exactly one error box and leave the result alone.
        const bool fine = expected ? boxes.empty() && shown == *expected
                                   : boxes.size() == 1 && boxes[0].error && shown == before;
        if (!fine) {
            // The temporary strings behind the c_str() calls live until the whole call ends, so
            // they must stay inside its argument list.
            std::fprintf(stderr,
                         "math_functions_soak: step %ld (seed %u): %s with X \"%s\" Y \"%s\" "
                         "1 \"%s\" 2 \"%s\" shows \"%s\" and %zu box(es); the library gives %s\n",
                         step, args.seed, Utf8FromCp1256(button.button->Name()).c_str(),
                         x().c_str(), y().c_str(), a().c_str(), b().c_str(),
                         Utf8FromCp1256(shown).c_str(), boxes.size(),
                         expected ? ("\"" + Utf8FromCp1256(*expected) + "\"").c_str() : "an error");
            return 1;
        }
        ++presses;
        // Reached only after the check passed, so this counts refusals that were shown correctly.
        errors += !expected;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("math_functions_soak: %ld steps (seed %u) in %.1f s, all as the library says: "
                "%ld presses (%ld of them error boxes), %ld inputs typed; memory %ld kB at the "
                "start, %ld kB at the end\n",
                args.steps, args.seed, seconds, presses, errors, typed, startKb,
                bench::ResidentKiB());
    return 0;
}
