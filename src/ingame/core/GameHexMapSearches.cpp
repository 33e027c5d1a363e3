#include "MyPool.h"
#include "Numbers.h"
#include "ingame/Army.h"
#include "ingame/CellBuilding.h"
#include "ingame/core/GameHexMap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>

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

// A city site's own conditions but for its distance from the capitals: usable land, free or own,
// every neighbour seen and free or own, and one of them feeding.
bool mayHoldCitySite(const GameHexCell* c, const Country* cnt, SeenCellsByCountries::Strip seen) {
    if (!isUsableLand(c)) return false;
    const Country* owner = c->getOwnerCountry();
    if (owner != nullptr && owner != cnt) return false;
    bool food = false;
    for (const GameHexCell* n : c->neighBours) {
        const Country* nOwner = n->getOwnerCountry();
        if (seen[n->linearArId] != 1 || (nOwner != nullptr && nOwner != cnt)) return false;
        if (n->getYeldOfType(C::PARAM_FOOD) >= 2) food = true;
    }
    return food;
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
// The distance of affine cells is max(|dx|, |dy|, |dx + dy|), so the farthest capital is found
// from the extremes of x, y and x + y over the capitals, once for all candidates.
class DistancePrices {
public:
    template <typename Provinces>
    explicit DistancePrices(const Provinces& provs) {
        for (const Province* p : provs) {
            const GameHexCell* cap = capitalCell(p);
            if (cap == nullptr) continue;
            const std::int64_t f[3] = {cap->coordAffinX, cap->coordAffinY,
                                       std::int64_t{cap->coordAffinX} + cap->coordAffinY};
            for (int k = 0; k < 3; ++k) {
                lo[k] = any ? std::min(lo[k], f[k]) : f[k];
                hi[k] = any ? std::max(hi[k], f[k]) : f[k];
            }
            any = true;
        }
    }
    double of(const GameHexCell* cl) const {
        std::int64_t d = 0;
        if (any) {
            const std::int64_t f[3] = {cl->coordAffinX, cl->coordAffinY,
                                       std::int64_t{cl->coordAffinX} + cl->coordAffinY};
            for (int j = 0; j < 3; ++j) d = std::max({d, f[j] - lo[j], hi[j] - f[j]});
        }
        return 1 + static_cast<int>(std::min<std::int64_t>(d, INT_MAX)) / 5.0;
    }

private:
    bool any = false;
    std::int64_t lo[3] = {0, 0, 0};
    std::int64_t hi[3] = {0, 0, 0};
};

void setDistancePrices(const std::vector<const Province*>& provs, Containers& res, std::size_t from) {
    const DistancePrices prices(provs);
    for (std::size_t k = from; k < res.size(); ++k) res[k]->priceCoef = prices.of(res[k]->cell);
}

std::vector<const Province*> provincesOf(const Country* cnt) {
    return {cnt->provsList.begin(), cnt->provsList.end()};
}

// Whether a strip of `cells` bits has every one set; the bits past the last cell are never set.
bool seesEveryCell(SeenCellsByCountries::Strip seen, std::size_t cells) {
    const std::uint64_t* words = seen.data();
    for (std::size_t w = 0; w < cells / 64; ++w) {
        if (words[w] != ~std::uint64_t{0}) return false;
    }
    const std::size_t rest = cells % 64;
    return rest == 0 || words[cells / 64] == (std::uint64_t{1} << rest) - 1;
}

std::uint64_t searchKey(const Country* cnt, int kind, int provId) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cnt->arId)) << 40) ^
           (static_cast<std::uint64_t>(static_cast<std::uint8_t>(kind)) << 32) ^
           static_cast<std::uint32_t>(provId + 1);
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

void GameHexMap::forgetSearches() {
    keptSearches.clear();
    noCitySites.clear();
    // Listed again for the grid as it is now, which may have been resized since.
    openLandListed = false;
    openLand.clear();
    cellKinds.clear();
    buildableLand.clear();
    buildSitesListed = false;
    closedCells.clear();
    searchLandTypes.clear();
    keptExplorations.clear();
    cellShapes.clear();
    cellPlaces.clear();
}

std::uint32_t GameHexMap::tickSearchClock() {
    if (searchClock == UINT32_MAX) {
        // Start the clock again; no kept answer survives that.
        forgetSearches();
        for (auto& row : sightStamps) std::fill(row.begin(), row.end(), 0);
        std::fill(takenStamps.begin(), takenStamps.end(), 0);
        searchClock = 0;
    }
    return ++searchClock;
}

void GameHexMap::noteSightGrew(const Country* cnt, const GameHexCell* cl) {
    const auto at = static_cast<std::size_t>(cl->linearArId);
    if (cnt->arId < 0 || at >= cellBlocks.size()) return;
    const auto id = static_cast<std::size_t>(cnt->arId);
    if (id >= sightStamps.size()) sightStamps.resize(id + 1);
    std::vector<std::uint32_t>& row = sightStamps[id];
    if (row.empty()) row.assign(takenStamps.size(), 0);
    row[static_cast<std::size_t>(cellBlocks[at])] = tickSearchClock();
    if (id < noCitySites.size() && noCitySites[id].held) {
        NoCitySite& ns = noCitySites[id];
        if (ns.seenSince.size() < 256) {
            ns.seenSince.push_back(cl->linearArId);
        } else {
            // So much new sight is tested faster by a new test.
            ns.held = false;
            ns.seenSince = {};
        }
    }
}

void GameHexMap::noteCellTaken(const GameHexCell* cl) {
    const auto at = static_cast<std::size_t>(cl->linearArId);
    if (openLandListed && at < closedCells.size()) {
        closedCells[at] = 1;
        for (std::size_t d = 0; d < 6; ++d) {
            const int n = neighbourIds[at * 6 + d];
            if (n >= 0 && static_cast<std::size_t>(n) < closedCells.size())
                closedCells[static_cast<std::size_t>(n)] = 1;
        }
    }
    if (at < cellBlocks.size()) takenStamps[static_cast<std::size_t>(cellBlocks[at])] = tickSearchClock();
}

void GameHexMap::markBlocksOfWalk(std::vector<std::uint64_t>& bits) const {
    bits.assign((takenStamps.size() + 63) / 64, 0);
    const auto mark = [&bits](int b) {
        bits[static_cast<std::size_t>(b) / 64] |= std::uint64_t{1} << (b % 64);
    };
    for (const int id : searchWalk) {
        const auto at = static_cast<std::size_t>(id);
        mark(cellBlocks[at]);
        if (cellOnBlockEdge[at] == 0) continue;
        for (std::size_t d = 0; d < 6; ++d) {
            const int n = neighbourIds[at * 6 + d];
            if (n >= 0) mark(cellBlocks[static_cast<std::size_t>(n)]);
        }
    }
}

bool GameHexMap::keptSearchHolds(const KeptSearch& k, const Country* cnt) const {
    if (k.cnt != cnt || k.hadSight != (sightOf(cnt) != nullptr)) return false;
    if (k.start != searchStart) return false;
    const auto id = static_cast<std::size_t>(cnt->arId);
    const std::uint32_t* sight =
        id < sightStamps.size() && !sightStamps[id].empty() ? sightStamps[id].data() : nullptr;
    for (std::size_t w = 0; w < k.blocks.size(); ++w) {
        for (std::uint64_t bits = k.blocks[w]; bits != 0; bits &= bits - 1) {
            const std::size_t b = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            if (takenStamps[b] > k.at) return false;
            if (sight != nullptr && sight[b] > k.at) return false;
        }
    }
    return true;
}

void GameHexMap::reissue(const KeptSearch& k, Containers& res) const {
    for (const KeptSearch::Hit& h : k.hits) {
        GameHexCell* cl = linearCells[static_cast<std::size_t>(h.cell)];
        ProjectStartContainer* c = container(cl, 1, h.val, cl->tmpVal2);
        c->priceCoef = h.price;
        res.push_back(c);
    }
}

GameHexMap::KeptSearch& GameHexMap::keep(std::uint64_t key, const Country* cnt, const Containers& res,
                                         std::size_t first) {
    ++keptCounts.searched;
    KeptSearch& k = keptSearches[key];
    k.cnt = cnt;
    k.hadSight = sightOf(cnt) != nullptr;
    k.at = searchClock;
    k.start = searchStart;
    k.blocks.clear();
    k.hits.clear();
    for (std::size_t i = first; i < res.size(); ++i) {
        k.hits.push_back({res[i]->cell->linearArId, res[i]->tmpVal, res[i]->priceCoef});
    }
    return k;
}

void GameHexMap::compareWithKept(const KeptSearch& k, const Containers& res, std::size_t first,
                                 const char* what) {
    bool same = res.size() - first == k.hits.size();
    for (std::size_t i = 0; same && i < k.hits.size(); ++i) {
        const ProjectStartContainer* c = res[first + i];
        same = c->cell->linearArId == k.hits[i].cell && c->tmpVal == k.hits[i].val &&
               c->priceCoef == k.hits[i].price;
    }
    if (same) return;
    ++keptSearchFaults;
    std::fprintf(stderr, "kept %s search of country %d is stale\n", what, k.cnt->arId);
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

bool GameHexMap::hasCells2Attach2Country(const Country* cnt) {
    Containers res;
    findCells2Attach2Country(cnt, res, -1, true);
    releaseProjectContainers(res);
    return !res.empty();
}

void GameHexMap::findCells2Attach2Country(const Country* cnt, Containers& res, int provId, bool anyWillDo) {
    std::vector<const Province*> searched;
    if (provId == -1) {
        searched = provincesOf(cnt);
    } else if (provId >= 0 && provId < static_cast<int>(provinces.size())) {
        searched.push_back(provinces[provId].get());
    }
    std::vector<int>& start = searchStart;
    start.clear();
    for (const Province* p : searched) {
        const GameHexCell* cap = capitalCell(p);
        start.push_back(cap != nullptr ? cap->linearArId : -1);
        start.push_back(static_cast<int>(p->cellsList.size()));
        for (GameHexCell* c : p->cellsList) {
            // The walk's mark on the start, given whether or not the walk is made.
            c->tmpVal2 = 0;
            start.push_back(c->linearArId);
        }
    }
    const std::size_t first = res.size();
    if (MyPool::pool == nullptr) {
        walkCells2Attach2Country(cnt, searched, res);
        return;
    }
    const std::uint64_t key = searchKey(cnt, C::PROJ_EXPANSION, provId);
    const auto kept = keptSearches.find(key);
    if (kept != keptSearches.end() && keptSearchHolds(kept->second, cnt) &&
        kept->second.waterPrice == cnt->expandPriceOverWater) {
        ++keptCounts.reused;
        if (!checkKeptSearches) {
            reissue(kept->second, res);
            return;
        }
        walkCells2Attach2Country(cnt, searched, res);
        compareWithKept(kept->second, res, first, "expansion");
        return;
    }
    if (anyWillDo) {
        if (GameHexCell* nb = freeLandNextTo(cnt, searched)) {
            addWithValue(res, nb, 1);
            return;
        }
    }
    if (!walkCells2Attach2Country(cnt, searched, res, anyWillDo)) return;
    KeptSearch& k = keep(key, cnt, res, first);
    k.waterPrice = cnt->expandPriceOverWater;
    markBlocksOfWalk(k.blocks);
}

// Free usable land next to an own cell, a step of at most 1 away, is listed by the walk whatever
// else it meets. The cells taken last, at the ends of the lists, are the likeliest to border some.
GameHexCell* GameHexMap::freeLandNextTo(const Country* cnt, const std::vector<const Province*>& searched) {
    const auto seen = sightOf(cnt);
    if (seen == nullptr) return nullptr;
    const std::uint8_t* kinds = listCellKinds().data();
    const double fromWater = cnt->expandPriceOverWater;
    for (auto p = searched.rbegin(); p != searched.rend(); ++p) {
        const std::vector<GameHexCell*>& cells = (*p)->cellsList;
        for (auto c = cells.rbegin(); c != cells.rend(); ++c) {
            const auto at = static_cast<std::size_t>((*c)->linearArId);
            // Usable land is never water: the step is dear only from own water.
            const double step = (kinds[at] & waterKind) != 0 ? fromWater : 0.9999;
            if (!(step > 0 && step <= 1)) continue;
            for (std::size_t d = 0; d < 6; ++d) {
                const int n = neighbourIds[at * 6 + d];
                if (n < 0 || (kinds[n] & usableLandKind) == 0 || seen[static_cast<std::size_t>(n)] != 1)
                    continue;
                GameHexCell* nb = linearCells[static_cast<std::size_t>(n)];
                if (nb->ownerProv == nullptr) return nb;
            }
        }
    }
    return nullptr;
}

bool GameHexMap::walkCells2Attach2Country(const Country* cnt, const std::vector<const Province*>& searched,
                                          Containers& res, bool stopAtFirst) {
    const std::size_t first = res.size();
    const auto seen = sightOf(cnt);
    const std::uint8_t* kinds = listCellKinds().data();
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
    // The list is walked generation by generation (a cell listed while walking generation g is
    // of g + 1). A candidate is listed when a cell gets a price of at most 1 from a cell walked at
    // such a price, so through a chain of cheap steps from the start, one generation per step,
    // and a step costs at least the cheaper of the two prices: the generations past the longest
    // such chain list nothing, and the walk stops there.
    const double waterPrice = cnt->expandPriceOverWater;
    const double cheapestStep = std::min(waterPrice, 0.9999);
    const std::size_t generations =
        cheapestStep > 0 ? static_cast<std::size_t>(1 / cheapestStep) + 2 : SIZE_MAX;
    std::size_t generation = 0;
    std::size_t generationEnd = walk.size();
    // A listed candidate stays listed, so the first tells that the list is not empty.
    const auto stopped = [&res, first, stopAtFirst] { return stopAtFirst && res.size() > first; };
    for (std::size_t k = 0; k < walk.size() && !stopped(); ++k) {
        if (k == generationEnd) {
            if (++generation >= generations) break;
            generationEnd = walk.size();
        }
        const auto c = static_cast<std::size_t>(walk[k]);
        const bool waterHere = (kinds[c] & waterKind) != 0;
        const double here = dist[c];
        for (std::size_t d = 0; d < 6; ++d) {
            const int n = neighbourIds[c * 6 + d];
            if (n < 0) continue;
            const auto at = static_cast<std::size_t>(n);
            // The tables first: most neighbours of held land are ruled out there, without reading
            // the cell itself.
            const double was = dist[at];
            if (was != -1 && was <= here) continue;  // no step makes it cheaper
            if (seen == nullptr || seen[at] != 1) continue;
            GameHexCell* nb = linearCells[at];
            if (nb->ownerProv != nullptr) continue;
            const double step = waterHere || (kinds[at] & waterKind) != 0 ? waterPrice : 0.9999;
            const double val = here + step;
            // Dear cells are listed too: a cell listed at a dear price may be cheapened before its
            // turn comes, and then it reaches its neighbours from that place in the list.
            if (was == -1) {
                dist[at] = val;
                walk.push_back(n);
                if (val > 0 && val <= 1 && (kinds[at] & usableLandKind) != 0) addWithValue(res, nb, val);
            } else if (val < was) {
                dist[at] = val;
                walk.push_back(n);
                if (val > 0 && val <= 1 && was > 1 && (kinds[at] & usableLandKind) != 0)
                    addWithValue(res, nb, val);
            }
        }
    }
    setDistancePrices(searched, res, first);
    for (const int id : walk) dist[static_cast<std::size_t>(id)] = -1;
    return !stopped();
}

const std::vector<std::uint8_t>& GameHexMap::listCellKinds() {
    if (cellKinds.size() == linearCells.size()) return cellKinds;
    cellKinds.assign(linearCells.size(), 0);
    for (const GameHexCell* c : linearCells) {
        cellKinds[static_cast<std::size_t>(c->linearArId)] =
            static_cast<std::uint8_t>((isWater(c) ? waterKind : 0) | (isUsableLand(c) ? usableLandKind : 0));
    }
    return cellKinds;
}

// A walk from the own cells, one step per generation, over seen cells a scout may enter; each
// unseen neighbour met is a candidate at its distance. Every step costs the same, so a cell is
// nearest when first met, and past 99 steps nothing more can be listed. The walk reads the land,
// its marks and, away from the grid's edges, the neighbours from flat lists or their places,
// never from the scattered cells; those are read once the walk is over, for the candidates only.
// Each exploration reveals cells next to the walk, so an answer is never the same twice, but its
// nearer generations mostly are: the walk is kept, and walked again from the first that changed.
void GameHexMap::findCells2Explore2Country(const Country* cnt, Containers& res) {
    const ExploreCandidates found = walkExploration(cnt);
    // The candidates' cells a few ahead, so their reads overlap; each priced as it is made.
    const DistancePrices prices(cnt->provsList);
    const ExploreHit* hits = found.hits;
    constexpr std::size_t ahead = 8;
    for (std::size_t k = 0; k < found.size(); ++k) {
        if (k + 2 * ahead < found.size())
            __builtin_prefetch(&linearCells[static_cast<std::size_t>(hits[k + 2 * ahead].cell)]);
        if (k + ahead < found.size()) {
            const GameHexCell* next = linearCells[static_cast<std::size_t>(hits[k + ahead].cell)];
            __builtin_prefetch(&next->coordAffinX);
            __builtin_prefetch(&next->tmpVal2);
        }
        GameHexCell* cl = found.cell(k);
        if (ProjectStartContainer* c = container(cl, 1, hits[k].steps, cl->tmpVal2)) {
            c->priceCoef = prices.of(cl);
            res.push_back(c);
        }
    }
}

GameHexMap::ExploreCandidates GameHexMap::explorationCandidates(int playerId) {
    if (playerId < 0 || playerId >= static_cast<int>(countries.size())) return {};
    const ExploreCandidates found = walkExploration(countries[static_cast<std::size_t>(playerId)].get());
    return MyPool::pool != nullptr ? found : ExploreCandidates{};
}

double GameHexMap::ExploreCandidates::price(std::size_t k) const {
    return DistancePrices(cnt->provsList).of(cell(k));
}

const std::vector<int>& GameHexMap::listCellPlaces() {
    if (cellPlaces.size() == 2 * linearCells.size()) {
        if (!checkKeptSearches) return cellPlaces;
        for (const GameHexCell* c : linearCells) {
            const auto at = 2 * static_cast<std::size_t>(c->linearArId);
            if (cellPlaces[at] == c->coordAffinX && cellPlaces[at + 1] == c->coordAffinY) continue;
            ++keptSearchFaults;
            std::fprintf(stderr, "the listed place of cell %d is stale\n", c->linearArId);
        }
        return cellPlaces;
    }
    cellPlaces.resize(2 * linearCells.size());
    for (const GameHexCell* c : linearCells) {
        const auto at = 2 * static_cast<std::size_t>(c->linearArId);
        cellPlaces[at] = c->coordAffinX;
        cellPlaces[at + 1] = c->coordAffinY;
    }
    return cellPlaces;
}

GameHexMap::ExploreCandidates GameHexMap::walkExploration(const Country* cnt) {
    const auto seen = sightOf(cnt);
    const std::uint8_t* lands = listLandTypes().data();
    listCellShapes();
    std::array<std::uint8_t, 256> scoutable{};
    for (int land = 0; land < C::CONST_NUM_LANDS; ++land)
        scoutable[static_cast<std::size_t>(land)] = cnt->cellsWhereSentryAllowed[land] != 0 ? 1 : 0;
    const std::size_t words = (linearCells.size() + 63) / 64;
    exploreMet.resize(words);
    // Each cell joins the walk once, but for own cells listed twice, and is a candidate once: the
    // lists are sized for that and written through plain pointers.
    std::size_t starts = 0;
    for (const Province* p : cnt->provsList) starts += p->cellsList.size();
    if (exploreWalk.size() < starts + linearCells.size()) exploreWalk.resize(starts + linearCells.size());
    if (exploreHits.size() < linearCells.size()) exploreHits.resize(linearCells.size());
    ExploreRun run{exploreWalk.data(), 0, 0, 1, exploreHits.data(), 0, exploreMet.data(), nullptr};
    for (const Province* p : cnt->provsList) {
        for (const GameHexCell* c : p->cellsList) run.walk[run.walked++] = c->linearArId;
    }
    // A kept walk serves while it was walked from the same own cells over the same land and sight
    // has only grown since.
    const auto id = static_cast<std::size_t>(cnt->arId);
    const bool keepable =
        seen != nullptr && cnt->arId >= 0 && cellsVisibilitiesByCountries.size() == linearCells.size();
    // A country that sees every cell meets no unseen one, whatever its own cells: on a small map
    // that is most countries late in the game, and their own cells change often. The kept walk
    // stays as it was made, a true walk of its own cells and sight; the game never loses sight.
    if (keepable && seesEveryCell(seen, linearCells.size())) {
        ++keptCounts.explorations;
        ++keptCounts.reused;
        if (checkKeptSearches) {
            KeptExploration none;
            none.starts = starts;
            none.walk.assign(run.walk, run.walk + starts);
            none.met.assign(words, 0);
            checkKeptExploration(none, seen, lands, scoutable, cnt);
        }
        return {};
    }
    if (keepable && keptExplorations.size() <= id) keptExplorations.resize(id + 1);
    KeptExploration* kept = keepable ? keptExplorations[id].get() : nullptr;
    const bool sameStart = kept != nullptr && kept->starts == starts && kept->met.size() == words &&
                           std::equal(run.walk, run.walk + starts, kept->walk.begin()) &&
                           std::equal(kept->scoutable.begin(), kept->scoutable.end(), scoutable.begin());
    const int from = sameStart ? exploreResumeGeneration(*kept, seen) : 1;
    ++keptCounts.explorations;
    if (keepable && kept == nullptr) {
        keptExplorations[id] = std::make_unique<KeptExploration>();
        kept = keptExplorations[id].get();
    }
    // The candidates from here on are new, and get their places once the walk is over.
    std::size_t unplaced = 0;
    if (from <= 1) {
        // Walked afresh; a kept walk is walked in its own marks.
        if (kept != nullptr) {
            kept->met.assign(words, 0);
            run.met = kept->met.data();
            kept->bounds.assign({0, static_cast<std::uint32_t>(starts)});
            run.bounds = &kept->bounds;
        } else {
            std::fill(exploreMet.begin(), exploreMet.end(), 0);
        }
        for (std::size_t k = 0; k < starts; ++k) {
            const auto at = static_cast<std::size_t>(run.walk[k]);
            run.met[at >> 6] |= std::uint64_t{1} << (at & 63);
        }
        walkOnExploring(run, seen, lands, scoutable);
        keptCounts.explorationCellsWalked += run.walked;
        if (kept != nullptr) {
            kept->walk.assign(run.walk, run.walk + run.walked);
            kept->hits.assign(run.hits, run.hits + run.found);
        }
    } else if (static_cast<std::size_t>(from) < kept->bounds.size()) {
        // Back to where the kept walk began generation `from`: its cells and candidates before, and
        // the marks of those alone. The walk goes on from the generation before, listed again here.
        ++keptCounts.explorationsResumed;
        const std::size_t k = kept->bounds[static_cast<std::size_t>(from) - 1];
        const std::size_t walked = kept->bounds[static_cast<std::size_t>(from)];
        std::uint64_t* met = kept->met.data();
        const auto unmark = [met](int cell) {
            const auto at = static_cast<std::size_t>(cell);
            met[at >> 6] &= ~(std::uint64_t{1} << (at & 63));
        };
        for (std::size_t j = walked; j < kept->walk.size(); ++j) unmark(kept->walk[j]);
        std::size_t found = 0;
        while (found < kept->hits.size() && kept->hits[found].steps < from) ++found;
        for (std::size_t j = found; j < kept->hits.size(); ++j) unmark(kept->hits[j].cell);
        std::copy(kept->walk.begin() + static_cast<std::ptrdiff_t>(k),
                  kept->walk.begin() + static_cast<std::ptrdiff_t>(walked), run.walk + k);
        kept->bounds.resize(static_cast<std::size_t>(from) + 1);
        run = {run.walk, walked, k, from, run.hits, found, met, &kept->bounds};
        walkOnExploring(run, seen, lands, scoutable);
        keptCounts.explorationCellsWalked += run.walked - k;
        kept->walk.resize(walked);
        kept->walk.insert(kept->walk.end(), run.walk + walked, run.walk + run.walked);
        kept->hits.resize(found);
        kept->hits.insert(kept->hits.end(), run.hits + found, run.hits + run.found);
        unplaced = found;
    } else {
        // Nothing the walk met has changed: on a small map, where all a scout may reach is soon
        // seen, most answers are empty and stay so.
        ++keptCounts.reused;
        unplaced = kept->hits.size();
    }
    if (kept != nullptr) {
        if (checkKeptSearches && from > 1) checkKeptExploration(*kept, seen, lands, scoutable, cnt);
        kept->sightLosses = cellsVisibilitiesByCountries.losses();
        kept->starts = starts;
        std::copy_n(scoutable.begin(), kept->scoutable.size(), kept->scoutable.begin());
        run.hits = kept->hits.data();
        run.found = kept->hits.size();
    }
    // The places are read from a list the size of the grid, where each candidate is a miss: kept
    // with the candidates, a place is read once for all the calls that hand the candidate out.
    const int* places = listCellPlaces().data();
    constexpr std::size_t ahead = 16;
    for (std::size_t k = unplaced; k < run.found; ++k) {
        if (k + ahead < run.found)
            __builtin_prefetch(&places[2 * static_cast<std::size_t>(run.hits[k + ahead].cell)]);
        const auto at = 2 * static_cast<std::size_t>(run.hits[k].cell);
        run.hits[k].affinX = places[at];
        run.hits[k].affinY = places[at + 1];
    }
    ExploreCandidates found;
    found.cnt = cnt;
    found.hits = run.hits;
    found.count = run.found;
    found.cells = linearCells.data();
    return found;
}

void GameHexMap::checkKeptExploration(const KeptExploration& kept, SeenCellsByCountries::Strip seen,
                                      const std::uint8_t* lands,
                                      const std::array<std::uint8_t, 256>& scoutable,
                                      const Country* cnt) const {
    const std::size_t starts = kept.starts;
    std::vector<int> walk(starts + linearCells.size());
    std::vector<ExploreHit> hits(linearCells.size());
    std::vector<std::uint64_t> met(kept.met.size(), 0);
    std::copy_n(kept.walk.begin(), starts, walk.begin());
    for (std::size_t k = 0; k < starts; ++k) {
        const auto at = static_cast<std::size_t>(walk[k]);
        met[at >> 6] |= std::uint64_t{1} << (at & 63);
    }
    ExploreRun fresh{walk.data(), starts, 0, 1, hits.data(), 0, met.data(), nullptr};
    walkOnExploring(fresh, seen, lands, scoutable);
    const bool same =
        fresh.found == kept.hits.size() && std::equal(kept.hits.begin(), kept.hits.end(), hits.begin(),
                                                      [](const ExploreHit& a, const ExploreHit& b) {
                                                          return a.cell == b.cell && a.steps == b.steps;
                                                      });
    if (same) return;
    ++keptSearchFaults;
    std::fprintf(stderr, "kept exploration walk of country %d is stale\n", cnt->arId);
}

int GameHexMap::exploreResumeGeneration(const KeptExploration& k, SeenCellsByCountries::Strip seen) const {
    // Sight lost may open a way or close one anywhere: walk it all again.
    if (k.sightLosses != cellsVisibilitiesByCountries.losses()) return 1;
    // Of the cells newly seen, only those the walk met can change it, and those were candidates
    // (an own cell is marked before the walk, whatever its sight). The candidates come in the
    // order of their generations, so the first one seen is the nearest.
    for (const ExploreHit& h : k.hits) {
        if (seen[static_cast<std::size_t>(h.cell)] == 1) return h.steps;
    }
    return INT_MAX;
}

void GameHexMap::walkOnExploring(ExploreRun& run, SeenCellsByCountries::Strip seen, const std::uint8_t* lands,
                                 const std::array<std::uint8_t, 256>& scoutable) const {
    int* walk = run.walk;
    std::size_t walked = run.walked;
    ExploreHit* hits = run.hits;
    std::size_t found = run.found;
    std::uint64_t* met = run.met;
    int steps = run.steps;
    std::vector<std::uint32_t>* bounds = run.bounds;
    // A cell off the first and last rows and columns has all six neighbours, at fixed offsets.
    const std::uint8_t* shapes = cellShapes.data();
    std::array<std::array<int, 6>, 2> offsets{};
    for (std::size_t parity = 0; parity < 2; ++parity) {
        for (std::size_t d = 0; d < 6; ++d) {
            const HexOffset& o = neighCoords[parity][d];
            offsets[parity][d] = o.y + o.x * dim_j;
        }
    }
    const int* neighbours = neighbourIds.data();
    constexpr int farthest = 99;
    const auto visit = [&](int n) {
        const auto at = static_cast<std::size_t>(n);
        const std::uint64_t bit = std::uint64_t{1} << (at & 63);
        if ((met[at >> 6] & bit) != 0) return;
        if (seen != nullptr && seen[at] == 1) {
            // Seen land a scout may not enter is passed by, and may be met again.
            if (scoutable[lands[at]] == 0) return;
            met[at >> 6] |= bit;
            walk[walked++] = n;
        } else {
            met[at >> 6] |= bit;
            hits[found++] = {n, steps};
        }
    };
    std::size_t generationEnd = walked;
    for (std::size_t k = run.k; k < walked; ++k) {
        if (k == generationEnd) {
            if (bounds != nullptr) bounds->push_back(static_cast<std::uint32_t>(walked));
            if (++steps > farthest) break;
            generationEnd = walked;
        }
        const auto c = static_cast<std::uint32_t>(walk[k]);
        if (const std::uint8_t shape = shapes[c]; shape != kEdgeCell) {
            for (const int o : offsets[shape]) visit(static_cast<int>(c) + o);
            continue;
        }
        for (std::size_t d = 0; d < 6; ++d) {
            const int n = neighbours[std::size_t{c} * 6 + d];
            if (n >= 0) visit(n);
        }
    }
    run.walked = walked;
    run.found = found;
    run.steps = steps;
}

void GameHexMap::forgetExplorationOf(const Country* cnt) {
    if (cnt->arId >= 0 && static_cast<std::size_t>(cnt->arId) < keptExplorations.size())
        keptExplorations[static_cast<std::size_t>(cnt->arId)].reset();
}

std::size_t GameHexMap::keptExplorationWalks() const {
    return static_cast<std::size_t>(std::count_if(keptExplorations.begin(), keptExplorations.end(),
                                                  [](const auto& k) { return k != nullptr; }));
}

const std::vector<std::uint8_t>& GameHexMap::listCellShapes() {
    if (cellShapes.size() == linearCells.size()) return cellShapes;
    cellShapes.assign(linearCells.size(), kEdgeCell);
    const auto rows = static_cast<std::size_t>(std::max(dim_j, 0));
    const auto columns = static_cast<std::size_t>(std::max(dim_i, 0));
    for (std::size_t column = 1; column + 1 < columns; ++column) {
        for (std::size_t row = 1; row + 1 < rows; ++row) {
            const std::size_t at = column * rows + row;
            if (at < cellShapes.size()) cellShapes[at] = static_cast<std::uint8_t>(row & 1);
        }
    }
    return cellShapes;
}

const std::vector<std::uint8_t>& GameHexMap::listLandTypes() {
    if (searchLandTypes.size() != linearCells.size()) {
        searchLandTypes.resize(linearCells.size());
        for (const GameHexCell* c : linearCells) {
            const int land = c->landType();
            searchLandTypes[static_cast<std::size_t>(c->linearArId)] =
                land >= 0 && land < C::CONST_NUM_LANDS ? static_cast<std::uint8_t>(land) : kNoLandType;
        }
        return searchLandTypes;
    }
    if (!checkKeptSearches) return searchLandTypes;
    for (const GameHexCell* c : linearCells) {
        const int land = c->landType();
        const std::uint8_t listed = searchLandTypes[static_cast<std::size_t>(c->linearArId)];
        if (listed == (land >= 0 && land < C::CONST_NUM_LANDS ? land : kNoLandType)) continue;
        ++keptSearchFaults;
        std::fprintf(stderr, "the listed land of cell %d is stale\n", c->linearArId);
    }
    return searchLandTypes;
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
    std::vector<GameHexCell*>& sites = buildSites;
    listBuildSites(cnt, bldgId, sites);
    for (GameHexCell* c : sites) add(res, c);
}

GameHexMap::BuildSitesHeld::BuildSitesHeld(GameHexMap* m, const Country* cnt) : m(m) {
    if (m == nullptr) return;
    m->buildSitesHolder = cnt;
    m->buildSitesListed = false;
}

GameHexMap::BuildSitesHeld::~BuildSitesHeld() {
    if (m == nullptr) return;
    m->buildSitesHolder = nullptr;
    m->buildSitesListed = false;
}

const std::vector<GameHexCell*>* GameHexMap::heldBuildSites(const Country* cnt, int bldgId) {
    if (cnt == nullptr || cnt != buildSitesHolder || bldgId < 0 || bldgId >= kLandBuildingTypes)
        return nullptr;
    auto& byType = buildSitesByType;
    if (!buildSitesListed) {
        buildSitesListed = true;
        for (auto& list : byType) list.clear();
        for (const Province* p : cnt->provsList) {
            for (GameHexCell* c : p->cellsList) {
                if (c->building != nullptr) continue;
                for (unsigned bits = landBuildingsOf(c) & 0x7Fu; bits != 0; bits &= bits - 1)
                    byType[static_cast<std::size_t>(std::countr_zero(bits))].push_back(c);
            }
        }
    }
    const std::vector<GameHexCell*>& held = byType[static_cast<std::size_t>(bldgId)];
    if (checkKeptSearches) {
        std::vector<GameHexCell*> fresh;
        const Country* holder = buildSitesHolder;
        buildSitesHolder = nullptr;
        listBuildSites(cnt, bldgId, fresh);
        buildSitesHolder = holder;
        if (fresh != held) {
            ++keptSearchFaults;
            std::fprintf(stderr, "held building sites of country %d are stale\n", cnt->arId);
        }
    }
    return &held;
}

// The land's answer stays for the game; only what stands on a cell is read each time. A cell's
// answers are worked out on its first search, and the top bit tells they are.
std::uint8_t GameHexMap::landBuildingsOf(const GameHexCell* c) {
    constexpr std::uint8_t known = 0x80;
    if (buildableLand.size() != linearCells.size()) buildableLand.assign(linearCells.size(), 0);
    std::uint8_t& bits = buildableLand[static_cast<std::size_t>(c->linearArId)];
    if ((bits & known) == 0) {
        bits = known;
        for (int b = 0; b < kLandBuildingTypes; ++b)
            bits |= c->landTakesBuilding(b) ? std::uint8_t(1U << b) : 0;
    }
    return bits;
}

void GameHexMap::listBuildSites(const Country* cnt, int bldgId, std::vector<GameHexCell*>& sites) {
    sites.clear();
    if (bldgId < 0 || bldgId >= kLandBuildingTypes) {
        for (const Province* p : cnt->provsList) {
            for (GameHexCell* c : p->cellsList) {
                if (c->canBuildBuilding(bldgId)) sites.push_back(c);
            }
        }
        return;
    }
    const std::uint8_t bit = static_cast<std::uint8_t>(1U << bldgId);
    for (const Province* p : cnt->provsList) {
        for (GameHexCell* c : p->cellsList) {
            if (c->building == nullptr && (landBuildingsOf(c) & bit) != 0) sites.push_back(c);
        }
    }
}

void GameHexMap::findCells2FoundCity(const Country* cnt, Containers& res) {
    // Own cells are allowed where others' are not, and whether one feeds decides a site next to it.
    std::vector<int>& start = searchStart;
    start.clear();
    for (const Province* p : cnt->provsList) {
        const GameHexCell* cap = capitalCell(p);
        start.push_back(cap != nullptr ? cap->linearArId : -1);
        start.push_back(static_cast<int>(p->cellsList.size()));
        for (const GameHexCell* c : p->cellsList) {
            start.push_back(c->linearArId * 2 + (c->getYeldOfType(C::PARAM_FOOD) >= 2 ? 1 : 0));
        }
    }
    const std::size_t first = res.size();
    if (MyPool::pool == nullptr) {
        walkCells2FoundCity(cnt, res);
        return;
    }
    const bool stillRuledOut = noCitySiteStillRuledOut(cnt);
    if (stillRuledOut) ++keptCounts.reused;
    const auto id = static_cast<std::size_t>(cnt->arId);
    // The empty answer is held from this search on; newNear takes the cells near the capitals
    // that the last test or walk found.
    const auto holdNoCitySite = [&](bool newNear, bool byWalk) {
        if (id >= noCitySites.size()) noCitySites.resize(id + 1);
        NoCitySite& ns = noCitySites[id];
        if (newNear) {
            ns.near = nearCells;
            std::sort(ns.near.begin(), ns.near.end());
            ns.byWalk = byWalk;
        }
        ns.held = true;
        ns.start = searchStart;
        ns.seenSince.clear();
    };
    if (stillRuledOut || noCitySiteCanExist(cnt)) {
        // Late in the game most countries see only taken land: nothing to walk for.
        holdNoCitySite(!stillRuledOut, false);
        if (checkKeptSearches) {
            walkCells2FoundCity(cnt, res);
            if (res.size() != first) {
                ++keptSearchFaults;
                std::fprintf(stderr, "a city site of country %d was ruled out\n", cnt->arId);
            }
        }
        return;
    }
    if (id < noCitySites.size()) noCitySites[id] = {};
    const std::uint64_t key = searchKey(cnt, C::PROJ_CITYBUILD, -1);
    const auto held = keptSearches.find(key);
    if (held != keptSearches.end() && keptSearchHolds(held->second, cnt)) {
        ++keptCounts.reused;
        if (!checkKeptSearches) {
            reissue(held->second, res);
            return;
        }
        walkCells2FoundCity(cnt, res);
        compareWithKept(held->second, res, first, "city site");
        return;
    }
    walkCells2FoundCity(cnt, res);
    markBlocksOfWalk(keep(key, cnt, res, first).blocks);
    if (res.size() == first) {
        // The test above met cells the walk cannot reach, such as free islands: the empty answer
        // holds on as the test's does, while no more land is seen that could join them to the walk.
        holdNoCitySite(true, true);
    }
}

// A site is usable land, free or own, with every neighbour seen and free or own, one of them
// feeding, and at least four steps over seen land from every own capital. So a site is an own
// cell, or free land next to one, or free land with only free neighbours; a short walk from the
// capitals finds the cells nearer than four steps. Together they often tell an empty answer
// without the walk over all the land the country has seen.
bool GameHexMap::noCitySiteCanExist(const Country* cnt) {
    const auto seen = sightOf(cnt);
    if (seen == nullptr) return false;
    if (++nearGeneration == 0) {
        std::fill(nearMarks.begin(), nearMarks.end(), 0);
        nearGeneration = 1;
    }
    if (nearMarks.size() != linearCells.size()) nearMarks.assign(linearCells.size(), 0);
    const std::uint32_t gen = nearGeneration;
    // The walk's first levels: capitals, then the cells at 0, 1 and 2. A cell reached here ends
    // the full walk no farther than this, too short for a site.
    std::vector<int>& ring = searchFrontier;
    std::vector<int>& next = nearNextRing;
    ring.clear();
    nearCells.clear();
    for (const Province* p : cnt->provsList) {
        if (const GameHexCell* cap = capitalCell(p)) {
            nearMarks[static_cast<std::size_t>(cap->linearArId)] = gen;
            ring.push_back(cap->linearArId);
            nearCells.push_back(cap->linearArId);
        }
    }
    listOpenLand();
    const std::uint8_t* kinds = listCellKinds().data();
    for (int level = 0; level < 3 && !ring.empty(); ++level) {
        next.clear();
        for (const int c : ring) {
            if ((kinds[c] & waterKind) != 0) continue;
            for (std::size_t d = 0; d < 6; ++d) {
                const int n = neighbourIds[static_cast<std::size_t>(c) * 6 + d];
                if (n < 0 || nearMarks[static_cast<std::size_t>(n)] == gen) continue;
                if (seen[n] != 1 || (kinds[n] & waterKind) != 0) continue;
                nearMarks[static_cast<std::size_t>(n)] = gen;
                next.push_back(n);
            }
        }
        nearCells.insert(nearCells.end(), next.begin(), next.end());
        ring.swap(next);
    }
    ring.clear();
    const auto couldBeSite = [&](const GameHexCell* c) {
        return nearMarks[static_cast<std::size_t>(c->linearArId)] != gen && mayHoldCitySite(c, cnt, seen);
    };
    // A free site next to a taken cell is next to an own one.
    for (const Province* p : cnt->provsList) {
        for (const GameHexCell* c : p->cellsList) {
            if (couldBeSite(c)) return false;
            for (const GameHexCell* n : c->neighBours) {
                if (n->ownerProv == nullptr && seen[n->linearArId] == 1 && couldBeSite(n)) return false;
            }
        }
    }
    // Any other free site has only free neighbours.
    std::size_t kept = 0;
    bool site = false;
    for (const int id : openLand) {
        const auto at = static_cast<std::size_t>(id);
        if (closedCells[at] != 0) continue;
        openLand[kept++] = id;
        // Besides the capitals the walk steps only onto seen cells.
        if (!site && seen[id] == 1 && couldBeSite(linearCells[at])) site = true;
    }
    openLand.resize(kept);
    return !site;
}

bool GameHexMap::noCitySiteStillRuledOut(const Country* cnt) {
    const auto id = static_cast<std::size_t>(cnt->arId);
    if (id >= noCitySites.size() || !noCitySites[id].held) return false;
    const NoCitySite& ns = noCitySites[id];
    const auto seen = sightOf(cnt);
    if (seen == nullptr) return false;
    // Expansion changes a few own cells at a time; only they and their neighbours can be new sites.
    if (ns.start != searchStart) {
        if (!listChangedOwnCells(ns.start, searchStart)) return false;
        // Where the test looked: own cells, and others only where seen.
        const auto couldBeSite = [&](const GameHexCell* c) {
            if (seen[c->linearArId] != 1 && c->getOwnerCountry() != cnt) return false;
            return !std::binary_search(ns.near.begin(), ns.near.end(), c->linearArId) &&
                   mayHoldCitySite(c, cnt, seen);
        };
        for (const int at : changedOwnCells) {
            const GameHexCell* c = linearCells[static_cast<std::size_t>(at)];
            if (couldBeSite(c)) return false;
            for (const GameHexCell* n : c->neighBours) {
                if (couldBeSite(n)) return false;
            }
        }
    }
    if (ns.byWalk && !ns.seenSince.empty()) return false;
    // Without the nearness to a capital, which more sight only widens.
    for (const int at : ns.seenSince) {
        const GameHexCell* c = linearCells[static_cast<std::size_t>(at)];
        if (mayHoldCitySite(c, cnt, seen)) return false;
        for (const GameHexCell* n : c->neighBours) {
            if (mayHoldCitySite(n, cnt, seen)) return false;
        }
    }
    return true;
}

// A start is, province by province: the capital's linearArId (or -1), the number of cells, then
// each cell's linearArId times two plus one where it feeds.
bool GameHexMap::listChangedOwnCells(const std::vector<int>& was, const std::vector<int>& now) {
    changedOwnCells.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < was.size() && j < now.size()) {
        if (was[i] != now[j]) return false;
        i += 2 + static_cast<std::size_t>(was[i + 1]);
        j += 2 + static_cast<std::size_t>(now[j + 1]);
    }
    if (i != was.size() || j != now.size()) return false;
    if (startMarks.size() != linearCells.size()) startMarks.assign(linearCells.size(), 0);
    const auto forEachCell = [](const std::vector<int>& start, auto&& f) {
        for (std::size_t k = 0; k < start.size(); k += 2 + static_cast<std::size_t>(start[k + 1])) {
            const std::size_t end = k + 2 + static_cast<std::size_t>(start[k + 1]);
            for (std::size_t e = k + 2; e < end; ++e) f(start[e]);
        }
    };
    forEachCell(was, [this](int e) {
        startMarks[static_cast<std::size_t>(e / 2)] = static_cast<std::uint8_t>(1 + e % 2);
    });
    forEachCell(now, [this](int e) {
        std::uint8_t& m = startMarks[static_cast<std::size_t>(e / 2)];
        if (m != 1 + e % 2) changedOwnCells.push_back(e / 2);
        m = 0;
    });
    forEachCell(was, [this](int e) {
        std::uint8_t& m = startMarks[static_cast<std::size_t>(e / 2)];
        if (m != 0) changedOwnCells.push_back(e / 2);
        m = 0;
    });
    return true;
}

// Free land with free neighbours only ever loses cells: the list drops those closed since, by
// the marks that taking a cell sets on it and its neighbours.
void GameHexMap::listOpenLand() {
    if (openLandListed) return;
    openLand.clear();
    closedCells.assign(linearCells.size(), 0);
    for (const GameHexCell* c : linearCells) {
        if (c->ownerProv == nullptr) continue;
        closedCells[static_cast<std::size_t>(c->linearArId)] = 1;
        for (const GameHexCell* n : c->neighBours) closedCells[static_cast<std::size_t>(n->linearArId)] = 1;
    }
    for (const GameHexCell* c : linearCells) {
        if (closedCells[static_cast<std::size_t>(c->linearArId)] == 0 && isUsableLand(c))
            openLand.push_back(c->linearArId);
    }
    openLandListed = true;
}

void GameHexMap::walkCells2FoundCity(const Country* cnt, Containers& res) {
    const std::size_t first = res.size();
    const auto seen = sightOf(cnt);
    std::vector<double>& dist = searchDistances;
    std::vector<int>& walk = searchWalk;
    walk.clear();
    for (const Province* p : cnt->provsList) {
        if (GameHexCell* cap = capitalCell(p)) walk.push_back(cap->linearArId);
    }
    // Steps over seen land from the nearest own capital, less one: its neighbours get 0. The
    // capitals start unmarked, so a capital may be reached and listed again. The land is read
    // from the flat kinds, the cells only for the sites' own tests.
    const std::uint8_t* kinds = listCellKinds().data();
    for (std::size_t k = 0; k < walk.size(); ++k) {
        const int c = walk[k];
        if ((kinds[c] & waterKind) != 0) continue;
        const double val = dist[static_cast<std::size_t>(c)] + 1;
        for (std::size_t d = 0; d < 6; ++d) {
            const int n = neighbourIds[static_cast<std::size_t>(c) * 6 + d];
            if (n < 0) continue;
            const double was = dist[static_cast<std::size_t>(n)];
            if (was != -1 && val >= was) continue;
            if (seen == nullptr || seen[n] != 1 || (kinds[n] & waterKind) != 0) continue;
            dist[static_cast<std::size_t>(n)] = val;
            walk.push_back(n);
        }
    }
    for (const int id : walk) {
        const double d = dist[static_cast<std::size_t>(id)];
        if (d < 3 || (kinds[id] & usableLandKind) == 0) continue;
        GameHexCell* c = linearCells[static_cast<std::size_t>(id)];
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
