/*
 * Makes a rival country's own choices: which buildings to plan or start, when to found a colony,
 * and where its expansion and exploration should head. The building, expansion and exploration
 * planners only append plans to the controller's zones, which the start methods in Controller.cpp
 * then turn into projects. City buildings and surplus colonies skip the zones and start a project
 * at once. All of it runs from makeMoveDecisions, which has already checked the map and the
 * country.
 */
#include "Numbers.h"
#include "ingame/CellBuilding.h"
#include "ingame/Controller.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/ProjectStartContainer.h"
#include "ingame/Province.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/GameHexMap.h"
#include "platform/core/Random.h"

#include <array>
#include <cstddef>

// The decisions that only rival countries make.

namespace {

using C = Rux3Consts;

// int(random * n), kept below n.
int randomBelow(std::size_t n) {
    const int k = numbers::truncToInt(platform::Random::next() * static_cast<double>(n));
    // For n = 6 a draw of 0.5 gives 3, and a k of 6 would become 5. n must be above 0, since 0
    // yields -1.
    return static_cast<std::size_t>(k) < n ? k : static_cast<int>(n) - 1;
}

constexpr std::array<int, 6> landBuildingsToTry{C::BLDG_OBELISK, C::BLDG_MINE,  C::BLDG_CASTLE,
                                                C::BLDG_HUNTER,  C::BLDG_FIELD, C::BLDG_FISHERMEN};
constexpr std::array<int, 6> cityBuildingsToTry{C::BUILD_GRANARY, C::BUILD_FORGE,        C::BUILD_HOUSING,
                                                C::BUILD_TEMPLE,  C::BUILD_DIPLOACADEMY, C::BUILD_BARRACKS};

}  // namespace

void Controller::planOuterPolitics() {
    // Rivals have no outer politics beyond their influence plans.
}

bool Controller::isOptimal2MakeNewBuilding(const Province* prov) const {
    if (prov == nullptr || prov->capitalCity == nullptr) return false;
    int landBuildings = 0;
    for (const GameHexCell* cl : prov->cellsList) {
        if (cl->building != nullptr && !cl->building->isCity) ++landBuildings;
    }
    // At cityPopLevel 3, four land buildings still allow a fifth, but five stop further planning.
    return landBuildings <= prov->capitalCity->cityPopLevel + 1;
}

void Controller::generateNewBuildingStrategyForProv(const Province* prov) {
    GameHexMap* m = GameHexMap::map;
    if (m == nullptr || !isOptimal2MakeNewBuilding(prov)) return;
    // Nothing changes between the attempts, so a type without a site is not looked for again (a
    // search without a site draws no random number).
    std::array<bool, landBuildingsToTry.size()> noSite{};
    // A skipped repeat uses up an attempt too, so the loop may end without a plan even if an
    // untried type has a site.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const auto pick = static_cast<std::size_t>(randomBelow(landBuildingsToTry.size()));
        if (noSite[pick]) continue;
        const int type = landBuildingsToTry[pick];
        ProjectStartContainer* c =
            m->getRandomCell4Project(controlledCountry->arId, prov->arId, C::PROJ_BUILDING, type);
        if (c == nullptr) {
            noSite[pick] = true;
            continue;
        }
        // The caller looks the province up again right after this, so the new plan can start in
        // the same move.
        buildingZoneOfInterest.cells.emplace_back(c->cell, type);
        c->back2Pool();
        return;
    }
}

void Controller::startRandomCityBuilding(const Province* prov) {
    GameHexMap* m = GameHexMap::map;
    if (m == nullptr || prov->capitalCity == nullptr || prov->capitalCity->baseCell == nullptr) return;
    const int type = cityBuildingsToTry[static_cast<std::size_t>(randomBelow(cityBuildingsToTry.size()))];
    const GameHexCell* cap = prov->capitalCity->baseCell;
    m->startProject(cap->coordX, cap->coordY, C::PROJ_BUILDING_IN_CITY, type, controlledCountry->arId,
                    prov->arId, -1);
}

void Controller::startColony4SurplusPopulation() {
    GameHexMap* m = GameHexMap::map;
    Country* cnt = controlledCountry;
    // Runs after startPlannedColony, so a colony begun from a plan this move blocks a second one
    // here.
    if (cnt->totalCountryYeld[C::PARAM_OVERPOP] <= 0 || !cnt->canHaveProject(C::PROJ_CITYBUILD) ||
        cnt->hasProject(C::PROJ_CITYBUILD)) {
        return;
    }
    ProjectStartContainer* c = m->getRandomCell4Project(cnt->arId, -1, C::PROJ_CITYBUILD);
    if (c == nullptr) return;
    m->startProject(c->cell->coordX, c->cell->coordY, C::PROJ_CITYBUILD, -1, cnt->arId, -1, c->priceCoef);
    // Returned only after its cell and priceCoef have been read for the project.
    c->back2Pool();
}

void Controller::createExandZoneOfInterestFromVec(const std::vector<ProjectStartContainer*>& vec) {
    for (const ProjectStartContainer* c : vec) {
        if (c->cell->getYeldOfType(C::PARAM_FOOD) >= 2) expansionZoneOfInterest.cells.emplace_back(c->cell);
    }
    // Poorer cells count only when no cell yields 2 food: yields 1, 2, 3 plan the last two, yields
    // 0, 1 plan both.
    if (!expansionZoneOfInterest.cells.empty()) return;
    for (const ProjectStartContainer* c : vec) expansionZoneOfInterest.cells.emplace_back(c->cell);
}

void Controller::createZoneOfInterestAroundCell(GameHexCell* cl) {
    const GameHexMap* m = GameHexMap::map;
    // Cleared before the null check, so a null cell leaves the zone empty.
    explZoneOfInterest.cells.clear();
    if (m == nullptr || cl == nullptr) return;
    explZoneOfInterest.cells.emplace_back(cl);
    // Offsets of -3 to 3 both ways span 49 positions; those without a cell are left out.
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -3; dy <= 3; ++dy) {
            if (GameHexCell* c = m->getCellAt(cl->coordX + dx, cl->coordY + dy))
                explZoneOfInterest.cells.emplace_back(c);
        }
    }
}
