#include "MyPool.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Random.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Peak resident memory of the process so far, in MB.
double peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// This thread's processor time in ms: on a shared machine it shows the move's own cost.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(at, v.size() - 1)];
}

// One classic game left running as a player would leave it: the time of every move, per stretch of
// a hundred moves, the worst move after set-up and the peak memory of the whole game. The quick
// pass of CI (BENCH_SMOKE set) plays the first stretch only.
void BM_ClassicGameLong(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const int numCountries = static_cast<int>(state.range(1));
    // BENCH_MOVES plays fewer moves; BENCH_PERF_CTL names the control fifo of a `perf record -D -1
    // --control fifo:...` and BENCH_PERF_FROM the move from which the profile is taken.
    const char* movesEnv = std::getenv("BENCH_MOVES");
    const int moves = movesEnv != nullptr                     ? std::max(1, std::atoi(movesEnv))
                      : std::getenv("BENCH_SMOKE") != nullptr ? 200
                                                              : static_cast<int>(state.range(2));
    const char* perfCtl = std::getenv("BENCH_PERF_CTL");
    const char* perfFromEnv = std::getenv("BENCH_PERF_FROM");
    const int perfFrom = perfFromEnv != nullptr ? std::atoi(perfFromEnv) : 1;
    for (auto _ : state) {
        MyPool pool;
        GeneratedHexMap gen{0, 0};
        platform::Random::seed(7);
        GameHexMap::experimentalModeSource = nullptr;
        gen.setMapSides(side, side);
        gen.setSeedForTests(4242);
        const auto t0 = std::chrono::steady_clock::now();
        gen.regenerateMap(Rux3Consts::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
        GameHexMap model(&gen);
        if (!model.initGame(numCountries - 1)) {
            state.SkipWithError("no seat for the player");
            return;
        }
        const double setUpMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        std::vector<double> ms;
        std::vector<double> cpu;
        ms.reserve(static_cast<std::size_t>(moves));
        cpu.reserve(static_cast<std::size_t>(moves));
        std::printf("%dx%d/%d classic, set-up %.1f ms\n", side, side, numCountries, setUpMs);
        std::printf(
            "  moves      median   p90      worst   at  | cpu median  p90  worst | countries (active)  "
            "peak MB\n");
        for (int k = 1; k <= moves; ++k) {
            if (perfCtl != nullptr && k == perfFrom) {
                if (std::FILE* ctl = std::fopen(perfCtl, "w")) {
                    std::fputs("enable\n", ctl);
                    std::fclose(ctl);
                }
            }
            const auto m0 = std::chrono::steady_clock::now();
            const double c0 = threadCpuMs();
            model.makeAMove();
            cpu.push_back(threadCpuMs() - c0);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m0).count());
            if (k % 100 == 0 || k == moves) {
                const auto from = static_cast<std::ptrdiff_t>((k - 1) / 100 * 100);
                const std::vector<double> stretch(ms.begin() + from, ms.end());
                const std::vector<double> cpuStretch(cpu.begin() + from, cpu.end());
                const auto active = std::count_if(model.countries.begin(), model.countries.end(),
                                                  [](const auto& c) { return c->isActive; });
                const auto worst = std::max_element(stretch.begin(), stretch.end());
                std::printf(
                    "  %4td-%4d  %7.2f  %7.2f  %7.2f %4td | %7.2f  %7.2f  %7.2f | %5zu (%zu)  %9.0f\n",
                    from + 1, k, percentile(stretch, 0.5), percentile(stretch, 0.9), *worst,
                    from + 1 + (worst - stretch.begin()), percentile(cpuStretch, 0.5),
                    percentile(cpuStretch, 0.9), *std::max_element(cpuStretch.begin(), cpuStretch.end()),
                    model.countries.size(), static_cast<std::size_t>(active), peakMegabytes());
                std::printf("             armies %zu, projects %zu\n", model.armies.size(),
                            model.projects.size());
                std::fflush(stdout);
            }
        }
        // The slowest moves by number, by processor time: a one-off stall or a slow stretch.
        std::vector<std::size_t> order(cpu.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        const auto shown = static_cast<std::ptrdiff_t>(std::min<std::size_t>(order.size(), 12));
        std::partial_sort(order.begin(), order.begin() + shown, order.end(),
                          [&cpu](std::size_t a, std::size_t b) { return cpu[a] > cpu[b]; });
        std::printf("  slowest moves (move:cpu ms):");
        for (std::ptrdiff_t i = 0; i < shown; ++i) {
            const std::size_t at = order[static_cast<std::size_t>(i)];
            std::printf(" %zu:%.1f", at + 1, cpu[at]);
        }
        std::printf("\n");
        auto window = [](const std::vector<double>& v, int first, int last) {
            if (static_cast<int>(v.size()) < last) return 0.0;
            return percentile(std::vector<double>(v.begin() + first - 1, v.begin() + last), 0.5);
        };
        state.counters["setup_ms"] = setUpMs;
        state.counters["median_ms"] = percentile(ms, 0.5);
        state.counters["p90_ms"] = percentile(ms, 0.9);
        state.counters["cpu_median_ms"] = percentile(cpu, 0.5);
        state.counters["cpu_p90_ms"] = percentile(cpu, 0.9);
        state.counters["worst_ms"] = *std::max_element(ms.begin(), ms.end());
        state.counters["worst_cpu_ms"] = *std::max_element(cpu.begin(), cpu.end());
        state.counters["median_301_350_ms"] = window(ms, 301, 350);
        state.counters["median_1951_2000_ms"] = window(ms, 1951, 2000);
        state.counters["cpu_median_301_350_ms"] = window(cpu, 301, 350);
        state.counters["cpu_median_1951_2000_ms"] = window(cpu, 1951, 2000);
        state.counters["peak_MB"] = peakMegabytes();
        state.counters["countries"] = static_cast<double>(model.countries.size());
        // How often the large searches could hand out their kept answer.
        state.counters["searches_reused"] = static_cast<double>(model.keptSearchCounts().reused);
        state.counters["searches_made"] = static_cast<double>(model.keptSearchCounts().searched);
        // How much of the exploration walks was taken up from the kept ones.
        const auto& counts = model.keptSearchCounts();
        state.counters["explorations"] = static_cast<double>(counts.explorations);
        state.counters["explorations_resumed"] = static_cast<double>(counts.explorationsResumed);
        state.counters["exploration_cells_walked"] = static_cast<double>(counts.explorationCellsWalked);
    }
}

}  // namespace

BENCHMARK(BM_ClassicGameLong)
    ->ArgNames({"side", "countries", "moves"})
    ->Args({200, 99, 2000})
    // The small and the middle map, whose moves must not grow slower while the large one is mended.
    ->Args({40, 11, 2000})
    ->Args({100, 40, 1000})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
