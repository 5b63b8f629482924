// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// What the library does for an edit box that hides what it holds (a PasswordChar).
#include "ui/private/inside.h"

#include <QString>

#include "runtime/types.h"

class QLineEdit;

// Called when a box starts to hide its text. From then on the process cannot be dumped (a crash
// core would hold the password) and every accessibility event of a hiding box carries its mask,
// never the typed characters.
void GuardPasswordBoxes();

// What a hiding box shows for LENGTH characters: its password character once for each.
QString PasswordMask(const QLineEdit* edit, qsizetype length);

// The box's text in the code page, converted without leaving copies behind in memory; TEXT is
// wiped when nothing else shares it.
Text SecretFromQString(QString text);

// Overwrites the text's bytes, so that a password does not linger in freed memory.
void Wipe(Text& text);
