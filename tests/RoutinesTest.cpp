/*
 * Checks the geometry helpers: hex distance on skewed coordinates, straight-line distance and
 * direction between points, and the size of an angle as the smaller turn. The hex cases run
 * through the general form and the bounded 32-bit form, in both directions, so the two cannot
 * drift apart. Extreme input is tested separately for saturation and for returning at all.
 */
#include "Routines.h"

#include <climits>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(Routines, HexDistanceOnSkewedCoordinates) {
    const struct {
        int x1, y1, x2, y2, d;
    } cases[] = {
        {0, 0, 0, 0, 0},  {0, 0, 3, 0, 3},   {0, 0, 2, 2, 4},  {0, 0, 2, -2, 2},
        {0, 0, -2, 2, 2}, {0, 0, -2, -2, 4}, {5, 7, 5, 4, 3},  {0, 0, 1, -3, 3},
        {3, 4, 1, 1, 5},  {0, 0, 0, 1, 1},   {0, 0, -1, 1, 1}, {0, 0, 1, -1, 1},
    };
    // Offsets of the same sign add up, and offsets of opposite sign cost just the larger one: (2,
    // 2) is 4 steps, (2, -2) is 2 and (1, -3) is 3.
    for (const auto& c : cases) {
        EXPECT_EQ(Routines::findAffinDistance(c.x1, c.y1, c.x2, c.y2), c.d)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
        // The distance is symmetric.
        EXPECT_EQ(Routines::findAffinDistance(c.x2, c.y2, c.x1, c.y1), c.d);
        EXPECT_EQ(Routines::findNearAffinDistance(c.x1, c.y1, c.x2, c.y2), c.d);
        EXPECT_EQ(Routines::findNearAffinDistance(c.x2, c.y2, c.x1, c.y1), c.d);
    }
    // Near the bounds the 32-bit form still agrees.
    const int b = Routines::kNearBound - 1;
    // Equal signs give the longest distance inside the bounds, 2b + 2b = 4b, and opposite signs
    // give 2b.
    EXPECT_EQ(Routines::findNearAffinDistance(-b, -b, b, b), Routines::findAffinDistance(-b, -b, b, b));
    EXPECT_EQ(Routines::findNearAffinDistance(-b, b, b, -b), Routines::findAffinDistance(-b, b, b, -b));
}

TEST(Routines, HexDistanceIgnoresTheWrapAndSaturates) {
    // Columns 0 and 39 of one row are neighbours on a 40-wide map, yet 39 apart here.
    EXPECT_EQ(Routines::findAffinDistance(0, 0, 39, 0), 39);
    // The true difference is 2^32 - 1, which int cannot hold, so the result stops at INT_MAX.
    EXPECT_EQ(Routines::findAffinDistance(INT_MIN, 0, INT_MAX, 0), INT_MAX);
    EXPECT_EQ(Routines::findAffinDistance(INT_MIN, INT_MIN, INT_MAX, INT_MAX), INT_MAX);
}

TEST(Routines, PointDistanceAndAngle) {
    EXPECT_DOUBLE_EQ(Routines::calcDistBetweenPoints(1, 2, 4, 6), 5.0);
    EXPECT_DOUBLE_EQ(Routines::calcDistBetweenPoints(4, 6, 1, 2), 5.0);
    // Direction from the second point to the first.
    EXPECT_DOUBLE_EQ(Routines::calcAngleBetweenPoints(0, 0, 1, 0), kPi);
    // The result matches atan2(y1 - y2, x1 - x2), so swapping the points turns the direction by
    // half a circle.
    EXPECT_DOUBLE_EQ(Routines::calcAngleBetweenPoints(1, 0, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(Routines::calcAngleBetweenPoints(0, 1, 0, 0), kPi / 2);
    EXPECT_DOUBLE_EQ(Routines::calcAngleBetweenPoints(0, 0, 0, 1), -kPi / 2);
}

TEST(Routines, AngleSizeIsTheSmallerTurn) {
    const struct {
        double in, out;
    } cases[] = {
        {0, 0},       {-3 * kPi / 2, kPi / 2}, {5 * kPi, kPi},
        {kPi, kPi},   {-kPi / 3, kPi / 3},     {3 * kPi / 2, kPi / 2},
        {2 * kPi, 0}, {7 * kPi / 3, kPi / 3},
    };
    // A turn above pi is measured the other way round: 3 * pi / 2 becomes pi / 2. Multiples of kPi
    // are inexact in a double, hence the tolerance.
    for (const auto& c : cases) EXPECT_NEAR(Routines::angleAbs(c.in), c.out, 1e-12) << c.in;
}

TEST(Routines, AngleSizeOfHugeOrInfiniteInputReturns) {
    // At this size, subtracting 2 * pi leaves a double unchanged, so a loop that reduces step by
    // step would never end. Just the range is checked.
    const double big = Routines::angleAbs(1e300);
    EXPECT_GE(big, 0.0);
    EXPECT_LE(big, kPi);
    EXPECT_TRUE(std::isnan(Routines::angleAbs(INFINITY)));
    EXPECT_TRUE(std::isnan(Routines::angleAbs(std::nan(""))));
}

}  // namespace
