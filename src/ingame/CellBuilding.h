#pragma once

#include "ingame/CityBuilding.h"

#include <array>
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

    // The city buildings, in the order each type was first built; one entry per type. They change
    // only through createBuilding and reset, which forget the yields summed over them.
    const std::vector<std::unique_ptr<CityBuilding>>& cityBuildings() const { return buildings; }

    bool isCity = false;
    std::string cityName;
    int cityPopLevel = 1;
    GameHexCell* baseCell = nullptr;
    int bldType = -1;

private:
    // Sums and multiplies the buildings' yields, in their order, and notes their levels, unless
    // they are known already.
    void sumYelds() const;

    std::vector<std::unique_ptr<CityBuilding>> buildings;
    // The buildings' yields summed and their factors multiplied, kept until the buildings change:
    // every province asks for them every move, and a city's buildings lie in as many blocks.
    mutable ResourceVector summedYelds{};
    mutable ResourceVector multipliedModifiers{};
    // The level of each type below kKeptLevels, zero where none is built.
    static constexpr int kKeptLevels = 16;
    mutable std::array<int, kKeptLevels> levels{};
    mutable bool yeldsKnown = false;
};
