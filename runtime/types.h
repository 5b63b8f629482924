// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

// The value types the lessons compute with. Integers wrap on overflow: lesson and run-time code
// are built with -fwrapv.
using Integer = std::int32_t;
using Int64 = std::int64_t;
using Byte = std::uint8_t;

// The largest and the smallest integer.
constexpr Integer HighInteger = std::numeric_limits<Integer>::max();
constexpr Integer LowInteger = std::numeric_limits<Integer>::min();

// A text: Windows-1256 bytes, one byte per character, positions counted from 1.
using Text = std::string;

// An extended real: the x87 80-bit format, 64-bit mantissa. Its + - * / are checked: each raises
// its error at the operation itself (runtime/real.h gives the rules).
class Extended {
  public:
    constexpr Extended() = default;
    constexpr Extended(long double value) : value_(value) {}
    constexpr operator long double() const { return value_; }

    Extended& operator+=(Extended b);
    Extended& operator-=(Extended b);
    Extended& operator*=(Extended b);
    Extended& operator/=(Extended b);

  private:
    long double value_ = 0;
};

// A 64-bit real. Storing a value into it rounds to nearest, and a finite value beyond its range
// raises EOverflow; in arithmetic it takes part as the extended real it holds exactly.
class Double {
  public:
    constexpr Double() = default;
    Double(Extended value);
    Double(long double value) : Double(Extended(value)) {}
    constexpr operator Extended() const { return value_; }

  private:
    double value_ = 0;
};

// The checked operations behind the operators (runtime/real.cpp).
Extended RealAdd(Extended a, Extended b);
Extended RealSub(Extended a, Extended b);
Extended RealMul(Extended a, Extended b);
Extended RealDiv(Extended a, Extended b);

// An operand of real arithmetic: a real, or a number of a built-in type taken as a real. The
// operators below apply where at least one side is a real, so that plain numbers keep their own
// arithmetic.
template <class T>
concept RealOperand = std::same_as<std::remove_cvref_t<T>, Extended> ||
    std::same_as<std::remove_cvref_t<T>, Double> || std::is_arithmetic_v<std::remove_cvref_t<T>>;
template <class A, class B>
concept RealOperands = RealOperand<A> && RealOperand<B> &&
    !(std::is_arithmetic_v<std::remove_cvref_t<A>> && std::is_arithmetic_v<std::remove_cvref_t<B>>);

template <RealOperand T> constexpr long double RealValue(const T& value)
{
    if constexpr (std::same_as<std::remove_cvref_t<T>, Double>)
        return Extended(value);
    else
        return value;
}

template <class A, class B>
requires RealOperands<A, B> Extended operator+(const A& a, const B& b)
{
    return RealAdd(RealValue(a), RealValue(b));
}
template <class A, class B>
requires RealOperands<A, B> Extended operator-(const A& a, const B& b)
{
    return RealSub(RealValue(a), RealValue(b));
}
template <class A, class B>
requires RealOperands<A, B> Extended operator*(const A& a, const B& b)
{
    return RealMul(RealValue(a), RealValue(b));
}
template <class A, class B>
requires RealOperands<A, B> Extended operator/(const A& a, const B& b)
{
    return RealDiv(RealValue(a), RealValue(b));
}
inline Extended operator-(Extended a)
{
    return -static_cast<long double>(a);
}
inline Extended operator-(Double a)
{
    return -RealValue(a);
}

template <class A, class B>
requires RealOperands<A, B>
bool operator==(const A& a, const B& b)
{
    return RealValue(a) == RealValue(b);
}
template <class A, class B>
requires RealOperands<A, B>
bool operator!=(const A& a, const B& b)
{
    return RealValue(a) != RealValue(b);
}
template <class A, class B>
requires RealOperands<A, B>
bool operator<(const A& a, const B& b)
{
    return RealValue(a) < RealValue(b);
}
template <class A, class B>
requires RealOperands<A, B>
bool operator<=(const A& a, const B& b)
{
    return RealValue(a) <= RealValue(b);
}
template <class A, class B>
requires RealOperands<A, B>
bool operator>(const A& a, const B& b)
{
    return RealValue(a) > RealValue(b);
}
template <class A, class B>
requires RealOperands<A, B>
bool operator>=(const A& a, const B& b)
{
    return RealValue(a) >= RealValue(b);
}

inline Extended& Extended::operator+=(Extended b)
{
    return *this = *this + b;
}
inline Extended& Extended::operator-=(Extended b)
{
    return *this = *this - b;
}
inline Extended& Extended::operator*=(Extended b)
{
    return *this = *this * b;
}
inline Extended& Extended::operator/=(Extended b)
{
    return *this = *this / b;
}

// The limits of the two reals are those of the processor's formats.
template <> struct std::numeric_limits<Extended> : std::numeric_limits<long double> {
};
template <> struct std::numeric_limits<Double> : std::numeric_limits<double> {
};
