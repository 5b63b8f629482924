// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// What the picture tests expect of a failing call, and the colours of the sample pictures.
#include <QColor>
#include <exception>
#include <gtest/gtest.h>
#include <string>

// Expects the error of type E with exactly this message.
template <class E, class F> void ExpectError(F f, const std::string& message)
{
    try {
        f();
        ADD_FAILURE() << "no error; expected: " << message;
    } catch (const E& e) {
        EXPECT_EQ(e.Message, message);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "another error: " << e.what() << "; expected: " << message;
    }
}

inline const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255),
                  kWhite = qRgb(255, 255, 255), kClear = qRgba(0, 0, 0, 0);
