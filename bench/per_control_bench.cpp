// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// What the window library adds to each control: a window of N buttons and N edit boxes with
// Arabic captions, built through the library as a handler builds one at run time, against the
// same widgets written straight in Qt Widgets, for growing N. Each build is timed from the first
// widget to the shown and painted window; the table gives medians, the cost per control of each
// and their ratio, which must not grow with N.
//
// per_control_bench [ROUNDS]   (51 rounds unless told; offscreen unless DISPLAY is set)
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "lesson_bench.h"
#include "runtime/cp1256.h"
#include "ui/buttons/button.h"
#include "ui/edits/edit.h"
#include "ui/labels/label.h"

namespace {
const char* const kCaption = "اطبع الاسم";
const Text kText = "اطبع الاسم"_t;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds from the first widget to the painted window, the window freed afterwards.
template <class Build> double Time(Build build)
{
    QElapsedTimer clock;
    clock.start();
    auto done = build();
    QApplication::processEvents();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    done();
    QApplication::processEvents();
    return ms;
}

auto ThroughTheLibrary(int n)
{
    return [n] {
        TForm* form = new TForm(nullptr);
        form->SetCaption(kText);
        form->SetBiDiMode(bdRightToLeft);
        form->SetBounds(0, 0, 696, 480 + 16 * n);
        for (int i = 0; i < n; ++i) {
            TButton* button = new TButton(form);
            button->SetParent(form);
            button->SetBounds(304, 8 + 16 * i, 75, 25);
            button->SetCaption(kText);
            TEdit* edit = new TEdit(form);
            edit->SetParent(form);
            edit->SetBounds(80, 8 + 16 * i, 121, 21);
            edit->SetText(" "_t);
        }
        form->Show();
        return [form] { delete form; };
    };
}

auto StraightInQt(int n)
{
    return [n] {
        auto* window = new QWidget;
        window->setWindowTitle(QString::fromUtf8(kCaption));
        window->setGeometry(0, 0, 696, 480 + 16 * n);
        window->setLayoutDirection(Qt::RightToLeft);
        // White, as the library's window made at run time is. A window with a colour of its own
        // gives each child a palette of its own, and the style then draws every button afresh
        // where it would copy one drawing: both sides must pay the same for it.
        QPalette white = window->palette();
        white.setColor(QPalette::Window, white.color(QPalette::Base));
        window->setPalette(white);
        for (int i = 0; i < n; ++i) {
            auto* button = new QPushButton(QString::fromUtf8(kCaption), window);
            button->setGeometry(304, 8 + 16 * i, 75, 25);
            auto* edit = new QLineEdit(QStringLiteral(" "), window);
            edit->setGeometry(80, 8 + 16 * i, 121, 21);
        }
        window->show();
        return [window] { delete window; };
    };
}
} // namespace

int main(int argc, char** argv)
{
    bench::Prepare();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
    Program program(argc, argv, ProgramIcon::Window);
    Time(ThroughTheLibrary(4)); // the fonts and the style, loaded once for both
    Time(StraightInQt(4));
    std::printf("a window of N buttons and N edit boxes, shown and painted: medians of %d builds\n",
                rounds);
    std::printf("%6s %12s %12s %16s %16s %7s\n", "N", "library ms", "Qt ms", "library us/ctl",
                "Qt us/ctl", "ratio");
    double worst = 0;
    // Medians of builds of n pairs each way, in turn.
    const auto medians = [rounds](int n) {
        std::vector<double> ours, qt;
        for (int i = 0; i < rounds; ++i) {
            ours.push_back(Time(ThroughTheLibrary(n)));
            qt.push_back(Time(StraightInQt(n)));
        }
        return std::pair{Median(ours), Median(qt)};
    };
    // The window of one pair, from as many builds as every N: at N = 10 it is a third of the
    // time, so its noise would be the ratio's.
    const auto [baseOurs, baseQt] = medians(1);
    const double base[2] = {baseOurs, baseQt};
    for (int n : {10, 40, 160, 640}) {
        // the cost of a control: the growth over a window of one pair, per control
        const auto [o, q] = medians(n);
        const double perOurs = (o - base[0]) * 1000 / (2 * (n - 1));
        const double perQt = (q - base[1]) * 1000 / (2 * (n - 1));
        worst = std::max(worst, perOurs / perQt);
        std::printf("%6d %12.2f %12.2f %16.1f %16.1f %7.2f\n", n, o, q, perOurs, perQt,
                    perOurs / perQt);
    }
    // a control made through the library may cost at most a fifth more than Qt's own
    constexpr double goal = 1.2;
    std::printf("worst ratio of a control's cost: %.2f (goal: at most %.2f)\n", worst, goal);
    Application->DestroyForms();
    return worst <= goal ? 0 : 1;
}
