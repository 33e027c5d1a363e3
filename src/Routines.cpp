#include "Routines.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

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
