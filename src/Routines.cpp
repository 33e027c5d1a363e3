#include "Routines.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

int Routines::findAffinDistance(int x1, int y1, int x2, int y2) {
    // Differences in 64 bits: far-apart ints must not overflow.
    const std::int64_t dx = static_cast<std::int64_t>(x2) - x1;
    const std::int64_t dy = static_cast<std::int64_t>(y2) - y1;
    const std::int64_t ax = dx < 0 ? -dx : dx;
    const std::int64_t ay = dy < 0 ? -dy : dy;
    const std::int64_t d = ((dx > 0) == (dy > 0)) ? ax + ay : std::max(ax, ay);
    return d > INT_MAX ? INT_MAX : static_cast<int>(d);
}

double Routines::calcDistBetweenPoints(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double Routines::calcAngleBetweenPoints(double x1, double y1, double x2, double y2) {
    return std::atan2(y1 - y2, x1 - x2);
}

double Routines::angleAbs(double phi) {
    constexpr double twoPi = 2.0 * std::numbers::pi;
    if (phi < 0) phi = -phi;
    // Callers pass differences of two angles; a huge or infinite value would make the
    // subtraction loop below spin forever, so it is reduced in one step first.
    if (phi > 1024.0 * twoPi) phi = std::isfinite(phi) ? std::fmod(phi, twoPi) : std::nan("");
    while (phi > twoPi) phi -= twoPi;
    return phi > std::numbers::pi ? twoPi - phi : phi;
}
