/*
 * Runs the clock that decides when the next move is due. Timer ticks add to a progress share; a
 * full period sends the move event at a real-time speed, or just pauses the clock in step mode.
 * Touches either press the dial, which leads to react2SpacePressed, or drag the hand, whose angle
 * is snapped to a speed when the drag ends. The pause state, the speed and the progress are shared
 * by all these paths.
 */
#include "gui/SpeedControlButton.h"

#include "AssetsSelector.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using A = AssetsSelector::AssetsClass;
using platform::TouchPhase;

constexpr double kPi = std::numbers::pi;

void centre(platform::Image& img) {
    if (img.texture() == nullptr) return;
    img.setPivotX(img.texture()->width / 2.0);
    img.setPivotY(img.texture()->height / 2.0);
}

}  // namespace

SpeedControlButton::SpeedControlButton()
    : base(A::TEX_GAMESPEEDCOUNTER_BASE),
      currentStepNum(100, 50, "0", A::FID_BIG, 36, 0xFFFFFF),
      playSmb(&A::TXS_GAMESPEEDCOUNTER_PLAYSMB),
      sunSmb(&A::TXS_GAMESPEEDCOUNTER_SUN),
      cover(A::TEX_GAMESPEEDCOUNTER_COVER),
      speedSelector(A::TEX_GAMESPEEDCOUNTER_SELECTOR) {
    turnTimer.setCallback([this] { onTick(); });

    if (base.texture() != nullptr) {
        base.setPivotX(base.texture()->width / 2.0);
        base.setPivotY(base.texture()->height);
    }
    addChild(&base);
    currentStepNum.setPosition(0, -40);
    addChild(&currentStepNum);
    centre(playSmb);
    playSmb.setPosition(5, -67);
    playSmb.setTouchable(false);
    addChild(&playSmb);
    centre(sunSmb);
    sunSmb.setTouchable(false);
    addChild(&sunSmb);
    cover.setPivotX(72.35);
    cover.setPivotY(122.45);
    cover.setTouchable(false);
    addChild(&cover);
    speedSelector.setPivotX(23.6);
    speedSelector.setPivotY(81);
    speedSelector.setPosition(0, -54);
    addChild(&speedSelector);

    // The leftmost angle snaps to id 0, so the clock begins in step mode, paused, with the sun at
    // the left end.
    setSelectorAngle(-kPi / 2);
    fixSelectorAngle();
    setPaused(true);
    setTurnPercentage(0);
}

void SpeedControlButton::onTick() {
    // A tick adds its share of the period: at one second per move that is 1/60, so a move takes
    // about 60 ticks.
    setTurnPercentage(currentTurnPercentage + turnTimer.delay() / currentTurnLength);
}

void SpeedControlButton::setTurnPercentage(double q) {
    currentTurnPercentage = q;
    if (currentTurnPercentage >= 1) {
        // Progress is reset before the event goes out, so a listener already finds a new period.
        // Any excess over 1 is dropped.
        currentTurnPercentage = 0;
        if (isRealTimeMode)
            dispatchEvent(platform::Event(MOVE_MADE_FROM_CYCLE));
        else
            setPaused(true);
    }
    const double p = currentTurnPercentage;
    // A parabola: the sun goes from (-49, 4) at p = 0 over its highest point (-1, -74) at p = 0.5
    // to (47, 4) at p = 1.
    sunSmb.setPosition(-49 + 96 * p, 4 * 78 * (p - 0.5) * (p - 0.5) - 74);
}

void SpeedControlButton::setPaused(bool b) {
    isPaused = b;
    // Any real pause or run settles the clock: a finger lifted later must not undo it.
    isPauseTemp = false;
    sunSmb.setCurrentFrame(b ? 1 : 0);
    playSmb.setVisible(b);
    if (b)
        turnTimer.stop();
    else
        turnTimer.start();
}

void SpeedControlButton::setTempPaused(bool b) {
    if (b) {
        if (isPaused) return;
        setPaused(true);
        // Must follow setPaused, which clears this mark.
        isPauseTemp = true;
        return;
    }
    if (isPaused && isPauseTemp) setPaused(false);
    isPauseTemp = false;
}

void SpeedControlButton::showTurn(int n) {
    currentStepNum.showText(std::to_string(n));
}

void SpeedControlButton::react2SpacePressed() {
    if (isRealTimeMode) {
        setPaused(!isPaused);
        return;
    }
    // In step mode the move is asked for at once; the clock then runs one short period just to
    // move the sun, and pauses itself at the end.
    dispatchEvent(platform::Event(MOVE_MADE_FROM_CYCLE));
    if (isPaused) setPaused(false);
}

void SpeedControlButton::setSelectorAngle(double a) {
    // The hand covers the upper half circle only; angles beyond it stop at an end.
    selectorAngle = std::clamp(a, -kPi / 2, kPi / 2);
    speedSelector.setRotation(selectorAngle);
}

void SpeedControlButton::fixSelectorAngle() {
    // Spreads the half circle over ids 0 to 6 and rounds. An angle of 0.3 gives 3.57, so id 4,
    // half a second per move, and the hand settles at pi / 6. Progress is a share, so a new period
    // length leaves the sun where it is.
    selectedSpeedId =
        std::clamp(static_cast<int>(std::floor((selectorAngle + kPi / 2) / kPi * 6 + 0.5)), 0, 6);
    isRealTimeMode = selectedSpeedId > 0;
    if (isRealTimeMode) {
        currentTurnLength = possibleTimings[selectedSpeedId] * 1000;
        playSmb.setCurrentFrame(1);
    } else {
        currentTurnLength = 100;
        playSmb.setCurrentFrame(0);
    }
    setSelectorAngle(selectedSpeedId / 6.0 * kPi - kPi / 2);
}

void SpeedControlButton::rotateSelector2Point(double ax, double ay) {
    // Subtracts only the clock's and the hand's own positions from a global point, so it counts on
    // a parent without offset or scale. Angle 0 points up.
    const double dx = ax - x() - speedSelector.x();
    const double dy = ay - y() - speedSelector.y();
    setSelectorAngle(std::atan2(dx, -dy));
}

void SpeedControlButton::endSelectorDrag() {
    fixSelectorAngle();
    isDraggingSelector = false;
}

bool SpeedControlButton::react2TouchEvent(const platform::TouchEvent& e) {
    if (!visible()) return false;
    if (!isDraggingSelector) {
        // The hand is tested before the dial, so a touch on it starts a drag at once and is not
        // taken for a press.
        if (e.getTouch(speedSelector, TouchPhase::Began) != nullptr) {
            isDraggingSelector = true;
            return true;
        }
        if (const platform::Touch* t = e.getTouch(base, TouchPhase::Began)) {
            hasTouchedOnCenter = true;
            firstTouchCoords = {t->globalX(), t->globalY()};
            return true;
        }
        if (!hasTouchedOnCenter) return false;
        const auto onBase = e.getTouches(base);
        if (onBase.empty()) {
            // A finger that slides off the dial before it counts as a drag cancels the press
            // without a move.
            hasTouchedOnCenter = false;
            return false;
        }
        const platform::Touch& t = *onBase.front();
        const long long dx = numbers::truncToInt(t.globalX() - firstTouchCoords.x);
        const long long dy = numbers::truncToInt(t.globalY() - firstTouchCoords.y);
        // More than 30 units of travel turns the press into a drag: (20, 20) gives 800 and is
        // still a press, (25, 20) gives 1025 and is a drag. The flag is cleared, so the release
        // below cannot also count as a press.
        if (dx * dx + dy * dy > 900) {
            hasTouchedOnCenter = false;
            isDraggingSelector = true;
            // A flick that ends in the frame it passes the threshold leaves no finger to end the
            // drag: end it now, from the hand as it stands.
            if (t.phase() == TouchPhase::Ended) endSelectorDrag();
        }
        if (hasTouchedOnCenter && t.phase() == TouchPhase::Ended) {
            hasTouchedOnCenter = false;
            react2SpacePressed();
        }
        return true;
    }
    const auto onClock = e.getTouches(*this);
    if (onClock.empty()) {
        endSelectorDrag();
        return false;
    }
    if (e.getTouch(*this, TouchPhase::Ended) != nullptr) {
        endSelectorDrag();
    } else {
        // Only the hand turns here; the old speed stays in force until the drag ends.
        rotateSelector2Point(onClock.front()->globalX(), onClock.front()->globalY());
    }
    return true;
}
