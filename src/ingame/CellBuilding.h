#pragma once

#include "ingame/CityBuilding.h"

#include <memory>
#include <string>
#include <vector>

class GameHexCell;

// What stands on a cell: a city with its population and city buildings, or one land building.
class CellBuilding {
public:
    CellBuilding() = default;

    void setCity(bool b, const std::string& nm = "");
    // One more level of the type, or a new building of it at level 1.
    void createBuilding(int tp);
    int getBuildingLevel(int bldgId) const;
    double getLivingCapacity() const;
    double getBuildingsYeld(int tp) const;
    double getBuildingsModfier(int tp) const;
    // Both of the above for every resource in one walk over the buildings, each summed and
    // multiplied in the same order.
    void getBuildingsYeldsAndModifiers(ResourceVector& yelds, ResourceVector& modifiers) const;
    // Rate at which a labour-conversion project turns labour into resType.
    double getLaborConvertCoef2Res(int resType) const;
    // Drops the city buildings; the rest stays.
    void reset();

    bool isCity = false;
    std::string cityName;
    int cityPopLevel = 1;
    GameHexCell* baseCell = nullptr;
    int bldType = -1;
    // In the order each type was first built; one entry per type.
    std::vector<std::unique_ptr<CityBuilding>> buildings;
};
