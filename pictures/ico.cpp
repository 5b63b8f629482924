// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Icon files: a directory of images, each a device-independent bitmap with a transparency mask
// below it (or, in newer icons, a PNG stream). The largest image is the one shown. Its bitmaps
// are read by the bitmap reader; a PNG stream by Qt's, once its header's size is checked.
#include <QBuffer>
#include <QImageReader>

#include "pictures/codecs.h"
#include "pictures/dib.h"
#include "runtime/file_errors.h"

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

QImage DecodePng(const TByteReader& in, std::size_t at, std::size_t size)
{
    // The PNG header's own size is checked before Qt's reader takes any pixel memory.
    in.Need(at, 24);
    const std::uint32_t w = std::uint32_t(in.U8(at + 16)) << 24 |
                            std::uint32_t(in.U8(at + 17)) << 16 |
                            std::uint32_t(in.U8(at + 18)) << 8 | in.U8(at + 19);
    const std::uint32_t h = std::uint32_t(in.U8(at + 20)) << 24 |
                            std::uint32_t(in.U8(at + 21)) << 16 |
                            std::uint32_t(in.U8(at + 22)) << 8 | in.U8(at + 23);
    if (w == 0 || h == 0 || w > 1024 || h > 1024)
        in.Fail();
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(in.data + at), qsizetype(size));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    QImage image = reader.read();
    if (image.isNull() || image.width() != int(w) || image.height() != int(h))
        in.Fail();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage DecodeEntry(const TByteReader& in, std::size_t at, std::size_t size)
{
    in.Need(at, size);
    if (size >= 8 && std::equal(kPngSignature, kPngSignature + 8, in.data + at))
        return DecodePng(in, at, size);
    TDib dib = DecodeDib(in.data + at, size, 0, 2, in.error);
    QImage image = dib.image.convertToFormat(QImage::Format_ARGB32);
    bool anyAlpha = false;
    if (dib.image.format() == QImage::Format_ARGB32) {
        for (int y = 0; y < image.height() && !anyAlpha; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                anyAlpha = anyAlpha || qAlpha(row[x]) != 0;
        }
    }
    // Without an alpha channel the mask says which pixels are transparent; an icon cut short
    // before its mask shows every pixel.
    const std::size_t w = std::size_t(image.width()), h = std::size_t(image.height());
    const std::size_t stride = DibStride(w, 1);
    const bool hasMask = dib.pixelsEnd <= size && stride * h <= size - dib.pixelsEnd;
    for (std::size_t y = 0; y < h && !anyAlpha; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(int(h - 1 - y)));
        const unsigned char* mask = hasMask ? in.data + at + dib.pixelsEnd + stride * y : nullptr;
        for (std::size_t x = 0; x < w; ++x) {
            const bool transparent = hasMask && ((mask[x / 8] >> (7 - x % 8)) & 1);
            row[x] = transparent ? qRgba(0, 0, 0, 0) : (row[x] | 0xFF000000u);
        }
    }
    return image;
}

} // namespace

QImage DecodeIco(const unsigned char* data, std::size_t size)
{
    const TByteReader in{data, size, kIconNotValid};
    if (in.U16(0) != 0 || in.U16(2) != 1)
        in.Fail();
    const std::uint16_t count = in.U16(4);
    if (count == 0)
        in.Fail();
    in.Need(6, std::size_t(count) * 16);
    // Choose the largest image, and of equal sizes the deepest; every entry must lie inside.
    std::size_t best = 0;
    std::int64_t bestArea = -1, bestDepth = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t e = 6 + 16 * i;
        const std::int64_t w = in.U8(e) ? in.U8(e) : 256, h = in.U8(e + 1) ? in.U8(e + 1) : 256;
        const std::int64_t depth = in.U16(e + 6);
        in.Need(in.U32(e + 12), in.U32(e + 8));
        if (w * h > bestArea || (w * h == bestArea && depth > bestDepth))
            best = e, bestArea = w * h, bestDepth = depth;
    }
    return DecodeEntry(in, in.U32(best + 12), in.U32(best + 8));
}

std::string EncodeIco(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const std::uint32_t w = std::uint32_t(image.width()), h = std::uint32_t(image.height());
    if (w == 0 || h == 0 || w > 256 || h > 256)
        throw EInvalidGraphic(kIconNotValid);
    const auto maskStride = std::uint32_t(DibStride(w, 1));
    const std::uint32_t bytes = 40 + w * h * 4 + maskStride * h;
    std::string out;
    PutU16(out, 0);
    PutU16(out, 1);
    PutU16(out, 1);
    out.push_back(char(w == 256 ? 0 : w));
    out.push_back(char(h == 256 ? 0 : h));
    PutU16(out, 0); // no palette, reserved
    PutU16(out, 1);
    PutU16(out, 32);
    PutU32(out, bytes);
    PutU32(out, 22);
    PutU32(out, 40);
    PutU32(out, w);
    PutU32(out, 2 * h);
    PutU16(out, 1);
    PutU16(out, 32);
    for (int i = 0; i < 6; ++i)
        PutU32(out, i == 1 ? w * h * 4 : 0);
    for (std::uint32_t y = h; y-- > 0;) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(int(y)));
        for (std::uint32_t x = 0; x < w; ++x)
            PutU32(out, row[x]);
    }
    for (std::uint32_t y = h; y-- > 0;) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(int(y)));
        std::string line(maskStride, '\0');
        for (std::uint32_t x = 0; x < w; ++x)
            if (qAlpha(row[x]) == 0)
                line[x / 8] = char(line[x / 8] | (0x80 >> (x % 8)));
        out += line;
    }
    return out;
}
