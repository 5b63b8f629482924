// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Results that a screen reader speaks: when a handler changes what a control shows while the
// focus is elsewhere, the new text is announced once the outermost handler has returned, once per
// control and handler however often the handler wrote to it, all of a window's changes in one
// announcement. An empty text, and a text that the focused control already speaks as its value,
// are not announced; while the focus is on such a control (a scroll bar), neither is a text that
// the handler left as it was.
#include <vector>

#include "runtime/types.h"

class QWidget;

// The kinds report their changes here; outside a handler nothing is noted.
void NoteShownText(QWidget* control, const Text& before, const Text& shown);
// A button's caption: a screen reader reads the focused button only when the focus comes to it,
// so the new caption of the focused button is what is announced.
void NoteCaption(QWidget* button, const Text& caption);
void NoteLineAdded(QWidget* list, const Text& line, Integer count);
void NoteLinesCleared(QWidget* list);
void NoteLineCount(QWidget* list, Integer count);

// Called by the dispatch point once the outermost handler is over.
void AnnounceNotedChanges();

// The texts announced in the window (the latest last); for tests.
std::vector<Text> AnnouncementsIn(QWidget* window);
