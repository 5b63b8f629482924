#pragma once

#include <cstdint>
#include <string>

// The value types the lessons compute with.
using Integer = std::int32_t;
using Int64 = std::int64_t;
using Byte = std::uint8_t;
using Extended = long double; // x87 80-bit: 64-bit mantissa
using Double = double;

// A text: Windows-1256 bytes, one byte per character, positions counted from 1.
using Text = std::string;
