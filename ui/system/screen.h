// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The screen's table of cursors and the cursor resources a program carries. Numbers below 1 are
// the standard cursors; a program enters its own under positive numbers.
#include <map>

#include "ui/core/types.h"
#include "ui/drawing/graphics.h"

// A program module, and its own: where LoadCursor looks for cursor resources.
struct TModule;
using HINSTANCE = const TModule*;
extern const HINSTANCE HInstance;

// A loaded cursor; nullptr is the null handle, no cursor.
struct TCursorData;
using HCURSOR = const TCursorData*;

// Adds a cursor picture to the program's resources under a name; the hot spot counts from the
// picture's top-left corner.
void AddCursorResource(const Text& name, const TPictureData& picture, Integer hotX, Integer hotY);
// The cursor resource of that name in the module, or nullptr when the module has none such.
HCURSOR LoadCursor(HINSTANCE instance, const char* name);

class TScreen {
  public:
    // The cursor entered under a number, or nullptr when the number is undefined.
    HCURSOR Cursors(TCursor index) const;
    // Enters a cursor under a number, removing the old entry first; nullptr enters nothing.
    void SetCursors(TCursor index, HCURSOR cursor);

  private:
    std::map<TCursor, HCURSOR> cursors_;
};

extern TScreen* const Screen;
