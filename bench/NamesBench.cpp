#include <benchmark/benchmark.h>

#include "ingame/CityNamesGenerator.h"
#include "platform/core/Random.h"

namespace {

// Counting the built-in list happens once at start-up, before the first page.
void BM_TrainOnSeedList(benchmark::State& state) {
    const int language = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CityNamesGenerator g(language);
        benchmark::DoNotOptimize(g.letters().size());
    }
}
BENCHMARK(BM_TrainOnSeedList)->Arg(0)->Arg(CityNamesGenerator::LANG_RU)->Unit(benchmark::kMillisecond);

// A large world names every river, mountain, country and city; names per second.
void BM_GenerateName(benchmark::State& state) {
    platform::Random::seed(1);
    CityNamesGenerator g(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(g.generateName());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateName)->Arg(0)->Arg(CityNamesGenerator::LANG_RU);

}  // namespace
