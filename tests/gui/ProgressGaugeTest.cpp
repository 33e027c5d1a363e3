/*
 * Checks how a gauge turns an invested amount and a total into the horizontal scale of its fill. A
 * table of pairs runs through one gauge first; a second test pins the order, colours and pivots of
 * the two layers and the fill's width once a value is shown.
 */
#include "gui/ProgressGauge.h"

#include "gui/MapArtFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class ProgressGaugeTest : public MapArtFixture {};

TEST_F(ProgressGaugeTest, FillShowsTheShareHeldBetweenEmptyAndFull) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double invested, total, fill;
    };
    const Case cases[] = {
        {5, 20, 0.25},
        {0, 20, 0},
        {20, 20, 1},
        {35, 20, 1},
        // No total (a project with no requirement left): empty, not a stretched or vanished bar.
        {0, 0, 0},
        {5, 0, 0},
        {-3, 20, 0},
        {nan, 20, 0},
        {5, nan, 0},
        {inf, inf, 0},
        {5, inf, 0},
    };
    ProgressGauge g;
    EXPECT_DOUBLE_EQ(g.fill.scaleX(), 1);
    // One gauge takes the cases in turn, so 0 of 0 right after 35 of 20 also proves that a full
    // fill does not outlast its values.
    for (const Case& c : cases) {
        g.showValues(c.invested, c.total);
        EXPECT_DOUBLE_EQ(g.fill.scaleX(), c.fill) << c.invested << " of " << c.total;
    }
}

TEST_F(ProgressGaugeTest, ABlueBaseUnderAFillGrowingRightFromTheOrigin) {
    ProgressGauge g;
    ASSERT_EQ(g.numChildren(), 2);
    EXPECT_EQ(g.getChildAt(0), &g.base);
    EXPECT_EQ(g.base.color(), 0x0000FFu);
    EXPECT_EQ(g.fill.color(), 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(g.fill.alpha(), 0.9);
    for (const platform::MovieClip* c : {&g.base, &g.fill}) {
        EXPECT_EQ(c->currentFrame(), 1);
        EXPECT_DOUBLE_EQ(c->pivotX(), 0);
        EXPECT_DOUBLE_EQ(c->pivotY(), 6);
    }
    // 1 of 4 on a 96 wide gauge: 96 * 0.25 = 24.
    g.showValues(1, 4);
    EXPECT_DOUBLE_EQ(g.gaugeWidth(), 96);
    EXPECT_DOUBLE_EQ(g.fill.width(), 24);
}

}  // namespace
