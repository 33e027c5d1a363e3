#include "ingame/Controller.h"

#include "Numbers.h"
#include "Routines.h"
#include "ingame/CellBuilding.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/Project.h"
#include "ingame/ProjectStartContainer.h"
#include "ingame/Province.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/GameHexMap.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <functional>
#include <vector>

namespace {

using C = Rux3Consts;

bool isWater(const GameHexCell* cl) {
    if (cl->hexLandScape == nullptr) return false;
    const int t = cl->hexLandScape->rux3LandType;
    return t == C::LAND_FRESHLAKE || t == C::LAND_SHORE || t == C::LAND_SEA || t == C::LAND_OCEAN;
}

bool holdsCity(const GameHexCell* cl) {
    return cl->building != nullptr && cl->building->isCity;
}

CellPoint pointOf(const GameHexCell* cl) {
    return CellPoint{cl->coordX, cl->coordY};
}

}  // namespace

Controller::Controller(Country* country) : controlledCountry(country) {}

ZoneOfInterest* Controller::zoneOfKind(int projId) {
    switch (projId) {
        case C::PROJ_EXPANSION:
            return &expansionZoneOfInterest;
        case C::PROJ_EXPLORATION:
            return &explZoneOfInterest;
        case C::PROJ_PROPAGANDA:
            return &outerPolicyZoneOfInterest;
        case C::PROJ_BUILDING:
            return &buildingZoneOfInterest;
        default:
            return nullptr;
    }
}

bool Controller::hasSeen(const GameHexCell* cl) const {
    const GameHexMap* m = GameHexMap::map;
    if (m == nullptr || cl == nullptr || controlledCountry == nullptr) return false;
    const auto id = static_cast<std::size_t>(cl->linearArId);
    if (id >= m->cellsVisibilitiesByCountries.size()) return false;
    const auto& row = m->cellsVisibilitiesByCountries[id];
    const auto cid = static_cast<std::size_t>(controlledCountry->arId);
    return cid < row.size() && row[cid] > 0;
}

int Controller::addedCell2Strategy(CellPoint pt, int projId, int projSpecId, bool replaceExisting) {
    GameHexMap* m = GameHexMap::map;
    if (m == nullptr || controlledCountry == nullptr) return ZoneOfInterest::RESULT_NOTHING;
    GameHexCell* cl = m->getCellAt(pt.x, pt.y);
    ZoneOfInterest* zone = zoneOfKind(projId);
    if (cl == nullptr || zone == nullptr) return ZoneOfInterest::RESULT_NOTHING;
    bool refused = false;
    switch (projId) {
        case C::PROJ_EXPANSION:
            refused = cl->ownerProv != nullptr && hasSeen(cl);
            break;
        case C::PROJ_EXPLORATION:
            refused = hasSeen(cl);
            break;
        case C::PROJ_PROPAGANDA:
            refused = projSpecId == C::PROJ_OUTER_POLICY_SPEC_BUILDCITY
                          ? !m->isCellAvailable4CityBuilding(cl, controlledCountry)
                          : !holdsCity(cl);
            break;
        case C::PROJ_BUILDING:
            refused = cl->ownerProv == nullptr || cl->getOwnerCountry() != controlledCountry ||
                      !cl->canBuildBuilding(projSpecId);
            break;
        default:
            refused = true;
            break;
    }
    if (refused) return ZoneOfInterest::RESULT_NOTHING;
    // The found cell's own position, so a wrapped column cannot make a second plan for it.
    const int res = zone->addedCellWithCoords(pointOf(cl), projSpecId, replaceExisting);
    if (projId == C::PROJ_PROPAGANDA && res != ZoneOfInterest::RESULT_NOTHING) acualizeOuterPolicyFromZone();
    return res;
}

bool Controller::removedCellFromStrategy(CellPoint pt, int projId) {
    ZoneOfInterest* zone = zoneOfKind(projId);
    if (zone == nullptr) return false;
    const bool removed = zone->removedCellWithCoords(pt);
    if (removed && projId == C::PROJ_PROPAGANDA) acualizeOuterPolicyFromZone();
    return removed;
}

std::vector<CellPlan>* Controller::getStrategyCells4ProjectTab(int projId) {
    ZoneOfInterest* zone = zoneOfKind(projId);
    return zone != nullptr ? &zone->cells : nullptr;
}

void Controller::registerWarArrow(GameHexCell* cl0, GameHexCell* cl1) {
    warOrders.registerWarArrow(cl0, cl1);
}

void Controller::updateStrategyZone(int projId) {
    if (ZoneOfInterest* zone = zoneOfKind(projId)) adjustZone4Project(*zone, projId);
}

void Controller::adjustZone4Project(ZoneOfInterest& zon, int projId) {
    const GameHexMap* m = GameHexMap::map;
    if (m == nullptr) return;
    // Every plan is judged on its own, so the dropped ones leave in one pass, the rest in their
    // order: erasing each in turn moved the tail once per drop, over hundreds of plans.
    std::erase_if(zon.cells, [this, m, projId](const CellPlan& plan) {
        const GameHexCell* cl = plan.cell;
        bool drop = false;
        if (cl == nullptr) {
            drop = true;
        } else {
            switch (projId) {
                case C::PROJ_EXPANSION:
                    drop = hasSeen(cl) && (cl->ownerProv != nullptr || isWater(cl));
                    break;
                case C::PROJ_EXPLORATION:
                    drop = hasSeen(cl);
                    break;
                case C::PROJ_PROPAGANDA:
                    drop = plan.workSpecification == C::PROJ_OUTER_POLICY_SPEC_BUILDCITY &&
                           !m->isCellAvailable4CityBuilding(cl, controlledCountry);
                    break;
                case C::PROJ_BUILDING:
                    drop = cl->building != nullptr || cl->ownerProv == nullptr ||
                           cl->getOwnerCountry() != controlledCountry;
                    break;
                default:
                    break;
            }
        }
        return drop;
    });
}

bool Controller::hasSomething2DoAfterProject(int projId) {
    switch (projId) {
        case C::PROJ_EXPANSION:
        case C::PROJ_EXPLORATION:
        case C::PROJ_BUILDING: {
            ZoneOfInterest* zone = zoneOfKind(projId);
            adjustZone4Project(*zone, projId);
            return !zone->cells.empty();
        }
        case C::PROJ_CITYBUILD:
            adjustZone4Project(outerPolicyZoneOfInterest, C::PROJ_PROPAGANDA);
            for (const CellPlan& plan : outerPolicyZoneOfInterest.cells) {
                if (plan.workSpecification == C::PROJ_OUTER_POLICY_SPEC_BUILDCITY) return true;
            }
            return false;
        case C::PROJ_PROPAGANDA:
        case C::PROJ_BUILDING_IN_CITY:
            return false;
        default:
            return true;
    }
}

void Controller::startPropagandaInCell(GameHexCell* cl, int projSpecId) {
    if (cl == nullptr) return;
    addedCell2Strategy(pointOf(cl), C::PROJ_PROPAGANDA, projSpecId, true);
}

void Controller::checkIfInfluencingProjectPossibleInCell(const GameHexCell* cl) {
    const GameHexMap* m = GameHexMap::map;
    if (m == nullptr || cl == nullptr) return;
    // A colony site on a city is never a possible influence, so it too brings the zone into step.
    for (const CellPlan& plan : outerPolicyZoneOfInterest.cells) {
        if (plan.cell != cl) continue;
        if (!m->isInfluenceTypeInCellPossible4Country(controlledCountry, cl, plan.workSpecification)) {
            acualizeOuterPolicyFromZone();
            return;
        }
    }
}

void Controller::acualizeOuterPolicyFromZone() {
    GameHexMap* m = GameHexMap::map;
    if (m == nullptr || controlledCountry == nullptr) return;
    std::vector<Project*> running;
    m->loadProjects2Array(running, controlledCountry, nullptr, C::PROJ_PROPAGANDA);
    std::vector<char> linked(running.size(), 0);
    // Each plan takes the first running project of its cell and kind not yet taken. The projects
    // sorted by cell, kind and place find it without a walk over all of them for every plan; a
    // propaganda keeps its cell and kind for life.
    struct Key {
        const GameHexCell* cell;
        int spec;
        std::size_t at;
    };
    const auto before = [](const Key& a, const Key& b) {
        if (a.cell != b.cell) return std::less<const GameHexCell*>{}(a.cell, b.cell);
        return a.spec != b.spec ? a.spec < b.spec : a.at < b.at;
    };
    std::vector<Key> byKey;
    byKey.reserve(running.size());
    for (std::size_t p = 0; p < running.size(); ++p)
        byKey.push_back({running[p]->attachedCell, running[p]->competionSpecification, p});
    std::sort(byKey.begin(), byKey.end(), before);
    // By index: a cancelled project's side effects must not invalidate the walk.
    for (std::size_t k = 0; k < outerPolicyZoneOfInterest.cells.size(); ++k) {
        const CellPlan plan = outerPolicyZoneOfInterest.cells[k];
        if (plan.cell == nullptr || plan.workSpecification == C::PROJ_OUTER_POLICY_SPEC_BUILDCITY) continue;
        auto it =
            std::lower_bound(byKey.begin(), byKey.end(), Key{plan.cell, plan.workSpecification, 0}, before);
        while (it != byKey.end() && it->cell == plan.cell && it->spec == plan.workSpecification &&
               linked[it->at])
            ++it;
        if (it != byKey.end() && it->cell == plan.cell && it->spec == plan.workSpecification) {
            linked[it->at] = 1;
            continue;
        }
        Project* pr = m->startProject(plan.cell->coordX, plan.cell->coordY, C::PROJ_PROPAGANDA,
                                      plan.workSpecification, controlledCountry->arId, -1, 1);
        if (pr == nullptr) continue;  // a city outside every province takes no propaganda
        running.push_back(pr);
        linked.push_back(1);
    }
    for (std::size_t p = 0; p < running.size(); ++p) {
        if (!linked[p]) m->fixProjectCompletion(running[p], false, true);
    }
}

namespace {

// The index of the candidate nearest to the zone's planned cells, -1 for none; each tie, in the
// list's order, costs a draw, so equally near candidates are chosen uniformly. `place(k, x, y)`
// gives candidate k's affine coordinates: kSkipped for no candidate, kNoCell for one without a
// cell (at distance -1, as to an empty zone).
enum class Place { kCell, kNoCell, kSkipped };

template <typename PlaceOf>
std::ptrdiff_t nearestInZone(std::size_t n, const ZoneOfInterest& zone, PlaceOf place) {
    std::ptrdiff_t best = -1;
    int bestDist = 0;
    int equals = 0;
    // The planned cells' coordinates once, not once per candidate: a list may hold hundreds.
    static thread_local std::vector<int> planXs;
    static thread_local std::vector<int> planYs;
    planXs.clear();
    planYs.clear();
    // Any grid the game makes is far inside the bounds where the steps fit 32 bits.
    constexpr int bound = Routines::kNearBound;
    const auto inBounds = [](int v) { return v > -bound && v < bound; };
    bool plansInBounds = true;
    for (const CellPlan& plan : zone.cells) {
        if (plan.cell == nullptr) continue;
        planXs.push_back(plan.cell->coordAffinX);
        planYs.push_back(plan.cell->coordAffinY);
        plansInBounds = plansInBounds && inBounds(plan.cell->coordAffinX) && inBounds(plan.cell->coordAffinY);
    }
    // What zone.getDist2Cell gives: the fewest steps to a planned cell, -1 without one.
    const auto dist2Zone = [&](int x, int y) {
        if (planXs.empty()) return -1;
        const int* xs = planXs.data();
        const int* ys = planYs.data();
        const std::size_t plans = planXs.size();
        int d = INT_MAX;
        if (!plansInBounds || !inBounds(x) || !inBounds(y)) {
            for (std::size_t k = 0; k < plans; ++k)
                d = std::min(d, Routines::findAffinDistance(x, y, xs[k], ys[k]));
            return d;
        }
        for (std::size_t k = 0; k < plans; ++k)
            d = std::min(d, Routines::findNearAffinDistance(x, y, xs[k], ys[k]));
        return d;
    };
    // The steps are max(|dx|, |dy|, |dx + dy|), so a candidate is at least as far from every plan as
    // x, y and x + y lie outside the plans' spans of them: one farther than the best so far is
    // neither nearer nor equal, and draws nothing.
    int lo[3] = {INT_MAX, INT_MAX, INT_MAX};
    int hi[3] = {INT_MIN, INT_MIN, INT_MIN};
    for (std::size_t k = 0; k < planXs.size(); ++k) {
        const int f[3] = {planXs[k], planYs[k], planXs[k] + planYs[k]};
        for (int j = 0; j < 3; ++j) {
            lo[j] = std::min(lo[j], f[j]);
            hi[j] = std::max(hi[j], f[j]);
        }
    }
    const bool bounded = plansInBounds && !planXs.empty();
    const auto surelyFarther = [&](int x, int y) {
        if (!bounded || best < 0 || !inBounds(x) || !inBounds(y)) return false;
        const int f[3] = {x, y, x + y};
        int d = 0;
        for (int j = 0; j < 3; ++j) d = std::max({d, lo[j] - f[j], f[j] - hi[j]});
        return d > bestDist;
    };
    for (std::size_t k = 0; k < n; ++k) {
        int x = 0;
        int y = 0;
        const Place at = place(k, x, y);
        if (at == Place::kSkipped) continue;
        if (at == Place::kCell && surelyFarther(x, y)) continue;
        const int d = at == Place::kCell ? dist2Zone(x, y) : -1;
        if (best < 0 || d < bestDist) {
            best = static_cast<std::ptrdiff_t>(k);
            bestDist = d;
            equals = 1;
        } else if (d == bestDist) {
            ++equals;
            if (platform::Random::next() < 1.0 / equals) best = static_cast<std::ptrdiff_t>(k);
        }
    }
    return best;
}

}  // namespace

ProjectStartContainer* Controller::findContainerFromListInInterestZone(
    const std::vector<ProjectStartContainer*>& vec, const ZoneOfInterest& zone) {
    const std::ptrdiff_t best = nearestInZone(vec.size(), zone, [&vec](std::size_t k, int& x, int& y) {
        const ProjectStartContainer* c = vec[k];
        if (c == nullptr) return Place::kSkipped;
        if (c->cell == nullptr) return Place::kNoCell;
        x = c->cell->coordAffinX;
        y = c->cell->coordAffinY;
        return Place::kCell;
    });
    return best >= 0 ? vec[static_cast<std::size_t>(best)] : nullptr;
}

void Controller::planNextWar() {
    // Rivals give no war orders of their own in the war-only mode.
}

void Controller::makeMoveDecisions() {
    GameHexMap* m = GameHexMap::map;
    if (m == nullptr || controlledCountry == nullptr || !controlledCountry->isActive) return;
    if (!isHuman) planOuterPolitics();
    acualizeOuterPolicyFromZone();
    startPlannedColony();
    startPlannedBuildings();
    if (!isHuman) startColony4SurplusPopulation();
    startExpansion();
    startExploration();
    if (!isHuman) {
        // Plans and propaganda change no province's owner or sight, so one list serves both.
        std::vector<int> seenCapitals;
        const std::vector<Province*> seen =
            m->getListOfVisibleProvs4Country(controlledCountry, &seenCapitals);
        planInfluenceTargets(seen, seenCapitals);
        moveArmies(seen);
    }
}

void Controller::startPlannedColony() {
    GameHexMap* m = GameHexMap::map;
    Country* cnt = controlledCountry;
    if (cnt->hasProject(C::PROJ_CITYBUILD)) return;
    const auto& plans = outerPolicyZoneOfInterest.cells;
    for (std::size_t k = plans.size(); k-- > 0;) {
        if (plans[k].workSpecification != C::PROJ_OUTER_POLICY_SPEC_BUILDCITY || plans[k].cell == nullptr)
            continue;
        m->startProject(plans[k].cell->coordX, plans[k].cell->coordY, C::PROJ_CITYBUILD, -1, cnt->arId, -1,
                        1);
        return;
    }
}

void Controller::startPlannedBuildings() {
    GameHexMap* m = GameHexMap::map;
    Country* cnt = controlledCountry;
    if (!cnt->canHaveProject(C::PROJ_BUILDING)) return;
    // The province of each plan's cell, read once, and the first plan by province number: rivals
    // pile up hundreds of plans, and no cell changes hands while the provinces are walked; the
    // walk only appends plans.
    static thread_local std::vector<const Province*> planProvs;
    static thread_local std::vector<int> firstPlan;
    planProvs.clear();
    firstPlan.clear();
    const auto planOf = [this](const Province* prov) -> const CellPlan* {
        const auto& plans = buildingZoneOfInterest.cells;
        if (planProvs.size() > plans.size()) {
            planProvs.clear();
            firstPlan.clear();
        }
        for (std::size_t k = planProvs.size(); k < plans.size(); ++k) {
            const Province* p = plans[k].cell != nullptr ? plans[k].cell->ownerProv : nullptr;
            planProvs.push_back(p);
            if (p == nullptr || p->arId < 0) continue;
            const auto at = static_cast<std::size_t>(p->arId);
            if (at >= firstPlan.size()) firstPlan.resize(at + 1, -1);
            if (firstPlan[at] < 0) firstPlan[at] = static_cast<int>(k);
        }
        const auto at = static_cast<std::size_t>(prov->arId);
        if (prov->arId >= 0) {
            const int k = at < firstPlan.size() ? firstPlan[at] : -1;
            if (k < 0) return nullptr;
            if (planProvs[static_cast<std::size_t>(k)] == prov) return &plans[static_cast<std::size_t>(k)];
        }
        // Provinces made outside the model may share a number, or have none.
        for (std::size_t j = 0; j < planProvs.size(); ++j) {
            if (planProvs[j] == prov) return &plans[j];
        }
        return nullptr;
    };
    const GameHexMap::BuildSitesHeld sites(m, cnt);
    for (std::size_t k = 0; k < cnt->provsList.size(); ++k) {
        const Province* prov = cnt->provsList[k];
        if (prov->hasProject(C::PROJ_BUILDING)) continue;
        const CellPlan* plan = planOf(prov);
        if (plan == nullptr && !isHuman) {
            generateNewBuildingStrategyForProv(prov);
            plan = planOf(prov);
            if (plan == nullptr && !prov->hasProject(C::PROJ_BUILDING_IN_CITY)) startRandomCityBuilding(prov);
        }
        if (plan == nullptr) continue;
        m->startProject(plan->cell->coordX, plan->cell->coordY, C::PROJ_BUILDING, plan->workSpecification,
                        cnt->arId, prov->arId, 1);
    }
}

void Controller::startExpansion() {
    GameHexMap* m = GameHexMap::map;
    Country* cnt = controlledCountry;
    if (!cnt->canHaveProject(C::PROJ_EXPANSION) || cnt->hasProjectInAllProvs(C::PROJ_EXPANSION)) return;
    adjustZone4Project(expansionZoneOfInterest, C::PROJ_EXPANSION);
    // The whole country's list is read only to plan a new zone; else only whether it holds a cell,
    // which the walk tells at the first it meets.
    if (!isHuman && expansionZoneOfInterest.cells.empty()) {
        const auto all = m->getCells4PlayerAction(cnt->arId, -1, C::PROJ_EXPANSION);
        if (!all.empty()) createExandZoneOfInterestFromVec(all);
        GameHexMap::releaseProjectContainers(all);
        if (all.empty()) return;
    } else if (!m->hasCells2Attach2Country(cnt)) {
        return;
    }
    for (std::size_t k = 0; k < cnt->provsList.size(); ++k) {
        const Province* prov = cnt->provsList[k];
        if (prov->hasProject(C::PROJ_EXPANSION)) continue;
        const auto mine = m->getCells4PlayerAction(cnt->arId, prov->arId, C::PROJ_EXPANSION);
        if (const ProjectStartContainer* best =
                findContainerFromListInInterestZone(mine, expansionZoneOfInterest)) {
            m->startProject(best->cell->coordX, best->cell->coordY, C::PROJ_EXPANSION, -1, cnt->arId,
                            prov->arId, best->priceCoef);
        }
        GameHexMap::releaseProjectContainers(mine);
    }
}

void Controller::startExploration() {
    GameHexMap* m = GameHexMap::map;
    Country* cnt = controlledCountry;
    if (!cnt->canHaveProject(C::PROJ_EXPLORATION) || cnt->hasProject(C::PROJ_EXPLORATION)) return;
    adjustZone4Project(explZoneOfInterest, C::PROJ_EXPLORATION);
    // The candidates without records: one is used of the hundreds listed.
    const GameHexMap::ExploreCandidates all = m->explorationCandidates(cnt->arId);
    if (all.empty()) return;
    if (!isHuman && explZoneOfInterest.cells.empty()) {
        const int k = numbers::truncToInt(platform::Random::next() * static_cast<double>(all.size()));
        createZoneOfInterestAroundCell(
            all.cell(static_cast<std::size_t>(k) < all.size() ? k : all.size() - 1));
    }
    const std::ptrdiff_t best =
        nearestInZone(all.size(), explZoneOfInterest, [&all](std::size_t k, int& x, int& y) {
            x = all.affinX(k);
            y = all.affinY(k);
            return Place::kCell;
        });
    if (best < 0) return;
    const GameHexCell* cl = all.cell(static_cast<std::size_t>(best));
    m->startProject(cl->coordX, cl->coordY, C::PROJ_EXPLORATION, -1, cnt->arId, -1,
                    all.price(static_cast<std::size_t>(best)));
}
