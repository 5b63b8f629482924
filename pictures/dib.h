// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Device-independent bitmaps, the pixel store of bitmap files and of icons.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <string>

struct TDib {
    QImage image;          // Format_RGB32, or Format_ARGB32 when it has an alpha channel
    std::size_t pixelsEnd; // the offset just past the last pixel row read
};

// The bytes of one pixel row: rows are padded to whole 32-bit words.
constexpr std::size_t DibStride(std::size_t width, std::size_t bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// Reads the bitmap whose header starts at data[0]. pixelsAt is the offset of the pixel rows, or
// 0 for "right after the colour table". An icon's header counts the rows of its mask too, so
// icons pass heightShare 2. Every fault throws EInvalidGraphic(error).
TDib DecodeDib(const unsigned char* data, std::size_t size, std::size_t pixelsAt, int heightShare,
               const char* error);

// Little-endian reads that throw EInvalidGraphic(error) past the end.
struct TByteReader {
    const unsigned char* data;
    std::size_t size;
    const char* error;

    [[noreturn]] void Fail() const;
    void Need(std::size_t at, std::size_t count) const
    {
        if (at > size || count > size - at)
            Fail();
    }
    std::uint8_t U8(std::size_t at) const { return Need(at, 1), data[at]; }
    std::uint16_t U16(std::size_t at) const
    {
        Need(at, 2);
        return std::uint16_t(data[at] | data[at + 1] << 8);
    }
    std::uint32_t U32(std::size_t at) const
    {
        Need(at, 4);
        return std::uint32_t(data[at]) | std::uint32_t(data[at + 1]) << 8 |
               std::uint32_t(data[at + 2]) << 16 | std::uint32_t(data[at + 3]) << 24;
    }
    std::int16_t I16(std::size_t at) const { return std::int16_t(U16(at)); }
    std::int32_t I32(std::size_t at) const { return std::int32_t(U32(at)); }
};

// Appends little-endian values to a byte string (the writers).
void PutU16(std::string& out, std::uint32_t v);
void PutU32(std::string& out, std::uint32_t v);
