// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The header of the detour fixture that closes it: it includes the first again.
#include "ui/core/first.h"
