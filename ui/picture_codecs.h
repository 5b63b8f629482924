#pragma once
// The picture readers and writers behind TPicture. Each reader takes the whole bytes of a file
// and gives the decoded image or throws its kind's error (EInvalidGraphic, EJPEG); no other error
// leaves them, and no input makes them read outside the bytes they were given.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <string>

// Pictures larger than this are refused before any pixel memory is taken.
constexpr std::int64_t kMaxPictureSide = 32768;
constexpr std::int64_t kMaxPicturePixels = 64 * 1024 * 1024;
// Metafiles are drawn into an image of their own size, so they get a smaller ceiling.
constexpr std::int64_t kMaxMetafileSide = 8192;
constexpr std::int64_t kMaxMetafilePixels = 16 * 1024 * 1024;
// A progressive JPEG with more scans than this is refused (each scan costs a pass over the image).
constexpr int kMaxJpegScans = 1000;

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
