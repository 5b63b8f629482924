// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The picture readers and writers behind TPicture. Each reader takes the whole bytes of a file
// and gives the decoded image or throws its kind's error (EInvalidGraphic, EJPEG); no other error
// leaves them, and no input makes them read outside the bytes they were given.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <string>

// Pictures larger than this are refused before any pixel memory is taken. The largest picture
// a lesson shows fills animation's box, 457 x 185, or 1828 x 740 on a screen at four times
// 96 dpi; a learner's own 12-megapixel photo or 3840 x 2160 screenshot still fits.
constexpr std::int64_t kMaxPictureSide = 32768;
constexpr std::int64_t kMaxPicturePixels = 16 * 1024 * 1024;
// Metafiles are drawn into an image of their own size, at most this large (a larger one is drawn
// smaller). Drawing is paid for in fills of one pixel, charged before each record is drawn to a
// budget of a few times the image's area; and the records are counted.
constexpr std::int64_t kMaxMetafileSide = 8192;
constexpr std::int64_t kMaxMetafilePixels = kMaxPicturePixels;
constexpr std::int64_t kMetafileWorkPerPixel = 16;   // the budget, in fills of the whole image
constexpr std::int64_t kMetafileWorkFloor = 1 << 26; // and this much more, for small pictures
constexpr std::int64_t kMetafileLineWeight = 32;     // the cost of a pixel of a thin line
constexpr std::int64_t kMetafileCrossingWeight = 4;  // the scan converter's, for an edge on a row
constexpr std::int64_t kMaxMetafileRecords = 200000;
// A progressive JPEG takes in every scan before it shows one, and each scan costs a pass over
// the blocks it holds. More scans than this, or more blocks over all scans (a ten-scan picture
// of the largest size decodes about 4 M), and it is refused before the scan past the cap.
constexpr int kMaxJpegScans = 100;
constexpr std::int64_t kMaxJpegScanBlocks = 12 * 1024 * 1024;
// The decoder's working memory: a buffered picture of the largest size needs about 130 MB.
constexpr long kMaxJpegMemory = 256L * 1024 * 1024;

QImage DecodeJpeg(const unsigned char* data, std::size_t size);
std::string EncodeJpeg(const QImage& image, int quality = 90);

QImage DecodeBmp(const unsigned char* data, std::size_t size);
// A 24-bit bottom-up bitmap file.
std::string EncodeBmp(const QImage& image);

QImage DecodeIco(const unsigned char* data, std::size_t size);
// An icon file of one 32-bit image with its mask; sides up to 256.
std::string EncodeIco(const QImage& image);

QImage DecodeWmf(const unsigned char* data, std::size_t size);
QImage DecodeEmf(const unsigned char* data, std::size_t size);

// The messages of the readers.
inline constexpr const char* kBitmapNotValid = "Bitmap image is not valid";
inline constexpr const char* kIconNotValid = "Icon image is not valid";
inline constexpr const char* kMetafileNotValid = "Metafile is not valid";
