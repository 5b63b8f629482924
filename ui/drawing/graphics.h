// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Pictures built into a program (button glyphs and the like): the bytes of a picture file and the
// extension that names its kind.
#include <cstddef>

struct TPictureData {
    const unsigned char* bytes;
    std::size_t size;
    const char* extension; // "bmp", "jpg", ... without the dot
};

// The kinds of graphic a picture can hold.
enum class TGraphicKind { None, Jpeg, Bitmap, Icon, Metafile };
