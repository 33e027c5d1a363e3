/*
 * Moves a display object's properties from their starting values to given targets in steps driven
 * by a timer. tweenItem2State records both ends and restarts the timer; once the start delay has
 * run out, a tick advances lambdaTime, maps it through easedValue and writes start + v * (end -
 * start). The mode, wave count and value table outlast a tween, so they need setting only before
 * the first tween that uses them. The object is held through its weakSelf handle, which a tick
 * checks before writing.
 */
#include "UltimateTweener.h"

#include "Numbers.h"

#include <cmath>

UltimateTweener::UltimateTweener() : frameTimer(1000.0 / 60.0, 0) {
    frameTimer.setCallback([this] { onTick(); });
}

void UltimateTweener::setWaves2Make(double w) {
    numWaves2Make = w;
    // The factor scales each wave to peak at 1: for w = 2 the wave length is 0.5 and sqCoef 16,
    // and mid-wave 16 * 0.25 * 0.25 = 1.
    reciprocal = 1 / w;
    sqCoef = 4 / (reciprocal * reciprocal);
}

void UltimateTweener::registerLabmdasVector(const std::vector<double>& values) {
    // The table only grows. After a shorter list the old tail stays in it, and labmdaVectorLen,
    // the index of the last current entry, keeps it out of reach; an empty list makes that -1.
    if (labmdaVector.size() < values.size()) labmdaVector.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) labmdaVector[i] = values[i];
    labmdaVectorLen = static_cast<int>(values.size()) - 1;
    recLabmdaVectorLen = 1.0 / labmdaVectorLen;
}

void UltimateTweener::tweenItem2State(platform::DisplayObject* itm, int frms, int newx, int newy, int neww,
                                      int newh, double newRot, double newAlpha, double newScl) {
    tweened_ = itm != nullptr ? itm->weakSelf() : nullptr;
    lambdaTime = lambdaVal = 0;
    // frms = 4 gives steps of 0.25; 1, 0 or a negative count reaches the target in a single step.
    lambdaTimeStep = frms > 1 ? 1.0 / frms : 1.0;
    tweenX = newx != KEEP;
    tweenY = newy != KEEP;
    tweenW = neww != KEEP;
    tweenH = newh != KEEP;
    tweenRot = newRot != KEEP;
    tweenAlpha = newAlpha != KEEP;
    tweenScale = newScl != KEEP;
    if (itm != nullptr) {
        // Geometry starts from whole numbers, so an x of 10.7 starts from 10, while rotation,
        // alpha and scale keep their fractions.
        if (tweenX) x0 = numbers::truncToInt(itm->x()), x1 = newx;
        if (tweenY) y0 = numbers::truncToInt(itm->y()), y1 = newy;
        if (tweenW) w0 = numbers::truncToInt(itm->width()), w1 = neww;
        if (tweenH) h0 = numbers::truncToInt(itm->height()), h1 = newh;
        if (tweenRot) rot0 = itm->rotation(), rot1 = newRot;
        if (tweenAlpha) alpha0 = itm->alpha(), alpha1 = newAlpha;
        if (tweenScale) scale0 = itm->scaleX(), scale1 = newScl;
    }
    // beforeStartDelay is left as it is, so a delay set before this call still applies.
    frameTimer.stop();
    frameTimer.reset();
    frameTimer.start();
}

void UltimateTweener::cancelTweening() {
    frameTimer.stop();
    beforeStartDelay = 0;
    tweened_.reset();
}

double UltimateTweener::easedValue(double t) const {
    switch (tweenMode) {
        case MODE_LINEAR:
            return t;
        case MODE_ACCELERATE:
            return t * t;
        case MODE_DECCELERATE:
            return t * (2 - t);
        case MODE_LOGISTICCURVE:
            return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case MODE_THEREANDBACK:
            return 4 * t * (1 - t);
        case MODE_SLIGHTOVERRUN:
            // Passes the target and comes back: about 1.17 at t = 0.725, then 1 at t = 1.
            return 2.2222222 * t * (1.45 - t);
        case MODE_KWAVESTHEREANDBACK: {
            // Without a wave count set there is nothing to run.
            if (!(reciprocal > 0) || !std::isfinite(reciprocal)) return 0;
            // Takes off whole waves to find the place within the current one: with two waves, t =
            // 0.75 becomes u = 0.25, the second peak.
            double u = t;
            while (u > reciprocal) u -= reciprocal;
            return sqCoef * u * (reciprocal - u);
        }
        case MODE_SLIGHTBACK:
            // Backs away first, to -0.225 at t = 0.3, crosses 0 at 0.6 and ends at 1.
            return 2.5 * t * (t - 0.6);
        case MODE_BYARRAY: {
            if (labmdaVectorLen < 0) return 0;
            const int n = labmdaVectorLen;
            // Interpolates between neighbouring entries: with five values n is 4, and t = 0.6
            // gives i = 2 and f = 0.4. At t = 1 the early return keeps i + 1 inside the table.
            const int i = static_cast<int>(std::floor(n * t));
            if (i >= n) return labmdaVector[static_cast<std::size_t>(n)];
            const double f = (t - static_cast<double>(i) / n) * n;
            return labmdaVector[static_cast<std::size_t>(i)] * (1 - f) +
                   labmdaVector[static_cast<std::size_t>(i) + 1] * f;
        }
        default:
            return 0;
    }
}

void UltimateTweener::onTick() {
    // A delay of 3 uses up three ticks, and the fourth makes the first step.
    if (beforeStartDelay > 0) {
        --beforeStartDelay;
        return;
    }
    platform::DisplayObject* obj = tweenedObject();
    if (obj == nullptr) {
        cancelTweening();
        return;
    }
    lambdaTime += lambdaTimeStep;
    if (lambdaTime > 1) lambdaTime = 1;
    lambdaVal = easedValue(lambdaTime);
    const double v = lambdaVal;
    if (tweenX) obj->setX(x0 + v * (x1 - x0));
    if (tweenY) obj->setY(y0 + v * (y1 - y0));
    if (tweenH) obj->setHeight(h0 + v * (h1 - h0));
    if (tweenW) obj->setWidth(w0 + v * (w1 - w0));
    if (tweenRot) obj->setRotation(rot0 + v * (rot1 - rot0));
    if (tweenAlpha) obj->setAlpha(alpha0 + v * (alpha1 - alpha0));
    if (tweenScale) obj->setScale(scale0 + v * (scale1 - scale0));
    if (lambdaTime >= 1) {
        frameTimer.stop();
        tweened_.reset();
        // Last: a listener may start the next tween on this instance.
        dispatchEvent(platform::Event(COMPLETE));
    }
}
