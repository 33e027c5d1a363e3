#include "MyPool.h"
#include "Numbers.h"
#include "Routines.h"
#include "ingame/Army.h"
#include "ingame/CellBuilding.h"
#include "ingame/core/GameHexMap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using C = Rux3Consts;
using Containers = std::vector<ProjectStartContainer*>;

bool isWater(const GameHexCell* cl) {
    return cl->hexLandScape != nullptr &&
           (cl->hexLandScape->isSea || cl->hexLandScape->rux3LandType == C::LAND_FRESHLAKE);
}

bool isUsableLand(const GameHexCell* cl) {
    return cl->hexLandScape != nullptr && cl->hexLandScape->isLand &&
           cl->hexLandScape->rux3LandType != C::LAND_FRESHLAKE;
}

GameHexCell* capitalCell(const Province* p) {
    return p->capitalCity != nullptr ? p->capitalCity->baseCell : nullptr;
}

// Without an installed pool there are no records to hand out, so nothing is a candidate.
ProjectStartContainer* container(GameHexCell* cl, double coef, double numVal, double intVal) {
    MyPool* pool = MyPool::pool;
    return pool != nullptr ? pool->getAContainer(cl, coef, numVal, numbers::truncToInt(intVal)) : nullptr;
}

void add(Containers& res, GameHexCell* cl) {
    if (ProjectStartContainer* c = container(cl, 1, cl->tmpVal, cl->tmpVal2)) res.push_back(c);
}

// For searches that keep their distances outside the cells.
void addWithValue(Containers& res, GameHexCell* cl, double val) {
    if (ProjectStartContainer* c = container(cl, 1, val, cl->tmpVal2)) res.push_back(c);
}

// Farther from the searched capitals is dearer: 1 + d / 5 for the farthest capital.
void setDistancePrices(const std::vector<const Province*>& provs, Containers& res, std::size_t from) {
    // The capitals once, not once per candidate: a search may hand out hundreds of cells.
    std::vector<const GameHexCell*> capitals;
    capitals.reserve(provs.size());
    for (const Province* p : provs) {
        if (const GameHexCell* cap = capitalCell(p)) capitals.push_back(cap);
    }
    for (std::size_t k = from; k < res.size(); ++k) {
        const GameHexCell* cl = res[k]->cell;
        int d = 0;
        for (const GameHexCell* cap : capitals) {
            d = std::max(d, Routines::findAffinDistance(cl->coordAffinX, cl->coordAffinY, cap->coordAffinX,
                                                        cap->coordAffinY));
        }
        res[k]->priceCoef = 1 + d / 5.0;
    }
}

std::vector<const Province*> provincesOf(const Country* cnt) {
    return {cnt->provsList.begin(), cnt->provsList.end()};
}

}  // namespace

SeenCellsByCountries::Strip GameHexMap::sightOf(const Country* cnt) const {
    const bool hasSight =
        cnt->arId >= 0 && cnt->arId < static_cast<int>(cellsVisibilitiesByCountries.countries());
    return hasSight ? cellsVisibilitiesByCountries.ofCountry(cnt->arId) : SeenCellsByCountries::Strip{};
}

bool GameHexMap::seenBy(const Country* cnt, const GameHexCell* cl) const {
    return cnt->arId >= 0 && cnt->arId < static_cast<int>(cellsVisibilitiesByCountries.countries()) &&
           cellsVisibilitiesByCountries.ofCountry(cnt->arId)[cl->linearArId] == 1;
}

void GameHexMap::clearTempValues(const std::vector<GameHexCell*>& ar) {
    for (GameHexCell* c : ar) c->tmpVal = -1;
}

void GameHexMap::releaseProjectContainers(const std::vector<ProjectStartContainer*>& res) {
    for (ProjectStartContainer* c : res) c->back2Pool();
}

std::vector<ProjectStartContainer*> GameHexMap::getCells4PlayerAction(int playerId, int provId, int actionId,
                                                                      int subActionId) {
    Containers res;
    if (playerId < 0 || playerId >= static_cast<int>(countries.size())) return res;
    if (provId < -1 || provId >= static_cast<int>(provinces.size())) return res;
    const Country* cnt = countries[playerId].get();
    switch (actionId) {
        case C::PROJ_GROWTH: {
            if (provId == -1) break;
            const Province* prov = provinces[provId].get();
            GameHexCell* cap = capitalCell(prov);
            if (cap == nullptr) break;
            if (ProjectStartContainer* c = container(cap, prov->capitalCity->cityPopLevel, 0, 0))
                res.push_back(c);
            break;
        }
        case C::PROJ_EXPANSION:
            findCells2Attach2Country(cnt, res, provId);
            break;
        case C::PROJ_EXPLORATION:
            findCells2Explore2Country(cnt, res);
            break;
        case C::PROJ_PROPAGANDA:
            findCells2Propaganda2Country(cnt, subActionId, res);
            break;
        case C::PROJ_BUILDING:
            findCells2Build2Country(cnt, res, subActionId);
            break;
        case C::PROJ_CITYBUILD:
            findCells2FoundCity(cnt, res);
            break;
        case C::PROJ_EXPLOITATION:
            findCells2IncreaseExploitation2Country(cnt, res);
            break;
        case C::PROJ_ARMY_SUPPLY:
            findCells2StartArmyBuilding(cnt, res);
            break;
        case C::PROJ_ARMY_CHANGESIZE:
            findCells2ChangeArmySize(cnt, res);
            break;
        default:
            break;
    }
    return res;
}

void GameHexMap::findCells2Attach2Country(const Country* cnt, Containers& res, int provId) {
    std::vector<const Province*> searched;
    if (provId == -1) {
        searched = provincesOf(cnt);
    } else if (provId >= 0 && provId < static_cast<int>(provinces.size())) {
        searched.push_back(provinces[provId].get());
    }
    const std::size_t first = res.size();
    const auto seen = sightOf(cnt);
    std::vector<double>& dist = searchDistances;
    std::vector<int>& walk = searchWalk;
    walk.clear();
    for (const Province* p : searched) {
        for (GameHexCell* c : p->cellsList) {
            dist[static_cast<std::size_t>(c->linearArId)] = 0;
            c->tmpVal2 = 0;
            walk.push_back(c->linearArId);
        }
    }
    // A cheapest-path walk over seen free cells; water steps cost what the sea tech allows.
    for (std::size_t k = 0; k < walk.size(); ++k) {
        const auto c = static_cast<std::size_t>(walk[k]);
        const bool waterHere = isWater(linearCells[c]);
        for (std::size_t d = 0; d < 6; ++d) {
            const int n = neighbourIds[c * 6 + d];
            if (n < 0) continue;
            const auto at = static_cast<std::size_t>(n);
            GameHexCell* nb = linearCells[at];
            if (nb->ownerProv != nullptr) continue;
            if (dist[at] != -1 && dist[at] <= dist[c]) continue;  // no step makes it cheaper
            if (seen == nullptr || seen[at] != 1) continue;
            const double step = isWater(nb) || waterHere ? cnt->expandPriceOverWater : 0.9999;
            const double val = dist[c] + step;
            // Dear cells are walked too: a cell listed at a dear price may be cheapened before its
            // turn comes, and then it reaches its neighbours from that place in the list.
            if (dist[at] == -1) {
                dist[at] = val;
                walk.push_back(n);
                if (val > 0 && val <= 1 && isUsableLand(nb)) addWithValue(res, nb, val);
            } else if (val < dist[at]) {
                const double old = dist[at];
                dist[at] = val;
                walk.push_back(n);
                if (val > 0 && val <= 1 && old > 1 && isUsableLand(nb)) addWithValue(res, nb, val);
            }
        }
    }
    setDistancePrices(searched, res, first);
    for (const int id : walk) dist[static_cast<std::size_t>(id)] = -1;
}

void GameHexMap::findCells2Explore2Country(const Country* cnt, Containers& res) {
    const std::size_t first = res.size();
    const bool hasSight =
        cnt->arId >= 0 && cnt->arId < static_cast<int>(cellsVisibilitiesByCountries.countries());
    const auto seen =
        hasSight ? cellsVisibilitiesByCountries.ofCountry(cnt->arId) : SeenCellsByCountries::Strip{};
    std::vector<double>& dist = searchDistances;
    std::vector<int>& walk = searchWalk;
    std::vector<int>& frontier = searchFrontier;
    walk.clear();
    frontier.clear();
    for (const Province* p : cnt->provsList) {
        for (const GameHexCell* c : p->cellsList) {
            dist[c->linearArId] = 0;
            walk.push_back(c->linearArId);
        }
    }
    for (std::size_t k = 0; k < walk.size(); ++k) {
        const int c = walk[k];
        const double val = dist[c] + 1;
        for (std::size_t d = 0; d < 6; ++d) {
            const int n = neighbourIds[static_cast<std::size_t>(c) * 6 + d];
            if (n < 0) continue;
            // A cell already as near changes in no branch below.
            if (dist[n] != -1 && val >= dist[n]) continue;
            GameHexCell* cl = linearCells[n];
            if (seen != nullptr && seen[n] == 1) {
                const int land = cl->landType();
                const bool scoutable =
                    land >= 0 && land < C::CONST_NUM_LANDS && cnt->cellsWhereSentryAllowed[land] != 0;
                if (scoutable && (dist[n] == -1 || val < dist[n])) {
                    dist[n] = val;
                    walk.push_back(n);
                }
            } else if (dist[n] == -1) {
                dist[n] = val;
                frontier.push_back(n);
                if (val < 100) addWithValue(res, cl, val);
            } else if (val < dist[n]) {
                const double old = dist[n];
                dist[n] = val;
                if (old >= 100 && val < 100) addWithValue(res, cl, val);
            }
        }
    }
    setDistancePrices(provincesOf(cnt), res, first);
    for (int c : walk) dist[c] = -1;
    for (int c : frontier) dist[c] = -1;
}

bool GameHexMap::isInfluenceTypeInCellPossible4Country(const Country* cnt, const GameHexCell* cl,
                                                       int subActionId) const {
    if (cl == nullptr) return false;
    if (subActionId == C::PROJ_OUTER_POLICY_SPEC_STAYHAPPY) return true;
    const Province* prov = cl->ownerProv;
    const Country* owner = prov != nullptr ? prov->ownerCountry : nullptr;
    if (owner == nullptr) return false;
    const bool capitalProv = !owner->provsList.empty() && owner->provsList[0] == prov;
    switch (subActionId) {
        case C::PROJ_OUTER_POLICY_SPEC_JOINCOMPLETELY:
            return owner->countryStatus == C::STATUS_COLONY && owner->countryMetro == cnt && owner != cnt;
        case C::PROJ_OUTER_POLICY_SPEC_REBELLION:
            if (capitalProv) return owner->countryStatus == C::STATUS_COLONY && owner->countryMetro != cnt;
            return owner != cnt;
        case C::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY:
            return owner->countryStatus == C::STATUS_INDEPENDENT && capitalProv && owner != cnt;
        default:
            return false;
    }
}

void GameHexMap::findCells2Propaganda2Country(const Country* cnt, int subActionId, Containers& res) {
    for (std::size_t k = 0; k < provinces.size(); ++k) {
        GameHexCell* cap = capitalCell(provinces[k].get());
        if (cap == nullptr || !seenBy(cnt, cap)) continue;
        if (isInfluenceTypeInCellPossible4Country(cnt, cap, subActionId)) add(res, cap);
    }
}

void GameHexMap::findCells2Build2Country(const Country* cnt, Containers& res, int bldgId) {
    for (const Province* p : cnt->provsList) {
        for (GameHexCell* c : p->cellsList) {
            if (c->canBuildBuilding(bldgId)) add(res, c);
        }
    }
}

void GameHexMap::findCells2FoundCity(const Country* cnt, Containers& res) {
    const std::size_t first = res.size();
    const auto seen = sightOf(cnt);
    std::vector<double>& dist = searchDistances;
    std::vector<int>& walk = searchWalk;
    walk.clear();
    for (const Province* p : cnt->provsList) {
        if (GameHexCell* cap = capitalCell(p)) walk.push_back(cap->linearArId);
    }
    // Steps over seen land from the nearest own capital, less one: its neighbours get 0. The
    // capitals start unmarked, so a capital may be reached and listed again.
    for (std::size_t k = 0; k < walk.size(); ++k) {
        const int c = walk[k];
        if (isWater(linearCells[static_cast<std::size_t>(c)])) continue;
        const double val = dist[static_cast<std::size_t>(c)] + 1;
        for (std::size_t d = 0; d < 6; ++d) {
            const int n = neighbourIds[static_cast<std::size_t>(c) * 6 + d];
            if (n < 0) continue;
            const double was = dist[static_cast<std::size_t>(n)];
            if (was != -1 && val >= was) continue;
            if (seen == nullptr || seen[n] != 1 || isWater(linearCells[static_cast<std::size_t>(n)]))
                continue;
            dist[static_cast<std::size_t>(n)] = val;
            walk.push_back(n);
        }
    }
    for (const int id : walk) {
        GameHexCell* c = linearCells[static_cast<std::size_t>(id)];
        const double d = dist[static_cast<std::size_t>(id)];
        if (!isUsableLand(c) || d < 3) continue;
        const Country* owner = c->getOwnerCountry();
        if (owner != nullptr && owner != cnt) continue;
        bool food = false;
        bool ok = true;
        for (const GameHexCell* n : c->neighBours) {
            if (n->getYeldOfType(C::PARAM_FOOD) >= 2) food = true;
            const Country* nOwner = n->getOwnerCountry();
            if (seen[n->linearArId] != 1 || (nOwner != nullptr && nOwner != cnt)) {
                ok = false;
                break;
            }
        }
        if (ok && food) addWithValue(res, c, d);
    }
    setDistancePrices(provincesOf(cnt), res, first);
    for (const int id : walk) dist[static_cast<std::size_t>(id)] = -1;
}

void GameHexMap::findCells2IncreaseExploitation2Country(const Country* cnt, Containers& res) {
    for (const Country* other : countriesWithLand()) {
        if (other == cnt) continue;
        GameHexCell* cap = capitalCell(other->provsList[0]);
        if (cap != nullptr && seenBy(cnt, cap)) add(res, cap);
    }
}

void GameHexMap::findCells2ChangeArmySize(const Country* cnt, Containers& res) {
    for (std::size_t k = 0; k < armies.size(); ++k) {
        const Army* a = armies[k].get();
        if (!a->isActive || a->ownerCountry != cnt) continue;
        if (GameHexCell* cl = a->findCurrentLocationCell()) add(res, cl);
    }
}
