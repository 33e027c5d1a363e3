#include "Numbers.h"
#include "Routines.h"
#include "ingame/Army.h"
#include "ingame/CellBuilding.h"
#include "ingame/Controller.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/ProjectStartContainer.h"
#include "ingame/Province.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/GameHexMap.h"
#include "platform/core/Random.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Rival countries' influence targets and armies.

namespace {

using C = Rux3Consts;

std::size_t randomIndex(std::size_t n) {
    const int k = numbers::truncToInt(platform::Random::next() * static_cast<double>(n));
    return k < 0 ? 0 : (static_cast<std::size_t>(k) < n ? static_cast<std::size_t>(k) : n - 1);
}

GameHexCell* capitalCell(const Province* prov) {
    return prov != nullptr && prov->capitalCity != nullptr ? prov->capitalCity->baseCell : nullptr;
}

int distance(const GameHexCell* a, const GameHexCell* b) {
    return Routines::findAffinDistance(a->coordAffinX, a->coordAffinY, b->coordAffinX, b->coordAffinY);
}

// A whole number from 5 to 14.
double newArmyStrength() {
    return numbers::truncToInt(5 + platform::Random::next() * 10);
}

}  // namespace

int Controller::influenceKindFor(const Province* prov) const {
    const Country* cnt = controlledCountry;
    const Country* owner = prov->ownerCountry;
    if (owner == cnt) {
        const bool first = !cnt->provsList.empty() && cnt->provsList[0] == prov;
        return first && cnt->countryStatus == C::STATUS_COLONY ? C::PROJ_OUTER_POLICY_SPEC_REBELLION
                                                               : C::PROJ_OUTER_POLICY_SPEC_STAYHAPPY;
    }
    if (owner != nullptr && owner->countryStatus == C::STATUS_COLONY) {
        return owner->countryMetro == cnt ? C::PROJ_OUTER_POLICY_SPEC_JOINCOMPLETELY
                                          : C::PROJ_OUTER_POLICY_SPEC_REBELLION;
    }
    const bool first = owner != nullptr && !owner->provsList.empty() && owner->provsList[0] == prov;
    return first ? C::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY : C::PROJ_OUTER_POLICY_SPEC_REBELLION;
}

void Controller::planInfluenceTargets(const std::vector<Province*>& seen,
                                      const std::vector<int>& seenCapitals) {
    Country* cnt = controlledCountry;
    const GameHexMap* m = GameHexMap::map;
    const std::size_t limit = cnt->provsList.size() + 2;
    const bool isColony = cnt->countryStatus == C::STATUS_COLONY;
    const std::vector<CellPlan>& plans = outerPolicyZoneOfInterest.cells;
    // The first plan on each cell, by linearArId (its place in the zone plus one), so a large
    // country's hundreds of seen provinces do not each walk the zone; remade after the zone changes.
    // A cell of no linearArId of the grid falls back to the walk.
    static thread_local std::vector<std::size_t> firstPlanAt;
    static thread_local std::vector<std::size_t> marked;
    // The same cells as bits: small enough to stay in the nearest cache while the seen list is read.
    static thread_local std::vector<std::uint64_t> planned;
    const std::size_t numCells = m != nullptr ? m->linearCells.size() : 0;
    const auto isGridCell = [&](const GameHexCell* cl) {
        return cl->linearArId >= 0 && static_cast<std::size_t>(cl->linearArId) < numCells &&
               m->linearCells[static_cast<std::size_t>(cl->linearArId)] == cl;
    };
    bool indexed = false;
    const auto unmark = [&] {
        for (std::size_t id : marked) {
            firstPlanAt[id] = 0;
            planned[id / 64] = 0;
        }
        marked.clear();
    };
    const auto index = [&] {
        unmark();
        if (firstPlanAt.size() < numCells) firstPlanAt.resize(numCells, 0);
        if (planned.size() < (numCells + 63) / 64) planned.resize((numCells + 63) / 64, 0);
        indexed = true;
        for (std::size_t k = 0; k < plans.size(); ++k) {
            const GameHexCell* cl = plans[k].cell;
            if (cl == nullptr) continue;
            if (!isGridCell(cl)) {
                indexed = false;
                return;
            }
            const auto id = static_cast<std::size_t>(cl->linearArId);
            if (firstPlanAt[id] == 0) {
                firstPlanAt[id] = k + 1;
                planned[id / 64] |= std::uint64_t{1} << (id % 64);
                marked.push_back(id);
            }
        }
    };
    index();
    for (std::size_t s = 0; s < seen.size(); ++s) {
        // A full zone with no plan on the capital: told by the capital's id alone, without reading
        // the province, since most of a large country's seen provinces end here.
        if (indexed && plans.size() >= limit && s < seenCapitals.size()) {
            const auto at = static_cast<std::size_t>(seenCapitals[s]);
            if (at < numCells && ((planned[at / 64] >> (at % 64)) & 1) == 0) continue;
        }
        const Province* prov = seen[s];
        if (isColony && prov->ownerCountry != cnt) continue;
        const GameHexCell* cap = capitalCell(prov);
        if (cap == nullptr) continue;
        const CellPlan* plan = nullptr;
        if (indexed && isGridCell(cap)) {
            const std::size_t at = firstPlanAt[static_cast<std::size_t>(cap->linearArId)];
            if (at != 0) plan = &plans[at - 1];
        } else {
            for (const CellPlan& p : plans) {
                if (p.cell == cap) {
                    plan = &p;
                    break;
                }
            }
        }
        // The limit counts every plan of the zone, and a plan of another kind is replaced whatever it says.
        // A full zone with no plan here needs no kind: most of a large country's seen provinces end here.
        if (plan == nullptr && plans.size() >= limit) continue;
        const int kind = influenceKindFor(prov);
        if (plan != nullptr && plan->workSpecification == kind) continue;
        addedCell2Strategy(CellPoint{cap->coordX, cap->coordY}, C::PROJ_PROPAGANDA, kind, true);
        index();
    }
    unmark();
}

void Controller::moveArmies(const std::vector<Province*>& seen) {
    GameHexMap* m = GameHexMap::map;
    Country* cnt = controlledCountry;
    std::vector<Army*> own;
    std::vector<Army*> enemies;
    m->loadOwnAndNearbyEnemyArmies2Arrays(cnt, own, enemies);

    // Where the enemies stand and how strong they are, read once for every province: nothing
    // moves or fights while the threats are weighed.
    struct Enemy {
        const GameHexCell* at;
        double strength;
    };
    static thread_local std::vector<Enemy> placed;
    placed.clear();
    for (const Army* enemy : enemies) {
        if (const GameHexCell* at = enemy->findCurrentLocationCell())
            placed.push_back({at, enemy->currentStrength});
    }

    // The most threatened capital: the first pair sets the maximum, only a greater threat replaces it.
    const Province* threatened = nullptr;
    double maxThreat = 0;
    const std::vector<Province*>& provs = cnt->provsList;
    // The capitals' control lies scattered over the table: each province's reads are asked for
    // in stages, a stage a province ahead, so they overlap instead of waiting on one another.
    const bool readAhead = !placed.empty() && m->worthReadingAhead();
    for (std::size_t k = 0; k < provs.size(); ++k) {
        if (readAhead) {
            for (int stage = 0; stage <= 4; ++stage) {
                const std::size_t at = k + 1 + static_cast<std::size_t>(stage);
                if (at < provs.size()) provs[at]->readCapitalControlAhead(stage);
            }
        }
        const Province* prov = provs[k];
        const GameHexCell* cap = capitalCell(prov);
        if (cap == nullptr || placed.empty()) continue;
        // The capital's control, read once per province and only where an enemy is placed.
        const double control = prov->getCapitalMilControl();
        for (const Enemy& enemy : placed) {
            const double threat = enemy.strength / (control + 1) / (distance(cap, enemy.at) + 1);
            if (threatened == nullptr || threat > maxThreat) {
                threatened = prov;
                maxThreat = threat;
            }
        }
    }
    if (threatened != nullptr && maxThreat >= 0.5) {
        GameHexCell* cap = capitalCell(threatened);
        if (!own.empty()) {
            Army* closest = nullptr;
            int best = 0;
            for (Army* arm : own) {
                const GameHexCell* at = arm->findCurrentLocationCell();
                if (arm->existansePhase != Army::ARMY_PHASE_BATTLE || at == nullptr) continue;
                const int d = distance(at, cap);
                if (closest == nullptr || d < best) {
                    closest = arm;
                    best = d;
                }
            }
            if (closest != nullptr && best <= 10) {
                m->directArmy2Cell(closest, cap);
                closest->existansePhase = Army::ARMY_PHASE_MOVEMENT;
            }
            return;
        }
        std::vector<ProjectStartContainer*> starts;
        m->findCells2StartArmyBuilding(cnt, starts, threatened);
        if (starts.empty()) m->findCells2StartArmyBuilding(cnt, starts);
        if (!starts.empty()) {
            const GameHexCell* at = starts[randomIndex(starts.size())]->cell;
            if (Army* arm = m->createNewArmy4Player(cnt->arId, at->coordX, at->coordY, newArmyStrength())) {
                m->directArmy2Cell(arm, cap);
            }
        }
        GameHexMap::releaseProjectContainers(starts);
        return;
    }

    // Attack a random province that the country has seen.
    if (seen.size() <= 1) return;
    if (!own.empty()) {
        for (Army* arm : own) {
            if (arm->existansePhase != Army::ARMY_PHASE_BATTLE) continue;
            const Province* target = seen[randomIndex(seen.size())];
            const GameHexCell* at = arm->findCurrentLocationCell();
            const Country* below = at != nullptr ? at->getOwnerCountry() : nullptr;
            // An army on foreign land keeps besieging it.
            if ((below != nullptr && below != cnt) || target->ownerCountry == cnt) continue;
            if (GameHexCell* cap = capitalCell(target)) {
                m->directArmy2Cell(arm, cap);
                arm->existansePhase = Army::ARMY_PHASE_MOVEMENT;
            }
        }
        return;
    }
    const Province* target = seen[randomIndex(seen.size())];
    GameHexCell* cap = capitalCell(target);
    if (target->ownerCountry == cnt || cap == nullptr) return;
    std::vector<ProjectStartContainer*> starts;
    m->findCells2StartArmyBuilding(cnt, starts);
    if (!starts.empty()) {
        const GameHexCell* at = starts[randomIndex(starts.size())]->cell;
        if (Army* arm = m->createNewArmy4Player(cnt->arId, at->coordX, at->coordY, newArmyStrength())) {
            m->directArmy2Cell(arm, cap);
        }
    }
    GameHexMap::releaseProjectContainers(starts);
}
