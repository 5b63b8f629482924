// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// A header of the detour fixture: it includes the next one, which leads back to the first.
#include "ui/core/third.h"
