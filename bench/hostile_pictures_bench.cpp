// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// How long the picture readers hold the window for files made to cost much: each kept hostile
// file until its error, and the costliest files the caps still take, until their picture. A file
// that takes more than a second is reported as an error (build/bench/hostile_pictures_bench).
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>

#include "pictures/tests/samples.h"
#include "runtime/file_errors.h"
#include "ui/private/picture_image.h"

namespace {

bool anyFault = false; // a file refused that should be taken, or the other way, or too slow

// Reads the file as its extension says, and reports whether it was refused as it should be.
void Decode(benchmark::State& state, const std::string& extension, const std::string& bytes,
            bool refused)
{
    double longest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bool failed = false;
        try {
            benchmark::DoNotOptimize(DecodeGraphic(extension, bytes));
        } catch (const EInvalidGraphic&) {
            failed = true;
        }
        longest = std::max(
            longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (failed != refused) {
            state.SkipWithError(refused ? "taken, but should be refused" : "refused");
            anyFault = true;
            break;
        }
    }
    if (longest > 1) {
        state.SkipWithError("held the window for more than a second");
        anyFault = true;
    }
    state.counters["bytes"] = double(bytes.size());
}

// A photo-like picture of the largest size: noise costs the decoder the most bits per block.
QImage Noise(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    std::uint32_t state = 1;
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            row[x] = (state = state * 134775813u + 1) >> 8;
    }
    return image;
}

// As many records as are taken, each a line of a few pixels.
std::string ShortLinesWmf()
{
    WmfWriter w;
    for (std::int64_t i = 0; i + 1 < kMaxMetafileRecords; i += 2) {
        const std::int32_t x = std::int32_t(i % kBombSide), y = std::int32_t(i / kBombSide);
        w.Record(0x0214, {y, x});         // move to
        w.Record(0x0213, {y + 3, x + 3}); // line to
    }
    return w.File(true, kBombSide, kBombSide, 96);
}

// The largest n up to `most` for which the metafile make(n) is still taken.
template <class Make> std::string MostTaken(Make make, int most)
{
    auto taken = [&](int n) {
        const std::string bytes = make(n);
        try {
            DecodeWmf(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            return true;
        } catch (const EInvalidGraphic&) {
            return false;
        }
    };
    int low = 0, high = most + 1; // taken(low), and high is not (or past the end)
    while (high - low > 1) {
        const int mid = low + (high - low) / 2;
        (taken(mid) ? low : high) = mid;
    }
    return make(low);
}

void Register(const std::string& name, const std::string& extension, std::string bytes,
              bool refused)
{
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        Decode(state, extension, bytes, refused);
    })->Unit(benchmark::kMillisecond)->Iterations(3);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    for (const BrokenFile& file : BrokenFiles()) {
        const std::string extension = std::filesystem::path(file.name).extension().string();
        Register("refused/" + file.name, extension.substr(1), file.bytes, true);
    }
    Register("refused/10000-ellipses.wmf", "wmf", EllipsesWmf(10000), true);
    Register("refused/10000-ellipses.emf", "emf", EllipsesEmf(10000), true);
    Register("refused/too-many-records.wmf", "wmf", ManyRecordsWmf(kMaxMetafileRecords + 1),
             true);

    Register("taken/most-ellipses.wmf", "wmf", MostTaken(EllipsesWmf, 10000), false);
    Register("taken/most-records.wmf", "wmf", ManyRecordsWmf(kMaxMetafileRecords), false);
    Register("taken/short-lines.wmf", "wmf", ShortLinesWmf(), false);
    Register("taken/zigzag-polygon.wmf", "wmf",
             MostTaken([](int n) { return ZigZagWmf(kBombSide, n, true); }, 65534), false);
    Register("taken/zigzag-polyline.wmf", "wmf",
             MostTaken([](int n) { return ZigZagWmf(kBombSide, n, false); }, 65534), false);
    Register("taken/zigzag-wide-polyline.wmf", "wmf",
             MostTaken([](int n) { return ZigZagWmf(kBombSide, n, false, 24); }, 65534), false);
    Register("taken/zigzag-wide-polygon.wmf", "wmf",
             MostTaken([](int n) { return ZigZagWmf(kBombSide, n, true, 24); }, 65534), false);
    Register("taken/most-scan-blocks.jpg", "jpg", ScanBombJpeg(kScanBombScansTaken), false);
    Register("taken/largest-noise.jpg", "jpg", EncodeJpeg(Noise(kScanBombSide)), false);
    Register("taken/largest-noise-progressive.jpg", "jpg",
             ProgressiveJpeg(Noise(kScanBombSide)), false);
    Register("taken/largest.bmp", "bmp", EncodeBmp(Noise(kScanBombSide)), false);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return anyFault ? 1 : 0;
}
