#include "gui/InterfaceFixture.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

class MoveClockTest : public InterfaceFixture {
protected:
    SpeedControlButton& clock() { return rux->speedController; }
    void setSpeed(int id) {
        clock().setSelectorAngle(id / 6.0 * kPi - kPi / 2);
        clock().fixSelectorAngle();
    }
    // Ticks until the clock asks for a move or pauses; the number of ticks it took.
    int ticksUntilMoveOrPause(int limit = 400) {
        const int asked = movesAsked;
        for (int n = 1; n <= limit; ++n) {
            tick();
            if (movesAsked != asked || clock().isPaused) return n;
        }
        return -1;
    }
    // A press on the base, well away from the hand.
    void pressBase() { tap(clockX(0), clockY(-10)); }
};

TEST_F(MoveClockTest, StartsInStepModePausedAtTheLeftOfTheArc) {
    EXPECT_EQ(clock().selectedSpeedId, 0);
    EXPECT_FALSE(clock().isRealTimeMode);
    EXPECT_TRUE(clock().isPaused);
    EXPECT_DOUBLE_EQ(clock().currentTurnLength, 100);
    EXPECT_DOUBLE_EQ(clock().selectorAngle, -kPi / 2);
    EXPECT_EQ(clock().currentStepNum.prevText, "0");
    EXPECT_TRUE(clock().playSmb.visible());
    EXPECT_EQ(clock().playSmb.currentFrame(), 0);
    EXPECT_EQ(clock().sunSmb.currentFrame(), 1);
    EXPECT_DOUBLE_EQ(clock().x(), 800 - 70);
    EXPECT_DOUBLE_EQ(clock().y(), 600);
    // The sun at p 0 and at the top of its arc at p 0.5.
    EXPECT_DOUBLE_EQ(clock().sunSmb.x(), -49);
    EXPECT_DOUBLE_EQ(clock().sunSmb.y(), 4);
    clock().setTurnPercentage(0.5);
    EXPECT_DOUBLE_EQ(clock().sunSmb.x(), -1);
    EXPECT_DOUBLE_EQ(clock().sunSmb.y(), -74);
}

TEST_F(MoveClockTest, EachSpeedHasItsAngleAndPeriodAndTicksToAMove) {
    struct Case {
        double handDegrees;  // where the hand is left; it snaps to the speed's own angle
        int id;
        double periodMs;
        int ticks;
    };
    const Case cases[] = {
        {-90, 0, 100, 6}, {-62, 1, 5000, 301}, {-33, 2, 2000, 121}, {4, 3, 1000, 60},
        {27, 4, 500, 31}, {65, 5, 200, 12},    {90, 6, 100, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        clock().setPaused(true);
        clock().setTurnPercentage(0);
        clock().setSelectorAngle(c.handDegrees * kPi / 180);
        clock().fixSelectorAngle();
        EXPECT_EQ(clock().selectedSpeedId, c.id);
        EXPECT_EQ(clock().isRealTimeMode, c.id > 0);
        EXPECT_DOUBLE_EQ(clock().currentTurnLength, c.periodMs);
        EXPECT_NEAR(clock().selectorAngle, (c.id * 30 - 90) * kPi / 180, 1e-12);
        EXPECT_EQ(clock().playSmb.currentFrame(), c.id > 0 ? 1 : 0);
        const int asked = movesAsked;
        clock().react2SpacePressed();
        if (c.id == 0) {
            // The press makes its move at once; the run then ends by pausing.
            EXPECT_EQ(movesAsked, asked + 1);
            EXPECT_EQ(ticksUntilMoveOrPause(), c.ticks);
            EXPECT_EQ(movesAsked, asked + 1);
        } else {
            EXPECT_EQ(movesAsked, asked);
            EXPECT_EQ(ticksUntilMoveOrPause(), c.ticks);
            EXPECT_EQ(movesAsked, asked + 1);
            EXPECT_FALSE(clock().isPaused);
            EXPECT_EQ(ticksUntilMoveOrPause(), c.ticks);
        }
    }
}

TEST_F(MoveClockTest, AStepPressMovesAtOnceAndAPressDuringTheRunMovesWithoutRestartingIt) {
    pressBase();
    EXPECT_EQ(movesAsked, 1);
    EXPECT_FALSE(clock().isPaused);
    EXPECT_FALSE(clock().playSmb.visible());
    EXPECT_EQ(clock().sunSmb.currentFrame(), 0);
    tick(3);
    const double halfway = clock().currentTurnPercentage;
    EXPECT_NEAR(halfway, 0.5, 1e-9);
    pressBase();
    EXPECT_EQ(movesAsked, 2);
    EXPECT_DOUBLE_EQ(clock().currentTurnPercentage, halfway);
    tick(3);
    EXPECT_TRUE(clock().isPaused);
    EXPECT_DOUBLE_EQ(clock().currentTurnPercentage, 0);
    EXPECT_EQ(movesAsked, 2);
    EXPECT_EQ(mapEvents, 0);
}

TEST_F(MoveClockTest, AtRealTimeAPressRunsAndTheNextPausesKeepingTheProgress) {
    setSpeed(3);
    pressBase();
    EXPECT_FALSE(clock().isPaused);
    EXPECT_EQ(movesAsked, 0);
    tick(15);
    pressBase();
    EXPECT_TRUE(clock().isPaused);
    EXPECT_NEAR(clock().currentTurnPercentage, 0.25, 1e-9);
    tick(100);
    EXPECT_NEAR(clock().currentTurnPercentage, 0.25, 1e-9);
    EXPECT_EQ(movesAsked, 0);
    // The space key acts as the press.
    rux->react2SpacePressed();
    EXPECT_FALSE(clock().isPaused);
}

TEST_F(MoveClockTest, SpeedChangesKeepThePauseStateAndTheProgressFraction) {
    // Step mode to real time while paused: still paused, only the play symbol changes.
    setSpeed(2);
    EXPECT_TRUE(clock().isPaused);
    EXPECT_EQ(clock().playSmb.currentFrame(), 1);
    EXPECT_EQ(movesAsked, 0);
    // Between real-time speeds while running: the fraction carries over to the new period.
    clock().setPaused(false);
    tick(30);
    EXPECT_NEAR(clock().currentTurnPercentage, 0.25, 1e-9);
    setSpeed(6);
    EXPECT_FALSE(clock().isPaused);
    EXPECT_NEAR(clock().currentTurnPercentage, 0.25, 1e-9);
    tick(5);
    EXPECT_EQ(movesAsked, 1);
    // Running real time to step mode: no move, and the 100 ms run ends in a pause.
    tick(2);
    setSpeed(0);
    EXPECT_EQ(movesAsked, 1);
    const int ticks = ticksUntilMoveOrPause();
    EXPECT_GT(ticks, 0);
    EXPECT_LE(ticks, 6);
    EXPECT_TRUE(clock().isPaused);
    EXPECT_EQ(movesAsked, 1);
}

TEST_F(MoveClockTest, APressEndingWithin30UnitsIsAPressAndOneBeyondIsADrag) {
    // Offsets are truncated: 30.5 across and 0.5 down count as (30, 0), 900, not more than 900.
    down(clockX(0), clockY(-10));
    finger(SDL_FINGERMOTION, clockX(30.5), clockY(-9.5));
    up(clockX(30.5), clockY(-9.5));
    EXPECT_EQ(movesAsked, 1);
    EXPECT_EQ(clock().selectedSpeedId, 0);
    tick(6);
    ASSERT_TRUE(clock().isPaused);

    // (30, 1): 901 turns the press into a drag; the hand follows from the next event on.
    down(clockX(0), clockY(-10));
    move(clockX(30.5), clockY(-8.5));
    EXPECT_TRUE(clock().isDraggingSelector);
    EXPECT_DOUBLE_EQ(clock().selectorAngle, -kPi / 2);
    move(clockX(30), clockY(-100));  // 30 right of the hand's pivot, 46 above it: about 33 degrees
    EXPECT_NEAR(clock().selectorAngle, std::atan2(30.0, 46.0), 1e-4);
    up(clockX(30), clockY(-100));
    EXPECT_FALSE(clock().isDraggingSelector);
    EXPECT_EQ(clock().selectedSpeedId, 4);
    EXPECT_EQ(movesAsked, 1);
    EXPECT_EQ(mapEvents, 0);
}

TEST_F(MoveClockTest, TheHandTurnsWithTheFingerWithinAHalfCircle) {
    const double handX = clockX(-60), handY = clockY(-54);  // on the hand as it points left
    down(handX, handY);
    ASSERT_TRUE(clock().isDraggingSelector);
    move(clockX(200), clockY(0));  // far below and right: held at +90 degrees
    EXPECT_DOUBLE_EQ(clock().selectorAngle, kPi / 2);
    move(clockX(-200), clockY(0));
    EXPECT_DOUBLE_EQ(clock().selectorAngle, -kPi / 2);
    move(clockX(-10), clockY(-200));
    up(clockX(-10), clockY(-200));
    EXPECT_EQ(clock().selectedSpeedId, 3);
    EXPECT_TRUE(clock().isPaused);
    EXPECT_EQ(movesAsked, 0);
}

TEST_F(MoveClockTest, AFlickThatEndsPastTheThresholdLeavesNoDragBehind) {
    down(clockX(0), clockY(-10));
    // Passing 30 units and lifting in one frame.
    finger(SDL_FINGERMOTION, clockX(40), clockY(-10));
    up(clockX(40), clockY(-10));
    EXPECT_FALSE(clock().isDraggingSelector);
    EXPECT_EQ(clock().selectedSpeedId, 0);
    EXPECT_EQ(movesAsked, 0);
    // The next tap on the base, 28 above its bottom, is a press again: one move, speed unchanged.
    tap(clockX(0), clockY(-28));
    EXPECT_EQ(movesAsked, 1);
    EXPECT_EQ(clock().selectedSpeedId, 0);
}

TEST_F(MoveClockTest, OnlyAPauseTheFingerMadeEndsWithTheFinger) {
    setSpeed(3);
    // Paused by the player: a finger on the map leaves it paused.
    rux->tempoparilyPause();
    rux->releaseTempoparyPause();
    EXPECT_TRUE(clock().isPaused);
    // Running: the finger pauses it and lifting resumes it.
    clock().setPaused(false);
    rux->tempoparilyPause();
    EXPECT_TRUE(clock().isPaused);
    EXPECT_TRUE(clock().isPauseTemp);
    rux->releaseTempoparyPause();
    EXPECT_FALSE(clock().isPaused);
    EXPECT_FALSE(clock().isPauseTemp);
}

TEST_F(MoveClockTest, ARealPauseOrRunClearsTheFingersMark) {
    setSpeed(3);
    clock().setPaused(false);
    // Finger on the map, then run and pause with the press, then lift: the player's pause holds.
    rux->tempoparilyPause();
    pressBase();
    EXPECT_FALSE(clock().isPaused);
    pressBase();
    EXPECT_TRUE(clock().isPaused);
    rux->releaseTempoparyPause();
    EXPECT_TRUE(clock().isPaused);
    tick(120);
    EXPECT_EQ(movesAsked, 0);

    // Leaving the page mid-hold pauses for real: coming back, a tap on the map does not start it.
    clock().setPaused(false);
    rux->tempoparilyPause();
    rux->PauseMakingMoves();
    rux->tempoparilyPause();
    rux->releaseTempoparyPause();
    EXPECT_TRUE(clock().isPaused);
}

TEST_F(MoveClockTest, TheTurnNumberShowsWhatTheModelSends) {
    rux->showCurrentTurn(137);
    EXPECT_EQ(clock().currentStepNum.prevText, "137");
}

}  // namespace
