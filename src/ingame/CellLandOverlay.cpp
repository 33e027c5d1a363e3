/*
 * Shows a pooled land overlay with the frame, place, turn and scale it is given.
 */
#include "ingame/CellLandOverlay.h"

#include "AssetsSelector.h"
#include "ingame/CentredPivot.h"

CellLandOverlay::CellLandOverlay() : platform::MovieClip(&AssetsSelector::AssetsClass::TXS_OVERLAYS) {
    centrePivot(*this);
}

void CellLandOverlay::setProperties(int frid, int ax, int ay, double rot, double scl, double anotherSclX) {
    setCurrentFrame(frid);
    setPosition(ax, ay);
    setRotation(rot);
    // Since -1 means "same as scl", a mirrored x scale of exactly -1 cannot be passed here.
    if (anotherSclX == -1) {
        platform::MovieClip::setScale(scl);
    } else {
        setScaleY(scl);
        setScaleX(anotherSclX);
    }
    setVisible(true);
    isInPool = false;
}

void CellLandOverlay::back2Pool() {
    isInPool = true;
    setVisible(false);
}
