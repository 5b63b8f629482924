// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Small writers of picture files for the tests and the files they keep: bitmaps of any depth,
// and metafiles record by record.
#include <cstdint>
#include <string>
#include <vector>

inline void Put16(std::string& s, std::uint32_t v)
{
    s.push_back(char(v & 0xFF));
    s.push_back(char((v >> 8) & 0xFF));
}
inline void Put32(std::string& s, std::uint32_t v)
{
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

// Pixel rows of the given depth from values listed top row first; written bottom row first
// unless topDown. Rows are padded to four bytes.
inline std::string PackRows(const std::vector<std::vector<std::uint32_t>>& rows, int bpp,
                            bool topDown = false)
{
    std::string out;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto& row = rows[topDown ? k : rows.size() - 1 - k];
        std::string line(((row.size() * std::size_t(bpp) + 31) / 32) * 4, '\0');
        for (std::size_t x = 0; x < row.size(); ++x) {
            const std::uint32_t v = row[x];
            if (bpp < 8) {
                const std::size_t bit = x * std::size_t(bpp);
                line[bit / 8] = char(line[bit / 8] | (v << (8 - bpp - bit % 8)));
            } else {
                for (int b = 0; b < bpp / 8; ++b)
                    line[x * std::size_t(bpp / 8) + std::size_t(b)] = char((v >> (8 * b)) & 0xFF);
            }
        }
        out += line;
    }
    return out;
}

struct BmpLayout {
    std::int32_t width = 2, height = 2; // a negative height stores the rows top down
    int bpp = 24;
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> palette = {}; // 0x00RRGGBB
    std::vector<std::uint32_t> masks = {};   // written after the 40-byte header
    std::string pixels = {};
    std::uint32_t headerSize = 40;
    std::int64_t colours = -1; // the header's colour count; -1: the palette's size
    std::int64_t offBits = -1; // -1: right after the table
};

inline std::string MakeBmp(const BmpLayout& s)
{
    std::string dib;
    Put32(dib, s.headerSize);
    if (s.headerSize == 12) {
        Put16(dib, std::uint32_t(s.width));
        Put16(dib, std::uint32_t(s.height));
        Put16(dib, 1);
        Put16(dib, std::uint32_t(s.bpp));
    } else {
        Put32(dib, std::uint32_t(s.width));
        Put32(dib, std::uint32_t(s.height));
        Put16(dib, 1);
        Put16(dib, std::uint32_t(s.bpp));
        Put32(dib, s.compression);
        Put32(dib, std::uint32_t(s.pixels.size()));
        Put32(dib, 3780);
        Put32(dib, 3780);
        Put32(dib, std::uint32_t(s.colours >= 0 ? s.colours : std::int64_t(s.palette.size())));
        Put32(dib, 0);
        dib.resize(s.headerSize, '\0');
    }
    for (std::uint32_t m : s.masks)
        Put32(dib, m);
    for (std::uint32_t c : s.palette) {
        dib.push_back(char(c & 0xFF));
        dib.push_back(char((c >> 8) & 0xFF));
        dib.push_back(char((c >> 16) & 0xFF));
        if (s.headerSize != 12)
            dib.push_back('\0');
    }
    std::string file = "BM";
    Put32(file, std::uint32_t(14 + dib.size() + s.pixels.size()));
    Put32(file, 0);
    Put32(file, std::uint32_t(s.offBits >= 0 ? s.offBits : std::int64_t(14 + dib.size())));
    return file + dib + s.pixels;
}

// A Windows metafile: records of 16-bit parameters, with or without the placeable header.
struct WmfWriter {
    std::string records;
    void Record(std::uint16_t function, const std::vector<std::int32_t>& params)
    {
        Put32(records, std::uint32_t(3 + params.size()));
        Put16(records, function);
        for (std::int32_t p : params)
            Put16(records, std::uint32_t(p));
    }
    // bbox in logical units at inch units per inch; objects: the size of the object table
    std::string File(bool placeable, std::int16_t right, std::int16_t bottom, std::uint16_t inch,
                     std::uint16_t objects = 4, bool endRecord = true) const
    {
        std::string out;
        if (placeable) {
            Put32(out, 0x9AC6CDD7u);
            Put16(out, 0);
            Put16(out, 0), Put16(out, 0), Put16(out, std::uint16_t(right)),
                Put16(out, std::uint16_t(bottom));
            Put16(out, inch);
            Put32(out, 0);
            Put16(out, 0);
        }
        Put16(out, 1);
        Put16(out, 9);
        Put16(out, 0x300);
        Put32(out, std::uint32_t((18 + records.size() + 6) / 2));
        Put16(out, objects);
        Put32(out, 16);
        Put16(out, 0);
        out += records;
        if (endRecord)
            Put32(out, 3), Put16(out, 0);
        return out;
    }
};

// An enhanced metafile drawn on a 96-dpi reference device: 960 by 960 pixels on 254 by 254 mm.
struct EmfWriter {
    std::string records;
    void Record(std::uint32_t type, const std::vector<std::int32_t>& params)
    {
        Put32(records, type);
        Put32(records, std::uint32_t(8 + 4 * params.size()));
        for (std::int32_t p : params)
            Put32(records, std::uint32_t(p));
    }
    void Raw(const std::string& bytes) { records += bytes; }
    // width and height in pixels; the frame says the same in hundredths of a millimetre
    std::string File(std::int32_t width, std::int32_t height, std::uint16_t handles = 4,
                     bool endRecord = true) const
    {
        std::string out;
        Put32(out, 1);
        Put32(out, 88);
        for (std::int32_t v : {0, 0, width - 1, height - 1})
            Put32(out, std::uint32_t(v));
        for (std::int32_t v : {0, 0, width * 2540 / 96, height * 2540 / 96})
            Put32(out, std::uint32_t(v));
        Put32(out, 0x464D4520u);
        Put32(out, 0x10000);
        Put32(out, std::uint32_t(88 + records.size() + 20));
        Put32(out, 0);
        Put16(out, handles);
        Put16(out, 0);
        Put32(out, 0), Put32(out, 0), Put32(out, 0);
        Put32(out, 960), Put32(out, 960), Put32(out, 254), Put32(out, 254);
        out += records;
        if (endRecord)
            Put32(out, 14), Put32(out, 20), Put32(out, 0), Put32(out, 16), Put32(out, 20);
        return out;
    }
};
