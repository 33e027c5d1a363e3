#include "ingame/CityNamesGenerator.h"
#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Random.h"

#include <benchmark/benchmark.h>

// A whole new world per session start, on a grid of the chosen size (the grid itself is reused).
static void BM_RegenerateMap(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    platform::Random::seed(1);
    CityNamesGenerator names(0);  // rivers and mountains are named as in a game
    GeneratedHexMap map(0, 0);
    map.setMapSides(size, size);
    map.setSeedForTests(12345);
    int type = 0;
    for (auto _ : state) {
        map.regenerateMap(type, 0.5);
        benchmark::DoNotOptimize(map.landCells.data());
        type = (type + 1) % 4;
    }
    state.SetLabel(std::to_string(size) + "x" + std::to_string(size));
    // Time per cell: flat across sizes unless some pass grows faster than the grid.
    state.counters["per_cell"] =
        benchmark::Counter(static_cast<double>(size) * size,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RegenerateMap)->Arg(40)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

// The first session of a size also builds the grid.
static void BM_SetMapSides(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        GeneratedHexMap map(0, 0);
        map.setMapSides(size, size);
        benchmark::DoNotOptimize(map.allCells().data());
    }
}
BENCHMARK(BM_SetMapSides)->Arg(40)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
