#pragma once

#include <climits>
#include <cmath>
#include <string>

// The conversions the rules use wherever a real becomes a whole number or a text.
// Every one is total: no input overflows, traps or throws.
namespace numbers {

// Truncation toward zero; out of range saturates at the int limits, NaN gives 0. Inline: the world
// generator's passes call it per cell.
inline int truncToInt(double x) {
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(x);
}

// Round half up: floor(x + 0.5), as a real.
double roundHalfUp(double x);

// Round half up to an int, saturating like truncToInt.
int roundToInt(double x);

// x with exactly one decimal, rounded half up in tenths: 1.25 -> "1.3", 2 -> "2.0", -0.04 -> "0.0".
std::string formatOneDecimal(double x);

// a mod n in [0, n) for wrapping columns; a non-positive n gives 0.
int floorMod(int a, int n);

}  // namespace numbers
