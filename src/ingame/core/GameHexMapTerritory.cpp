/*
 * Seats the countries of a new game on the map and answers distance questions about cities.
 * Seating draws a land mass, then tries random cells of it until one is unowned, far enough from
 * the known capitals and next to food. Each search reads the map's current countries and
 * provinces, so a country is founded before the next seat is sought. The two queries at the end
 * measure from the provinces' capitals in the same affine distance.
 */
#include "Numbers.h"
#include "Routines.h"
#include "ingame/CellBuilding.h"
#include "ingame/core/GameHexMap.h"
#include "platform/core/Random.h"

#include <cmath>
#include <cstddef>

namespace {

using C = Rux3Consts;

// Reads both cells unchecked; callers rule out null first.
int distance(const GameHexCell* a, const GameHexCell* b) {
    return Routines::findAffinDistance(a->coordAffinX, a->coordAffinY, b->coordAffinX, b->coordAffinY);
}

// floor(random * n), kept below n.
int randomBelow(int n) {
    const int k = numbers::truncToInt(platform::Random::next() * n);
    // With n = 0 this would give -1, so callers return early on a zero total or an empty mass.
    return k < n ? k : n - 1;
}

}  // namespace

void GameHexMap::seedCountries(int numPlayers) {
    for (int k = 0; k < numPlayers; ++k) {
        GameHexCell* seat = getRandomUnoccupiedLandCell2SeedCountry();
        // A failed search skips this country only, so fewer than numPlayers may be seated.
        if (seat == nullptr) continue;
        Country* cnt = createNewCountry();
        cnt->foundNewProvinceWithCenter(seat);
        updateCellsVisibilityForCountry(cnt);
    }
    // The player is always the first country seated.
    if (!countries.empty()) countries[0]->controller.isHuman = true;
}

GameHexCell* GameHexMap::getRandomUnoccupiedLandCell2SeedCountry() {
    if (landScapeMap == nullptr) return nullptr;
    const auto& masses = landScapeMap->cellsByLandMass;
    if (masses.empty()) return nullptr;
    int chosen = -1;
    if (countries.empty()) {
        // The player gets the largest land mass.
        for (std::size_t m = 0; m < masses.size(); ++m) {
            if (chosen == -1 || masses[m].size() > masses[chosen].size()) chosen = static_cast<int>(m);
        }
    } else {
        std::vector<int> weights(masses.size());
        int total = 0;
        for (std::size_t m = 0; m < masses.size(); ++m) {
            // The root damps the pull of big masses: 103 cells weigh 10, 28 weigh 5, and 3 or
            // fewer weigh 0 and are never drawn.
            const double spare = std::max(static_cast<double>(masses[m].size()) - 3, 0.0);
            weights[m] = numbers::truncToInt(std::sqrt(spare));
            total += weights[m];
        }
        if (total == 0) return nullptr;
        int r = randomBelow(total);
        for (std::size_t m = 0; m < masses.size(); ++m) {
            // With weights 10, 5, 1 and r = 12, the first mass leaves r = 2, which is below 5, so
            // the second is chosen.
            if (r < weights[m]) {
                chosen = static_cast<int>(m);
                break;
            }
            r -= weights[m];
        }
    }
    if (chosen == -1 || masses[chosen].empty()) return nullptr;
    const auto& mass = masses[chosen];
    // A seat keeps more than 7 cells from every city, which also keeps it off the 3 cells around one
    // that no city may take: the cities' places are read once for all the attempts.
    std::vector<CellPoint> cities;
    cities.reserve(provinces.size());
    for (const auto& p : provinces) {
        if (p->capitalCity != nullptr && p->capitalCity->baseCell != nullptr)
            cities.push_back({p->capitalCity->baseCell->coordAffinX, p->capitalCity->baseCell->coordAffinY});
    }
    const auto nearACity = [&cities](const GameHexCell* cl) {
        for (const CellPoint& c : cities) {
            if (Routines::findAffinDistance(cl->coordAffinX, cl->coordAffinY, c.x, c.y) <= 7) return true;
        }
        return false;
    };
    // Draws may repeat a cell, so null after 100 tries does not prove the mass is full.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const GeneratedCellProperties* rec =
            mass[static_cast<std::size_t>(randomBelow(static_cast<int>(mass.size())))];
        GameHexCell* cl = getCellAt(rec->coordX, rec->coordY);
        if (cl == nullptr || cl->ownerProv != nullptr || cl->hexLandScape == nullptr) continue;
        if (cl->hexLandScape->rux3LandType == C::LAND_FRESHLAKE || nearACity(cl)) continue;
        // The neighbours are read last: on a filling land mass most tries end nearer a city.
        bool food = false;
        for (const GameHexCell* n : cl->neighBours) {
            if (n->ownerProv == nullptr && n->getYeldOfType(C::PARAM_FOOD) >= 2) food = true;
        }
        if (!food) continue;
        return cl;
    }
    return nullptr;
}

// The limit is inclusive: a capital exactly d away counts. Provinces without a placed capital are
// passed over.
bool GameHexMap::hasCitiesAtDistFromCell(const GameHexCell* cl, int d) const {
    if (cl == nullptr) return false;
    for (const auto& p : provinces) {
        const GameHexCell* cap = p->capitalCity != nullptr ? p->capitalCity->baseCell : nullptr;
        if (cap != nullptr && distance(cl, cap) <= d) return true;
    }
    return false;
}

// The answer is the same for every country: an unowned cell passes at distance 3 from a capital
// and fails at 2.
bool GameHexMap::isCellAvailable4CityBuilding(const GameHexCell* cl, const Country* /*cnt*/) const {
    if (cl == nullptr || cl->ownerProv != nullptr) return false;
    for (const auto& p : provinces) {
        const GameHexCell* cap = p->capitalCity != nullptr ? p->capitalCity->baseCell : nullptr;
        if (cap != nullptr && distance(cl, cap) < 3) return false;
    }
    return true;
}
