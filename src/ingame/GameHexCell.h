#pragma once

#include "ingame/CellBuilding.h"
#include "ingame/GeneratedCellProperties.h"
#include "ingame/InlineList.h"
#include "ingame/ResourceVector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Country;
class InterCellsFlow;
class Province;

// One hex of the game map: its place, neighbours, landscape, owner, building and yields.
class GameHexCell {
public:
    GameHexCell() = default;
    GameHexCell(const GameHexCell&) = delete;
    GameHexCell& operator=(const GameHexCell&) = delete;

    void setCoords(int ax, int ay);
    void initPropertiesFromGenerated(GeneratedCellProperties* prop);
    // Recomputes the owner's and the building's additions and the current yields.
    void updateYelds();
    double getYeldOfType(int tp) const;
    bool canBuildBuilding(int bldgId) const;
    // Whether the land takes the building, whatever stands on the cell now.
    bool landTakesBuilding(int bldgId) const;
    void buildBuilding(int bldgId);
    void buildCityBuilding(int cbldgId);
    void clearBuildings();
    int getNeighbourIdOfCell(const GameHexCell* nb) const;
    InterCellsFlow* findFlow2Cell(const GameHexCell* cl) const;
    Country* getOwnerCountry() const;
    void reset();
    std::string toString() const;

    // Frees the buildings dropped since the last call. The model calls it once per game set-up,
    // so a building that the view may still point at outlives the game it was dropped in.
    void releaseRetiredBuildings() { retiredBuildings.reset(); }

    // Yields are small whole numbers, kept a byte each: a new game writes tens of thousands of cells.
    ResourceVector baseYelds() const;
    ResourceVector currentYelds() const;
    // The current yield of a resource code known to be valid.
    double yeldOf(int tp) const { return yeldCurrent[static_cast<std::size_t>(tp)]; }
    // Where the current yields lie, for reading them ahead.
    const void* currentYeldsAt() const { return yeldCurrent.data(); }
    // The landscape's land type as read at initPropertiesFromGenerated, 0 without one: the searches
    // read it for thousands of cells and the landscape record lies elsewhere in memory.
    int landType() const { return landTypeOfLandscape; }

    // What a new game writes comes first, in the fewest lines of each cell, and the place and links
    // set with the grid come after, where a new game leaves them alone.
    GeneratedCellProperties* hexLandScape = nullptr;
    Province* ownerProv = nullptr;
    std::unique_ptr<CellBuilding> building;
    double tmpVal = -1;
    double tmpVal2 = -1;

private:
    using SmallYelds = std::array<std::int8_t, Rux3Consts::CONST_NUM_PARAMS>;

    bool hasOverlay(int overlay) const;
    void retireBuilding();

    // Made at the first building dropped: most cells never lose one.
    std::unique_ptr<std::vector<std::unique_ptr<CellBuilding>>> retiredBuildings;
    // The land's yields, and those with the owner's and the building's additions.
    SmallYelds yeldBase{};
    SmallYelds yeldCurrent{};
    int landTypeOfLandscape = 0;

public:
    int coordX = 0;
    int coordY = 0;
    int coordAffinX = 0;
    int coordAffinY = 0;
    int linearArId = 0;
    // The place in the plane, worked out from coordX and coordY.
    double coordGeomX() const { return (coordY % 2 + 1) * 0.5 * 1.74 + coordX * 1.74; }
    double coordGeomY() const { return 0.5 * 2 + 0.75 * coordY * 2; }
    // Direction order W, NW, NE, E, SE, SW; first and last rows leave the missing two out.
    InlineList<GameHexCell*, 6> neighBours;
    // flows[k] is shared with neighBours[k].
    InlineList<InterCellsFlow*, 6> flows;
};
