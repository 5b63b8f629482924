// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// What the in-process soak runs share: the program's windows on the offscreen platform, a press
// or key that answers the message boxes it opens (through the driver the lesson tests use), and
// a watchdog that ends the run with the step it hangs on.
#include <QCoreApplication>
#include <QTest>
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
#include "shell/testing/driver.h"

namespace soak {

// Runs the action, answers every message box it opens with OK, and lets the windows show what
// the action left them.
inline std::vector<SeenBox> Answering(const std::function<void()>& action)
{
    std::vector<SeenBox> seen = AnswerBoxes(action);
    QCoreApplication::processEvents();
    return seen;
}

inline std::vector<SeenBox> Press(QWidget* button)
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
