/*
 * Table-driven checks of the number helpers: conversion of doubles to int, half-up rounding, text
 * with one decimal, and a modulo that wraps negative values upward. Much of each table sits at the
 * edges, where a plain cast, std::round or the % operator would behave differently or be
 * undefined.
 */
#include "Numbers.h"

#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(Numbers, TruncationGoesTowardZeroAndSaturates) {
    const struct {
        double in;
        int out;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {2147483646.7, 2147483646},
        {3e9, INT_MAX},
        {-3e9, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
        {std::nan(""), 0},
    };
    // Casting a double outside the range of int is undefined behaviour, so 3e9, the infinities and
    // NaN each need a fixed result.
    for (const auto& c : cases) EXPECT_EQ(numbers::truncToInt(c.in), c.out) << c.in;
}

TEST(Numbers, RoundingIsHalfUpAlsoBelowZero) {
    const struct {
        double in;
        int out;
    } cases[] = {{0.5, 1},   {1.5, 2},    {2.5, 3},  {-0.5, 0},
                 {-1.5, -1}, {-1.51, -2}, {0.49, 0}, {1e12, INT_MAX}};
    for (const auto& c : cases) EXPECT_EQ(numbers::roundToInt(c.in), c.out) << c.in;
    // A half goes toward positive infinity: floor(-2.5 + 0.5) is -2, where std::round gives -3.
    EXPECT_EQ(numbers::roundHalfUp(-2.5), -2.0);
}

TEST(Numbers, OneDecimalUsesTheSameRounding) {
    const struct {
        double in;
        const char* out;
    } cases[] = {
        {1.5, "1.5"},   {2.0, "2.0"},    {0.0, "0.0"},   {1.25, "1.3"},     {-1.25, "-1.2"},
        {-0.04, "0.0"}, {-0.06, "-0.1"}, {9.96, "10.0"}, {123.45, "123.5"}, {-7.0, "-7.0"},
    };
    // -1.25 is -12.5 tenths, which rounds up to -12 and prints as -1.2. -0.04 rounds to zero and
    // must lose its minus sign.
    for (const auto& c : cases) EXPECT_EQ(numbers::formatOneDecimal(c.in), c.out) << c.in;
    EXPECT_EQ(numbers::formatOneDecimal(1e20), "100000000000000000000.0");
}

TEST(Numbers, FloorModWrapsNegativeColumns) {
    EXPECT_EQ(numbers::floorMod(-1, 10), 9);
    EXPECT_EQ(numbers::floorMod(-10, 10), 0);
    EXPECT_EQ(numbers::floorMod(-11, 10), 9);
    EXPECT_EQ(numbers::floorMod(23, 10), 3);
    // INT_MIN % 7 is -2, so the wrapped result is 5.
    EXPECT_EQ(numbers::floorMod(INT_MIN, 7), ((INT_MIN % 7) + 7) % 7);
    // A divisor of zero or below gives 0 instead of a division fault.
    EXPECT_EQ(numbers::floorMod(5, 0), 0);
    EXPECT_EQ(numbers::floorMod(5, -3), 0);
}

}  // namespace
