/*
 * Checks a map arrow made of a shaft, a head and a ring that is shown while the arrow is short.
 * pointFromTo sets both ends, while pointTo moves the end and keeps the base set earlier.
 * Rotation, stretch and head position all follow from those two points. The ring is turned by a
 * timer, so the tests drive the fixture's clock with tick() to see it move or stand still.
 */
#include "gui/MapArrow.h"

#include "gui/MapArtFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

class MapArrowTest : public MapArtFixture {};

TEST_F(MapArrowTest, PointsItsUpwardAxisAtTheEndAndStretchesTheShaft) {
    struct Case {
        int x0, y0, x1, y1;
        double rotation, length;
    };
    // Rotation 0 is straight up, where y falls, and it grows clockwise, so the angle is atan2(dx,
    // -dy). From (10,20) to (40,60) that is atan2(30, -40), with length 50.
    const Case cases[] = {
        {0, 0, 0, -100, 0, 100},
        {0, 0, 100, 0, kPi / 2, 100},
        {0, 0, 0, 100, kPi, 100},
        {0, 0, -100, 0, -kPi / 2, 100},
        {10, 20, 40, 60, std::atan2(30, -40), 50},
        {-50, -50, -50, -450, 0, 400},
    };
    MapArrow a;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "(" << c.x0 << "," << c.y0 << ")->(" << c.x1 << "," << c.y1 << ")");
        a.pointFromTo(c.x0, c.y0, c.x1, c.y1);
        EXPECT_DOUBLE_EQ(a.x(), c.x0);
        EXPECT_DOUBLE_EQ(a.y(), c.y0);
        EXPECT_NEAR(a.rotation(), c.rotation, 1e-12);
        // The shaft's frame is 100 high, so length 50 gives a scale of 0.5. Width grows by the
        // square root, so length 400 is four times as long but only twice as wide.
        const double sy = c.length / 100;
        EXPECT_DOUBLE_EQ(a.mapBody.scaleY(), sy);
        EXPECT_DOUBLE_EQ(a.mapBody.scaleX(), std::sqrt(sy));
        // The head sits at the shaft's far end and widens with it.
        EXPECT_DOUBLE_EQ(a.mapHead.y(), -c.length);
        EXPECT_DOUBLE_EQ(a.mapHead.scaleX(), std::sqrt(sy));
        EXPECT_DOUBLE_EQ(a.mapHead.scaleY(), std::sqrt(sy));
        EXPECT_DOUBLE_EQ(a.getEndPoint().x, c.x1);
        EXPECT_DOUBLE_EQ(a.getEndPoint().y, c.y1);
        EXPECT_DOUBLE_EQ(a.getBasePoint().x, c.x0);
        // The shortest case is 50 long, above the limit of 30 under which the ring shows.
        EXPECT_FALSE(a.mapZero.visible());
    }
}

TEST_F(MapArrowTest, ANewArrowIsOnlyTheTurningRingInItsColour) {
    MapArrow a;
    a.setProperties(300, 400, 0xFF8800);
    EXPECT_FALSE(a.isInPool);
    EXPECT_DOUBLE_EQ(a.x(), 300);
    // No end point has been given yet, so shaft and head are scaled to nothing.
    EXPECT_DOUBLE_EQ(a.mapBody.scaleX(), 0);
    EXPECT_DOUBLE_EQ(a.mapBody.scaleY(), 0);
    EXPECT_DOUBLE_EQ(a.mapHead.scaleX(), 0);
    EXPECT_TRUE(a.mapZero.visible());
    EXPECT_DOUBLE_EQ(a.mapZero.scaleX(), 4);
    for (const platform::Image* img : {&a.mapBody, &a.mapHead, &a.mapZero})
        EXPECT_EQ(img->color(), 0xFF8800u);
    tick(3);
    // Three ticks at 0.05 radians each.
    EXPECT_NEAR(a.mapZero.rotation(), 0.15, 1e-12);
}

TEST_F(MapArrowTest, TheRingShowsAndTurnsOnlyBelowThirtyUnits) {
    MapArrow a;
    a.setProperties(0, 0, 0xFFFFFF);
    // The limit itself belongs to the long side: 29 keeps the ring, 30 hides it.
    a.pointTo(0, -29);
    EXPECT_TRUE(a.mapZero.visible());
    EXPECT_TRUE(a.zeroRotatingTimer.running());
    a.pointTo(0, -30);
    EXPECT_FALSE(a.mapZero.visible());
    EXPECT_FALSE(a.zeroRotatingTimer.running());
    const double turned = a.mapZero.rotation();
    tick(5);
    EXPECT_DOUBLE_EQ(a.mapZero.rotation(), turned);
    // Shortened again, it turns again.
    a.pointTo(10, 10);
    EXPECT_TRUE(a.mapZero.visible());
    EXPECT_TRUE(a.zeroRotatingTimer.running());
    tick();
    // The ring goes on from the angle where it stopped, with no reset to zero.
    EXPECT_NEAR(a.mapZero.rotation(), turned + 0.05, 1e-12);
    // pointTo keeps the base.
    EXPECT_DOUBLE_EQ(a.x(), 0);
    EXPECT_DOUBLE_EQ(a.y(), 0);
}

TEST_F(MapArrowTest, BackToThePoolStopsTheRingAndLeavesTheLayer) {
    platform::Sprite layer;
    MapArrow a;
    a.setProperties(0, 0, 0xFFFFFF);
    layer.addChild(&a);
    a.back2Pool();
    EXPECT_TRUE(a.isInPool);
    EXPECT_FALSE(a.zeroRotatingTimer.running());
    EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(MapArrowTest, DistanceIsMeasuredFromAThirdOfTheWay) {
    struct Case {
        int x0, y0, x1, y1;
        double px, py;
        int dist;
    };
    // The reference point is (2 * start + end) / 3 on each axis. For 0 to 90 it is (30, 0), so the
    // point (60, 40) lies 30 across and 40 down, at distance 50.
    const Case cases[] = {
        {0, 0, 90, 0, 60, 40, 50},
        {0, 0, 90, 0, 30, 0, 0},
        // The reference point truncates: (0 + 0 + 10) / 3 = 3.33 -> 3.
        {0, 0, 10, 0, 3, 0, 0},
        // Differences truncate before the root: 3 - 0.9 -> 2, and the root 2.83 -> 2.
        {0, 0, 10, 0, 0.9, 2.5, 2},
        {-30, 0, -30, -90, -30, 40, 70},
    };
    MapArrow a;
    for (const Case& c : cases) {
        a.pointFromTo(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(a.getDist2Point(c.px, c.py), c.dist) << c.px << "," << c.py;
    }
}

}  // namespace
