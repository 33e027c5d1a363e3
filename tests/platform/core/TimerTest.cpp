#include "platform/core/Clock.h"
#include "platform/core/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::Clock;
using platform::Timer;

// Timers on a clock the test moves by hand.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::setSource([this] { return now; });
    }
    void TearDown() override { Clock::setSource({}); }
    void advanceAndTick(std::int64_t ms) {
        now += ms;
        Timer::tickAll();
    }
    std::int64_t now = 1000;
};

TEST_F(TimerTest, OneShotFiresOnceAfterItsDelay) {
    Timer t(500, 1);
    int fired = 0;
    t.setCallback([&] { ++fired; });
    t.start();
    advanceAndTick(499);
    EXPECT_EQ(fired, 0);
    advanceAndTick(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(t.running());
    advanceAndTick(1000);
    EXPECT_EQ(fired, 1);
    // Started again, it counts from the new start.
    t.reset();
    t.start();
    advanceAndTick(400);
    EXPECT_EQ(fired, 1);
    advanceAndTick(100);
    EXPECT_EQ(fired, 2);
}

TEST_F(TimerTest, RepeatingTimerKeepsItsPeriodAndNeverBursts) {
    Timer t(1000.0 / 60, 0);
    int fired = 0;
    t.setCallback([&] { ++fired; });
    t.start();
    // Frames of 16 and 17 ms: a 16.67 ms period fires on each frame that reaches it.
    for (int i = 0; i < 60; ++i) advanceAndTick(i % 3 == 0 ? 16 : 17);
    EXPECT_GE(fired, 58);
    EXPECT_LE(fired, 60);
    // A stall of one second gives one tick, not sixty, and the next frame goes on normally.
    const int before = fired;
    advanceAndTick(1000);
    EXPECT_EQ(fired, before + 1);
    advanceAndTick(17);
    EXPECT_EQ(fired, before + 2);
    EXPECT_EQ(t.currentCount(), fired);
}

TEST_F(TimerTest, CallbacksMayStopStartResetAndDestroyTimers) {
    // Ticked in the order they were made: the one-shot killer first.
    Timer killer(10, 1);
    auto victim = std::make_unique<Timer>(10, 0);
    Timer other(10, 0);
    Timer self(10, 0);
    int victimFired = 0, otherFired = 0;
    std::vector<int> order;
    victim->setCallback([&] { ++victimFired; });
    other.setCallback([&] { ++otherFired; });
    killer.setCallback([&] {
        order.push_back(1);
        victim.reset();  // destroyed while the tick walks the list
        other.stop();
        other.start();  // restarted: due one period from now, not in this tick
    });
    self.setCallback([&] {
        order.push_back(2);
        self.stop();
    });
    killer.start();
    victim->start();
    other.start();
    self.start();
    advanceAndTick(10);
    EXPECT_EQ(victimFired, 0);
    EXPECT_EQ(otherFired, 0);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    advanceAndTick(10);
    EXPECT_EQ(otherFired, 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));  // self stayed stopped
}

TEST_F(TimerTest, TimerMadeInACallbackWaitsForTheNextTick) {
    std::unique_ptr<Timer> later;
    int laterFired = 0;
    Timer maker(5, 1);
    maker.setCallback([&] {
        later = std::make_unique<Timer>(0, 1);
        later->setCallback([&] { ++laterFired; });
        later->start();
    });
    maker.start();
    advanceAndTick(5);
    EXPECT_EQ(laterFired, 0);
    advanceAndTick(0);
    EXPECT_EQ(laterFired, 1);
}

}  // namespace
