/*
 * Tints, places and turns a pooled border sprite for a cell, setting anew on each use whatever
 * varies, so nothing carries over from the last one.
 */
#include "ingame/BorderPiece.h"

#include "AssetsSelector.h"

BorderPiece::BorderPiece() : platform::MovieClip(&AssetsSelector::AssetsClass::TXS_BORDERS) {
    setPivotX(129.9);
    setPivotY(97);
    setTouchable(false);
}

void BorderPiece::setProperties(std::uint32_t cl, int fr, int ax, int ay, double rot) {
    setColor(cl);
    setPosition(ax, ay);
    setCurrentFrame(fr);
    setRotation(rot);
    setVisible(true);
    isInPool = false;
}

void BorderPiece::back2Pool() {
    isInPool = true;
    setVisible(false);
}
