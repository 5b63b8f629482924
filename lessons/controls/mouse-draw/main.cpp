// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "main.h"

#include "runtime/convert.h"
#include "runtime/cp1256.h"
#include "runtime/random.h"

// Draws dots under a held mouse and writes the edit box's text on the window. A press stores its
// point and sets ButtonHeld; moves then leave dots unless DrawingOff is set. The timer overwrites
// the same stored point, so the text button writes at whichever place came last.
TFrm_Main* Frm_Main = nullptr;

void TFrm_Main::FormShow(TObject* Sender)
{
    DrawingOff = true;
}

void TFrm_Main::FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X,
                              Integer Y)
{
    // Button is not looked at, so any mouse button can draw.
    ButtonHeld = true;
    TextX = X;
    TextY = Y;
}

void TFrm_Main::FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X,
                            Integer Y)
{
    ButtonHeld = false;
}

void TFrm_Main::FormMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y)
{
    Canvas().Pen().SetColor(clBlack);
    Canvas().Pen().SetWidth(10);
    if (!DrawingOff && ButtonHeld) {
        // A line of no length with the wide pen leaves one round dot.
        Canvas().MoveTo(X, Y);
        Canvas().LineTo(X, Y);
    }
    Pnl_Mouse->SetCaption("x = " + IntToStr(X) + "   y =  " + IntToStr(Y));
}

void TFrm_Main::Btn_DrawClick(TObject* Sender)
{
    // The flag flips first; the caption then names what the next click will do.
    DrawingOff = !DrawingOff;
    if (DrawingOff)
        Btn_Draw->SetCaption("رسم"_t);
    else
        Btn_Draw->SetCaption("توقف"_t);
}

void TFrm_Main::Btn_TextClick(TObject* Sender)
{
    Canvas().TextOut(TextX, TextY, Edt_Print->Text());
}

void TFrm_Main::Btn_ClearAllClick(TObject* Sender)
{
    // The dots and texts are painted straight onto the canvas, so repainting the window wipes
    // them.
    Repaint();
}

void TFrm_Main::btn_enableClick(TObject* Sender)
{
    if (!Tmr_Print->Enabled()) {
        Tmr_Print->SetEnabled(true);
        btn_enable->SetCaption("ايقاف"_t);
    } else {
        Tmr_Print->SetEnabled(false);
        btn_enable->SetCaption("تفعيل"_t);
    }
}

void TFrm_Main::Tmr_PrintTimer(TObject* Sender)
{
    Randomize();
    TextX = Random(1000);
    TextY = Random(1000);
    Canvas().TextOut(TextX, TextY, Edt_Print->Text());
}
