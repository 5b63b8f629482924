// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/convert.h"
#include "runtime/textops.h"
#include "ui/dialogs/dialogs.h"

TFrm_Main* Frm_Main = nullptr;

// Every time the window is shown the machine starts over; the display keeps what it shows.
void TFrm_Main::FormShow(TObject* Sender)
{
    No1 = 0;
    No2 = 0;
    OpAdd = false;
    OpSub = false;
    OpMul = false;
    OpDiv = false;
    NewNumber = false;
    DotTyped = false;
}

// A digit replaces a lone "0" or a number that is done; otherwise it goes to the end of the
// display as it is, blanks and all.
void TFrm_Main::DigitClick(char Digit)
{
    if (Trim(Edt_Result->Text()) == "0" || NewNumber) {
        Edt_Result->SetText(Text(1, Digit));
        NewNumber = false;
    } else {
        Edt_Result->SetText(Edt_Result->Text() + Digit);
    }
}

void TFrm_Main::Btn_1Click(TObject* Sender)
{
    DigitClick('1');
}
void TFrm_Main::Btn_2Click(TObject* Sender)
{
    DigitClick('2');
}
void TFrm_Main::Btn_3Click(TObject* Sender)
{
    DigitClick('3');
}
void TFrm_Main::Btn_4Click(TObject* Sender)
{
    DigitClick('4');
}
void TFrm_Main::Btn_5Click(TObject* Sender)
{
    DigitClick('5');
}
void TFrm_Main::Btn_6Click(TObject* Sender)
{
    DigitClick('6');
}
void TFrm_Main::Btn_7Click(TObject* Sender)
{
    DigitClick('7');
}
void TFrm_Main::Btn_8Click(TObject* Sender)
{
    DigitClick('8');
}
void TFrm_Main::Btn_9Click(TObject* Sender)
{
    DigitClick('9');
}

// Zero never builds a leading zero: on an empty or zero display it just shows "0".
void TFrm_Main::Btn_0Click(TObject* Sender)
{
    const Text shown = Trim(Edt_Result->Text());
    if (shown.empty() || shown == "0" || NewNumber) {
        Edt_Result->SetText("0");
        NewNumber = false;
    } else {
        Edt_Result->SetText(Edt_Result->Text() + "0");
    }
}

// One point per number; a new number starts as "0.". The point is always a full stop.
void TFrm_Main::Btn_DotClick(TObject* Sender)
{
    if (DotTyped && !NewNumber)
        return;
    const Text shown = Trim(Edt_Result->Text());
    if (NewNumber || shown.empty() || shown == "0")
        Edt_Result->SetText("0.");
    else
        Edt_Result->SetText(Edt_Result->Text() + ".");
    DotTyped = true;
    NewNumber = false;
}

// The shown number is read, negated and written back formatted; the state is left alone.
void TFrm_Main::Btn_SignClick(TObject* Sender)
{
    const Text shown = Trim(Edt_Result->Text());
    if (shown.empty() || shown == "0")
        return;
    const Double negated = StrToFloat(Edt_Result->Text()) * -1;
    Edt_Result->SetText(FloatToStr(negated));
}

// Removes the last character, whatever it is; DotTyped stays as it was.
void TFrm_Main::Btn_CClick(TObject* Sender)
{
    const Text shown = Edt_Result->Text();
    if (Length(shown) < 2)
        Edt_Result->SetText("0");
    else
        Edt_Result->SetText(Copy(shown, 1, Length(shown) - 1));
}

void TFrm_Main::Btn_ACClick(TObject* Sender)
{
    Edt_Result->SetText("0");
    NewNumber = false;
    DotTyped = false;
    OpAdd = false;
    OpSub = false;
    OpMul = false;
    OpDiv = false;
    No1 = 0;
    No2 = 0;
}

// The operation buttons set the state first and read the display last, so a display that
// does not convert leaves the new operation pending and No1 as it was.
void TFrm_Main::OperationClick(bool& Operation)
{
    NewNumber = true;
    OpAdd = false;
    OpSub = false;
    OpMul = false;
    OpDiv = false;
    Operation = true;
    DotTyped = false;
    No1 = StrToFloat(Edt_Result->Text());
}

void TFrm_Main::Btn_AddClick(TObject* Sender)
{
    OperationClick(OpAdd);
}

void TFrm_Main::Btn_MinClick(TObject* Sender)
{
    OperationClick(OpSub);
}

void TFrm_Main::Btn_MulClick(TObject* Sender)
{
    OperationClick(OpMul);
}

void TFrm_Main::Btn_DivClick(TObject* Sender)
{
    OperationClick(OpDiv);
}

// The pending operation and No1 stay, so a second "=" applies them to the result shown. The
// result is formatted at extended precision, never rounded to a 64-bit real first.
void TFrm_Main::Btn_ResultClick(TObject* Sender)
{
    No2 = StrToFloat(Edt_Result->Text());
    if (OpAdd) {
        Edt_Result->SetText(FloatToStr(No1 + No2));
    } else if (OpSub) {
        Edt_Result->SetText(FloatToStr(No1 - No2));
    } else if (OpMul) {
        Edt_Result->SetText(FloatToStr(No1 * No2));
    } else if (OpDiv) {
        // The lesson refuses a zero divisor itself, in its own words.
        if (No2 == 0)
            ShowMessage("Error operation / : No2 can not be zero");
        else
            Edt_Result->SetText(FloatToStr(No1 / No2));
    }
    NewNumber = true;
}

// Only digits and points reach the display; any other character becomes a space.
void TFrm_Main::Edt_ResultKeyPress(TObject* Sender, char& Key)
{
    if (!((Key >= '0' && Key <= '9') || Key == '.'))
        Key = ' ';
}
