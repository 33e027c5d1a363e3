// Seating the countries of a new game on a generated world, and a whole new game: the world
// generated and the countries seated, as a session starts.
#include "MyPool.h"
#include "ingame/CityNamesGenerator.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Random.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>

namespace {

std::string label(int side, std::size_t seated) {
    return std::to_string(side) + "x" + std::to_string(side) + ", " + std::to_string(seated) +
           " countries seated";
}

// A world seated by a model made for it, as the first session of a size seats it, from the random
// state the world's generation left; the world and the model's own set-up (the grid, its neighbours
// and flows) are not counted.
void BM_InitGame(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const int numCountries = static_cast<int>(state.range(1));
    MyPool pool;
    CityNamesGenerator names(0);  // cities, rivers and mountains are named as in a game
    GeneratedHexMap gen{0, 0};
    gen.setMapSides(side, side);
    std::size_t seated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::Random::seed(7);
        gen.setSeedForTests(4242);
        gen.regenerateMap(Rux3Consts::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
        auto model = std::make_unique<GameHexMap>(&gen);
        state.ResumeTiming();
        benchmark::DoNotOptimize(model->initGame(numCountries - 1));
        state.PauseTiming();
        seated = model->countries.size();
        model.reset();
        state.ResumeTiming();
    }
    state.SetLabel(label(side, seated));
}
BENCHMARK(BM_InitGame)->Args({40, 11})->Args({100, 40})->Args({200, 99})->Unit(benchmark::kMillisecond);

// The same world seated again by the same model, as a later session of the same size seats it.
void BM_InitGameAgain(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const int numCountries = static_cast<int>(state.range(1));
    MyPool pool;
    CityNamesGenerator names(0);  // as in a game
    GeneratedHexMap gen{0, 0};
    platform::Random::seed(7);
    gen.setMapSides(side, side);
    gen.setSeedForTests(4242);
    gen.regenerateMap(Rux3Consts::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
    GameHexMap model(&gen);
    for (auto _ : state) {
        platform::Random::seed(11);
        benchmark::DoNotOptimize(model.initGame(numCountries - 1));
    }
    state.SetLabel(label(side, model.countries.size()));
}
BENCHMARK(BM_InitGameAgain)->Args({40, 11})->Args({100, 40})->Args({200, 99})->Unit(benchmark::kMillisecond);

// The model made for a world of a new size: its grid of cells, their neighbours and the flows between
// them, what the first session of a size builds before seating.
void BM_MakeModel(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    GeneratedHexMap gen{0, 0};
    gen.setMapSides(side, side);
    for (auto _ : state) {
        auto model = std::make_unique<GameHexMap>(&gen);
        benchmark::DoNotOptimize(model->linearCells.data());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(side) + "x" + std::to_string(side));
}
BENCHMARK(BM_MakeModel)->Arg(40)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// A whole new game from nothing: a new world, a model made for it and the countries seated, what the
// first session of a size waits for. Every game is the same one, as the state hash tool's start.
void BM_NewGame(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const int numCountries = static_cast<int>(state.range(1));
    MyPool pool;
    CityNamesGenerator names(0);  // cities, rivers and mountains are named as in a game
    GeneratedHexMap gen{0, 0};
    gen.setMapSides(side, side);
    std::size_t seated = 0;
    for (auto _ : state) {
        platform::Random::seed(7);
        gen.setSeedForTests(4242);
        gen.regenerateMap(Rux3Consts::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
        auto model = std::make_unique<GameHexMap>(&gen);
        benchmark::DoNotOptimize(model->initGame(numCountries - 1));
        state.PauseTiming();
        seated = model->countries.size();
        model.reset();
        state.ResumeTiming();
    }
    state.SetLabel(label(side, seated));
}
BENCHMARK(BM_NewGame)->Args({40, 11})->Args({100, 40})->Args({200, 99})->Unit(benchmark::kMillisecond);

}  // namespace
