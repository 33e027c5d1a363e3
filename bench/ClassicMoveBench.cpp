#include "MyPool.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Random.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A generated world with the countries seated on its land masses, as a session starts.
struct Session {
    // The searches take their candidate records from the pool, as in a game session.
    MyPool pool;
    GeneratedHexMap gen{0, 0};
    std::unique_ptr<GameHexMap> model;

    Session(int side, int numCountries) {
        platform::Random::seed(7);
        gen.setMapSides(side, side);
        gen.setSeedForTests(4242);
        gen.regenerateMap(Rux3Consts::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
        model = std::make_unique<GameHexMap>(&gen);
        model->initGame(numCountries - 1);
    }
};

void BM_ClassicMove(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const int numCountries = static_cast<int>(state.range(1));
    Session s(side, numCountries);
    for (auto _ : state) {
        s.model->makeAMove();
        benchmark::DoNotOptimize(s.model->currentTurn);
    }
    state.SetLabel(std::to_string(side) + "x" + std::to_string(side) + ", " +
                   std::to_string(s.model->countries.size()) + " countries");
}

// A move of a game that has run a while: more territory, cities, ideas and armies to walk.
void BM_ClassicMoveAfterWarmUp(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const int numCountries = static_cast<int>(state.range(1));
    const int warmUp = static_cast<int>(state.range(2));
    Session s(side, numCountries);
    for (int k = 0; k < warmUp; ++k) s.model->makeAMove();
    std::size_t owned = 0;
    for (const GameHexCell* c : s.model->linearCells) owned += c->ownerProv != nullptr ? 1 : 0;
    for (auto _ : state) {
        s.model->makeAMove();
        benchmark::DoNotOptimize(s.model->currentTurn);
    }
    state.SetLabel(std::to_string(side) + "x" + std::to_string(side) + ", " +
                   std::to_string(s.model->countries.size()) + " countries, after " + std::to_string(warmUp) +
                   " moves, " + std::to_string(owned) + " cells owned, " +
                   std::to_string(s.model->projects.size()) + " projects, " +
                   std::to_string(s.pool.containers.size()) + " pooled records");
}

}  // namespace

BENCHMARK(BM_ClassicMoveAfterWarmUp)
    ->Args({40, 11, 300})
    ->Args({200, 99, 300})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);
BENCHMARK(BM_ClassicMove)->Args({40, 11})->Args({200, 99})->Unit(benchmark::kMicrosecond);
