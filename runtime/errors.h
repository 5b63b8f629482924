// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/types.h"

#include <exception>
#include <utility>

// The errors the run-time conversions and arithmetic raise. Message holds Windows-1256 text.
class Exception : public std::exception {
  public:
    explicit Exception(Text message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    Text Message;
};

class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

class EMathError : public Exception {
  public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
    using EMathError::EMathError;
};

class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
    using EMathError::EMathError;
};

class EOverflow : public EMathError {
  public:
    EOverflow() : EMathError("Floating point overflow") {}
    using EMathError::EMathError;
};

class EDivByZero : public Exception {
  public:
    EDivByZero() : Exception("Division by zero") {}
    using Exception::Exception;
};

class EIntOverflow : public Exception {
  public:
    EIntOverflow() : Exception("Integer overflow") {}
    using Exception::Exception;
};

// The text the error box shows: the message with one full stop appended when it is not empty
// and its last character's code is above that of "." (46).
Text ErrorBoxText(const Text& message);
