/*
 * Lays a clip along the line of a swipe, then tweens it away; the tweener's COMPLETE event calls
 * back2Pool, so no holder has to free it.
 */
#include "gui/FingerTrack.h"

#include "AssetsSelector.h"

#include <cmath>

FingerTrack::FingerTrack() : clip(&AssetsSelector::AssetsClass::TXS_FINGERTRACK) {
    if (const platform::Texture* t = clip.texture()) {
        clip.setPivotX(t->width / 2.0);
        // The pivot on the bottom edge keeps the end point fixed while the height shrinks.
        clip.setPivotY(t->height);
    }
    addChild(&clip);
    tweener.setTwnMode(UltimateTweener::MODE_ACCELERATE);
    tweener.addEventListener(UltimateTweener::COMPLETE, [this](const platform::Event&) { back2Pool(); });
}

void FingerTrack::setProperties(int x0, int y0, int x1, int y1, bool isCor) {
    isInPool = false;
    const double dx = x0 - x1;
    const double dy = y0 - y1;
    clip.setHeight(std::sqrt(dx * dx + dy * dy));
    // Unturned art points up: a start straight above the end has dx 0 and dy negative, giving
    // angle 0.
    setRotation(std::atan2(dx, -dy));
    clip.setCurrentFrame(isCor ? 0 : 1);
    tweener.cancelTweening();
    setPosition(x1, y1);
    clip.setAlpha(1);
    tweener.tweenItem2State(&clip, 15, UltimateTweener::KEEP, UltimateTweener::KEEP, UltimateTweener::KEEP, 0,
                            UltimateTweener::KEEP, 0);
}

void FingerTrack::back2Pool() {
    tweener.cancelTweening();
    isInPool = true;
    removeFromParent();
}
