// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The picture files the tests read: one good file of each kind and a set of broken ones with the
// error each must give.
#include <QImage>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <cstdio>
#include <cstdlib>
#include <jerror.h>
#include <jpeglib.h>

#include "pictures/codecs.h"
#include "pictures/tests/builders.h"

// The whole file's bytes.
inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Red, green, blue and white quarters: top left, top right, bottom left, bottom right.
inline QImage QuarterImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           y < h / 2 ? (x < w / 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                     : (x < w / 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 255)));
    return image;
}

inline std::string SampleJpeg()
{
    return EncodeJpeg(QuarterImage(64, 48));
}
inline std::string SampleBmp()
{
    return EncodeBmp(QuarterImage(30, 20));
}

inline std::string SampleIco()
{
    QImage image = QuarterImage(32, 32).convertToFormat(QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    return EncodeIco(image);
}

// 96 by 48 pixels: a red square on the left, a blue circle on the right, nothing elsewhere.
inline std::string SampleWmf()
{
    WmfWriter w;
    w.Record(0x02FC, {0, 0x00FF, 0, 0}); // red solid brush, object 0
    w.Record(0x012D, {0});
    w.Record(0x02FA, {5, 0, 0, 0, 0}); // null pen, object 1
    w.Record(0x012D, {1});
    w.Record(0x041B, {500, 500, 0, 0});  // rectangle 0,0 - 500,500
    w.Record(0x02FC, {0, 0, 0x00FF, 0}); // blue brush, object 2
    w.Record(0x012D, {2});
    w.Record(0x0418, {500, 1000, 0, 500}); // ellipse 500,0 - 1000,500
    return w.File(true, 1000, 500, 1000);
}

// 100 by 60 pixels: a green left half and a blue triangle in the right half.
inline std::string SampleEmf()
{
    EmfWriter e;
    e.Record(39, {1, 0, 0x00FF00, 0}); // green brush, handle 1
    e.Record(37, {1});
    e.Record(37, {std::int32_t(0x80000008u)}); // the stock null pen
    e.Record(43, {0, 0, 50, 60});
    e.Record(39, {2, 0, 0xFF0000, 0}); // blue brush, handle 2
    e.Record(37, {2});
    std::string polygon; // POLYGON16: bounds, count, points
    Put32(polygon, 86), Put32(polygon, 8 + 16 + 4 + 3 * 4);
    for (int v : {50, 0, 99, 59})
        Put32(polygon, std::uint32_t(v));
    Put32(polygon, 3);
    for (int v : {50, 0, 99, 0, 99, 59})
        Put16(polygon, std::uint32_t(v));
    e.Raw(polygon);
    return e.File(100, 60);
}

// Bitmaps of every depth and layout the reader takes, each 2 by 2 pixels: red, green / blue, white.
struct BitmapVariant {
    std::string name;
    std::string bytes;
};

inline std::vector<BitmapVariant> BitmapVariants()
{
    const std::vector<std::uint32_t> palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    const std::vector<std::vector<std::uint32_t>> index = {{0, 1}, {2, 3}};
    std::vector<std::uint32_t> palette16(16, 0x123456);
    for (std::size_t i = 0; i < 4; ++i)
        palette16[i] = palette[i];
    BmpLayout rle{.bpp = 8, .compression = 1, .palette = palette};
    rle.pixels = std::string("\x01\x02\x01\x03\x00\x00\x01\x00\x01\x01\x00\x01", 12);
    BmpLayout rle4{.bpp = 4, .compression = 2, .palette = palette};
    rle4.pixels = std::string("\x02\x23\x00\x00\x02\x01\x00\x01", 8);
    auto rgb = [](std::uint32_t r, std::uint32_t g, std::uint32_t b, int rs, int gs, int bs) {
        return std::vector<std::vector<std::uint32_t>>{
            {r << rs, g << gs}, {b << bs, (r << rs) | (g << gs) | (b << bs)}};
    };
    return {
        {"4-bit", MakeBmp({.bpp = 4, .palette = palette16, .pixels = PackRows(index, 4)})},
        {"8-bit", MakeBmp({.bpp = 8, .palette = palette, .pixels = PackRows(index, 8)})},
        {"8-bit-short-palette-offset", MakeBmp({.bpp = 8,
                                                .palette = palette,
                                                .pixels = std::string(2, '\0') + PackRows(index, 8),
                                                .offBits = 14 + 40 + 16 + 2})},
        {"24-bit", MakeBmp({.pixels = PackRows({{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}}, 24)})},
        {"24-bit-top-down",
         MakeBmp({.height = -2,
                  .pixels = PackRows({{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}}, 24, true)})},
        {"24-bit-os2",
         MakeBmp({.pixels = PackRows({{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}}, 24),
                  .headerSize = 12})},
        {"16-bit-555", MakeBmp({.bpp = 16, .pixels = PackRows(rgb(31, 31, 31, 10, 5, 0), 16)})},
        {"16-bit-565", MakeBmp({.bpp = 16,
                                .compression = 3,
                                .masks = {0xF800, 0x07E0, 0x001F},
                                .pixels = PackRows(rgb(31, 63, 31, 11, 5, 0), 16)})},
        {"32-bit", MakeBmp({.bpp = 32, .pixels = PackRows(rgb(255, 255, 255, 16, 8, 0), 32)})},
        {"32-bit-masks-reversed", MakeBmp({.bpp = 32,
                                           .compression = 3,
                                           .masks = {0x000000FF, 0x0000FF00, 0x00FF0000},
                                           .pixels = PackRows(rgb(255, 255, 255, 0, 8, 16), 32)})},
        {"rle8", MakeBmp(rle)},
        {"rle4", MakeBmp(rle4)},
    };
}

// A progressive JPEG of the image, through libjpeg's own writer.
inline std::string ProgressiveJpeg(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(rgb.width()), cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3, cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    free(out);
    return bytes;
}

inline std::string ProgressiveJpeg()
{
    return ProgressiveJpeg(QuarterImage(16, 16));
}

// The progressive JPEG with its last scan written again `repeats` more times.
inline std::string RepeatLastScan(const std::string& jpeg, int repeats)
{
    const std::size_t last = jpeg.rfind("\xFF\xDA"), end = jpeg.rfind("\xFF\xD9");
    std::string out = jpeg.substr(0, end);
    for (int i = 0; i < repeats; ++i)
        out += jpeg.substr(last, end - last);
    return out + "\xFF\xD9";
}

// A small picture with more scans than are taken.
inline std::string ManyScansJpeg()
{
    return RepeatLastScan(ProgressiveJpeg(), kMaxJpegScans);
}

// The segments of a JPEG file after its start marker, each a marker with what follows it up to
// the next one (a scan's coded data belongs to its scan header).
inline std::vector<std::string> JpegSegments(const std::string& jpeg)
{
    auto byte = [&](std::size_t i) { return i < jpeg.size() ? (unsigned char)jpeg[i] : 0xD9; };
    std::vector<std::string> segments;
    for (std::size_t at = 2; at < jpeg.size();) {
        const unsigned char marker = byte(at + 1);
        std::size_t end = marker == 0xD9 ? at + 2 : at + 2 + (byte(at + 2) << 8 | byte(at + 3));
        if (marker == 0xDA)
            while (end < jpeg.size() && !(byte(end) == 0xFF && byte(end + 1) != 0 &&
                                          (byte(end + 1) < 0xD0 || byte(end + 1) > 0xD7)))
                ++end;
        segments.push_back(jpeg.substr(at, end - at));
        at = end;
    }
    return segments;
}

// A grey picture of the largest size made only of scans of its AC coefficients, each a few
// bytes that pass over every block. By default it has one scan more than the blocks taken allow,
// well within the count of scans.
constexpr int kScanBombSide = 4096;
constexpr int kScanBombScansTaken =
    int(kMaxJpegScanBlocks / (std::int64_t(kScanBombSide / 8) * (kScanBombSide / 8)));
static_assert(std::int64_t(kScanBombSide) * kScanBombSide <= kMaxPicturePixels);
static_assert(kScanBombScansTaken < kMaxJpegScans);

inline std::string ScanBombJpeg(int scans = kScanBombScansTaken + 1, int side = kScanBombSide)
{
    QImage grey(side, side, QImage::Format_Grayscale8);
    grey.fill(128);
    // libjpeg writes a DC scan, then one of the AC band (its Huffman table, then the scan)
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(side), cinfo.image_height = JDIMENSION(side);
    cinfo.input_components = 1, cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    static const jpeg_scan_info script[] = {{1, {0}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 0}};
    cinfo.scan_info = script, cinfo.num_scans = 2;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(grey.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const std::vector<std::string> segments =
        JpegSegments(std::string(reinterpret_cast<const char*>(out), size));
    free(out);
    // keep the frame, drop the DC scan (the one coded block by block), repeat the AC scan
    std::string bomb = "\xFF\xD8", acScan;
    bool afterDc = false;
    for (const std::string& segment : segments) {
        const unsigned char marker = (unsigned char)segment[1];
        if (marker == 0xDA && !afterDc)
            afterDc = true, acScan.clear();
        else if (afterDc && marker != 0xD9)
            acScan += segment;
        else if (marker == 0xC4)
            acScan += segment; // the DC scan's table, dropped with it
        else if (marker != 0xD9)
            bomb += segment;
    }
    for (int i = 0; i < scans; ++i)
        bomb += acScan;
    return bomb + "\xFF\xD9";
}

// Metafiles of the largest size that draw `ellipses` ellipses over their whole picture, each
// costing a fill of it, with a red brush and a black pen.
constexpr int kBombSide = 4096;
static_assert(std::int64_t(kBombSide) * kBombSide <= kMaxMetafilePixels);

inline std::string EllipsesWmf(int ellipses)
{
    WmfWriter w;
    w.Record(0x02FC, {0, 0x00FF, 0, 0}); // red solid brush, object 0
    w.Record(0x012D, {0});
    for (int i = 0; i < ellipses; ++i)
        w.Record(0x0418, {kBombSide, kBombSide, 0, 0});
    return w.File(true, kBombSide, kBombSide, 96);
}

inline std::string EllipsesEmf(int ellipses)
{
    EmfWriter e;
    e.Record(39, {1, 0, 0x0000FF, 0}); // red brush, handle 1
    e.Record(37, {1});
    for (int i = 0; i < ellipses; ++i)
        e.Record(42, {0, 0, kBombSide - 1, kBombSide - 1});
    return e.File(kBombSide, kBombSide);
}

// Twice as many ellipses as the work allowed for a picture of their size.
constexpr int kEllipseBomb = 2 * kMetafileWorkPerPixel;

// Metafiles of `records` records, each a change of the fill mode.
inline std::string ManyRecordsWmf(std::int64_t records)
{
    WmfWriter w;
    for (std::int64_t i = 0; i < records; ++i)
        w.Record(0x0106, {1});
    return w.File(true, 100, 100, 96);
}

inline std::string ManyRecordsEmf(std::int64_t records)
{
    EmfWriter e;
    for (std::int64_t i = 0; i < records; ++i)
        e.Record(19, {1});
    return e.File(100, 100);
}

// A figure of `edges` edges that run the whole height of a side x side picture and back, filled
// or only stroked, with a pen `pen` pixels wide.
inline std::string ZigZagWmf(int side, int edges, bool filled, int pen = 1)
{
    std::vector<std::int32_t> params = {edges + 1};
    for (int i = 0; i <= edges; ++i)
        params.push_back(std::int32_t(std::int64_t(i) * side / (edges + 1))),
            params.push_back(i % 2 ? side - 1 : 0);
    WmfWriter w;
    w.Record(0x02FC, {0, 0x00FF, 0, 0}); // red solid brush, object 0
    w.Record(0x012D, {0});
    w.Record(0x02FA, {0, pen, 0, 0, 0}); // a solid black pen, object 1
    w.Record(0x012D, {1});
    w.Record(filled ? 0x0324 : 0x0325, params);
    return w.File(true, std::int16_t(side), std::int16_t(side), 96);
}

// The filled figure as an enhanced metafile (POLYGON16).
inline std::string ZigZagEmf(int side, int edges)
{
    std::string polygon;
    Put32(polygon, 86), Put32(polygon, std::uint32_t(8 + 16 + 4 + 4 * (edges + 1)));
    for (int v : {0, 0, side - 1, side - 1})
        Put32(polygon, std::uint32_t(v));
    Put32(polygon, std::uint32_t(edges + 1));
    for (int i = 0; i <= edges; ++i)
        Put16(polygon, std::uint32_t(std::int64_t(i) * side / (edges + 1))),
            Put16(polygon, std::uint32_t(i % 2 ? side - 1 : 0));
    EmfWriter e;
    e.Record(39, {1, 0, 0x0000FF, 0}); // red brush, handle 1
    e.Record(37, {1});
    e.Raw(polygon);
    return e.File(side, side);
}

// A small picture of one figure whose edges cross each row a thousand times: the scan converter
// would pay for that far more than for its pixels, and it is refused before it is drawn.
constexpr int kZigZagBombSide = 64, kZigZagBombEdges = 1000;

struct BrokenFile {
    std::string name;
    std::string bytes;
    std::string error;
    bool seed = true; // a seed of its reader's fuzz target: false for the costly ones
};

inline std::string JpegError(int code)
{
    return "JPEG error #" + std::to_string(code);
}

// The JPEG with its frame header saying another size.
inline std::string JpegSized(int width, int height)
{
    std::string jpeg = SampleJpeg();
    const std::size_t sof = jpeg.find("\xFF\xC0");
    jpeg[sof + 5] = char(height >> 8), jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8), jpeg[sof + 8] = char(width & 0xFF);
    return jpeg;
}

inline std::vector<BrokenFile> BrokenFiles()
{
    const std::string bmpError = kBitmapNotValid, icoError = kIconNotValid,
                      metaError = kMetafileNotValid;
    const std::string jpeg = SampleJpeg();
    std::vector<BrokenFile> files = {
        {"empty.jpg", "", JpegError(JERR_INPUT_EMPTY)},
        {"text.jpg", "this is no picture", JpegError(JERR_NO_SOI)},
        {"truncated.jpg", jpeg.substr(0, jpeg.size() / 2), JpegError(JWRN_JPEG_EOF)},
        {"huge.jpg", JpegSized(20000, 20000), JpegError(JERR_IMAGE_TOO_BIG)},
        {"zero-width.jpg", JpegSized(0, 48), JpegError(JERR_EMPTY_IMAGE)},
        {"many-scans.jpg", ManyScansJpeg(), JpegError(JERR_BAD_PROGRESSION)},
        // each takes a fifth of a second to refuse: too slow a seed for fuzzing
        {"scan-bomb.jpg", ScanBombJpeg(), JpegError(JERR_BAD_PROGRESSION), false},
        // the same kind of scans on a small picture, past the count of scans
        {"many-ac-scans.jpg", ScanBombJpeg(kMaxJpegScans + 1, 64), JpegError(JERR_BAD_PROGRESSION)},
        {"empty.bmp", "", bmpError},
        {"header-only.bmp", SampleBmp().substr(0, 30), bmpError},
        {"truncated.bmp", SampleBmp().substr(0, SampleBmp().size() - 10), bmpError},
    };
    auto bmp = [&](const char* name, BmpLayout layout) {
        files.push_back({name, MakeBmp(layout), bmpError});
    };
    const std::string pixels8 = PackRows({{0, 1}, {1, 0}}, 8);
    bmp("huge.bmp", {.width = 100000, .height = 100000, .pixels = pixels8});
    bmp("negative-width.bmp", {.width = -2, .pixels = PackRows({{0, 0}, {0, 0}}, 24)});
    bmp("zero-height.bmp", {.height = 0, .pixels = ""});
    bmp("bad-depth.bmp", {.bpp = 7, .pixels = pixels8});
    bmp("too-many-colours.bmp",
        {.bpp = 8, .palette = {0, 0xFFFFFF}, .pixels = pixels8, .colours = 300});
    bmp("palette-past-end.bmp", {.bpp = 8, .palette = {0, 0xFFFFFF}, .colours = 200});
    bmp("palette-over-pixels.bmp",
        {.bpp = 8, .palette = {0, 0xFFFFFF}, .pixels = pixels8, .offBits = 54});
    const std::string pixels16 = PackRows({{1, 2}, {3, 4}}, 16);
    bmp("broken-mask.bmp",
        {.bpp = 16, .compression = 3, .masks = {0xF0F0, 0x0F00, 0x000F}, .pixels = pixels16});
    bmp("overlapping-masks.bmp",
        {.bpp = 16, .compression = 3, .masks = {0xF800, 0x0FE0, 0x001F}, .pixels = pixels16});
    bmp("no-masks.bmp", {.bpp = 32,
                         .compression = 3,
                         .masks = {0, 0, 0},
                         .pixels = PackRows({{1, 2}, {3, 4}}, 32)});
    bmp("masks-past-end.bmp", {.bpp = 16, .compression = 3, .masks = {0xF800}, .pixels = ""});
    bmp("masks-on-8-bits.bmp",
        {.bpp = 8, .compression = 3, .palette = {0, 0xFFFFFF}, .pixels = pixels8});
    bmp("top-down-rle.bmp", {.height = -2,
                             .bpp = 8,
                             .compression = 1,
                             .palette = {0},
                             .pixels = std::string("\x02\x00\x00\x01", 4)});
    bmp("jpeg-inside.bmp", {.compression = 4, .pixels = pixels8});
    // a few bytes of run-length data that end the picture at once, for 64 M pixels
    bmp("small-file-big-picture.bmp", {.width = 32768,
                                       .height = 2048,
                                       .bpp = 8,
                                       .compression = 1,
                                       .palette = {0},
                                       .pixels = std::string("\x00\x01", 2)});
    bmp("unknown-header.bmp", {.pixels = pixels8, .headerSize = 44});

    const std::string ico = SampleIco();
    std::string icoPastEnd = ico;
    icoPastEnd[17] = char(0x7F); // the image's length reaches far past the file
    std::string icoNoImages = ico.substr(0, 6);
    icoNoImages[4] = 0;
    std::string icoBadDepth = ico;
    icoBadDepth[22 + 14] = 7; // the bitmap's depth
    files.insert(files.end(), {
                                  {"empty.ico", "", icoError},
                                  {"no-images.ico", icoNoImages, icoError},
                                  {"directory-past-end.ico", ico.substr(0, 12), icoError},
                                  {"image-past-end.ico", icoPastEnd, icoError},
                                  {"bad-depth.ico", icoBadDepth, icoError},
                                  {"bitmap-as.ico", SampleBmp(), icoError},
                              });

    const std::string wmf = SampleWmf();
    std::string wmfLong = wmf;
    wmfLong[22 + 18] = char(0x40); // the first record claims more words than the file holds
    WmfWriter shortPolygon;
    shortPolygon.Record(0x0324, {40, 0, 0, 10, 10}); // says 40 points, holds 2
    WmfWriter noWindow;
    noWindow.Record(0x041B, {10, 10, 0, 0});
    std::string tinyRecord = WmfWriter{}.File(true, 100, 100, 96, 4, false);
    Put32(tinyRecord, 2), Put16(tinyRecord, 0x041B);
    files.insert(files.end(),
                 {
                     {"empty.wmf", "", metaError},
                     {"record-past-end.wmf", wmfLong, metaError},
                     {"no-end-record.wmf", wmf.substr(0, wmf.size() - 6), metaError},
                     {"points-past-record.wmf", shortPolygon.File(true, 100, 100, 96), metaError},
                     {"record-too-short.wmf", tinyRecord, metaError},
                     {"zero-inch.wmf", WmfWriter{}.File(true, 100, 100, 0), metaError},
                     {"no-size.wmf", noWindow.File(false, 0, 0, 0), metaError},
                     {"ellipse-bomb.wmf", EllipsesWmf(kEllipseBomb), metaError, false},
                     {"zigzag-bomb.wmf", ZigZagWmf(kZigZagBombSide, kZigZagBombEdges, true),
                      metaError},
                 });

    const std::string emf = SampleEmf();
    std::string emfLong = emf;
    emfLong[88 + 4] = char(0x7C), emfLong[88 + 5] = char(0x7F); // the first record's length
    std::string emfBadSignature = emf;
    emfBadSignature[40] = 'X';
    EmfWriter shortPolyline;
    std::string polyline;
    Put32(polyline, 4), Put32(polyline, 8 + 16 + 4 + 8);
    for (int v : {0, 0, 10, 10})
        Put32(polyline, std::uint32_t(v));
    Put32(polyline, 1000); // says 1000 points, holds 1
    Put32(polyline, 0), Put32(polyline, 0);
    shortPolyline.Raw(polyline);
    EmfWriter oddLength;
    oddLength.Raw(std::string("\x2B\0\0\0\x0A\0\0\0\0\0", 10));
    files.insert(files.end(),
                 {
                     {"empty.emf", "", metaError},
                     {"header-only.emf", emf.substr(0, 60), metaError},
                     {"bad-signature.emf", emfBadSignature, metaError},
                     {"record-past-end.emf", emfLong, metaError},
                     {"no-end-record.emf", emf.substr(0, emf.size() - 20), metaError},
                     {"points-past-record.emf", shortPolyline.File(100, 100), metaError},
                     {"odd-record-length.emf", oddLength.File(100, 100), metaError},
                     {"zero-size.emf", EmfWriter{}.File(0, 0), metaError},
                     {"ellipse-bomb.emf", EllipsesEmf(kEllipseBomb), metaError, false},
                     {"zigzag-bomb.emf", ZigZagEmf(kZigZagBombSide, kZigZagBombEdges), metaError},
                 });
    return files;
}
