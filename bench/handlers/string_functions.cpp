// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// string-functions: every button on a text of 255 characters, Latin and Arabic.
#include "handler_bench.h"
#include "main.h"
#include "runtime/cp1256.h"

int main(int argc, char** argv)
{
    bench::Lesson lesson(argc, argv);
    TButton* buttons[] = {Frm_Main->Btn_Concat, Frm_Main->Btn_Copy,  Frm_Main->Btn_Insert,
                          Frm_Main->Btn_Delete, Frm_Main->Btn_Len,   Frm_Main->Btn_Pos,
                          Frm_Main->Btn_Upper,  Frm_Main->Btn_Lower, Frm_Main->Btn_Rev,
                          Frm_Main->Button1,    Frm_Main->Btn_WC,    Frm_Main->Btn_LC,
                          Frm_Main->Btn_LR};
    for (const char* letters : {"ab c", "سلام "}) {
        Text text;
        // In code page 1256 each letter is one byte, so size() counts characters and the pattern
        // can be cut anywhere. The five Arabic characters fit 51 times into 255; the four Latin
        // ones fit 63 times, plus "ab ".
        const Text pattern = Cp1256FromUtf8(letters);
        while (text.size() < 255)
            text += pattern[text.size() % pattern.size()];
        for (TButton* b : buttons) {
            // Both edits are filled again before each of the five presses, so no run starts from
            // what the last one left. Filling them counts in the time.
            const double ms = bench::MedianMs(5, [&] {
                Frm_Main->Edt_S1->SetText(text);
                Frm_Main->Edt_S2->SetText(Text(1, pattern[0]));
                b->Click();
            });
            bench::Row("string-functions",
                       Utf8FromCp1256(b->Name()) + (letters[0] == 'a' ? " (Latin)" : " (Arabic)"),
                       ms, 100);
        }
    }
    // Fails the run if a button's median went over 100 ms.
    return bench::Result();
}
