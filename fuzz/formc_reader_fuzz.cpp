// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

// The window-description reader on any bytes: it reads them or names a line inside the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/formc/reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    if (text.empty() || text.back() != '\n')
        ++lines; // the last line has no line feed, or the text is empty
    try {
        const Description d = ReadDescription(text);
        if (d.objects.empty())
            std::abort();
    } catch (const FormError& e) {
        if (e.line < 1 || e.line > lines)
            std::abort();
    }
    return 0;
}
