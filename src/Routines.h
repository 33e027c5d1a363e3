#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

// Static geometry helpers of the rules and the map input; never instantiated.
class Routines {
public:
    Routines() = delete;

    // Steps between two cells given by their skewed coordinates; the column wrap is ignored.
    // Inline: the searches and plans take it hundreds of times per candidate list.
    static int findAffinDistance(int x1, int y1, int x2, int y2) {
        // Differences in 64 bits: far-apart ints must not overflow.
        const std::int64_t dx = static_cast<std::int64_t>(x2) - x1;
        const std::int64_t dy = static_cast<std::int64_t>(y2) - y1;
        const std::int64_t ax = dx < 0 ? -dx : dx;
        const std::int64_t ay = dy < 0 ? -dy : dy;
        const std::int64_t d = ((dx > 0) == (dy > 0)) ? ax + ay : std::max(ax, ay);
        return d > INT_MAX ? INT_MAX : static_cast<int>(d);
    }
    // The same in 32 bits, for coordinates within kNearBound of 0, whose differences cannot
    // overflow: without branches, so a walk over many cells is vectorised.
    static constexpr int kNearBound = 1 << 28;
    static int findNearAffinDistance(int x1, int y1, int x2, int y2) {
        const int dx = x2 - x1;
        const int dy = y2 - y1;
        const int ax = dx < 0 ? -dx : dx;
        const int ay = dy < 0 ? -dy : dy;
        return (dx > 0) == (dy > 0) ? ax + ay : std::max(ax, ay);
    }

    static double calcDistBetweenPoints(double x1, double y1, double x2, double y2);

    // Direction from the second point to the first, -pi..pi.
    static double calcAngleBetweenPoints(double x1, double y1, double x2, double y2);

    // The smaller turn, 0..pi, between two directions that differ by phi.
    static double angleAbs(double phi);
};
