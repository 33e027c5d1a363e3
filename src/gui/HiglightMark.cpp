/*
 * Shows one clip frame on a cell, ready for reuse after back2Pool.
 */
#include "gui/HiglightMark.h"

#include "AssetsSelector.h"
#include "ingame/CentredPivot.h"

HiglightMark::HiglightMark() : clip(&AssetsSelector::AssetsClass::TXS_CELLHIGHLIGHT) {
    centrePivot(clip);
    addChild(&clip);
}

void HiglightMark::setProperties(int cx, int cy, int frid) {
    cellX = cx;
    cellY = cy;
    // A holder may have turned the mark during an earlier use.
    setRotation(0);
    clip.setCurrentFrame(frid);
    isInPool = false;
}

void HiglightMark::back2Pool() {
    isInPool = true;
    removeFromParent();
}
