// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// How long string-functions' handlers hold the window on long texts: each button pressed once
// on a text of 4,000, 8,000 and 32,767 Latin and Arabic letters. Prints milliseconds per press.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "bench/lesson_bench.h"
#include "main.h"
#include "runtime/cp1256.h"
#include "shell/testing/driver.h"
#include "ui/dialogs/dialogs.h"

int main(int argc, char** argv)
{
    bench::Lesson lesson(argc, argv);
    TButton* buttons[] = {Frm_Main->Btn_Rev, Frm_Main->Button1, Frm_Main->Btn_WC,
                          Frm_Main->Btn_Concat};
    for (const char* letter : {"a", "ب"}) {
        for (int n : {4000, 8000, 32767}) {
            Text text;
            for (int i = 0; i < n; ++i)
                text += Cp1256FromUtf8(letter);
            for (TButton* b : buttons) {
                Frm_Main->Edt_S1->SetText(text);
                QElapsedTimer t;
                t.start();
                Click(b);
                QCoreApplication::processEvents();
                std::printf("%-12s %s x %6d  %8.1f ms\n", Utf8FromCp1256(b->Name()).c_str(), letter,
                            n, t.nsecsElapsed() / 1e6);
            }
        }
    }
    // The error box for a long Arabic text: from the call until it shows.
    for (int n : {1000, 100000}) {
        Text text;
        for (int i = 0; i < n; ++i)
            text += Cp1256FromUtf8(i % 7 ? "س" : " ");
        QElapsedTimer t;
        double shown = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QWidget* box = QApplication::activeModalWidget(); box && box->isVisible()) {
                shown = t.nsecsElapsed() / 1e6;
                box->close();
            }
        });
        poll.start(1);
        t.start();
        ShowErrorBox(text);
        std::printf("error box    %6d Arabic letters  %8.1f ms\n", n, shown);
    }
    return 0;
}
