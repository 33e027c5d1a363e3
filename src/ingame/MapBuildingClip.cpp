/*
 * Lets one clip be reused for different buildings: setProperties dresses, places and shows it as
 * taken, and back2Pool hides it and marks it free again.
 */
#include "ingame/MapBuildingClip.h"

#include "AssetsSelector.h"
#include "ingame/CentredPivot.h"

MapBuildingClip::MapBuildingClip() : platform::MovieClip(&AssetsSelector::AssetsClass::TXS_MAPOBJECTS) {
    centrePivot(*this);
}

void MapBuildingClip::setProperties(int frid, std::uint32_t cl, int ax, int ay) {
    setCurrentFrame(frid);
    setColor(cl);
    setPosition(ax, ay);
    setVisible(true);
    isInPool = false;
}

void MapBuildingClip::back2Pool() {
    isInPool = true;
    setVisible(false);
}
