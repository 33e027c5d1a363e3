#pragma once

#include <string>
#include <vector>

// The world generator's record of one grid cell. The game cell and the map view read it after
// generation; only the generator writes it. The fields that the passes over the whole grid read or
// write come first, in the record's first two cache lines; what is set once with the grid follows.
class alignas(64) GeneratedCellProperties {
public:
    GeneratedCellProperties() = default;

    // Set for each world.
    double heightValRelative = 0;
    double totHeightOverNeighbours = 0;
    double landTempAdjusted = 0;
    double landHumidityAdjusted = 0;
    int rux3LandType = 0;
    int rux3OverlayFlags = 0;
    int riverFlowNeighbourId = -1;
    int riverNumInFlow = 0;
    int tempValue = 0;
    int ringId = -1;
    int tectonicPlateId = 0;
    int landMassId = -1;
    bool isLand = false;
    bool isSea = false;
    bool isCoastLine = false;
    bool isRiver = false;
    bool isInnerWater = false;
    bool isFreshLake = false;
    bool isRiverStart = false;
    bool isPossibleGeoCenter = false;
    bool isMountain = false;
    bool isHill = false;
    std::vector<int> riverSourceNeighbourIds;
    // Set with the grid.
    int coordX = 0;
    int coordY = 0;
    double latitude = 0;

    // Names of the rivers and mountains only.
    std::string mountName;
    std::string riverName;
    // Set with the grid: neighbours in direction order 0..5, the missing ones of the first and last
    // rows left out. The generator's own passes walk them by index instead.
    std::vector<GeneratedCellProperties*> neighBours;

    // Back to the state before generation; position, neighbours, height and names stay.
    void reset();
    // On the coast pass (rid 0): ring 0 for a cell with a neighbour on the other side of the coast.
    void checkRingId(int rid);
    // Marks land with no way down except through other basin cells.
    void checkIfInnerWater();
    // Ridge measure: drops to lower neighbours, doubled where the opposite side drops too, squared.
    void calcTotalHeightsOverNeighbours();
    // Points this river cell's flow at nei and records the inflow on nei.
    void defineRivefFlowNeighbourId(GeneratedCellProperties* nei);
};

// Inline: the generator resets every record of the grid for each new world.
inline void GeneratedCellProperties::reset() {
    rux3LandType = 0;
    rux3OverlayFlags = 0;
    isLand = false;
    isSea = false;
    isCoastLine = false;
    isRiver = false;
    riverFlowNeighbourId = -1;
    riverNumInFlow = 0;
    riverSourceNeighbourIds.clear();
    tempValue = -1;
    ringId = -1;
    tectonicPlateId = 0;
    isInnerWater = false;
    isFreshLake = false;
    isRiverStart = false;
    isPossibleGeoCenter = false;
    landMassId = -1;
    totHeightOverNeighbours = 0;
    landTempAdjusted = 0;
    landHumidityAdjusted = 0;
    isMountain = false;
    isHill = false;
}
