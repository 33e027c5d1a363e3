#include "ingame/GameHexCell.h"

#include "ingame/Country.h"
#include "ingame/InterCellsFlow.h"
#include "ingame/Province.h"

#include <algorithm>

namespace {

using C = Rux3Consts;

// A cell that has to give up food still feeds one person.
void loseFood(ResourceVector& y) {
    y[C::PARAM_FOOD] = std::max(y[C::PARAM_FOOD] - 1, 1.0);
}

}  // namespace

void GameHexCell::setCoords(int ax, int ay) {
    coordX = ax;
    coordY = ay;
    coordAffinX = ax - ay / 2;
    coordAffinY = ay;
    coordGeomX = (ay % 2 + 1) * 0.5 * 1.74 + ax * 1.74;
    coordGeomY = 0.5 * 2 + 0.75 * ay * 2;
}

bool GameHexCell::hasOverlay(int overlay) const {
    return hexLandScape != nullptr && (hexLandScape->rux3OverlayFlags & (1 << overlay)) != 0;
}

void GameHexCell::initPropertiesFromGenerated(GeneratedCellProperties* prop) {
    hexLandScape = prop;
    landTypeOfLandscape = prop != nullptr ? prop->rux3LandType : 0;
    yeldBaseVals.fill(0);
    if (prop != nullptr) {
        ResourceVector& y = yeldBaseVals;
        switch (prop->rux3LandType) {
            case C::LAND_GRASSLAND:
                y[C::PARAM_FOOD] = 2;
                break;
            case C::LAND_DESERT:
                y[C::PARAM_LABOR] = 1;
                break;
            case C::LAND_STEPPES:
                y[C::PARAM_FOOD] = 1;
                y[C::PARAM_LABOR] = 1;
                break;
            case C::LAND_TUNDRA:
                y[C::PARAM_FOOD] = 1;
                break;
            case C::LAND_FRESHLAKE:
                y[C::PARAM_FOOD] = 2;
                y[C::PARAM_WEALTH] = 2;
                break;
            case C::LAND_SHORE:
                y[C::PARAM_FOOD] = 1;
                y[C::PARAM_WEALTH] = 2;
                break;
            case C::LAND_SEA:
            case C::LAND_OCEAN:
                y[C::PARAM_FOOD] = 1;
                y[C::PARAM_WEALTH] = 1;
                break;
            default:
                break;
        }
        // The order matters: later overlays overwrite what earlier ones set.
        if (hasOverlay(C::OVERLAY_FOREST)) {
            y[C::PARAM_LABOR] += 2;
            loseFood(y);
        }
        if (hasOverlay(C::OVERLAY_JUNGLE)) {
            y[C::PARAM_LABOR] = 0;
            y[C::PARAM_WEALTH] = 0;
            loseFood(y);
        }
        if (hasOverlay(C::OVERLAY_HILLS)) {
            y[C::PARAM_LABOR] += 2;
            loseFood(y);
        }
        if (hasOverlay(C::OVERLAY_MARSH)) {
            y[C::PARAM_LABOR] = 0;
            y[C::PARAM_WEALTH] = 0;
            loseFood(y);
        }
        if (hasOverlay(C::OVERLAY_MOUNTAINS)) {
            y[C::PARAM_LABOR] += 1;
            y[C::PARAM_WEALTH] = 0;
            y[C::PARAM_FOOD] = 0;
        }
        if (hasOverlay(C::OVERLAY_RIVER)) {
            y[C::PARAM_WEALTH] += 1;
            y[C::PARAM_FOOD] += 1;
        }
    }
    for (int r = 0; r < C::CONST_NUM_PARAMS; ++r) yeldCurrentVals[r] = yeldBaseVals[r] + yeldAddVals[r];
}

void GameHexCell::updateYelds() {
    yeldAddVals.fill(0);
    const Country* owner = getOwnerCountry();
    if (owner != nullptr && owner->techLevels[C::TECH_SEA] >= 2) yeldAddVals[C::PARAM_WEALTH] += 1;
    if (building && !building->isCity) {
        switch (building->bldType) {
            case C::BLDG_OBELISK:
                yeldAddVals[C::PARAM_RULE] += 1;
                break;
            case C::BLDG_FIELD:
            case C::BLDG_FISHERMEN:
                yeldAddVals[C::PARAM_FOOD] += 1;
                break;
            case C::BLDG_MINE:
                yeldAddVals[C::PARAM_LABOR] += 1;
                break;
            case C::BLDG_HUNTER:
                yeldAddVals[C::PARAM_FOOD] += 1;
                yeldAddVals[C::PARAM_SENTRY] += 1;
                break;
            case C::BLDG_CASTLE:
                yeldAddVals[C::PARAM_MILPOWER] += 1;
                break;
            default:
                break;
        }
    }
    for (int r = 0; r < C::CONST_NUM_PARAMS; ++r) yeldCurrentVals[r] = yeldBaseVals[r] + yeldAddVals[r];
}

double GameHexCell::getYeldOfType(int tp) const {
    if (tp < 0 || tp >= C::CONST_NUM_PARAMS) return 0;
    return yeldCurrentVals[tp];
}

bool GameHexCell::canBuildBuilding(int bldgId) const {
    return !building && landTakesBuilding(bldgId);
}

bool GameHexCell::landTakesBuilding(int bldgId) const {
    const bool forest = hasOverlay(C::OVERLAY_FOREST);
    const bool jungle = hasOverlay(C::OVERLAY_JUNGLE);
    const bool hills = hasOverlay(C::OVERLAY_HILLS);
    const bool mountains = hasOverlay(C::OVERLAY_MOUNTAINS);
    const bool marsh = hasOverlay(C::OVERLAY_MARSH);
    const int land = hexLandScape != nullptr ? hexLandScape->rux3LandType : 0;
    switch (bldgId) {
        case C::BLDG_OBELISK:
            return !forest && !jungle;
        case C::BLDG_FIELD:
            return (land == C::LAND_GRASSLAND || land == C::LAND_STEPPES) && !hills && !mountains &&
                   !forest && !jungle && !marsh;
        case C::BLDG_MINE:
            return (hills || mountains) && !forest && !jungle && !marsh;
        case C::BLDG_FISHERMEN:
            if (hexLandScape != nullptr && (hexLandScape->isCoastLine || hexLandScape->isRiver)) return true;
            for (const GameHexCell* n : neighBours) {
                if (n->hexLandScape != nullptr && n->hexLandScape->rux3LandType == C::LAND_FRESHLAKE) {
                    return true;
                }
            }
            return false;
        case C::BLDG_HUNTER:
            return (forest || jungle || land == C::LAND_STEPPES) && !hills && !mountains && !marsh;
        case C::BLDG_CASTLE:
            return true;
        default:
            return false;
    }
}

void GameHexCell::buildBuilding(int bldgId) {
    if (!building) {
        building = std::make_unique<CellBuilding>();
        building->baseCell = this;
        building->isCity = false;
        building->bldType = bldgId;
    }
    updateYelds();
}

void GameHexCell::buildCityBuilding(int cbldgId) {
    if (building && building->isCity) building->createBuilding(cbldgId);
}

void GameHexCell::retireBuilding() {
    if (building) retiredBuildings.push_back(std::move(building));
}

void GameHexCell::clearBuildings() {
    retireBuilding();
}

int GameHexCell::getNeighbourIdOfCell(const GameHexCell* nb) const {
    for (std::size_t k = 0; k < neighBours.size(); ++k) {
        if (neighBours[k] == nb) return static_cast<int>(k);
    }
    return -1;
}

InterCellsFlow* GameHexCell::findFlow2Cell(const GameHexCell* cl) const {
    for (InterCellsFlow* f : flows) {
        if (f->cell0 == cl || f->cell1 == cl) return f;
    }
    return nullptr;
}

Country* GameHexCell::getOwnerCountry() const {
    return ownerProv != nullptr ? ownerProv->ownerCountry : nullptr;
}

void GameHexCell::reset() {
    hexLandScape = nullptr;
    landTypeOfLandscape = 0;
    ownerProv = nullptr;
    if (building) building->reset();
    retireBuilding();
    yeldBaseVals.fill(0);
    yeldAddVals.fill(0);
    yeldCurrentVals.fill(0);
    tmpVal = -1;
    tmpVal2 = -1;
}

std::string GameHexCell::toString() const {
    return "Cell " + std::to_string(coordX) + ", " + std::to_string(coordY);
}
