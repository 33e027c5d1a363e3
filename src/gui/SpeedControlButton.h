#pragma once

#include "MultilangTextField.h"
#include "platform/core/Timer.h"
#include "platform/sdl/Geometry.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/MovieClip.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/TouchEvent.h"

#include <array>

// The move clock: a dial with the turn number, a sun that travels an arc while the next move
// approaches, and a hand that picks step mode or one of six real-time speeds. It asks for a move
// with "moveMadeFromCycle" and never touches the game model itself. Its origin is the bottom
// centre of the dial.
class SpeedControlButton : public platform::Sprite {
public:
    static constexpr const char* MOVE_MADE_FROM_CYCLE = "moveMadeFromCycle";
    static constexpr double TICK_MS = 1000.0 / 60.0;

    SpeedControlButton();

    // The press: one move in step mode, pause or run at a real-time speed.
    void react2SpacePressed();
    bool react2TouchEvent(const platform::TouchEvent& e);
    void setPaused(bool b);
    // A finger on the map: true pauses a running clock and marks the pause as the finger's; false
    // runs the clock again only when the finger made the pause.
    void setTempPaused(bool b);
    void showTurn(int n);

    // Sets the progress of the current period; a full period makes or ends a move.
    void setTurnPercentage(double q);
    void setSelectorAngle(double a);
    // Snaps the hand to the nearest speed and takes that speed.
    void fixSelectorAngle();
    void rotateSelector2Point(double ax, double ay);

    platform::Image base;
    MultilangTextField currentStepNum;
    platform::MovieClip playSmb;
    platform::MovieClip sunSmb;
    platform::Image cover;
    platform::Image speedSelector;

    bool isDraggingSelector = false;
    bool hasTouchedOnCenter = false;
    platform::Point firstTouchCoords{0, 0};
    double selectorAngle = 0;
    int selectedSpeedId = 0;
    bool isRealTimeMode = false;
    double currentTurnLength = 1000;
    // Seconds per move by speed id; entry 0 is never read, id 0 being step mode.
    static constexpr std::array<double, 7> possibleTimings{10, 5, 2, 1, 0.5, 0.2, 0.1};
    double currentTurnPercentage = 0;
    bool isPaused = true;
    bool isPauseTemp = false;
    platform::Timer turnTimer{TICK_MS};

private:
    void onTick();
    void endSelectorDrag();
};
