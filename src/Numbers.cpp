/*
 * Rounds reals half up, prints them with one decimal and wraps integers, branching off the inputs
 * that plain integer arithmetic can't take.
 */
#include "Numbers.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace numbers {

double roundHalfUp(double x) {
    // Halves go up on both sides of zero: 2.5 gives 3, -2.5 gives -2.
    return std::floor(x + 0.5);
}

int roundToInt(double x) {
    return truncToInt(roundHalfUp(x));
}

std::string formatOneDecimal(double x) {
    if (!std::isfinite(x)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%f", x);
        return buf;
    }
    const double tenths = roundHalfUp(x * 10.0);
    // Below 2^53 every whole real is exact in int64; above that a tenth is not representable anyway.
    if (std::fabs(tenths) >= 9007199254740992.0) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.1f", x);
        return buf;
    }
    const auto t = static_cast<std::int64_t>(tenths);
    const std::int64_t whole = (t < 0 ? -t : t) / 10;
    const std::int64_t digit = (t < 0 ? -t : t) % 10;
    // The sign comes from the rounded tenths, so -0.04, which rounds to 0 tenths, gets no minus.
    std::string out = t < 0 ? "-" : "";
    out += std::to_string(whole);
    out += '.';
    out += static_cast<char>('0' + digit);
    return out;
}

int floorMod(int a, int n) {
    if (n <= 0) return 0;
    // The remainder takes the sign of a: -1 % 5 is -1, wrapped to 4.
    const int r = a % n;
    return r < 0 ? r + n : r;
}

}  // namespace numbers
