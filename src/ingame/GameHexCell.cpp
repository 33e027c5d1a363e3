/*
 * Works out what a map cell yields and which buildings it can carry. Base yields come from the
 * land type and overlays through a table built at compile time; current yields add what the
 * owner's sea tech and the cell's building bring. Setting a landscape replaces the base and
 * carries the additions over, while updateYelds counts the additions afresh, so it has to run
 * after the owner, the tech level or the building changes. Dropped buildings are kept aside until
 * they are released, not destroyed at once.
 */
#include "ingame/GameHexCell.h"

#include "ingame/Country.h"
#include "ingame/InterCellsFlow.h"
#include "ingame/Province.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

using C = Rux3Consts;

// A cell that has to give up food still feeds one person.
constexpr void loseFood(ResourceVector& y) {
    // Food of 2 drops to 1 and 1 stays 1, but 0 is lifted to 1, so a forested desert feeds one
    // person too.
    y[C::PARAM_FOOD] = std::max(y[C::PARAM_FOOD] - 1, 1.0);
}

// The land's yields by its type and overlays; whole numbers, at most a few.
constexpr ResourceVector landYelds(int land, int overlayFlags) {
    ResourceVector y{};
    const auto has = [overlayFlags](int overlay) { return (overlayFlags & (1 << overlay)) != 0; };
    switch (land) {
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
    if (has(C::OVERLAY_FOREST)) {
        // Forest and hills together on grassland give 4 labor and 1 food, while a jungle after the
        // forest wipes the labor out again.
        y[C::PARAM_LABOR] += 2;
        loseFood(y);
    }
    if (has(C::OVERLAY_JUNGLE)) {
        y[C::PARAM_LABOR] = 0;
        y[C::PARAM_WEALTH] = 0;
        loseFood(y);
    }
    if (has(C::OVERLAY_HILLS)) {
        y[C::PARAM_LABOR] += 2;
        loseFood(y);
    }
    if (has(C::OVERLAY_MARSH)) {
        y[C::PARAM_LABOR] = 0;
        y[C::PARAM_WEALTH] = 0;
        loseFood(y);
    }
    if (has(C::OVERLAY_MOUNTAINS)) {
        y[C::PARAM_LABOR] += 1;
        y[C::PARAM_WEALTH] = 0;
        y[C::PARAM_FOOD] = 0;
    }
    // Comes last so that a river still counts in the mountains: grassland with hills, mountains
    // and a river ends with 3 labor, 1 wealth and 1 food.
    if (has(C::OVERLAY_RIVER)) {
        y[C::PARAM_WEALTH] += 1;
        y[C::PARAM_FOOD] += 1;
    }
    return y;
}

// The yields of every land type below kLandTypes with every set of the six overlays: a new game
// looks up tens of thousands of cells, whose land types and overlays branch unforeseeably.
constexpr int kLandTypes = 16;
constexpr int kOverlaySets = 1 << 6;

// Moves the OVERLAY_RIVER bit down to bit 0 and masks off the rest, giving an index from 0 to 63.
// An overlay that landYelds tests must have its code among the six starting at OVERLAY_RIVER, or
// the table would miss it.
constexpr int overlaySet(int overlayFlags) {
    return (overlayFlags >> C::OVERLAY_RIVER) & (kOverlaySets - 1);
}

using SmallYelds = std::array<std::int8_t, C::CONST_NUM_PARAMS>;

// The cast loses nothing as long as landYelds keeps to small whole numbers; a fraction would be
// cut off.
constexpr SmallYelds toSmall(const ResourceVector& y) {
    SmallYelds s{};
    for (std::size_t r = 0; r < y.size(); ++r) s[r] = static_cast<std::int8_t>(y[r]);
    return s;
}

// Each land type takes a run of 64 entries, so land 2 with overlay set 5 lies at 2 * 64 + 5 = 133.
// The reader in initPropertiesFromGenerated must use the same formula.
constexpr auto kLandYeldTable = [] {
    std::array<SmallYelds, kLandTypes * kOverlaySets> t{};
    for (int land = 0; land < kLandTypes; ++land) {
        for (int set = 0; set < kOverlaySets; ++set)
            t[static_cast<std::size_t>(land * kOverlaySets + set)] =
                toSmall(landYelds(land, set << C::OVERLAY_RIVER));
    }
    return t;
}();

}  // namespace

void GameHexCell::setCoords(int ax, int ay) {
    coordX = ax;
    coordY = ay;
    // Every two rows shift the affine x by one. The division is whole, so rows 4 and 5 both shift
    // by 2, and x = 5 becomes 3 in either.
    coordAffinX = ax - ay / 2;
    coordAffinY = ay;
}

ResourceVector GameHexCell::baseYelds() const {
    ResourceVector y{};
    for (std::size_t r = 0; r < y.size(); ++r) y[r] = yeldBase[r];
    return y;
}

ResourceVector GameHexCell::currentYelds() const {
    ResourceVector y{};
    for (std::size_t r = 0; r < y.size(); ++r) y[r] = yeldCurrent[r];
    return y;
}

bool GameHexCell::hasOverlay(int overlay) const {
    return hexLandScape != nullptr && (hexLandScape->rux3OverlayFlags & (1 << overlay)) != 0;
}

// A null landscape is allowed: the land type and the base yields become 0.
void GameHexCell::initPropertiesFromGenerated(GeneratedCellProperties* prop) {
    hexLandScape = prop;
    landTypeOfLandscape = prop != nullptr ? prop->rux3LandType : 0;
    SmallYelds y{};
    if (prop != nullptr) {
        const int land = prop->rux3LandType;
        // The range check guards the table; a land type beyond it is computed directly, with the
        // same result as a larger table would give.
        if (land >= 0 && land < kLandTypes) {
            y = kLandYeldTable[static_cast<std::size_t>(land * kOverlaySets +
                                                        overlaySet(prop->rux3OverlayFlags))];
        } else {
            y = toSmall(landYelds(land, prop->rux3OverlayFlags));
        }
    }
    // The owner's and the building's additions stay.
    for (std::size_t r = 0; r < y.size(); ++r) {
        // The difference is what updateYelds added earlier. With base 2 and current 3, a new base
        // of 1 gives a current yield of 2. It has to be taken before yeldBase is overwritten.
        const int added = yeldCurrent[r] - yeldBase[r];
        yeldBase[r] = y[r];
        yeldCurrent[r] = static_cast<std::int8_t>(y[r] + added);
    }
}

// Always starts from yeldBase, so calling it repeatedly does not stack the additions.
void GameHexCell::updateYelds() {
    ResourceVector yeldAddVals{};
    const Country* owner = getOwnerCountry();
    // Applies to every owned cell, whatever its land or building.
    if (owner != nullptr && owner->techLevels[C::TECH_SEA] >= 2) yeldAddVals[C::PARAM_WEALTH] += 1;
    // A city brings no addition here; its buildings are held by the CellBuilding itself.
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
    for (std::size_t r = 0; r < yeldAddVals.size(); ++r)
        yeldCurrent[r] = static_cast<std::int8_t>(yeldBase[r] + static_cast<int>(yeldAddVals[r]));
}

double GameHexCell::getYeldOfType(int tp) const {
    // Unknown codes yield 0, whereas yeldOf indexes the array unchecked.
    if (tp < 0 || tp >= C::CONST_NUM_PARAMS) return 0;
    return yeldOf(tp);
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
    // Without a landscape the land type reads as 0 and hasOverlay answers false for every overlay.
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
            // One neighbouring fresh lake is enough when the cell itself has neither coast nor
            // river.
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

// Does not ask whether the land suits the building; that is for canBuildBuilding beforehand. If
// something already stands here it stays, and only the yields are recounted.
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
    if (!building) return;
    if (!retiredBuildings) retiredBuildings = std::make_unique<std::vector<std::unique_ptr<CellBuilding>>>();
    // The move leaves building null, so the cell counts as free at once, while raw pointers to the
    // old building stay valid until releaseRetiredBuildings.
    retiredBuildings->push_back(std::move(building));
}

void GameHexCell::clearBuildings() {
    retireBuilding();
}

// The result is a place in the list, or -1 for a cell that is no neighbour. The same index fits
// flows, but in the first and last rows it does not stand for a fixed direction.
int GameHexCell::getNeighbourIdOfCell(const GameHexCell* nb) const {
    for (std::size_t k = 0; k < neighBours.size(); ++k) {
        if (neighBours[k] == nb) return static_cast<int>(k);
    }
    return -1;
}

InterCellsFlow* GameHexCell::findFlow2Cell(const GameHexCell* cl) const {
    for (InterCellsFlow* f : flows) {
        // The cell sought may be at either end of the flow, so both are compared.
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
    // The building is reset before it is retired, since retireBuilding empties the pointer.
    if (building) building->reset();
    retireBuilding();
    // Both arrays are cleared together, so the next initPropertiesFromGenerated finds no old
    // additions to carry over. Coordinates, neighbours and flows belong to the grid and stay.
    yeldBase.fill(0);
    yeldCurrent.fill(0);
    tmpVal = -1;
    tmpVal2 = -1;
}

std::string GameHexCell::toString() const {
    return "Cell " + std::to_string(coordX) + ", " + std::to_string(coordY);
}
