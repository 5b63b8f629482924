// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The one door through which every event reaches a handler. An error that escapes the handler ends
// that handler only: the reporter shows it and the program goes on.
#include <functional>

#include "runtime/types.h"

using TErrorReporter = std::function<void(const Text& message)>;

// The shell installs the error box here; without one, errors go to standard error.
void SetErrorReporter(TErrorReporter reporter);
// Runs one handler. Returns false when it ended with an error (already reported) or could not run
// because another handler holds the windows in a pause.
bool Dispatch(const std::function<void()>& handler);
// True while a handler runs; a test can wait for the handler that a dialog interrupted.
bool InHandler();
// Work to do before the next handler runs, once; nullptr takes it back.
void BeforeNextHandler(std::function<void()> work);

// The library's side: a control that parks what a handler writes, so that many writes cost the
// widget one, asks here for its parked write to be shown. Show runs once, when the outermost
// handler returns or, sooner, when the event loop runs within the handler (its pause, a dialog,
// ProcessMessages), so that what a looping handler writes is seen while it runs.
class TParkedWrite {
  public:
    virtual void ShowParked() = 0;

  protected:
    ~TParkedWrite() = default;
};
void ShowParkedSoon(TParkedWrite* write);
// A control that dies with a parked write calls this first.
void ForgetParked(TParkedWrite* write);

// Pauses the running handler for the given milliseconds. The windows stay painted meanwhile, but no
// other handler runs: input waits for the handler's end, and a timer's tick comes after it.
void Sleep(Integer milliseconds);
// For tests: the hook sees each pause (the windows held, as in the pause) and answers how many
// milliseconds it really lasts. No program sets one; an empty hook restores the real pauses.
using TPauseHook = std::function<Integer(Integer milliseconds)>;
void SetPauseHook(TPauseHook hook);
// True while a handler pauses: events that would run a handler must wait.
bool Holding();
// Runs the action once the pausing handler has returned (at once when none pauses).
void WhenReleased(std::function<void()> action);
