// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "runtime/convert.h"

#include "runtime/cp1256.h"

#include <langinfo.h>
#include <locale.h>
#include <stdexcept>

namespace {

char separator = '.';

} // namespace

char DecimalSeparator()
{
    return separator;
}
void SetDecimalSeparator(char s)
{
    separator = s;
}

char SeparatorFromRadix(const char* radixUtf8)
{
    if (radixUtf8 == nullptr)
        return '.';
    try {
        const Text radix = Cp1256FromUtf8(radixUtf8);
        return radix.size() == 1 ? radix[0] : '.';
    } catch (const std::invalid_argument&) {
        return '.'; // not a Windows-1256 character
    }
}

void ReadRegionalSettings()
{
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (user == locale_t{}) {
        separator = '.'; // the environment names no locale this system has
        return;
    }
    separator = SeparatorFromRadix(nl_langinfo_l(RADIXCHAR, user));
    freelocale(user);
}
