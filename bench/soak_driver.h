// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// What the in-process soak runs share: the program's windows on the offscreen platform, a press
// or key that answers the message boxes it opens, and a watchdog that ends the run with the
// step it hangs on.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/lesson_bench.h"
#include "runtime/cp1256.h"

namespace soak {

struct Box {
    std::string text; // UTF-8
    bool error;       // the stop icon of the error box
};

// Runs the action and answers every message box it opens with OK.
inline std::vector<Box> Answering(const std::function<void()>& action)
{
    std::vector<Box> seen;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen.push_back({box->text().toStdString(), box->icon() == QMessageBox::Critical});
        box->button(QMessageBox::Ok)->click();
    });
    timer.start();
    action();
    QCoreApplication::processEvents();
    return seen;
}

inline std::vector<Box> Press(QWidget* button)
{
    return Answering([&] { QTest::mouseClick(button, Qt::LeftButton); });
}

// Ends the process when one step takes longer than ten seconds: a hang is a failure too.
class Watchdog {
  public:
    Watchdog()
        : thread_([this] {
              while (!done_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  const long now = Now();
                  if (now - stepStart_ > 10000) {
                      std::fprintf(stderr, "soak: step %ld has run for ten seconds: a hang\n",
                                   step_.load());
                      std::_Exit(3);
                  }
              }
          })
    {
    }
    ~Watchdog()
    {
        done_ = true;
        thread_.join();
    }
    void Step(long n)
    {
        step_ = n;
        stepStart_ = Now();
    }

  private:
    static long Now()
    {
        return long(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
    }
    std::atomic<bool> done_{false};
    std::atomic<long> step_{0};
    std::atomic<long> stepStart_{Now()};
    std::thread thread_;
};

// STEPS and SEED from the command line.
struct Arguments {
    long steps = 100000;
    unsigned seed = 1;
    Arguments(int argc, char** argv)
    {
        if (argc > 1)
            steps = std::atol(argv[1]);
        if (argc > 2)
            seed = unsigned(std::strtoul(argv[2], nullptr, 10));
    }
};

} // namespace soak
