/*
 * Plays two seeded games of 1000 moves, one for each landmass layout, and checks the model for
 * consistency after every move. playClassicGame builds the world, then alternates makeAMove with
 * brokenInvariant, which walks cells, provinces, countries, projects and pooled records and names
 * the first rule that fails. measure is taken before the first move and after the last, so a run
 * must show growth as well as survive.
 */
#include "MyPool.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using C = Rux3Consts;

bool finite(const ResourceVector& v) {
    for (double x : v) {
        if (!std::isfinite(x)) return false;
    }
    return true;
}

// What must hold after every move; the first broken rule, or "".
std::string brokenInvariant(const GameHexMap& m) {
    for (const GameHexCell* c : m.linearCells) {
        // The scratch field rests at -1, so whatever code uses it during a move has to put that
        // back before the move ends.
        if (c->tmpVal != -1) return "scratch value left on " + c->toString();
        if (!finite(c->currentYelds())) return "yields of " + c->toString();
        if (c->ownerProv != nullptr) {
            const Country* owner = c->ownerProv->ownerCountry;
            if (owner == nullptr || !owner->isActive) return "owner of " + c->toString();
        }
        for (double x : m.cellsMilControlByCountries[c->linearArId]) {
            if (!std::isfinite(x)) return "military control on " + c->toString();
        }
        for (double x : m.cellsPropagandaByCountries[c->linearArId]) {
            if (!std::isfinite(x)) return "propaganda on " + c->toString();
        }
        // The row needs one entry per country because it is indexed by a country's arId.
        if (m.cellsVisibilitiesByCountries[c->linearArId].size() != m.countries.size()) return "sight table";
    }
    for (const auto& p : m.provinces) {
        const CellBuilding* city = p->capitalCity;
        // The link is followed both ways, from province to city to cell and back to the same
        // building, so a city replaced on its cell is caught. The null tests come first because
        // the later ones dereference what they check.
        if (city == nullptr || city->baseCell == nullptr || city->baseCell->building.get() != city) {
            return p->toString() + " without its city on the map";
        }
        for (const ResourceVector* v :
             {&p->resourcesFromTerritory, &p->resourcesAfterCapitalBuildings,
              &p->resourcesAfterLastTurnConversion, &p->resourcesAfterTributeReceiving,
              &p->resourcesGivenAsTribute, &p->resourcesAfterGivingTribute, &p->resourcesTotalGathered,
              &p->resourcesBeforeProjectsStart, &p->resources2Spend2Projects,
              &p->resourcesDenominators4Projects, &p->resourcesConvertedFromPrevTurn,
              &p->resourcesReceivedAsTribute}) {
            if (!finite(*v)) return p->toString() + " resources";
        }
    }
    for (const auto& c : m.countries) {
        if (!finite(c->totalCountryYeld)) return c->toString() + " totals";
        // Out of the game, a country's sight costs only the runs of what it saw.
        if (!c->isActive && m.cellsVisibilitiesByCountries.hasStrip(static_cast<std::size_t>(c->arId)))
            return c->toString() + " out of the game with a whole strip of sight";
    }
    for (const auto& pr : m.projects) {
        if (!finite(pr->requiredResources) || !finite(pr->gatheredResources)) return "project resources";
    }
    // Every candidate list of the move was released by whoever received it.
    if (MyPool::pool != nullptr) {
        for (const auto& c : MyPool::pool->containers) {
            if (!c->isInPool) return "a candidate record still held";
        }
    }
    return "";
}

struct Growth {
    int biggestCity = 0;
    std::size_t ownedCells = 0;
};

Growth measure(const GameHexMap& m) {
    Growth g;
    for (const GameHexCell* c : m.linearCells) {
        if (c->ownerProv != nullptr) ++g.ownedCells;
        if (c->building && c->building->isCity)
            g.biggestCity = std::max(g.biggestCity, c->building->cityPopLevel);
    }
    return g;
}

void playClassicGame(int layout, std::int32_t worldSeed) {
    SCOPED_TRACE(::testing::Message() << "layout " << layout << " seed " << worldSeed);
    platform::Random::seed(static_cast<std::uint64_t>(worldSeed));
    GeneratedHexMap gen(0, 0);
    gen.setMapSides(40, 40);
    // Declared before the model, as is gen, so both outlive it: locals are destroyed in reverse
    // order, and the model was given a pointer to gen.
    MyPool pool;
    auto model = std::make_unique<GameHexMap>(&gen);
    // As the session start does: a world without a seat for the player is made again.
    bool seated = false;
    // Each retry moves the seed on by one, so 1234 may become 1238 at most, and the world that is
    // played stays reproducible.
    for (int attempt = 0; attempt < 5 && !seated; ++attempt) {
        gen.setSeedForTests(worldSeed + attempt);
        gen.regenerateMap(layout, 0.5);
        seated = model->initGame(10);
    }
    ASSERT_TRUE(seated);
    ASSERT_EQ(brokenInvariant(*model), "");
    const Growth start = measure(*model);
    for (int move = 1; move <= 1000; ++move) {
        model->makeAMove();
        const std::string broken = brokenInvariant(*model);
        // Stops at the first broken move, because later ones would only repeat or blur the cause.
        ASSERT_EQ(broken, "") << "after move " << move;
    }
    EXPECT_EQ(model->currentTurn, 1000);
    const Growth end = measure(*model);
    EXPECT_GT(end.biggestCity, start.biggestCity);
    EXPECT_GT(end.ownedCells, start.ownedCells);
    EXPECT_TRUE(model->countries[0]->controller.isHuman);
    // Without a country out of the game, the strip rule in brokenInvariant would have had nothing
    // to check and would pass emptily.
    const auto out = std::count_if(model->countries.begin(), model->countries.end(),
                                   [](const auto& c) { return !c->isActive; });
    EXPECT_GT(out, 0) << "no country left the game, so none had its sight packed";
}

TEST(ClassicGame, ContinentsRunAThousandMovesWithTheirInvariants) {
    playClassicGame(C::GENPARAM_LANDMASS_MANYCONTINENTS, 1234);
}

TEST(ClassicGame, ArchipelagoesRunAThousandMovesWithTheirInvariants) {
    playClassicGame(C::GENPARAM_LANDMASS_ARCHIPELAGOES, 777);
}

}  // namespace
