/*
 * Places, turns and shows a pooled shore piece, turning it about the pivot set once at
 * construction; returning it only hides it.
 */
#include "ingame/ShoreDoodle.h"

#include "AssetsSelector.h"

ShoreDoodle::ShoreDoodle() : platform::MovieClip(&AssetsSelector::AssetsClass::TXS_PAPER_SHORE) {
    setPivotX(2);
    setPivotY(87.5);
    setTouchable(false);
}

void ShoreDoodle::setProperties(int fr, int ax, int ay, double rot) {
    setPosition(ax, ay);
    setCurrentFrame(fr);
    setRotation(rot);
    setVisible(true);
    isInPool = false;
}

void ShoreDoodle::back2Pool() {
    isInPool = true;
    setVisible(false);
}
