/*
 * Checks that a project completes once what it has gathered covers its needs, and that bad
 * resource slots are ignored.
 */
#include "ingame/Project.h"

#include <gtest/gtest.h>

namespace {

using C = Rux3Consts;

TEST(Project, CompletesWhenEveryNeedIsGathered) {
    Project pr;
    // With no needs set there is nothing left to gather.
    EXPECT_TRUE(pr.checkCompletion());
    pr.setRequiredResourceValue(C::PARAM_FOOD, 20);
    pr.setRequiredResourceValue(C::PARAM_RULE, 5);
    pr.applyPriceCoef(1.5);
    // 20 * 1.5 + 5 * 1.5 = 30 + 7.5.
    EXPECT_DOUBLE_EQ(pr.getTotalRequiredResources(), 37.5);
    pr.gatheredResources[C::PARAM_FOOD] = 30;
    EXPECT_FALSE(pr.checkCompletion());
    pr.gatheredResources[C::PARAM_RULE] = 7.5;
    EXPECT_TRUE(pr.checkCompletion());
    EXPECT_DOUBLE_EQ(pr.getTotalGatheredResources(), 37.5);
    pr.isPerpetual = true;
    // A perpetual project stays open even with its needs met.
    EXPECT_FALSE(pr.checkCompletion());
    pr.clearGatheredResources();
    EXPECT_DOUBLE_EQ(pr.getTotalGatheredResources(), 0);
    // A slot outside the vector is ignored.
    pr.setRequiredResourceValue(11, 99);
    pr.setRequiredResourceValue(-1, 99);
    EXPECT_DOUBLE_EQ(pr.getTotalRequiredResources(), 37.5);
}

}  // namespace
