// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The readers and writers on their own: every bitmap layout, progressive and hostile JPEGs,
// metafiles within and past their work, and the kept broken files as their maker writes them.
#include <QGuiApplication>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "pictures/codecs.h"
#include "pictures/tests/expect.h"
#include "pictures/tests/samples.h"
#include "runtime/file_errors.h"

namespace fs = std::filesystem;

namespace {

TEST(BitmapReader, ReadsEveryDepthAndLayout)
{
    for (const BitmapVariant& v : BitmapVariants()) {
        SCOPED_TRACE(v.name);
        QImage image;
        EXPECT_NO_THROW(image = DecodeBmp(reinterpret_cast<const unsigned char*>(v.bytes.data()),
                                          v.bytes.size()));
        ASSERT_EQ(image.size(), QSize(2, 2));
        EXPECT_EQ(image.pixel(0, 0), kRed);
        EXPECT_EQ(image.pixel(1, 0), kGreen);
        EXPECT_EQ(image.pixel(0, 1), kBlue);
        EXPECT_EQ(image.pixel(1, 1), kWhite);
    }
    // one bit: red and green, a palette of two
    const std::string one = MakeBmp(
        {.bpp = 1, .palette = {0xFF0000, 0x00FF00}, .pixels = PackRows({{0, 1}, {1, 0}}, 1)});
    const QImage image = DecodeBmp(reinterpret_cast<const unsigned char*>(one.data()), one.size());
    EXPECT_EQ(image.pixel(0, 0), kRed);
    EXPECT_EQ(image.pixel(1, 0), kGreen);
    EXPECT_EQ(image.pixel(0, 1), kGreen);
}

TEST(KeptBrokenFiles, MatchTheirMaker)
{
    const fs::path folder = fs::path(PICTURES_SOURCE_DIR) / "malformed";
    for (const BrokenFile& file : BrokenFiles())
        EXPECT_EQ(ReadFile(folder / file.name), file.bytes)
            << file.name << " is out of date: run make_pictures_files";
}

TEST(JpegReader, ReadsProgressivePictures)
{
    const std::string jpeg = ProgressiveJpeg();
    const QImage image =
        DecodeJpeg(reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
    ASSERT_EQ(image.size(), QSize(16, 16));
    EXPECT_NEAR(qRed(image.pixel(2, 2)), 255, 12);
    EXPECT_NEAR(qBlue(image.pixel(2, 13)), 255, 12);
}

// Every scan is paid for in the blocks it passes over, counted as its header is read.
TEST(JpegReader, TakesScansUpToTheirBlocksAndRefusesTheNext)
{
    const std::string taken = ScanBombJpeg(kScanBombScansTaken);
    const QImage image =
        DecodeJpeg(reinterpret_cast<const unsigned char*>(taken.data()), taken.size());
    EXPECT_EQ(image.size(), QSize(kScanBombSide, kScanBombSide));
    const std::string refused = ScanBombJpeg(kScanBombScansTaken + 1);
    ExpectError<EJPEG>(
        [&] { DecodeJpeg(reinterpret_cast<const unsigned char*>(refused.data()), refused.size()); },
        JpegError(JERR_BAD_PROGRESSION));
}

// Each metafile drawing is paid for before it is drawn; a file that would draw more than its
// budget, or hold more records than are taken, is refused, whatever follows.
TEST(MetafileReader, DrawsWithinItsWorkAndRefusesPastIt)
{
    const struct {
        const char* kind;
        QImage (*decode)(const unsigned char*, std::size_t);
        std::string (*ellipses)(int);
        std::string (*records)(std::int64_t);
    } kinds[] = {{"wmf", DecodeWmf, EllipsesWmf, ManyRecordsWmf},
                 {"emf", DecodeEmf, EllipsesEmf, ManyRecordsEmf}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        auto decode = [&](const std::string& bytes) {
            return k.decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        };
        const QImage image = decode(k.ellipses(kMetafileWorkPerPixel - 1));
        EXPECT_EQ(image.size(), QSize(kBombSide, kBombSide));
        EXPECT_EQ(image.pixel(kBombSide / 2, kBombSide / 2), kRed);
        for (int ellipses : {kEllipseBomb, 10000}) {
            const std::string bomb = k.ellipses(ellipses);
            ExpectError<EInvalidGraphic>([&] { decode(bomb); }, kMetafileNotValid);
        }
        EXPECT_NO_THROW(decode(k.records(kMaxMetafileRecords)));
        const std::string refused = k.records(kMaxMetafileRecords + 1);
        ExpectError<EInvalidGraphic>([&] { decode(refused); }, kMetafileNotValid);
    }
}

// The budget leaves room for detailed drawings: a 1000 x 1000 picture ruled with 2,000 thin
// lines from edge to edge, under a disc of 10,000 points.
TEST(MetafileReader, TakesADetailedDrawing)
{
    WmfWriter w;
    for (int i = 0; i < 1000; ++i) {
        w.Record(0x0214, {i, 0}), w.Record(0x0213, {i, 999}); // a row
        w.Record(0x0214, {0, i}), w.Record(0x0213, {999, i}); // a column
    }
    w.Record(0x02FC, {0, 0x00FF, 0, 0}); // red solid brush, object 0
    w.Record(0x012D, {0});
    std::vector<std::int32_t> disc = {10000};
    for (int k = 0; k < 10000; ++k) {
        const double a = 2 * M_PI * k / 10000;
        disc.push_back(int(500 + 400 * std::cos(a))), disc.push_back(int(500 + 400 * std::sin(a)));
    }
    w.Record(0x0324, disc);
    const std::string drawing = w.File(true, 1000, 1000, 96);
    const QImage image =
        DecodeWmf(reinterpret_cast<const unsigned char*>(drawing.data()), drawing.size());
    ASSERT_EQ(image.size(), QSize(1000, 1000));
    EXPECT_EQ(image.pixel(500, 500), kRed);
    EXPECT_EQ(image.pixel(50, 50), qRgb(0, 0, 0));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
