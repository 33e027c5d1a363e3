/*
 * Plays one ring animation per call of setProperties and hands the ring back to the pool when the
 * tween completes.
 */
#include "gui/RingParticle.h"

#include "AssetsSelector.h"
#include "ingame/CentredPivot.h"

RingParticle::RingParticle() : clip(&AssetsSelector::AssetsClass::TXS_RING) {
    centrePivot(clip);
    addChild(&clip);
    tweener.setTwnMode(UltimateTweener::MODE_ACCELERATE);
    tweener.addEventListener(UltimateTweener::COMPLETE, [this](const platform::Event&) { back2Pool(); });
}

void RingParticle::setProperties(int ax, int ay, bool isCor) {
    clip.setCurrentFrame(isCor ? 0 : 1);
    // A ring reused in mid-flight must drop its old tween before its scale and alpha are reset.
    tweener.cancelTweening();
    setPosition(ax, ay);
    clip.setScale(1);
    clip.setAlpha(1);
    isInPool = false;
    tweener.tweenItem2State(&clip, 15, UltimateTweener::KEEP, UltimateTweener::KEEP, UltimateTweener::KEEP,
                            UltimateTweener::KEEP, UltimateTweener::KEEP, 0, 3);
}

void RingParticle::back2Pool() {
    tweener.cancelTweening();
    isInPool = true;
    // Reuse does not attach the ring again, so the caller has to add it to a parent each time.
    removeFromParent();
}
