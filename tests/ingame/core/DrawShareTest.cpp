#include "ingame/core/DrawShare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <random>

namespace {

// The test agrees with the division for every draw, also those on the rounded share or a few units of
// the last place either side of it, where the product alone cannot tell.
TEST(DrawShare, AgreesWithTheDivisionAlsoNextToTheShare) {
    std::mt19937_64 rng(17);
    const auto check = [](double draw, long long part, long long whole) {
        ASSERT_EQ(drawBelowShare(draw, part, whole),
                  draw < static_cast<double>(part) / static_cast<double>(whole))
            << "draw " << draw << ", part " << part << ", whole " << whole;
    };
    const long long fixed[][2] = {
        {1, 1},         {1, 2},   {1, 3}, {2, 3}, {7, 10}, {1, 1LL << 40}, {3, (1LL << 40) + 7},
        {255, 1000003}, {99, 99}, {1, 6}, {5, 49}};
    for (int round = 0; round < 4000; ++round) {
        long long part, whole;
        if (round < static_cast<int>(std::size(fixed))) {
            part = fixed[round][0];
            whole = fixed[round][1];
        } else {
            whole = 1 + static_cast<long long>(rng() % (round % 2 == 0 ? 1000000u : (1ull << 45)));
            part = 1 + static_cast<long long>(rng() % static_cast<std::uint64_t>(std::min(whole, 300LL)));
        }
        const double share = static_cast<double>(part) / static_cast<double>(whole);
        double up = share;
        double down = share;
        check(share, part, whole);
        for (int step = 0; step < 6; ++step) {
            up = std::nextafter(up, 2.0);
            down = std::nextafter(down, 0.0);
            check(up, part, whole);
            check(down, part, whole);
        }
        // Draws as the source makes them, the ends included.
        check(0, part, whole);
        check(1.0000000004656613, part, whole);
        check(static_cast<double>(rng() % 2147483649ull) * 4.656612875245797e-10, part, whole);
    }
}

}  // namespace
