#include "../ingame/core/MapTouchFixture.h"

#include "gui/SpeedControlButton.h"

#include <gtest/gtest.h>

namespace {

using namespace touchfixture;

// With the baked art: the speed hand's frame holds only its knob on the rim, so a tap anywhere on the
// dial's face (the play symbol, the turn number) is a press on the base, not a grab of the hand.
class MoveClockArtTest : public MapTouchFixture {
public:
    MoveClockArtTest() {
        clock.setPosition(400, 500);
        stage.addChild(&clock);
        clock.addEventListener(platform::TouchEvent::TOUCH, [this](const platform::Event& e) {
            clock.react2TouchEvent(static_cast<const platform::TouchEvent&>(e));
        });
        clock.addEventListener(SpeedControlButton::MOVE_MADE_FROM_CYCLE,
                               [this](const platform::Event&) { ++moves; });
    }
    void tap(double x, double y) {
        play({{Step::Down, clock.x() + x, clock.y() + y}, {Step::Up, clock.x() + x, clock.y() + y}});
    }

    SpeedControlButton clock;
    int moves = 0;
};

TEST_F(MoveClockArtTest, ATapOnTheDialsFaceAsksForAMoveInStepMode) {
    ASSERT_TRUE(BakedArt::get().loaded);
    const struct {
        const char* where;
        double x, y;
    } taps[] = {
        {"play symbol", 5, -67}, {"turn number", 0, -40}, {"centre", 0, -54}, {"low on the base", 0, -10}};
    int expected = 0;
    for (const auto& t : taps) {
        SCOPED_TRACE(t.where);
        tap(t.x, t.y);
        EXPECT_EQ(moves, ++expected);
        EXPECT_FALSE(clock.isRealTimeMode);
        // Let the step's gauge run out before the next tap.
        play({{Step::Wait, 200}});
    }
    // The knob itself still turns the hand: a tap on it changes no speed and makes no move.
    tap(-70, -54);
    EXPECT_EQ(moves, expected);
}

}  // namespace
