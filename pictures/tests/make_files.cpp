// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Writes the broken picture files that the tests keep (pictures/tests/malformed/, with the error
// each must give in expected.txt) and the seed files of the fuzz targets
// (pictures/fuzz/corpus/NAME/).
//   make_pictures_files REPOSITORY_ROOT
#include <filesystem>
#include <fstream>
#include <iostream>

#include "pictures/tests/samples.h"

namespace fs = std::filesystem;

// Deletes each output folder and refills it from in-memory samples, so a file whose sample is gone
// does not linger. The broken files and their list of errors go first; then each fuzz folder gets
// one good picture and the broken files that share its extension. The bitmap layouts and the
// progressive JPEG come last because the loop over seeds empties their folders too, and would
// delete them if they were written earlier.
static void Write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_pictures_files REPOSITORY_ROOT\n";
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path malformed = root / "pictures/tests/malformed";
    fs::remove_all(malformed);
    std::string expected;
    for (const BrokenFile& file : BrokenFiles()) {
        Write(malformed / file.name, file.bytes);
        // One line per file, its name and message parted by a bar, in the order of BrokenFiles().
        expected += file.name + "|" + file.error + "\n";
    }
    Write(malformed / "expected.txt", expected);

    const struct {
        const char* target;
        const char* extension;
        std::string good;
    } seeds[] = {
        {"jpeg_reader_fuzz", ".jpg", SampleJpeg()}, {"bmp_reader_fuzz", ".bmp", SampleBmp()},
        {"ico_reader_fuzz", ".ico", SampleIco()},   {"wmf_reader_fuzz", ".wmf", SampleWmf()},
        {"emf_reader_fuzz", ".emf", SampleEmf()},
    };
    for (const auto& seed : seeds) {
        const fs::path dir = root / "pictures/fuzz/corpus" / seed.target;
        fs::remove_all(dir);
        Write(dir / (std::string("good") + seed.extension), seed.good);
        // Only non-empty files marked as seeds are taken, so a broken .bmp lands in the bitmap
        // folder alone.
        for (const BrokenFile& file : BrokenFiles())
            if (fs::path(file.name).extension() == seed.extension && !file.bytes.empty() &&
                file.seed)
                Write(dir / file.name, file.bytes);
    }
    for (const BitmapVariant& v : BitmapVariants())
        Write(root / "pictures/fuzz/corpus/bmp_reader_fuzz" / (v.name + ".bmp"), v.bytes);
    Write(root / "pictures/fuzz/corpus/jpeg_reader_fuzz/progressive.jpg", ProgressiveJpeg());
    return 0;
}
