#pragma once

// draw < part / whole, the share rounded as a division rounds it, for 0 < part <= whole < 2^53 and a
// draw in [0, 2). The product of the draw and the whole is within 2^-53 of exact, and so is the
// share: a product more than 2^-50 below or above the part decides the test as the share would, and
// only a draw that close to the share pays for the division. The world generator's weighted draws
// test every candidate so, a multiplication being far cheaper than a division.
inline bool drawBelowShare(double draw, long long part, long long whole) {
    const double w = static_cast<double>(whole);
    const double p = static_cast<double>(part);
    const double product = draw * w;
    if (product < p * (1 - 0x1p-50)) return true;
    if (product > p * (1 + 0x1p-50)) return false;
    return draw < p / w;
}
