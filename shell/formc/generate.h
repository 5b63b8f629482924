// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// Turning a read description into the C++ of its window's base class.
#include <functional>
#include <string>
#include <vector>

#include "reader.h"

struct GeneratedForm {
    std::string header, source;
    std::vector<std::string> pictures; // the picture files read, as written in the description
};

// Reads a picture file named relative to the description's folder; throws FormError at `line`.
using PictureReader = std::function<std::string(const std::string& path, int line)>;

// `formPath` is what #line directives name; `stem` names the generated files (STEM_form.h).
GeneratedForm GenerateForm(const Description& d, const std::string& formPath,
                           const std::string& stem, const PictureReader& readPicture);
