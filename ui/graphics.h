#pragma once
// A picture built into the program from a file beside a window description (button glyphs,
// image-list pictures, menu bitmaps): its bytes and the kind its file name gave it.
#include <cstddef>

struct TPictureData {
    const unsigned char* bytes;
    std::size_t size;
    const char* extension;
};
