// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/convert.h"
#include "runtime/math.h"
#include "runtime/random.h"

TFrm_Main* Frm_Main = nullptr;

void TFrm_Main::Btn_FebClick(TObject* Sender)
{
    Lst_Exa->Items().Add("1");
    Integer a = 1, b = 1;
    for (Integer n = 1; n <= 20; ++n) {
        Lst_Exa->Items().Add(IntToStr(b));
        const Integer next = a + b;
        a = b;
        b = next;
    }
}

// Nine terms 3^i / 3^(i+1) for the odd i up to 17, each a third.
void TFrm_Main::Btn_SeqClick(TObject* Sender)
{
    Double sum = 0;
    for (Integer i = 1; i <= 17; i += 2)
        sum = sum + Power(3, i) / Power(3, i + 1);
    Lst_Exa->Items().Add(FloatToStr(sum));
}

void TFrm_Main::Btn_PrClick(TObject* Sender)
{
    for (Integer r = 1; r <= 5; ++r) {
        Text row;
        for (Integer k = 1; k <= r; ++k)
            row += " " + IntToStr(k);
        Lst_Exa->Items().Add(row);
    }
}

// Each row: two spaces for each step in from the widest row, then the numbers from the row's
// top down to 1 and back up.
void TFrm_Main::Btn_Pr2Click(TObject* Sender)
{
    for (Integer r = 1; r <= 5; ++r) {
        Text row;
        for (Integer s = 1; s <= 5 - r; ++s)
            row += "  ";
        for (Integer k = r; k >= 1; --k)
            row += IntToStr(k);
        for (Integer k = 2; k <= r; ++k)
            row += IntToStr(k);
        Lst_Exa->Items().Add(row);
    }
}

// The pyramid, then the same rows narrowing again below it: a diamond.
void TFrm_Main::Btn_Pr3Click(TObject* Sender)
{
    for (Integer r = 1; r <= 5; ++r) {
        Text row;
        for (Integer s = 1; s <= 5 - r; ++s)
            row += "  ";
        for (Integer k = r; k >= 1; --k)
            row += IntToStr(k);
        for (Integer k = 2; k <= r; ++k)
            row += IntToStr(k);
        Lst_Exa->Items().Add(row);
    }
    for (Integer j = 1; j <= 4; ++j) {
        Text row;
        for (Integer s = 1; s <= j; ++s)
            row += "  ";
        for (Integer k = 5 - j; k >= 1; --k)
            row += IntToStr(k);
        for (Integer k = 2; k <= 5 - j; ++k)
            row += IntToStr(k);
        Lst_Exa->Items().Add(row);
    }
}

// Twenty numbers into the list, then the largest and smallest read back from its lines. Only a
// strictly greater or smaller value replaces the one kept.
void TFrm_Main::Btn_Max_MinClick(TObject* Sender)
{
    Lst_Exa->Items().Clear();
    for (Integer n = 1; n <= 20; ++n)
        Lst_Exa->Items().Add(IntToStr(Random(1000)));
    Integer max = StrToInt(Lst_Exa->Items()[0]);
    Integer min = max;
    for (Integer i = 1; i <= Lst_Exa->Items().Count() - 1; ++i) {
        Integer value = StrToInt(Lst_Exa->Items()[i]);
        if (value > max)
            max = value;
        value = StrToInt(Lst_Exa->Items()[i]);
        if (value < min)
            min = value;
    }
    Lst_Exa->Items().Add("");
    Lst_Exa->Items().Add("Max = " + IntToStr(max));
    Lst_Exa->Items().Add("Min = " + IntToStr(min));
}

void TFrm_Main::Btn_ClrClick(TObject* Sender)
{
    Lst_Exa->Items().Clear();
}
