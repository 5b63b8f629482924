// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// Any input either decodes or gives the reader's own error; nothing else may escape. One target
// for each picture reader: PICTURE_DECODER names its decoding function.
#include <cstddef>
#include <cstdint>

#include "pictures/codecs.h"
#include "runtime/file_errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const QImage image = PICTURE_DECODER(data, size);
        if (image.isNull())
            __builtin_trap(); // a reader that succeeds gives a picture
    } catch (const EInvalidGraphic&) {
    }
    return 0;
}
