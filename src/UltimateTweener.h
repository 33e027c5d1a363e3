#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Timer.h"
#include "platform/sdl/DisplayObject.h"

#include <memory>
#include <vector>

// Animates one display object towards a target state, one step per tick of its 60 Hz timer, along
// an easing curve, and sends "complete" at the end. Durations and delays count ticks, not time.
class UltimateTweener : public platform::EventDispatcher {
public:
    static constexpr int MODE_LINEAR = 1;
    static constexpr int MODE_ACCELERATE = 2;
    static constexpr int MODE_DECCELERATE = 3;
    static constexpr int MODE_LOGISTICCURVE = 4;
    static constexpr int MODE_THEREANDBACK = 5;
    static constexpr int MODE_SLIGHTOVERRUN = 6;
    static constexpr int MODE_KWAVESTHEREANDBACK = 7;
    static constexpr int MODE_SLIGHTBACK = 8;
    static constexpr int MODE_BYARRAY = 9;
    // A target of this value leaves the property alone.
    static constexpr int KEEP = -100000;
    static constexpr const char* COMPLETE = "complete";

    UltimateTweener();

    void setTwnMode(int md) { tweenMode = md; }
    void setDelayBeforeStart(int frms) { beforeStartDelay = frms > 0 ? frms : 0; }
    void setWaves2Make(double w);
    void registerLabmdasVector(const std::vector<double>& values);
    // Starts (or restarts, without "complete") a tween of itm over frms steps.
    void tweenItem2State(platform::DisplayObject* itm, int frms, int newx = KEEP, int newy = KEEP,
                         int neww = KEEP, int newh = KEEP, double newRot = KEEP, double newAlpha = KEEP,
                         double newScl = KEEP);
    // Stops where the last step left the object; sends nothing.
    void cancelTweening();

    // The easing value of time t (0 < t <= 1) in the current mode.
    double easedValue(double t) const;
    platform::DisplayObject* tweenedObject() const { return tweened_ ? *tweened_ : nullptr; }
    bool isTweening() const { return frameTimer.running(); }

    bool tweenX = false, tweenY = false, tweenW = false, tweenH = false, tweenRot = false, tweenAlpha = false,
         tweenScale = false;
    int x0 = 0, y0 = 0, w0 = 0, h0 = 0, x1 = 0, y1 = 0, w1 = 0, h1 = 0;
    double rot0 = 0, alpha0 = 0, scale0 = 0, rot1 = 0, alpha1 = 0, scale1 = 0;
    double lambdaTime = 0;
    double lambdaTimeStep = 1;
    double lambdaVal = 0;
    int beforeStartDelay = 0;
    int tweenMode = MODE_LINEAR;
    double numWaves2Make = 0, reciprocal = 0, sqCoef = 0;
    std::vector<double> labmdaVector;
    int labmdaVectorLen = -1;
    double recLabmdaVectorLen = 0;
    platform::Timer frameTimer;

private:
    void onTick();

    // Reads null if the object is destroyed mid-tween; the tween then stops without "complete".
    std::shared_ptr<platform::DisplayObject* const> tweened_;
};
