// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Bitmap files: a small reader of our own for the uncompressed 1, 4, 8, 16, 24 and 32-bit
// bitmaps, the run-length encoded 4 and 8-bit ones and colour masks, and a 24-bit writer.
// Every size and offset is checked against the bytes before it is used. Qt's own reader would
// take six kinds of broken file that this one refuses (cut short, masks missing or overlapping,
// a palette over the pixels, a top-down run-length bitmap) and shows 16-bit white as grey;
// pictures_qt_readers_probe sets the two side by side.
#include <array>
#include <bit>
#include <vector>

#include "pictures/codecs.h"
#include "pictures/dib.h"
#include "runtime/file_errors.h"

void TByteReader::Fail() const
{
    throw EInvalidGraphic(error);
}

void PutU16(std::string& out, std::uint32_t v)
{
    out.push_back(char(v & 0xFF));
    out.push_back(char((v >> 8) & 0xFF));
}

void PutU32(std::string& out, std::uint32_t v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

namespace {

enum : std::uint32_t {
    BI_RGB = 0,
    BI_RLE8 = 1,
    BI_RLE4 = 2,
    BI_BITFIELDS = 3,
    BI_ALPHABITFIELDS = 6
};

// One colour channel of a bit mask: where it starts and how wide it is.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    std::uint8_t Of(std::uint32_t pixel) const
    {
        if (bits == 0)
            return 0;
        const std::uint32_t v = (pixel & mask) >> shift;
        if (bits >= 8)
            return std::uint8_t(v >> (bits - 8));
        return std::uint8_t(v * 255 / ((1u << bits) - 1));
    }
};

Channel MakeChannel(std::uint32_t mask, const TByteReader& in)
{
    Channel c;
    c.mask = mask;
    if (mask == 0)
        return c;
    c.shift = std::countr_zero(mask);
    const std::uint32_t run = mask >> c.shift;
    if ((run & (run + 1)) != 0) // the bits of a mask must be one unbroken run
        in.Fail();
    c.bits = std::popcount(run);
    return c;
}

struct Header {
    std::int64_t width = 0, height = 0; // height of the colour rows, without an icon's mask
    bool topDown = false;
    int bpp = 0;
    std::uint32_t compression = BI_RGB;
    std::vector<QRgb> palette;
    std::array<std::uint32_t, 4> masks{}; // red, green, blue, alpha
    bool hasMasks = false;
    std::size_t tableEnd = 0; // just past the header, its masks and the colour table
};

Header ReadHeader(const TByteReader& in, int heightShare)
{
    Header h;
    const std::uint32_t headerSize = in.U32(0);
    in.Need(0, headerSize);
    std::uint32_t colours = 0;
    std::size_t entrySize = 4;
    if (headerSize == 12) { // the old OS/2 form
        h.width = in.U16(4);
        h.height = in.I16(6);
        h.bpp = in.U16(10);
        entrySize = 3;
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 ||
               headerSize == 124) {
        h.width = in.I32(4);
        h.height = in.I32(8);
        h.bpp = in.U16(14);
        h.compression = in.U32(16);
        colours = in.U32(32);
    } else {
        in.Fail();
    }
    h.topDown = h.height < 0;
    if (h.topDown)
        h.height = -h.height;
    if (h.height % heightShare != 0 && heightShare > 1)
        in.Fail();
    h.height /= heightShare;
    if (h.width <= 0 || h.height <= 0 || h.width > kMaxPictureSide || h.height > kMaxPictureSide ||
        h.width * h.height > kMaxPicturePixels)
        in.Fail();

    switch (h.compression) {
    case BI_RGB:
        if (h.bpp != 1 && h.bpp != 4 && h.bpp != 8 && h.bpp != 16 && h.bpp != 24 && h.bpp != 32)
            in.Fail();
        break;
    case BI_RLE8:
    case BI_RLE4:
        if (h.bpp != (h.compression == BI_RLE8 ? 8 : 4) || h.topDown || heightShare > 1)
            in.Fail();
        break;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
        if (h.bpp != 16 && h.bpp != 32)
            in.Fail();
        h.hasMasks = true;
        break;
    default:
        in.Fail();
    }

    std::size_t at = headerSize;
    if (h.hasMasks) {
        const int count = h.compression == BI_ALPHABITFIELDS ? 4 : 3;
        for (int i = 0; i < count; ++i) {
            // the masks follow a short header, or stand inside a longer one
            const std::size_t place = headerSize >= 44u + 4u * unsigned(i) ? 40 + 4 * i : at;
            h.masks[std::size_t(i)] = in.U32(place);
            if (place == at)
                at += 4;
        }
    } else if (h.bpp == 16) {
        h.masks = {0x7C00, 0x03E0, 0x001F, 0};
    } else if (h.bpp == 32) {
        h.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
    }

    if (h.bpp <= 8) {
        const std::uint32_t full = 1u << h.bpp;
        if (colours > full)
            in.Fail();
        if (colours == 0)
            colours = full;
        in.Need(at, std::size_t(colours) * entrySize);
        h.palette.resize(full, qRgb(0, 0, 0)); // pixels past a short table show black
        for (std::uint32_t i = 0; i < colours; ++i) {
            const std::size_t e = at + i * entrySize;
            h.palette[i] = qRgb(in.U8(e + 2), in.U8(e + 1), in.U8(e));
        }
        at += std::size_t(colours) * entrySize;
    } else if (colours > 0) {
        // a table beside true-colour pixels is only a hint for palette displays
        if (colours > 256)
            in.Fail();
        in.Need(at, std::size_t(colours) * entrySize);
        at += std::size_t(colours) * entrySize;
    }
    h.tableEnd = at;
    return h;
}

void CheckMasks(const Header& h, const TByteReader& in, std::array<Channel, 4>& out)
{
    const std::uint32_t limit = h.bpp == 16 ? 0xFFFFu : 0xFFFFFFFFu;
    std::uint32_t seen = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint32_t m = h.masks[i];
        if ((m & ~limit) != 0 || (m & seen) != 0)
            in.Fail();
        seen |= m;
        out[i] = MakeChannel(m, in);
    }
    if ((h.masks[0] | h.masks[1] | h.masks[2]) == 0)
        in.Fail();
}

// Run-length encoded rows into palette indices, bottom row first. Runs that reach past the
// picture are cut; data that ends early leaves the rest at index 0.
std::vector<std::uint8_t> ExpandRle(const Header& h, const TByteReader& in, std::size_t at)
{
    const std::size_t w = std::size_t(h.width), ht = std::size_t(h.height);
    std::vector<std::uint8_t> index(w * ht, 0);
    const bool four = h.compression == BI_RLE4;
    std::size_t x = 0, y = 0;
    auto put = [&](std::uint8_t v) {
        if (x < w && y < ht)
            index[y * w + x] = v;
        ++x;
    };
    while (at + 1 < in.size && y < ht) {
        const std::uint8_t count = in.data[at], value = in.data[at + 1];
        at += 2;
        if (count > 0) {
            for (unsigned i = 0; i < count && x < w; ++i)
                put(four ? std::uint8_t(i % 2 ? value & 0x0F : value >> 4) : value);
        } else if (value == 0) {
            x = 0, ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (at + 1 >= in.size)
                break;
            x += in.data[at], y += in.data[at + 1];
            at += 2;
        } else {
            const std::size_t bytes = four ? (value + 1u) / 2 : value;
            in.Need(at, bytes);
            for (unsigned i = 0; i < value; ++i) {
                const std::uint8_t b = in.data[at + (four ? i / 2 : i)];
                put(four ? std::uint8_t(i % 2 ? b & 0x0F : b >> 4) : b);
            }
            at += (bytes + 1) & ~std::size_t(1);
        }
    }
    return index;
}

} // namespace

TDib DecodeDib(const unsigned char* data, std::size_t size, std::size_t pixelsAt, int heightShare,
               const char* error)
{
    const TByteReader in{data, size, error};
    const Header h = ReadHeader(in, heightShare);
    std::array<Channel, 4> channels{};
    if (h.bpp >= 16 && h.bpp != 24)
        CheckMasks(h, in, channels);
    if (pixelsAt == 0)
        pixelsAt = h.tableEnd;
    if (pixelsAt < h.tableEnd) // the colour table would overlap the pixels
        in.Fail();

    const int w = int(h.width), ht = int(h.height);
    const bool alpha = channels[3].bits > 0 || (heightShare > 1 && h.bpp == 32);
    TDib dib{QImage(w, ht, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32), 0};
    if (dib.image.isNull())
        in.Fail();

    if (h.compression == BI_RLE8 || h.compression == BI_RLE4) {
        in.Need(pixelsAt, 0);
        const std::vector<std::uint8_t> index = ExpandRle(h, in, pixelsAt);
        for (int y = 0; y < ht; ++y) {
            auto* row = reinterpret_cast<QRgb*>(dib.image.scanLine(ht - 1 - y));
            for (int x = 0; x < w; ++x)
                row[x] = h.palette[index[std::size_t(y) * std::size_t(w) + std::size_t(x)]];
        }
        dib.pixelsEnd = size;
        return dib;
    }

    const std::size_t stride = DibStride(std::size_t(w), std::size_t(h.bpp));
    in.Need(pixelsAt, stride * std::size_t(ht));
    for (int y = 0; y < ht; ++y) {
        const unsigned char* src = data + pixelsAt + stride * std::size_t(y);
        auto* row = reinterpret_cast<QRgb*>(dib.image.scanLine(h.topDown ? y : ht - 1 - y));
        for (int x = 0; x < w; ++x) {
            const auto ux = std::size_t(x);
            switch (h.bpp) {
            case 1:
                row[x] = h.palette[(src[ux / 8] >> (7 - ux % 8)) & 1];
                break;
            case 4:
                row[x] = h.palette[(src[ux / 2] >> (ux % 2 ? 0 : 4)) & 0x0F];
                break;
            case 8:
                row[x] = h.palette[src[ux]];
                break;
            case 24:
                row[x] = qRgb(src[3 * ux + 2], src[3 * ux + 1], src[3 * ux]);
                break;
            default: {
                const std::uint32_t p =
                    h.bpp == 16 ? std::uint32_t(src[2 * ux] | src[2 * ux + 1] << 8)
                                : std::uint32_t(src[4 * ux]) | std::uint32_t(src[4 * ux + 1]) << 8 |
                                      std::uint32_t(src[4 * ux + 2]) << 16 |
                                      std::uint32_t(src[4 * ux + 3]) << 24;
                const int a = channels[3].bits > 0             ? channels[3].Of(p)
                              : heightShare > 1 && h.bpp == 32 ? int(p >> 24)
                                                               : 255;
                row[x] = qRgba(channels[0].Of(p), channels[1].Of(p), channels[2].Of(p), a);
            }
            }
        }
    }
    dib.pixelsEnd = pixelsAt + stride * std::size_t(ht);
    return dib;
}

QImage DecodeBmp(const unsigned char* data, std::size_t size)
{
    const TByteReader in{data, size, kBitmapNotValid};
    if (in.U16(0) != 0x4D42) // "BM"
        in.Fail();
    const std::uint32_t offBits = in.U32(10);
    in.Need(14, 4);
    // Some writers leave the pixel offset 0; the rows then follow the colour table.
    const std::size_t pixelsAt = offBits == 0 ? 0 : std::size_t(offBits) - 14;
    if (offBits != 0 && offBits < 14)
        in.Fail();
    return DecodeDib(data + 14, size - 14, pixelsAt, 1, kBitmapNotValid).image;
}

std::string EncodeBmp(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const std::uint32_t w = std::uint32_t(rgb.width()), h = std::uint32_t(rgb.height());
    const auto stride = std::uint32_t(DibStride(w, 24));
    std::string out;
    out.reserve(54 + std::size_t(stride) * h);
    PutU16(out, 0x4D42);
    PutU32(out, 54 + stride * h);
    PutU32(out, 0);
    PutU32(out, 54);
    PutU32(out, 40);
    PutU32(out, w);
    PutU32(out, h);
    PutU16(out, 1);
    PutU16(out, 24);
    PutU32(out, BI_RGB);
    PutU32(out, stride * h);
    PutU32(out, 3780); // 96 dpi in pixels per metre
    PutU32(out, 3780);
    PutU32(out, 0);
    PutU32(out, 0);
    for (std::uint32_t y = h; y-- > 0;) {
        const uchar* src = rgb.constScanLine(int(y));
        for (std::uint32_t x = 0; x < w; ++x) {
            out.push_back(char(src[3 * x + 2]));
            out.push_back(char(src[3 * x + 1]));
            out.push_back(char(src[3 * x]));
        }
        out.append(stride - 3 * w, '\0');
    }
    return out;
}
