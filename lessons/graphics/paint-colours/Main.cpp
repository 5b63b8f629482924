// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "Main.h"

TFrm_Main* Frm_Main = nullptr;

// Every pixel one by one: redder to the right, greener downward.
void TFrm_Main::Btn_colorClick(TObject* Sender)
{
    Integer r = 1;
    for (Integer x = 1; x <= Width(); ++x) {
        if (x % 4 == 0)
            r = r + 1;
        Integer g = 1;
        for (Integer y = 1; y <= Height(); ++y) {
            if (y % 4 == 0)
                g = g + 1;
            Canvas().SetPixels(x, y, RGB(r, g, 70));
        }
    }
}

// One line per row: greener downward.
void TFrm_Main::Btn_colorfClick(TObject* Sender)
{
    Integer g = 1;
    for (Integer y = 1; y <= Height(); ++y) {
        if (y % 4 == 0)
            g = g + 1;
        Canvas().Pen().SetColor(RGB(70, g, 70));
        Canvas().MoveTo(1, y);
        Canvas().LineTo(Width(), y);
    }
}

// Draws nothing: a repaint leaves the plain window colour.
void TFrm_Main::FormPaint(TObject* Sender) {}
