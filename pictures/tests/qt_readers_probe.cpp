// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Sets our bitmap and icon readers beside Qt's own on every kept file, seed and bitmap layout,
// and times both on the largest bitmap taken: what each reads, refuses, and how the pixels
// compare. It prints; it asserts nothing (ninja pictures_qt_readers_probe, run from the root).
#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "pictures/codecs.h"
#include "pictures/tests/samples.h"

namespace fs = std::filesystem;

namespace {

// Gives the same bytes to both decoders and sorts each pair of results into a verdict, with a null
// QImage standing for a refusal on either side. Compare prints the verdict and adds to one of two
// counters, which main prints after the kept files and the in-memory layouts have gone through.
// The timing runs afterwards on a generated picture and leaves the counters alone.
QImage Ours(const std::string& kind, const std::string& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    try {
        return kind == "bmp" ? DecodeBmp(data, bytes.size()) : DecodeIco(data, bytes.size());
    } catch (const std::exception&) {
        return {};
    }
}

// Qt's reader; of an icon's images, the largest, as ours chooses.
QImage Qts(const std::string& kind, const std::string& bytes)
{
    // The array borrows the bytes without copying them, so the caller's string must outlive the
    // reader; it does, as nothing here is kept after the return.
    QByteArray array = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&array);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, kind.c_str());
    QImage best;
    do {
        const QImage image = reader.read();
        // Area decides, and a tie keeps the earlier image: 32 x 32 (1024) replaces 16 x 16 (256),
        // but a second 32 x 32 does not replace the first. A bitmap goes round once.
        if (!image.isNull() &&
            (best.isNull() || image.width() * image.height() > best.width() * best.height()))
            best = image;
    } while (kind == "ico" && reader.jumpToNextImage());
    return best;
}

// Two refusals count as agreement, just as equal pixels do.
int agree = 0, differ = 0;

void Compare(const std::string& name, const std::string& kind, const std::string& bytes)
{
    const QImage ours = Ours(kind, bytes), qts = Qts(kind, bytes);
    std::string verdict;
    // Pixels are compared only when both sides read the file, and in one common format, so that a
    // palette image and a true-colour one match if their colours do.
    if (ours.isNull() || qts.isNull())
        verdict = ours.isNull() == qts.isNull() ? "both refuse"
                  : ours.isNull()               ? "we refuse, Qt reads"
                                                : "Qt refuses, we read";
    else
        verdict = ours.convertToFormat(QImage::Format_ARGB32) ==
                          qts.convertToFormat(QImage::Format_ARGB32)
                      ? "same pixels"
                      : "different pixels";
    (verdict == "both refuse" || verdict == "same pixels" ? agree : differ)++;
    std::cout << kind << ' ' << name << ": " << verdict << '\n';
}

double Milliseconds(const std::function<void()>& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin as it is built;
    // this one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const char* folder : {"pictures/tests/malformed", "pictures/fuzz/corpus/bmp_reader_fuzz",
                               "pictures/fuzz/corpus/ico_reader_fuzz"})
        for (const auto& entry : fs::directory_iterator(folder)) {
            // The extension without its dot becomes the kind, .ico giving ico; other files, such
            // as expected.txt, are passed over.
            const std::string ext = entry.path().extension().string();
            if (ext == ".bmp" || ext == ".ico")
                Compare(entry.path().string(), ext.substr(1), ReadFile(entry.path()));
        }
    for (const BitmapVariant& v : BitmapVariants())
        Compare("layout " + v.name, "bmp", v.bytes);
    std::cout << agree << " agree, " << differ << " differ\n";

    // qRgb keeps the low eight bits of each value: x = 300, y = 5 gives 1500, 305 and 297, stored
    // as 220, 49 and 41.
    QImage noise(4096, 4096, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb(x * y, x + y, x ^ y));
    // Encoded once, outside the timed calls, so the figures cover decoding alone.
    const std::string largest = EncodeBmp(noise);
    for (int round = 0; round < 3; ++round)
        std::cout << "4096 x 4096, 24 bits: ours " << Milliseconds([&] { Ours("bmp", largest); })
                  << " ms, Qt's " << Milliseconds([&] { Qts("bmp", largest); }) << " ms\n";
    return 0;
}
