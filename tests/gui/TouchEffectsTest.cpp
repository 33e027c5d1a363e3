/*
 * Advances the touch visuals tick by tick and checks their geometry, fading and return to the
 * pool. The ring and the track are configured with setProperties, added to a layer and ticked
 * until they detach themselves and set isInPool; the moving text is only configured and read. Ring
 * and track are locals declared after their layer, so they are destroyed before it.
 */
#include "gui/FingerTrack.h"
#include "gui/MapArtFixture.h"
#include "gui/MovingText.h"
#include "gui/RingParticle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class TouchEffectsTest : public MapArtFixture {};

TEST_F(TouchEffectsTest, RingGrowsThreefoldWhileFadingThenFreesItself) {
    platform::Sprite layer;
    RingParticle r;
    r.setProperties(100, 200, false);
    layer.addChild(&r);
    EXPECT_FALSE(r.isInPool);
    EXPECT_EQ(r.clip.currentFrame(), 1);
    EXPECT_DOUBLE_EQ(r.x(), 100);
    tick(8);
    EXPECT_GT(r.clip.scaleX(), 1);
    EXPECT_LT(r.clip.alpha(), 1);
    // Configured again mid-way: it starts over instead of ending early.
    r.setProperties(10, 20, true);
    layer.addChild(&r);
    EXPECT_EQ(r.clip.currentFrame(), 0);
    EXPECT_DOUBLE_EQ(r.clip.scaleX(), 1);
    EXPECT_DOUBLE_EQ(r.clip.alpha(), 1);
    // A full run ends within 16 ticks, so the 8 ticks from before the restart would have ended the
    // ring by now if they still counted.
    tick(14);
    EXPECT_FALSE(r.isInPool);
    EXPECT_EQ(r.parent(), &layer);
    tick(2);
    EXPECT_TRUE(r.isInPool);
    EXPECT_EQ(r.parent(), nullptr);
    EXPECT_DOUBLE_EQ(r.clip.scaleX(), 3);
    EXPECT_DOUBLE_EQ(r.clip.alpha(), 0);
}

TEST_F(TouchEffectsTest, TrackReachesBackToTheStartAndShrinksTowardTheEnd) {
    platform::Sprite layer;
    FingerTrack t;
    t.setProperties(0, 0, 30, 40, true);
    layer.addChild(&t);
    EXPECT_DOUBLE_EQ(t.x(), 30);
    EXPECT_DOUBLE_EQ(t.y(), 40);
    EXPECT_NEAR(t.clip.height(), 50, 1e-9);
    // Its upward axis points from the end back to the start.
    EXPECT_NEAR(t.rotation(), std::atan2(-30.0, 40.0), 1e-12);
    // The art reaches 64 local units above the pivot and is scaled by 50/64, so this point lands
    // on the start.
    const platform::Point start = t.clip.localToGlobal({t.clip.pivotX(), t.clip.pivotY() - 64});
    EXPECT_NEAR(start.x, 0, 1e-9);
    EXPECT_NEAR(start.y, 0, 1e-9);
    tick(16);
    EXPECT_TRUE(t.isInPool);
    EXPECT_EQ(t.parent(), nullptr);
    EXPECT_NEAR(t.clip.height(), 0, 1e-9);
    // A finished track is tall again when reused.
    t.setProperties(0, 100, 0, 0, false);
    EXPECT_NEAR(t.clip.height(), 100, 1e-9);
    EXPECT_NEAR(t.rotation(), std::numbers::pi, 1e-12);
    EXPECT_EQ(t.clip.currentFrame(), 1);
}

TEST_F(TouchEffectsTest, MovingTextShowsAPhraseOrAFreeText) {
    MovingText m;
    // Id -1 selects the free text; an id from 0 up selects a phrase and the text is ignored.
    m.setProperties(5, 6, -1, "abc");
    EXPECT_EQ(m.field.prevText, "abc");
    EXPECT_DOUBLE_EQ(m.alpha(), 1);
    EXPECT_DOUBLE_EQ(m.x(), 5);
    m.setProperties(5, 6, 0, "ignored");
    EXPECT_EQ(m.field.prevTextId, 0);
}

}  // namespace
