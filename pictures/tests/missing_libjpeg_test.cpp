// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The JPEG reader and writer built to load a library that no machine has: every read and write
// gives an error that names it, and each tries again, since a library may be installed later.
#include <QImage>
#include <gtest/gtest.h>
#include <string>

#include "pictures/codecs.h"
#include "runtime/file_errors.h"

namespace {

void ExpectNamedLibrary(void (*f)())
{
    try {
        f();
        ADD_FAILURE() << "no error";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message.rfind("JPEG pictures need " LIBJPEG_SONAME ", which cannot be loaded: ",
                                  0),
                  0u)
            << e.Message;
    }
}

TEST(JpegWithoutItsLibrary, EveryReadAndWriteSaysWhatIsMissing)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        ExpectNamedLibrary([] {
            const unsigned char start[] = {0xFF, 0xD8, 0xFF, 0xD9};
            DecodeJpeg(start, sizeof start);
        });
        ExpectNamedLibrary([] {
            QImage image(2, 2, QImage::Format_RGB32);
            image.fill(Qt::red);
            EncodeJpeg(image, 75);
        });
    }
}

} // namespace
