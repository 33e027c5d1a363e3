#include "ingame/core/CellsByCountries.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace {

// The sight table of a long game on a large map: countries keep being made, each sees a patch of
// the map. Reports the worst single new country (its addition and first sight), so a table that
// copies itself as it grows shows as a stall, and the bytes each country costs.
void BM_SightTableGrowth(benchmark::State& state) {
    const auto cells = static_cast<std::size_t>(state.range(0));
    const auto countries = static_cast<std::size_t>(state.range(1));
    constexpr std::size_t patch = 600;
    for (auto _ : state) {
        SeenCellsByCountries sight;
        sight.resetCells(cells);
        double worstUs = 0;
        for (std::size_t k = 0; k < countries; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            sight.addCountry();
            const std::size_t first = (k * 7919) % (cells - patch);
            for (std::size_t c = first; c < first + patch; ++c) sight.mark(k, c);
            worstUs = std::max(
                worstUs,
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
        benchmark::DoNotOptimize(sight.seen(countries - 1, cells - 1));
        state.counters["worst_country_us"] = worstUs;
        state.counters["strips"] = static_cast<double>(sight.stripsMade());
        state.counters["bytes_per_country"] = static_cast<double>((cells + 63) / 64 * 8);
    }
}

}  // namespace

BENCHMARK(BM_SightTableGrowth)
    ->ArgNames({"cells", "countries"})
    ->Args({40000, 2026})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
