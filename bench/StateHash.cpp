// Plays seeded classic games and prints a hash of the whole game state at a few moves, so a change
// meant to be faster can be checked to play exactly the same game.
// Usage: state_hash [moves]   (default 300)
#include "MyPool.h"
#include "Routines.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Random.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// FNV-1a over the bytes of each value; doubles hash by their bits so any last-digit drift shows.
struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t k = 0; k < n; ++k) {
            h ^= b[k];
            h *= 1099511628211ull;
        }
    }
    void i(long long v) { bytes(&v, sizeof v); }
    void d(double v) { bytes(&v, sizeof v); }
    void s(const std::string& v) {
        i(static_cast<long long>(v.size()));
        bytes(v.data(), v.size());
    }
    template <std::size_t N>
    void arr(const std::array<double, N>& a) {
        for (double x : a) d(x);
    }
    template <std::size_t N>
    void arr(const std::array<int, N>& a) {
        for (int x : a) i(x);
    }
};

int idOf(const Province* p) { return p != nullptr ? p->arId : -1; }
int idOf(const Country* c) { return c != nullptr ? c->arId : -1; }
int idOf(const GameHexCell* c) { return c != nullptr ? c->linearArId : -1; }

void hashBuilding(Hasher& h, const CellBuilding* b) {
    h.i(b != nullptr);
    if (b == nullptr) return;
    h.i(b->isCity);
    h.s(b->cityName);
    h.i(b->cityPopLevel);
    h.i(b->bldType);
    h.i(idOf(b->baseCell));
    for (const auto& cb : b->buildings) {
        h.i(cb->buildingType);
        h.i(cb->buildingLevel);
        h.arr(cb->absYeld);
        h.arr(cb->relYeld);
    }
}

std::uint64_t hashState(const GameHexMap& m) {
    Hasher h;
    h.i(m.currentTurn);
    for (const GameHexCell* c : m.linearCells) {
        h.i(idOf(c->ownerProv));
        hashBuilding(h, c->building.get());
        h.arr(c->yeldCurrentVals);
        h.d(c->tmpVal);
        h.d(c->tmpVal2);
        const auto id = static_cast<std::size_t>(c->linearArId);
        for (int v : m.cellsVisibilitiesByCountries[id]) h.i(v);
        for (double v : m.cellsMilControlByCountries[id]) h.d(v);
        for (double v : m.cellsPropagandaByCountries[id]) h.d(v);
    }
    for (const auto& c : m.countries) {
        h.i(c->arId);
        h.s(c->countryName);
        h.i(c->countryStatus);
        h.i(idOf(c->countryMetro));
        h.i(c->isActive);
        h.arr(c->techLevels);
        h.arr(c->gatheredTechPoints);
        h.arr(c->neededTechPoints);
        h.arr(c->totalCountryYeld);
        h.d(c->expandPriceOverWater);
        h.arr(c->cellsWhereSentryAllowed);
        for (const Province* p : c->provsList) h.i(idOf(p));
    }
    for (const auto& p : m.provinces) {
        h.i(idOf(p->ownerCountry));
        h.i(p->capitalCity != nullptr ? idOf(p->capitalCity->baseCell) : -1);
        for (const GameHexCell* c : p->cellsList) h.i(idOf(c));
        for (const ResourceVector* r :
             {&p->resourcesFromTerritory, &p->resourcesAfterCapitalBuildings, &p->resourcesAfterLastTurnConversion,
              &p->resourcesAfterTributeReceiving, &p->resourcesGivenAsTribute, &p->resourcesAfterGivingTribute,
              &p->resourcesTotalGathered, &p->resourcesBeforeProjectsStart, &p->resources2Spend2Projects,
              &p->resourcesDenominators4Projects, &p->resourcesConvertedFromPrevTurn,
              &p->resourcesReceivedAsTribute}) {
            h.arr(*r);
        }
        h.arr(p->disasterPoints);
        for (const auto& idea : p->ideas) {
            h.i(idea->ideaType);
            h.i(idOf(idea->ideaCountry));
            h.d(idea->percentageSupporters);
            for (const Country* s : idea->supportingCountries) h.i(idOf(s));
        }
    }
    for (const auto& pr : m.projects) {
        h.arr(pr->requiredResources);
        h.arr(pr->gatheredResources);
        h.i(idOf(pr->attachedCell));
        h.i(idOf(pr->provOwner));
        h.i(idOf(pr->countryOwner));
        h.i(pr->isCountryLevel);
        h.i(pr->completionActionId);
        h.i(pr->competionSpecification);
        h.i(pr->repeatMode);
        h.i(pr->isRepeatable);
        h.i(pr->isPerpetual);
        h.i(pr->isActive);
        h.d(pr->weight);
        h.i(pr->repeatDirection.x);
        h.i(pr->repeatDirection.y);
        h.i(pr->startPoint.x);
        h.i(pr->startPoint.y);
    }
    for (const auto& a : m.armies) {
        h.i(a->existansePhase);
        h.i(idOf(a->ownerCountry));
        h.i(a->isActive);
        for (const GameHexCell* c : a->movementRoute) h.i(idOf(c));
        h.i(a->currentCellIdInRoute);
        h.d(a->percentage2Move2NextCell);
        h.d(a->supplyMilPowerReceived);
        h.d(a->projectStrength);
        h.d(a->currentStrength);
        h.d(a->armySpeed);
    }
    h.i(static_cast<long long>(m.battles.size()));
    return h.h;
}

// The same start as the classic-move benchmark: countries seated directly, cities 5 cells apart.
void play(int side, int numCountries, int moves) {
    MyPool pool;
    GeneratedHexMap gen{0, 0};
    platform::Random::seed(7);
    gen.setMapSides(side, side);
    gen.setSeedForTests(4242);
    gen.regenerateMap(Rux3Consts::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
    GameHexMap model(&gen);
    model.initGame(numCountries - 1);
    std::vector<const GameHexCell*> cities;
    for (const GeneratedCellProperties* rec : gen.landCells) {
        if (static_cast<int>(model.countries.size()) >= numCountries) break;
        GameHexCell* cl = model.getCellAt(rec->coordX, rec->coordY);
        if (cl == nullptr || cl->ownerProv != nullptr || rec->rux3LandType == Rux3Consts::LAND_FRESHLAKE) continue;
        bool crowded = false;
        for (const GameHexCell* c : cities) {
            if (Routines::findAffinDistance(c->coordAffinX, c->coordAffinY, cl->coordAffinX, cl->coordAffinY) < 5) {
                crowded = true;
                break;
            }
        }
        if (crowded) continue;
        model.createNewCountry()->foundNewProvinceWithCenter(cl);
        cities.push_back(cl);
    }
    for (int k = 1; k <= moves; ++k) {
        model.makeAMove();
        if (k % 50 == 0 || k == moves) {
            std::printf("%dx%d/%d move %3d: %016llx\n", side, side, numCountries, k,
                        static_cast<unsigned long long>(hashState(model)));
        }
    }
    // The next draw shows whether the game used the random source the same number of times.
    std::printf("%dx%d/%d next random: %.17g\n", side, side, numCountries, platform::Random::next());
}

}  // namespace

int main(int argc, char** argv) {
    const int moves = argc > 1 ? std::atoi(argv[1]) : 300;
    play(40, 11, moves);
    play(200, 99, moves);
    return 0;
}
