/*
 * Checks that a seed fixes the sequence of draws, that they lie from 0 up to but not including 1,
 * and that another seed changes them.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Random, SeededSequenceRepeatsAndStaysInUnitInterval) {
    platform::Random::seed(1234);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) first.push_back(platform::Random::next());
    // The generator is shared static state, so it must be seeded again before the second pass
    // draws.
    platform::Random::seed(1234);
    double sum = 0;
    for (int i = 0; i < 1000; ++i) {
        const double r = platform::Random::next();
        EXPECT_EQ(r, first[i]);
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        sum += r;
    }
    // A uniform source has mean 1/2; 1000 draws land well within this band.
    EXPECT_NEAR(sum / 1000, 0.5, 0.05);
}

TEST(Random, DifferentSeedsGiveDifferentSequences) {
    platform::Random::seed(1);
    const double a = platform::Random::next();
    platform::Random::seed(2);
    EXPECT_NE(a, platform::Random::next());
}

}  // namespace
