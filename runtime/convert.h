// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/types.h"

// Number <-> text conversions. The decimal separator is the one of the user's regional
// settings (see ReadRegionalSettings), in both directions.

Text IntToStr(Integer value);
Text IntToStr(Int64 value);

// Leading spaces, one optional sign, then decimal digits or hexadecimal digits after "$", "x",
// "X", "0x" or "0X"; nothing may follow. Decimal values must fit 32 bits; hexadecimal ones have
// at most 8 significant digits and are a 32-bit pattern, to which a "-" applies with
// wrap-around ("$FFFFFFFF" is -1, "-$10" is -16). Raises EConvertError otherwise.
Integer StrToInt(const Text& s);
// The value of one hexadecimal digit (0-9, A-F, a-f), or -1 for any other character.
int HexDigit(char c);

// Spaces around, an optional sign, digits with at most one decimal separator (at least a digit
// or the separator), an optional exponent ("E" alone counts as 0). The value is correctly
// rounded to extended precision; beyond the extended range, or any other text, raises
// EConvertError.
Extended StrToFloat(const Text& s);

// StrToFloat stored into a 64-bit real: beyond that range raises EOverflow.
Double StrToDouble(const Text& s);

// General format with 15 significant digits: the digit after the 15th rounds half up, trailing
// zeros go, fixed notation from 0.0001 to below 1E15, "E" notation otherwise ("1E15", "1E-5",
// "-1.23456789012346E17"). Zero, also negative zero, is "0". Infinities and NaN, which checked
// arithmetic never lets through, are written "INF", "-INF" and "NAN".
Text FloatToStr(Extended value);

char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Reads the separator from the user's LC_NUMERIC setting. A radix that is not one Windows-1256
// character (such as the Arabic decimal separator U+066B) falls back to ".".
void ReadRegionalSettings();

// The separator ReadRegionalSettings takes for a locale's radix text (UTF-8).
char SeparatorFromRadix(const char* radixUtf8);
