/*
 * Runs one country's turn and keeps its provinces, colonies and techs. A move goes in two parts:
 * first the planner decides, the provinces gather and spend one by one, and tech points are added
 * up; later a colony passes tribute to its metropolis, ideas are handled and the country's totals
 * are recounted. Tech advances feed back into the cells' yields and open water to sentries. The
 * first province in provsList counts as the capital one, so the order of that list matters.
 */
#include "ingame/Country.h"

#include "ingame/CellBuilding.h"
#include "ingame/GameHexCell.h"
#include "ingame/Province.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/MapViewReceiver.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace {

using C = Rux3Consts;

// False without a map, so the callers need no null check of their own before asking for reads
// ahead.
bool worthReadingAhead() {
    const GameHexMap* model = GameHexMap::map;
    return model != nullptr && model->worthReadingAhead();
}

// A province has a handful of cells, too few for the reads ahead inside one province's walks to
// get going: the next provinces' cells, the lists that name them and their control rows are asked
// for while this one gathers and spends, each a step after what it is found through.
void readProvincesAhead(const std::vector<Province*>& provs, std::size_t k) {
    // Each stage dereferences only what an earlier call asked for: at k = 0 province 3 itself is
    // requested, at k = 1 its cell list and capital, at k = 2 its cells' yields. The bounds checks
    // let the stages run out one by one at the list's end.
    if (k + 3 < provs.size()) __builtin_prefetch(provs[k + 3]);
    if (k + 2 < provs.size()) {
        const Province* p = provs[k + 2];
        __builtin_prefetch(p->cellsList.data());
        __builtin_prefetch(p->capitalCity);
    }
    if (k + 1 < provs.size()) {
        for (const GameHexCell* c : provs[k + 1]->cellsList) {
            const char* yelds = static_cast<const char*>(c->currentYeldsAt());
            // The yields are a byte each and may straddle two cache lines, so both the first and
            // the last byte are asked for.
            __builtin_prefetch(yelds);
            __builtin_prefetch(yelds + C::CONST_NUM_PARAMS - 1);
        }
    }
    const GameHexMap* model = GameHexMap::map;
    if (model == nullptr) return;
    const auto& control = model->cellsMilControlByCountries;
    for (const int id : provs[k]->listedCellIds()) {
        if (id >= 0 && static_cast<std::size_t>(id) < control.size())
            control[static_cast<std::size_t>(id)].prefetchRow();
    }
}

// The entries of the control rows asked for above, read by the spending's decay.
void readControlEntriesAhead(const Province* prov) {
    // Called after gatherResources, which gives the rows requested by readProvincesAhead time to
    // arrive before their entries are looked up.
    const GameHexMap* model = GameHexMap::map;
    if (model == nullptr) return;
    const auto& control = model->cellsMilControlByCountries;
    for (const int id : prov->listedCellIds()) {
        if (id >= 0 && static_cast<std::size_t>(id) < control.size())
            control[static_cast<std::size_t>(id)].prefetch();
    }
}

}  // namespace

Country::Country() {
    countryName = GameHexMap::generateName();
    // The top byte stays full and the draw fills the low 24 bits: a draw of 0.5 gives 0x7FFFFF, so
    // the colour is 0xFF7FFFFF.
    borderColor = 0xFF000000u + static_cast<std::uint32_t>(std::floor(16777215.0 * platform::Random::next()));
    neededTechPoints.fill(10);
    cellsWhereSentryAllowed.fill(1);
    // Water starts closed to sentries; handleTechAdvance opens it step by step as the sea tech
    // grows.
    for (int land : {C::LAND_FRESHLAKE, C::LAND_SHORE, C::LAND_SEA, C::LAND_OCEAN})
        cellsWhereSentryAllowed[land] = 0;
}

std::string Country::toString() const {
    return "Country " + std::to_string(arId);
}

void Country::prepare4NewTurn() {
    // Nothing to prepare in this rule set; the step keeps its place in the move.
}

void Country::makeAMove() {
    if (!isActive) return;
    // The planner goes first, so that the provinces spend with this turn's decisions already made.
    makeMoveDecisions();
    // By index: a province may be founded while the list is walked.
    const bool readAhead = worthReadingAhead();
    for (std::size_t k = 0; k < provsList.size(); ++k) {
        if (readAhead) readProvincesAhead(provsList, k);
        provsList[k]->gatherResources();
        if (readAhead) readControlEntriesAhead(provsList[k]);
        provsList[k]->spendGatheredResources();
    }
    gatherTechAdvance();
}

void Country::makeMoveDecisions() {
    controller.makeMoveDecisions();
}

void Country::planKeepingCityContent(GameHexCell* cl) {
    controller.startPropagandaInCell(cl, Rux3Consts::PROJ_OUTER_POLICY_SPEC_STAYHAPPY);
}

void Country::makeAMovePart2() {
    if (!isActive) return;
    if (countryMetro != nullptr) {
        // Starts at zero, and the provinces add their shares to it before the metropolis gets the
        // sum in one call.
        ResourceVector tribute{};
        for (Province* p : provsList) p->giveTribute2Array(tribute);
        countryMetro->receiveTribute(tribute);
    }
    const bool readAhead = worthReadingAhead();
    for (std::size_t k = 0; k < provsList.size(); ++k) {
        if (readAhead) readIdeasOfProvincesAhead(provsList, k);
        provsList[k]->handleIdeas();
    }
    // Rebuilt from zero, so the totals describe this turn alone and do not pile up.
    totalCountryYeld.fill(0);
    for (const Province* p : provsList) {
        for (int r = 0; r < C::CONST_NUM_PARAMS; ++r)
            totalCountryYeld[r] += p->resourcesBeforeProjectsStart[r];
    }
}

// Splits the tribute evenly: 12 of a resource over 4 provinces adds 3 to each. The early return
// also keeps n from being zero in the division.
void Country::receiveTribute(const ResourceVector& tribute2Metro) {
    if (provsList.empty()) return;
    const double n = static_cast<double>(provsList.size());
    for (Province* p : provsList) {
        for (int r = 0; r < C::CONST_NUM_PARAMS; ++r)
            p->resourcesReceivedAsTribute[r] += tribute2Metro[r] / n;
    }
}

void Country::handleDisasters() {
    for (Province* p : provsList) p->handleDisasters();
}

void Country::gatherTechAdvance() {
    std::array<double, C::CONST_NUM_TECHBRANCHES> points{};
    const bool readAhead = worthReadingAhead();
    for (std::size_t k = 0; k < provsList.size(); ++k) {
        // The cells' land records lie elsewhere: the next province's are asked for first.
        if (readAhead && k + 1 < provsList.size()) {
            for (const GameHexCell* c : provsList[k + 1]->cellsList) {
                if (c->hexLandScape != nullptr) __builtin_prefetch(&c->hexLandScape->isCoastLine);
            }
        }
        const Province* p = provsList[k];
        if (p->capitalCity == nullptr) continue;
        int coastal = 0;
        for (const GameHexCell* c : p->cellsList) {
            if (c->hexLandScape != nullptr && c->hexLandScape->isCoastLine) ++coastal;
        }
        // A coastal cell counts only if the city has a population level to match it: 5 coastal
        // cells with a level 3 city give 3 points. Only the sea branch earns points here.
        points[C::TECH_SEA] += std::min(coastal, p->capitalCity->cityPopLevel);
    }
    for (int t = 0; t < C::CONST_NUM_TECHBRANCHES; ++t) {
        // Points are never spent, and the threshold moves up instead: 10, 15, 22.5 and so on. A
        // total of 16 passes the first two in one call and brings two advances.
        gatheredTechPoints[t] += points[t];
        // The thresholds grow geometrically, so this ends.
        while (gatheredTechPoints[t] >= neededTechPoints[t]) {
            neededTechPoints[t] *= 1.5;
            handleTechAdvance(t);
        }
    }
}

void Country::handleTechAdvance(int techId) {
    if (techId < 0 || techId >= C::CONST_NUM_TECHBRANCHES) return;
    // The level rises before the yields are recounted, because updateYelds reads it; sea level 2
    // has its effect there and so needs no case below.
    techLevels[techId] += 1;
    for (Province* p : provsList) {
        for (GameHexCell* c : p->cellsList) c->updateYelds();
    }
    if (techId != C::TECH_SEA) return;
    // Levels rise by one at a time, so each case is met once and what it sets stays in force at
    // later levels.
    switch (techLevels[techId]) {
        case 3:
            cellsWhereSentryAllowed[C::LAND_FRESHLAKE] = 1;
            cellsWhereSentryAllowed[C::LAND_SHORE] = 1;
            break;
        case 4:
            expandPriceOverWater = 0.49;
            break;
        case 5:
            expandPriceOverWater = 0.333;
            break;
        case 6:
            cellsWhereSentryAllowed[C::LAND_SEA] = 1;
            break;
        case 8:
            cellsWhereSentryAllowed[C::LAND_OCEAN] = 1;
            break;
        default:
            break;
    }
}

void Country::foundNewProvinceWithCenter(GameHexCell* cl) {
    GameHexMap* model = GameHexMap::map;
    if (model == nullptr || cl == nullptr) return;
    Province* prov = model->createProvWithCenter(cl, this);
    model->addAdjacentCells2ProvAroundCell(cl, prov, true, this);
    planKeepingCityContent(cl);
}

void Country::foundNewColonyCountryWithCenter(GameHexCell* cl) {
    GameHexMap* model = GameHexMap::map;
    if (model == nullptr || cl == nullptr || provsList.empty()) return;
    // The settlers come from the most overpopulated province; on a tie the earlier one in the list
    // stays the donor.
    Province* donor = provsList[0];
    for (Province* p : provsList) {
        if (p->getOverPopulation() > donor->getOverPopulation()) donor = p;
    }
    if (donor->capitalCity != nullptr) {
        // The donor city shrinks by one level but never below 1: 4 becomes 3, and 1 stays 1.
        donor->capitalCity->cityPopLevel = std::max(1, donor->capitalCity->cityPopLevel - 1);
        if (auto* view = MapViewReceiver::map) view->updateCityPlank(donor->capitalCity);
    }
    Country* colony = model->createNewCountry();
    // Status and metropolis are set before the founding, so whatever the founding calls already
    // sees a colony.
    colony->countryStatus = C::STATUS_COLONY;
    colony->countryMetro = this;
    colony->foundNewProvinceWithCenter(cl);
    model->updateCellsVisibilityForCountry(colony);
    // The colony's own planner was asked for the same inside foundNewProvinceWithCenter; this call
    // asks the metropolis's planner as well.
    planKeepingCityContent(cl);
}

bool Country::hasProject(int projAction, const GameHexCell* cl) const {
    const GameHexMap* model = GameHexMap::map;
    return model != nullptr && model->getProjectOfProperties(this, nullptr, projAction, cl) != nullptr;
}

// True for a country without provinces, as no province is there to lack the project.
bool Country::hasProjectInAllProvs(int projAction, const GameHexCell* cl) const {
    for (const Province* p : provsList) {
        if (!p->hasProject(projAction, cl)) return false;
    }
    return true;
}

bool Country::canHaveProject(int projId) const {
    return !(projId == C::PROJ_CITYBUILD && countryStatus == C::STATUS_COLONY);
}

std::string Country::getCapitalCityName() const {
    if (provsList.empty() || provsList[0]->capitalCity == nullptr) return countryName;
    return provsList[0]->capitalCity->cityName;
}

// Only the list entry goes; the province is not deleted. The others keep their order, so dropping
// the first makes the next one the capital province.
void Country::excludeProvFromList(const Province* prov) {
    std::erase(provsList, prov);
}

bool Country::doesCountryPolicyAllowAttack(const Country* /*cnt2*/) const {
    return true;
}
