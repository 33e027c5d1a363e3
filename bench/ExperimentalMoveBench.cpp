/*
 * Times a war-only game in two ways: single moves after a warm-up, and rounds of region taps on
 * the countries' capitals. Both benchmarks build a WarSession outside the timed loop; it seeds the
 * random source, switches the mode through a static hook, generates a world and seats the
 * countries. Its move() gives the player's order when one is due and then advances the model, so
 * warm-up and timed moves take the same path.
 */
#include "MyPool.h"
#include "ingame/CellPoint.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Random.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A war-only game on a generated world, with a player who marks a neighbour as the target and
// keeps drawing arrows into it, so control crosses borders and cells change hands.
struct WarSession {
    MyPool pool;
    GeneratedHexMap gen{0, 0};
    std::unique_ptr<GameHexMap> model;

    WarSession(int side, int numCountries) {
        platform::Random::seed(7);
        GameHexMap::experimentalModeSource = [] { return true; };
        gen.setMapSides(side, side);
        model = std::make_unique<GameHexMap>(&gen);
        // Tries seeds 4242 to 4246 until initGame succeeds; the one model stays bound to gen while
        // the world under it is regenerated.
        for (int attempt = 0; attempt < 5; ++attempt) {
            gen.setSeedForTests(4242 + attempt);
            gen.regenerateMap(Rux3Consts::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
            if (model->initGame(numCountries - 1)) break;
        }
        if (GameHexCell* target = foreignBorderCell()) {
            model->setCountryFrontalAttackingRegionWithCell(0, target->coordX, target->coordY);
        }
    }
    // The hook is static and outlives the session, so it is cleared here to keep the mode from
    // leaking into a later game.
    ~WarSession() { GameHexMap::experimentalModeSource = nullptr; }

    // A foreign cell next to the player's land, or null.
    GameHexCell* foreignBorderCell() const {
        if (model->countries.empty()) return nullptr;
        const Country* player = model->countries[0].get();
        for (const Province* p : player->provsList) {
            for (const GameHexCell* c : p->cellsList) {
                for (GameHexCell* nb : c->neighBours) {
                    const Country* owner = nb->getOwnerCountry();
                    // Unowned neighbours are passed over. The first match in list order wins, so
                    // the result can change as borders move.
                    if (owner != nullptr && owner != player) return nb;
                }
            }
        }
        return nullptr;
    }

    void move() {
        // Due on turns divisible by 5, such as 300 and 305. The border cell is looked up afresh
        // because the last one may have changed hands.
        if (model->currentTurn % 5 == 0) {
            if (GameHexCell* target = foreignBorderCell()) {
                const GameHexCell* from = target->neighBours[0];
                model->registeredPlayersAttackStrategy(0, CellPoint{from->coordX, from->coordY},
                                                       CellPoint{target->coordX + 2, target->coordY});
            }
        }
        model->makeAMove();
    }
};

void BM_ExperimentalMoveAfterWarmUp(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const int numCountries = static_cast<int>(state.range(1));
    const int warmUp = static_cast<int>(state.range(2));
    WarSession s(side, numCountries);
    for (int k = 0; k < warmUp; ++k) s.move();
    for (auto _ : state) {
        s.move();
        benchmark::DoNotOptimize(s.model->currentTurn);
    }
    // Counted after the timed loop: 300 warm-up moves and 50 iterations give the state after 350.
    std::size_t owned = 0;
    std::size_t player = 0;
    for (const GameHexCell* c : s.model->linearCells) {
        owned += c->ownerProv != nullptr ? 1 : 0;
        player += !s.model->countries.empty() && c->getOwnerCountry() == s.model->countries[0].get() ? 1 : 0;
    }
    state.SetLabel(std::to_string(side) + "x" + std::to_string(side) + ", " +
                   std::to_string(s.model->countries.size()) + " countries, after " + std::to_string(warmUp) +
                   " moves, " + std::to_string(owned) + " cells owned, " + std::to_string(player) +
                   " the player's");
}

// Double taps on every rival in turn: the conquering zone grows to most of the land, and each
// tap checks the zone for cells it already holds.
void BM_DoubleTapEveryRival(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const int numCountries = static_cast<int>(state.range(1));
    WarSession s(side, numCountries);
    std::size_t zone = 0;
    // The session is not rebuilt between iterations, so later rounds tap a model already shaped by
    // earlier ones.
    for (auto _ : state) {
        for (const auto& c : s.model->countries) {
            // Both are dereferenced below, so a country lacking either is skipped.
            if (c->provsList.empty() || c->provsList[0]->capitalCity == nullptr) continue;
            const GameHexCell* cl = c->provsList[0]->capitalCity->baseCell;
            s.model->setCountryFrontalAttackingRegionWithCell(0, cl->coordX, cl->coordY);
        }
        zone = s.model->countries[0]->controller.warOrders.conqueringZone.cells.size();
    }
    state.SetLabel(std::to_string(s.model->countries.size()) + " taps, " + std::to_string(zone) +
                   " cells in the zone");
}

}  // namespace

BENCHMARK(BM_DoubleTapEveryRival)->Args({200, 99})->Unit(benchmark::kMillisecond);
// Each iteration advances the same game, so a fixed count of 50 always times moves 301 to 350,
// however fast the machine is.
BENCHMARK(BM_ExperimentalMoveAfterWarmUp)
    ->Args({40, 11, 300})
    ->Args({200, 99, 300})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);
