#pragma once
// Modal message boxes titled with the application title.
#include "runtime/types.h"

// The plain message box: the text and one OK button, no icon; returns once it is closed.
void ShowMessage(const Text& message);
// The box that reports an error: a stop icon, the text read left to right, one OK button.
void ShowErrorBox(const Text& message);
