#pragma once

#include "ingame/WarArrowSettings.h"
#include "ingame/ZoneOfInterest.h"

#include <vector>

class GameHexCell;

// A country's orders of the war-only mode: the arrows it draws and the land it sets out to take.
class WarOrders {
public:
    WarOrders() = default;

    void registerWarArrow(GameHexCell* cl0, GameHexCell* cl1);

    std::vector<WarArrowSettings> arrows;
    // Only ever grows.
    ZoneOfInterest conqueringZone;
};
