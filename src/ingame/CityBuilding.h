#pragma once

#include "ingame/ResourceVector.h"

// One building inside a city: a type and a level that scales what it adds and multiplies.
class CityBuilding {
public:
    CityBuilding();

    // Loads the one-level yields of the type into both the current and the base lists.
    void setBuildingType(int tp);
    // Scales the current yields from the base ones: additions by lv, factors by 1 + (f - 1) * lv.
    void setBuildingLevel(int lv);

    int buildingType = 0;
    int buildingLevel = 0;
    ResourceVector baseAbsYeld{};
    ResourceVector baseRelYeld{};
    ResourceVector absYeld{};
    ResourceVector relYeld{};
};
