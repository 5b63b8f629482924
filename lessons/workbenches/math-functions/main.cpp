// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/convert.h"
#include "runtime/cp1256.h"
#include "runtime/errors.h"
#include "runtime/integer.h"
#include "runtime/math.h"

TFrm_Main* Frm_Main = nullptr;

namespace {

// Succ, Pred and Ord look at the first character; an empty box has none to look at.
char FirstCharacter(const Text& a)
{
    if (a.empty())
        throw EConvertError("The text is empty: it has no first character");
    return a[0];
}

} // namespace

// ---- Ordinal functions, into Edt_OrdRes

void TFrm_Main::Btn_IncClick(TObject* Sender)
{
    const Integer a = StrToInt(Edt_Ord1->Text());
    Edt_OrdRes->SetText(IntToStr(a + 1));
}

void TFrm_Main::Btn_DecClick(TObject* Sender)
{
    const Integer a = StrToInt(Edt_Ord1->Text());
    Edt_OrdRes->SetText(IntToStr(a - 1));
}

void TFrm_Main::Btn_IncXYClick(TObject* Sender)
{
    const Integer a = StrToInt(Edt_Ord1->Text());
    const Integer b = StrToInt(Edt_Ord2->Text());
    Edt_OrdRes->SetText(IntToStr(a + b));
}

void TFrm_Main::Btn_DecXYClick(TObject* Sender)
{
    const Integer a = StrToInt(Edt_Ord1->Text());
    const Integer b = StrToInt(Edt_Ord2->Text());
    Edt_OrdRes->SetText(IntToStr(a - b));
}

void TFrm_Main::Btn_SuccClick(TObject* Sender)
{
    const char c = FirstCharacter(Edt_Ord1->Text());
    Edt_OrdRes->SetText(Text(1, Succ(c)));
}

void TFrm_Main::Btn_PredClick(TObject* Sender)
{
    const char c = FirstCharacter(Edt_Ord1->Text());
    Edt_OrdRes->SetText(Text(1, Pred(c)));
}

void TFrm_Main::Btn_OrdClick(TObject* Sender)
{
    const char c = FirstCharacter(Edt_Ord1->Text());
    Edt_OrdRes->SetText(IntToStr(Ord(c)));
}

void TFrm_Main::Btn_ChrClick(TObject* Sender)
{
    const Integer a = StrToInt(Edt_Ord1->Text());
    Edt_OrdRes->SetText(Text(1, Chr(a)));
}

void TFrm_Main::Btn_HighClick(TObject* Sender)
{
    Edt_OrdRes->SetText(IntToStr(HighInteger));
}

void TFrm_Main::Btn_LowClick(TObject* Sender)
{
    Edt_OrdRes->SetText(IntToStr(LowInteger));
}

// ---- Mathematical functions, into Edt_Res

// Each real result is stored into a 64-bit real, rounded to nearest, before it is shown.

void TFrm_Main::Btn_RoundClick(TObject* Sender)
{
    const Int64 rounded = Round(StrToFloat(Edt_X->Text()));
    const Double result = rounded;
    Edt_Res->SetText(FloatToStr(result));
}

void TFrm_Main::Btn_TruncClick(TObject* Sender)
{
    const Integer whole = Trunc(StrToFloat(Edt_X->Text())); // its lowest 32 bits
    Edt_Res->SetText(IntToStr(whole));
}

void TFrm_Main::Btn_IntClick(TObject* Sender)
{
    const Double result = Int(StrToFloat(Edt_X->Text()));
    Edt_Res->SetText(FloatToStr(result));
}

void TFrm_Main::Btn_FracClick(TObject* Sender)
{
    const Double result = Frac(StrToFloat(Edt_X->Text()));
    Edt_Res->SetText(FloatToStr(result));
}

void TFrm_Main::Btn_AbsClick(TObject* Sender)
{
    const Double result = Abs(StrToFloat(Edt_X->Text()));
    Edt_Res->SetText(FloatToStr(result));
}

void TFrm_Main::Btn_ExpClick(TObject* Sender)
{
    const Double result = Exp(StrToFloat(Edt_X->Text()));
    Edt_Res->SetText(FloatToStr(result));
}

void TFrm_Main::Btn_LnClick(TObject* Sender)
{
    const Double result = Ln(StrToFloat(Edt_X->Text()));
    Edt_Res->SetText(FloatToStr(result));
}

void TFrm_Main::Btn_PwrClick(TObject* Sender)
{
    const Extended x = StrToFloat(Edt_X->Text());
    const Extended y = StrToFloat(Edt_Y->Text());
    const Double result = Power(x, y);
    Edt_Res->SetText(FloatToStr(result));
}

void TFrm_Main::Btn_SqrClick(TObject* Sender)
{
    const Double result = Sqr(StrToFloat(Edt_X->Text()));
    Edt_Res->SetText(FloatToStr(result));
}

void TFrm_Main::Btn_SqrtClick(TObject* Sender)
{
    const Double x = StrToFloat(Edt_X->Text());
    if (x < 0) {
        Edt_Res->SetText("خطأ جذر تربيعي لقيمة سا لبه"_t);
        return;
    }
    const Double result = Sqrt(StrToFloat(Edt_X->Text()));
    Edt_Res->SetText(FloatToStr(result));
}

void TFrm_Main::Btn_SinClick(TObject* Sender)
{
    const Double result = Sin(StrToFloat(Edt_X->Text()));
    Edt_Res->SetText(FloatToStr(result));
}

void TFrm_Main::Btn_CosClick(TObject* Sender)
{
    const Double result = Cos(StrToFloat(Edt_X->Text()));
    Edt_Res->SetText(FloatToStr(result));
}

// ---- Conversions on fixed values

void TFrm_Main::Btn_I2SClick(TObject* Sender)
{
    Edt_Res->SetText(IntToStr(99));
}

void TFrm_Main::Btn_S2IClick(TObject* Sender)
{
    Edt_Res->SetText(IntToStr(StrToInt("99")));
}

void TFrm_Main::Btn_F2SClick(TObject* Sender)
{
    const Double result = 9.9L;
    Edt_Res->SetText(FloatToStr(result));
}

void TFrm_Main::Btn_S2FClick(TObject* Sender)
{
    const Double result = StrToFloat("9.9");
    Edt_Res->SetText(FloatToStr(result));
}

// Pi and 22/7 are shown from their extended values, not rounded to 64 bits first.
void TFrm_Main::Btn_PIClick(TObject* Sender)
{
    Edt_Res->SetText(FloatToStr(Pi()));
}

void TFrm_Main::Btn_Pi2Click(TObject* Sender)
{
    Edt_Res->SetText(FloatToStr(Extended(22) / 7));
}

// ---- Remainder and odd or even

void TFrm_Main::Btn_ModClick(TObject* Sender)
{
    const Integer x = StrToInt(Edt_X->Text());
    const Integer y = StrToInt(Edt_Y->Text());
    // IntMod is the remainder that reports a zero Y as an error, where x % y would end the program.
    Edt_Res->SetText(IntToStr(IntMod(x, y)));
}

// X - Y * Trunc(X / Y), the quotient taken through reals.
void TFrm_Main::Btn_Mod2Click(TObject* Sender)
{
    const Integer x = StrToInt(Edt_X->Text());
    const Integer y = StrToInt(Edt_Y->Text());
    const Integer quotient = Trunc(Extended(x) / y); // its lowest 32 bits
    Edt_Res->SetText(IntToStr(x - y * quotient));
}

void TFrm_Main::Btn_OddClick(TObject* Sender)
{
    if (Odd(StrToInt(Edt_X->Text())))
        Edt_Res->SetText("فردي"_t);
    else
        Edt_Res->SetText("زوجي"_t);
}

// ---- The lesson's own versions of the functions

// Their loops count with a 64-bit counter, which can step past 2147483647 and so end the loop.
void TFrm_Main::Btn_Pwr2Click(TObject* Sender)
{
    const Integer x = StrToInt(Edt_X->Text());
    const Integer y = StrToInt(Edt_Y->Text());
    Integer result = 1;
    for (Int64 i = 1; i <= y; ++i)
        result = result * x;
    Edt_Res->SetText(IntToStr(result));
}

// X to the power Y as e^(Y * ln X).
void TFrm_Main::Btn_Pwr3Click(TObject* Sender)
{
    const Extended x = StrToFloat(Edt_X->Text());
    const Integer y = StrToInt(Edt_Y->Text());
    const Double result = Exp(Ln(x) * y);
    Edt_Res->SetText(FloatToStr(result));
}

// The Y-th root of X as e^(ln X * (1 / Y)).
void TFrm_Main::Btn_Sqrt2Click(TObject* Sender)
{
    const Extended x = StrToFloat(Edt_X->Text());
    const Extended y = StrToFloat(Edt_Y->Text());
    const Extended lnX = Ln(x); // before the division: a bad X is reported first
    const Double result = Exp(lnX * (1 / y));
    Edt_Res->SetText(FloatToStr(result));
}

// The search tries every i up to N; for N in the hundreds of millions the window waits for it.
void TFrm_Main::Btn_Sqrt3Click(TObject* Sender)
{
    const Integer n = StrToInt(Edt_X->Text());
    if (n < 0) {
        Edt_Res->SetText("خطأ لايمكن ايجاد جذر سالب"_t);
        return;
    }
    Integer result = 0;
    for (Int64 i = 1; i <= n; ++i) {
        const Integer square = i * i; // its lowest 32 bits, as a 32-bit product keeps
        if (square == n)
            result = i;
    }
    Edt_Res->SetText(IntToStr(result));
}

void TFrm_Main::Btn_FactClick(TObject* Sender)
{
    const Integer n = StrToInt(Edt_X->Text());
    Integer result = 1;
    for (Int64 i = 1; i <= n; ++i)
        result = result * i;
    Edt_Res->SetText(IntToStr(result));
}

// A value that is 0 or more keeps the very text that was typed.
void TFrm_Main::Btn_Abs2Click(TObject* Sender)
{
    if (StrToFloat(Edt_X->Text()) >= 0)
        Edt_Res->SetText(Edt_X->Text());
    else
        Edt_Res->SetText(FloatToStr(-StrToFloat(Edt_X->Text())));
}
