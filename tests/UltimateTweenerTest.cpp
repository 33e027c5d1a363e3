/*
 * Drives UltimateTweener with a hand-stepped clock and checks how many ticks a tween takes, the
 * shape of each easing curve, the properties it moves and how it ends. A tween starts with
 * tweenItem2State(), advances on the timer ticks and announces its end with COMPLETE. The target
 * values come in the order x, y, width, height, rotation, alpha, scale, and KEEP leaves a property
 * alone.
 */
#include "UltimateTweener.h"

#include "platform/core/Clock.h"
#include "platform/core/Timer.h"
#include "platform/sdl/Image.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using platform::Clock;
using platform::Image;
using platform::Timer;

// The images need only a size from this texture, so it has no page. They point to it, and as a
// namespace constant it outlives them.
const platform::Texture kBox{nullptr, 0, 0, 100, 50};

// Ticks the tween timers by hand: one 17 ms main-loop iteration per tick().
class TweenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::setSource([this] { return now; });
    }
    void TearDown() override { Clock::setSource({}); }
    void tick(int n = 1) {
        // The clock moves before the timers run, so they see the new time.
        for (int i = 0; i < n; ++i) {
            now += 17;
            Timer::tickAll();
        }
    }
    // Ticks until "complete" (at most 100), answering how many it took; -1 when it never came.
    int ticksToComplete(UltimateTweener& t) {
        // Counts only the ticks made here, not those a test made earlier. The listener refers to
        // the local flag, so it is removed before returning.
        bool done = false;
        const auto id =
            t.addEventListener(UltimateTweener::COMPLETE, [&](const platform::Event&) { done = true; });
        int n = 0;
        while (!done && n < 100) {
            tick();
            ++n;
        }
        t.removeEventListener(id);
        return done ? n : -1;
    }

    std::int64_t now = 0;
    Image img{&kBox};
};

TEST_F(TweenerTest, StepCountsFollowTheSummedTimeSteps) {
    UltimateTweener t;
    t.setTwnMode(UltimateTweener::MODE_ACCELERATE);
    struct Case {
        int steps;
        int ticks;
    };
    // Progress is a running sum of 1/steps. Ten times 0.1 stays just below 1 in floating point and
    // costs an eleventh tick, while four times 0.25 is exact. Zero steps still take one tick to
    // complete.
    for (const Case c : {Case{20, 20}, Case{10, 11}, Case{1, 1}, Case{0, 1}, Case{4, 4}}) {
        t.tweenItem2State(&img, c.steps, 100);
        EXPECT_EQ(ticksToComplete(t), c.ticks) << c.steps << " steps";
        EXPECT_DOUBLE_EQ(img.x(), 100);
        // Back to 0, so that the next case has a distance to travel again.
        img.setX(0);
    }
}

TEST_F(TweenerTest, EasingCurves) {
    UltimateTweener t;
    struct Case {
        int mode;
        double at25, at50, at100;
    };
    // With t as progress, the rows follow t, t², 1 - (1 - t)², 2t² for the first half of the
    // logistic curve, 4t(1 - t), 2.2222222·t·(1.45 - t) and 2.5·t·(t - 0.6). The overrun row
    // therefore ends a hair below 1. An unknown mode such as 42 gives 0.
    const Case cases[] = {
        {UltimateTweener::MODE_LINEAR, 0.25, 0.5, 1},
        {UltimateTweener::MODE_ACCELERATE, 0.0625, 0.25, 1},
        {UltimateTweener::MODE_DECCELERATE, 0.4375, 0.75, 1},
        {UltimateTweener::MODE_LOGISTICCURVE, 0.125, 0.5, 1},
        {UltimateTweener::MODE_THEREANDBACK, 0.75, 1, 0},
        {UltimateTweener::MODE_SLIGHTOVERRUN, 2.2222222 * 0.25 * 1.2, 2.2222222 * 0.5 * 0.95,
         2.2222222 * 0.45},
        {UltimateTweener::MODE_SLIGHTBACK, 2.5 * 0.25 * -0.35, 2.5 * 0.5 * -0.1, 1},
        {42, 0, 0, 0},
    };
    for (const Case& c : cases) {
        t.setTwnMode(c.mode);
        EXPECT_NEAR(t.easedValue(0.25), c.at25, 1e-12) << c.mode;
        EXPECT_NEAR(t.easedValue(0.5), c.at50, 1e-12) << c.mode;
        EXPECT_NEAR(t.easedValue(1), c.at100, 1e-12) << c.mode;
    }
    t.setTwnMode(UltimateTweener::MODE_SLIGHTBACK);
    EXPECT_LT(t.easedValue(0.3), t.easedValue(0.2));  // lowest at 0.3
    EXPECT_LT(t.easedValue(0.3), t.easedValue(0.4));

    t.setTwnMode(UltimateTweener::MODE_KWAVESTHEREANDBACK);
    EXPECT_EQ(t.easedValue(0.25), 0);  // no wave count yet: nothing moves
    // With two waves, each fills half of the progress and has the there-and-back shape. Progress
    // 0.125 is a quarter of the first wave: 4 · 0.25 · 0.75 = 0.75.
    t.setWaves2Make(2);
    EXPECT_NEAR(t.easedValue(0.25), 1, 1e-12);
    EXPECT_NEAR(t.easedValue(0.5), 0, 1e-12);
    EXPECT_NEAR(t.easedValue(0.75), 1, 1e-12);
    EXPECT_NEAR(t.easedValue(0.125), 0.75, 1e-12);

    t.setTwnMode(UltimateTweener::MODE_BYARRAY);
    EXPECT_EQ(t.easedValue(0.5), 0);  // no values yet
    // The values are spread evenly over the progress and joined by straight lines. Three values
    // make two stretches of 0.5, so 0.75 lies midway between 1 and 0.5. A single value holds
    // throughout.
    t.registerLabmdasVector({0, 1, 0.5});
    EXPECT_NEAR(t.easedValue(0.25), 0.5, 1e-12);
    EXPECT_NEAR(t.easedValue(0.5), 1, 1e-12);
    EXPECT_NEAR(t.easedValue(0.75), 0.75, 1e-12);
    EXPECT_NEAR(t.easedValue(1), 0.5, 1e-12);
    t.registerLabmdasVector({0.3});
    EXPECT_NEAR(t.easedValue(0.6), 0.3, 1e-12);
}

TEST_F(TweenerTest, PressFeedbackComesBackToItsStartAndCompletes) {
    UltimateTweener t;
    t.setTwnMode(UltimateTweener::MODE_THEREANDBACK);
    t.tweenItem2State(&img, 10, UltimateTweener::KEEP, UltimateTweener::KEEP, UltimateTweener::KEEP,
                      UltimateTweener::KEEP, UltimateTweener::KEEP, UltimateTweener::KEEP, 1.1);
    // Five of ten steps reach the peak of the curve, where the whole change to 1.1 is applied.
    tick(5);
    EXPECT_NEAR(img.scaleX(), 1.1, 1e-9);
    EXPECT_NEAR(img.scaleY(), 1.1, 1e-9);
    // Five ticks already made and six here are the eleven that a ten-step tween takes.
    EXPECT_EQ(ticksToComplete(t), 6);
    EXPECT_NEAR(img.scaleX(), 1, 1e-9);
    EXPECT_EQ(t.tweenedObject(), nullptr);
}

TEST_F(TweenerTest, DrivesEveryPropertyFromTruncatedStarts) {
    UltimateTweener t;
    img.setX(10.7);
    img.setAlpha(1);
    Image box(&kBox);  // 100 x 50
    t.tweenItem2State(&img, 2, 20, UltimateTweener::KEEP, UltimateTweener::KEEP, UltimateTweener::KEEP,
                      std::numbers::pi, 0);
    tick();
    EXPECT_DOUBLE_EQ(img.x(), 15);  // from 10, not 10.7
    EXPECT_DOUBLE_EQ(img.y(), 0);
    EXPECT_NEAR(img.rotation(), std::numbers::pi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(img.alpha(), 0.5);
    tick();
    EXPECT_DOUBLE_EQ(img.x(), 20);
    EXPECT_DOUBLE_EQ(img.alpha(), 0);

    // Width and height are reached through the scale: 200 / 100 = 2 and 25 / 50 = 0.5.
    t.tweenItem2State(&box, 1, UltimateTweener::KEEP, UltimateTweener::KEEP, 200, 25);
    tick();
    EXPECT_DOUBLE_EQ(box.scaleX(), 2);
    EXPECT_DOUBLE_EQ(box.scaleY(), 0.5);
}

TEST_F(TweenerTest, RestartCancelAndDelay) {
    UltimateTweener t;
    int completes = 0;
    t.addEventListener(UltimateTweener::COMPLETE, [&](const platform::Event&) { ++completes; });
    Image other(&kBox);
    other.setX(50);
    t.tweenItem2State(&img, 4, 100);
    tick(2);
    EXPECT_DOUBLE_EQ(img.x(), 50);
    t.tweenItem2State(&other, 2, 0);  // the first tween is dropped silently
    tick(2);
    EXPECT_DOUBLE_EQ(img.x(), 50);
    EXPECT_DOUBLE_EQ(other.x(), 0);
    EXPECT_EQ(completes, 1);

    t.tweenItem2State(&img, 4, 0);
    tick();
    t.cancelTweening();
    tick(10);
    // One linear step of four from 50 towards 0 gives 50 - 12.5 = 37.5. Cancelling leaves the
    // image there and sends no COMPLETE.
    EXPECT_DOUBLE_EQ(img.x(), 37.5);
    EXPECT_EQ(completes, 1);

    t.setDelayBeforeStart(3);
    t.tweenItem2State(&img, 1, 10);
    // The delay is counted in ticks: three pass without movement, and the fourth makes the single
    // step.
    tick(3);
    EXPECT_DOUBLE_EQ(img.x(), 37.5);
    tick();
    EXPECT_DOUBLE_EQ(img.x(), 10);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenerTest, CompleteMayChainTheNextTweenAndADestroyedObjectStopsIt) {
    UltimateTweener slide, bounce;
    int bounced = 0;
    // Starts a second tweener on the same image from inside the first one's COMPLETE. The bounce
    // takes its first step on the next tick, so -100 is reached one tick later and 0 on the tick
    // after that.
    slide.addEventListener(UltimateTweener::COMPLETE, [&](const platform::Event&) {
        bounce.setTwnMode(UltimateTweener::MODE_THEREANDBACK);
        bounce.tweenItem2State(&img, 2, UltimateTweener::KEEP, -100);
    });
    bounce.addEventListener(UltimateTweener::COMPLETE, [&](const platform::Event&) { ++bounced; });
    slide.tweenItem2State(&img, 2, 300);
    tick(2);
    EXPECT_DOUBLE_EQ(img.x(), 300);
    tick();
    EXPECT_DOUBLE_EQ(img.y(), -100);
    tick();
    EXPECT_DOUBLE_EQ(img.y(), 0);
    EXPECT_EQ(bounced, 1);

    auto gone = std::make_unique<Image>(&kBox);
    slide.tweenItem2State(gone.get(), 5, 10);
    tick();
    // The image is destroyed after one step of five. The tweener must let go of it, since a later
    // step would write to freed memory.
    gone.reset();
    tick(10);
    EXPECT_FALSE(slide.isTweening());
}

}  // namespace
