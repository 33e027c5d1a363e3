// Start-up to the start page on the real main loop with the baked data folder, and where the time
// goes: opening the window with the services and the preloader, the loop iterations that load the
// asset folder one piece each, and the last one, which also builds the eight pages and the session
// objects.
#include "Main.h"
#include "StarApp.h"
#include "platform/core/Log.h"
#include "platform/sdl/Application.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void BM_StartUpToStartPage(benchmark::State& state) {
    // No screen is needed: SDL's dummy drivers, unless others are asked for.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::Log::setSink([](std::string_view) {});
    const std::filesystem::path save = std::filesystem::temp_directory_path() / "rux_startup_bench";
    double opening = 0, loading = 0, lastIteration = 0;
    int runs = 0, iterations = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(save);
        std::filesystem::create_directories(save);
        const auto t0 = Clock::now();
        platform::Application app;
        Main entry(app, Main::Folders{RUX_DATA_DIR, save.string()});
        opening += msSince(t0);
        const auto t1 = Clock::now();
        double last = 0;
        while (entry.root() != nullptr && !entry.root()->isReady()) {
            const auto f = Clock::now();
            if (!app.runFrame()) break;
            last = msSince(f);
            ++iterations;
        }
        loading += msSince(t1) - last;
        lastIteration += last;
        if (entry.root() == nullptr || !entry.root()->isReady()) {
            state.SkipWithError("the app did not reach the start page");
            break;
        }
        ++runs;
    }
    platform::Log::setSink({});
    std::filesystem::remove_all(save);
    if (runs > 0) {
        state.counters["open_ms"] = opening / runs;
        state.counters["load_ms"] = loading / runs;
        state.counters["pages_ms"] = lastIteration / runs;
        state.counters["loop_iterations"] = static_cast<double>(iterations) / runs;
    }
}

BENCHMARK(BM_StartUpToStartPage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
