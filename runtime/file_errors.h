// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/errors.h"

// The errors of reading and writing files and of the pictures read from them.
class EStreamError : public Exception {
  public:
    using Exception::Exception;
};

// "Cannot open file "%s". %s": the file could not be opened or read.
class EFOpenError : public EStreamError {
  public:
    using EStreamError::EStreamError;
};

// "Cannot create file "%s". %s": the file could not be created or written.
class EFCreateError : public EStreamError {
  public:
    using EStreamError::EStreamError;
};

// A picture file of an unknown kind, or whose content is not a valid picture of its kind.
class EInvalidGraphic : public Exception {
  public:
    using Exception::Exception;
};

// "JPEG error #%d": the JPEG decoder's or encoder's message number.
class EJPEG : public EInvalidGraphic {
  public:
    explicit EJPEG(int code) : EInvalidGraphic("JPEG error #" + std::to_string(code)), Code(code) {}

    int Code;
};
