#pragma once
// The one door through which every event reaches a handler. An error that escapes the handler ends
// that handler only: the reporter shows it and the program goes on.
#include <functional>

#include "runtime/types.h"

using TErrorReporter = std::function<void(const Text& message)>;

// The shell installs the error box here; without one, errors go to standard error.
void SetErrorReporter(TErrorReporter reporter);
// Runs one handler. Returns false when it ended with an error (already reported).
bool Dispatch(const std::function<void()>& handler);
// True while a handler runs; a test can wait for the handler that a dialog interrupted.
bool InHandler();
