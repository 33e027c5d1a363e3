#pragma once

#include "ingame/CellBuilding.h"
#include "ingame/GeneratedCellProperties.h"
#include "ingame/InlineList.h"
#include "ingame/ResourceVector.h"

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
    void releaseRetiredBuildings() { retiredBuildings.clear(); }

    const ResourceVector& baseYelds() const { return yeldBaseVals; }
    // The landscape's land type as read at initPropertiesFromGenerated, 0 without one: the searches
    // read it for thousands of cells and the landscape record lies elsewhere in memory.
    int landType() const { return landTypeOfLandscape; }

    GeneratedCellProperties* hexLandScape = nullptr;
    int coordX = 0;
    int coordY = 0;
    int coordAffinX = 0;
    int coordAffinY = 0;
    double coordGeomX = 0;
    double coordGeomY = 0;
    int linearArId = 0;
    // Direction order W, NW, NE, E, SE, SW; first and last rows leave the missing two out.
    InlineList<GameHexCell*, 6> neighBours;
    // flows[k] is shared with neighBours[k].
    InlineList<InterCellsFlow*, 6> flows;
    Province* ownerProv = nullptr;
    std::unique_ptr<CellBuilding> building;
    ResourceVector yeldCurrentVals{};
    double tmpVal = -1;
    double tmpVal2 = -1;

private:
    bool hasOverlay(int overlay) const;
    void retireBuilding();

    int landTypeOfLandscape = 0;
    ResourceVector yeldBaseVals{};
    ResourceVector yeldAddVals{};
    std::vector<std::unique_ptr<CellBuilding>> retiredBuildings;
};
