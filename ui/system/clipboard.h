// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The system clipboard, text only: what one program puts on it, any other can read.
#include "runtime/types.h"

class TClipboard {
  public:
    // The clipboard's text in the code page; empty when it holds none.
    Text AsText() const;
    // Replaces what the clipboard held.
    void SetAsText(const Text& v);
    bool HasText() const;
    void Clear();
};

// The one clipboard of the program.
TClipboard* Clipboard();
