// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The edge between our Windows-1256 texts, colours and fonts and Qt's. Only ui/ sources and
// tests include this header; lesson code never sees a Qt type.
#include "ui/private/inside.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include "ui/core/controls.h"

// A character of code 0 ends what a control shows.
QString ToQString(const Text& text);
// Characters the code page cannot hold become "?".
Text FromQString(const QString& text);
QColor ToQColor(TColor color);
// A box's colour: the base its text is written on (an edit box, a list, a combo box). No window or
// panel sets a box's colour, so a box that has never had one of its own shows the desktop's: a
// box of that colour needs none set.
void SetBoxColor(QWidget* box, TColor color);
// The face, fallbacks and pixel size that stand in for a stored font on this machine.
QFont ToQFont(const TFont& font);
// Whether this machine has the font's face (or the face that stands in for it); a missing one is
// drawn in the Arabic face.
bool FaceInstalled(const TFont& font);
// Places and sizes at 96 dpi become pixels on this screen: multiplied by the line height of the
// window font here, over its 13 pixels at 96 dpi.
Integer ScreenLineHeight();
// The shape of a cursor number: a standard one, or the screen table's entry (the arrow when the
// table holds none under it).
class QCursor;
QCursor ToQCursor(TCursor cursor);
// A picture built into the program, decoded; a null image when its bytes are no picture.
class QImage;
struct TPictureData;
QImage ToQImage(const TPictureData& picture);
// The text of a message box as a reader sees it, without the invisible marks the box adds to
// steer its reading order and its line breaks.
QString ShownBoxText(const QString& text);
