#include "../tests/ingame/core/GameInvariants.h"
#include "MyPool.h"
#include "ingame/CellPoint.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Random.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

// Whole games of two thousand moves in either mode, with the model's and the planners'
// invariants checked along the way; too long for the sanitizer build, so they run here.
void BM_SoakGame(benchmark::State& state) {
    const bool experimental = state.range(0) != 0;
    const int side = static_cast<int>(state.range(1));
    const int numCountries = static_cast<int>(state.range(2));
    const int moves = static_cast<int>(state.range(3));
    for (auto _ : state) {
        platform::Random::seed(31);
        GameHexMap::experimentalModeSource = [experimental] { return experimental; };
        MyPool pool;
        GeneratedHexMap gen(0, 0);
        gen.setMapSides(side, side);
        auto model = std::make_unique<GameHexMap>(&gen);
        bool seated = false;
        for (int attempt = 0; attempt < 5 && !seated; ++attempt) {
            gen.setSeedForTests(8080 + attempt);
            gen.regenerateMap(Rux3Consts::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
            seated = model->initGame(numCountries - 1);
        }
        std::string broken = seated ? "" : "no seat for the player";
        double moveSeconds = 0;
        for (int move = 1; move <= moves && broken.empty(); ++move) {
            if (experimental && move % 7 == 1) {
                // The player keeps pushing from its first city toward the east.
                const GameHexCell* c = model->countries[0]->provsList.empty()
                                           ? nullptr
                                           : model->countries[0]->provsList[0]->capitalCity->baseCell;
                if (c != nullptr) {
                    model->registeredPlayersAttackStrategy(0, {c->coordX, c->coordY},
                                                           {c->coordX + 6, c->coordY});
                }
            }
            const auto t0 = std::chrono::steady_clock::now();
            model->makeAMove();
            moveSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (move % 50 == 0 || move == moves) {
                broken = invariants::ofTheModel(*model);
                if (broken.empty() && !experimental) broken = invariants::ofThePlanners(*model);
                if (!broken.empty()) broken += " after move " + std::to_string(move);
            }
        }
        GameHexMap::experimentalModeSource = nullptr;
        if (!broken.empty()) {
            state.SkipWithError(broken.c_str());
            return;
        }
        state.counters["ms_per_move"] = 1000 * moveSeconds / moves;
        state.counters["countries"] = static_cast<double>(model->countries.size());
    }
}

}  // namespace

BENCHMARK(BM_SoakGame)
    ->ArgNames({"war_only", "side", "countries", "moves"})
    ->Args({0, 40, 11, 2000})
    ->Args({1, 40, 11, 2000})
    ->Args({1, 200, 99, 2000})
    // A classic game this large grows to hundreds of countries whose searches take seconds per
    // move later on, so it plays its first stretch only.
    ->Args({0, 200, 99, 300})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
