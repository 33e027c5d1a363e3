/*
 * Feeds hand-made SDL events to the stage's touch input and checks the touch events that reach the
 * listeners. The helpers pass on raw input, endFrame() turns what has gathered into at most one
 * event, and the fixture's listener on the stage stores the touches of that event as one entry of
 * frames. A frame in which nothing happened adds no entry, so the tests index frames by events
 * received and not by calls of endFrame().
 */
#include "platform/sdl/Image.h"
#include "platform/sdl/Stage.h"
#include "platform/sdl/TouchEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::Image;
using platform::Stage;
using platform::Texture;
using platform::TouchEvent;
using platform::TouchPhase;

// The page is null because these tests draw nothing; the hit test needs just the 100 x 100 size.
const Texture kBox{nullptr, 0, 0, 100, 100};

struct Seen {
    int id;
    TouchPhase phase;
    double x, y;
    const platform::DisplayObject* target;
};

// A stage of 800 x 600 over a window of 400 x 300 mouse units, recording every touch event it gets.
class TouchInputTest : public ::testing::Test {
protected:
    TouchInputTest() {
        // Mouse positions are doubled on their way to the stage: (60, 60) in the window is (120,
        // 120), inside the button, which covers 100 to 200 both ways.
        stage.touchInput().setWindowSize(400, 300);
        button.setPosition(100, 100);
        stage.addChild(&button);
        stage.addEventListener(TouchEvent::TOUCH, [this](const platform::Event& e) {
            const auto& te = static_cast<const TouchEvent&>(e);
            std::vector<Seen> frame;
            for (const platform::Touch& t : te.touches())
                frame.push_back({t.id(), t.phase(), t.globalX(), t.globalY(), t.target()});
            frames.push_back(frame);
        });
    }

    // x and y are fractions of the window, as SDL reports fingers: 0.15 across is 120 on the 800
    // wide stage. The fractions are floats, so most results are compared with a tolerance. The
    // default device stands for a real touch screen, in contrast to SDL_MOUSE_TOUCHID.
    void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        stage.touchInput().handleEvent(e);
    }
    // Takes window units, unlike finger(). A which of 0 is a real mouse; SDL_TOUCH_MOUSEID marks
    // an event SDL made from a finger.
    void mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        stage.touchInput().handleEvent(e);
    }
    void mouseMove(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        stage.touchInput().handleEvent(e);
    }
    void shift(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = SDLK_LSHIFT;
        stage.touchInput().handleEvent(e);
    }
    void endFrame() { stage.touchInput().dispatchFrame(); }

    Stage stage{800, 600};
    Image button{&kBox};
    std::vector<std::vector<Seen>> frames;
};

TEST_F(TouchInputTest, OneFingerGoesThroughItsPhasesWithItsTargetFixedAtTouchDown) {
    finger(SDL_FINGERDOWN, 7, 0.15f, 0.25f);  // (120, 150): on the button
    endFrame();
    finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);  // off the button: the target stays
    endFrame();
    endFrame();  // nothing happened: no event
    finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    endFrame();
    endFrame();
    // Five frames ended but two of them had nothing to report, which leaves Began, Moved and
    // Ended.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0][0].phase, TouchPhase::Began);
    EXPECT_NEAR(frames[0][0].x, 120, 1e-3);
    EXPECT_NEAR(frames[0][0].y, 150, 1e-3);
    EXPECT_EQ(frames[0][0].target, &button);
    EXPECT_EQ(frames[1][0].phase, TouchPhase::Moved);
    EXPECT_NEAR(frames[1][0].x, 400, 1e-3);
    EXPECT_EQ(frames[1][0].target, &button);
    EXPECT_EQ(frames[2][0].phase, TouchPhase::Ended);
    EXPECT_EQ(stage.touchInput().numTouches(), 0);
}

TEST_F(TouchInputTest, TwoFingersShareOneEventPerFrame) {
    finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    endFrame();
    finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f);
    endFrame();
    finger(SDL_FINGERMOTION, 1, 0.6f, 0.5f);
    finger(SDL_FINGERMOTION, 2, 0.8f, 0.9f);
    endFrame();
    finger(SDL_FINGERUP, 2, 0.8f, 0.9f);
    // The lifted finger is still listed in this frame, as Ended, and is dropped afterwards, so one
    // touch remains. A finger that rests while the other acts is listed too, as Stationary, and
    // keeps its place in the order.
    endFrame();
    ASSERT_EQ(frames.size(), 4u);
    ASSERT_EQ(frames[1].size(), 2u);
    EXPECT_EQ(frames[1][0].phase, TouchPhase::Stationary);
    EXPECT_EQ(frames[1][1].phase, TouchPhase::Began);
    EXPECT_NE(frames[1][0].id, frames[1][1].id);
    EXPECT_EQ(frames[1][0].target, &stage);  // nothing else under it
    EXPECT_EQ(frames[2][0].phase, TouchPhase::Moved);
    EXPECT_EQ(frames[2][1].phase, TouchPhase::Moved);
    ASSERT_EQ(frames[3].size(), 2u);
    EXPECT_EQ(frames[3][0].phase, TouchPhase::Stationary);
    EXPECT_EQ(frames[3][1].phase, TouchPhase::Ended);
    EXPECT_EQ(stage.touchInput().numTouches(), 1);
}

TEST_F(TouchInputTest, ATapWithinOneFrameStillBeginsBeforeItEnds) {
    finger(SDL_FINGERDOWN, 3, 0.15f, 0.25f);
    finger(SDL_FINGERUP, 3, 0.15f, 0.25f);
    // Down and up came in the same frame, so the end is held back for the next one; a listener
    // thus sees both phases, under one id.
    endFrame();
    endFrame();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0][0].phase, TouchPhase::Began);
    EXPECT_EQ(frames[1][0].phase, TouchPhase::Ended);
    EXPECT_EQ(frames[1][0].id, frames[0][0].id);
}

TEST_F(TouchInputTest, AFingerThatMovesInItsFirstFrameBeginsWhereItWentDown) {
    finger(SDL_FINGERDOWN, 4, 0.15f, 0.25f);  // (120, 150): on the button
    finger(SDL_FINGERMOTION, 4, 0.5f, 0.5f);  // off it before the frame ends
    endFrame();
    endFrame();
    finger(SDL_FINGERDOWN, 5, 0.15f, 0.25f);  // down, away and up within one frame
    finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f);
    // The position at touch-down is kept for Began, and the move in between gets no event of its
    // own: the next frame reports Ended at the place of lifting, 0.6 * 800 = 480. Finger 4 is
    // still down and comes first in the lists, so back() picks finger 5.
    finger(SDL_FINGERUP, 5, 0.6f, 0.5f);
    endFrame();
    endFrame();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0][0].phase, TouchPhase::Began);
    EXPECT_NEAR(frames[0][0].x, 120, 1e-3);
    EXPECT_NEAR(frames[0][0].y, 150, 1e-3);
    EXPECT_EQ(frames[0][0].target, &button);
    EXPECT_EQ(frames[1][0].phase, TouchPhase::Moved);
    EXPECT_NEAR(frames[1][0].x, 400, 1e-3);
    EXPECT_EQ(frames[1][0].target, &button);
    const Seen& began = frames[2].back();
    EXPECT_EQ(began.phase, TouchPhase::Began);
    EXPECT_NEAR(began.x, 120, 1e-3);
    EXPECT_EQ(began.target, &button);
    const Seen& ended = frames[3].back();
    EXPECT_EQ(ended.phase, TouchPhase::Ended);
    EXPECT_NEAR(ended.x, 480, 1e-3);
}

TEST_F(TouchInputTest, MouseIsOneFingerAndSyntheticTwinsAreDropped) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 60, 60);                   // (120, 120) in stage units
    finger(SDL_FINGERDOWN, 0, 0.15f, 0.2f, SDL_MOUSE_TOUCHID);  // SDL's finger copy of the mouse
    endFrame();
    mouseMove(200, 150);
    endFrame();
    mouseButton(SDL_MOUSEBUTTONUP, 200, 150);
    endFrame();
    // A real finger and the mouse event SDL makes from it: only the finger counts.
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    mouseButton(SDL_MOUSEBUTTONDOWN, 200, 150, SDL_TOUCH_MOUSEID);
    endFrame();
    ASSERT_EQ(frames.size(), 4u);
    // One touch per event proves the point: a twin that got through would show up as a second one.
    for (const auto& f : frames) EXPECT_EQ(f.size(), 1u);
    EXPECT_EQ(frames[0][0].target, &button);
    EXPECT_NEAR(frames[1][0].x, 400, 1e-3);
    EXPECT_NEAR(frames[1][0].y, 300, 1e-3);
    EXPECT_EQ(frames[2][0].phase, TouchPhase::Ended);
    EXPECT_EQ(frames[3][0].phase, TouchPhase::Began);
}

TEST_F(TouchInputTest, ShiftAddsAMirroredSecondFingerForPinching) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100);  // (200, 200)
    endFrame();
    // The second finger mirrors the mouse through the centre of the stage: (200, 200) gives (800 -
    // 200, 600 - 200) = (600, 400). Releasing shift ends the mirror alone; the mouse button is
    // still down, so one touch is left.
    shift(SDL_KEYDOWN);
    endFrame();
    mouseMove(50, 50);  // (100, 100): the mirror goes to (700, 500)
    endFrame();
    shift(SDL_KEYUP);
    endFrame();
    ASSERT_EQ(frames.size(), 4u);
    ASSERT_EQ(frames[1].size(), 2u);
    EXPECT_EQ(frames[1][1].phase, TouchPhase::Began);
    EXPECT_NEAR(frames[1][1].x, 600, 1e-3);
    EXPECT_NEAR(frames[1][1].y, 400, 1e-3);
    EXPECT_EQ(frames[2][0].phase, TouchPhase::Moved);
    EXPECT_EQ(frames[2][1].phase, TouchPhase::Moved);
    EXPECT_NEAR(frames[2][1].x, 700, 1e-3);
    EXPECT_NEAR(frames[2][1].y, 500, 1e-3);
    EXPECT_EQ(frames[3][1].phase, TouchPhase::Ended);
    EXPECT_EQ(stage.touchInput().numTouches(), 1);
}

TEST_F(TouchInputTest, EventBubblesToEveryAncestorOnceAndSurvivesADestroyedTarget) {
    platform::Sprite panel;
    auto card = std::make_unique<Image>(&kBox);
    panel.setPosition(300, 300);
    panel.addChild(card.get());
    stage.addChild(&panel);
    int panelEvents = 0, cardEvents = 0;
    std::vector<std::size_t> panelTouches;
    panel.addEventListener(TouchEvent::TOUCH, [&](const platform::Event& e) {
        ++panelEvents;
        // getTouches(panel) also counts touches whose target is a child: both fingers are on the
        // card, yet the panel finds 2.
        panelTouches.push_back(static_cast<const TouchEvent&>(e).getTouches(panel).size());
    });
    card->addEventListener(TouchEvent::TOUCH, [&](const platform::Event&) { ++cardEvents; });
    finger(SDL_FINGERDOWN, 1, 0.4f, 0.55f);   // (320, 330): the card
    finger(SDL_FINGERDOWN, 2, 0.45f, 0.55f);  // (360, 330): the card too
    endFrame();
    EXPECT_EQ(panelEvents, 1);
    EXPECT_EQ(cardEvents, 1);
    EXPECT_EQ(frames.size(), 1u);  // the stage, once
    EXPECT_EQ(panelTouches.back(), 2u);
    // The card goes while two touches still aim at it. They must carry a null target from now on,
    // not the old pointer.
    card.reset();
    finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f);
    endFrame();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1][0].target, nullptr);
    EXPECT_EQ(panelEvents, 1);  // the card's chain went with it; the stage still hears the touch
}

// A window resized to another shape than the stage: mouse and fingers land where the renderer's
// letterbox shows the stage, and a press on a bar lies outside it.
TEST_F(TouchInputTest, ALetterboxedWindowMapsLikeTheRenderer) {
    // The scale is the smaller of 800 / 800 and 300 / 600, so the stage takes 400 window units and
    // leaves bars of 200. Mouse x 250 becomes (250 - 200) / 0.5 = 100, and 100, on the left bar,
    // becomes -200. The stage is still the target there, though the point is outside it.
    stage.touchInput().setWindowSize(800, 300);  // stage 800 x 600 shown at half size, 200 from the left
    mouseButton(SDL_MOUSEBUTTONDOWN, 250, 50);
    endFrame();
    mouseButton(SDL_MOUSEBUTTONUP, 250, 50);
    endFrame();
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    endFrame();
    finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    endFrame();
    mouseButton(SDL_MOUSEBUTTONDOWN, 100, 150);
    endFrame();
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_DOUBLE_EQ(frames[0][0].x, 100);
    EXPECT_DOUBLE_EQ(frames[0][0].y, 100);
    EXPECT_EQ(frames[0][0].target, &button);
    EXPECT_DOUBLE_EQ(frames[2][0].x, 400);
    EXPECT_DOUBLE_EQ(frames[2][0].y, 300);
    EXPECT_DOUBLE_EQ(frames[4][0].x, -200);
    EXPECT_EQ(frames[4][0].target, &stage);
}

}  // namespace
