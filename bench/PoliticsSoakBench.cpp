// Long classic games with every country driven by the planner, checked after every move (the
// per-country cell table values every tenth move).
// Too long for the sanitizer build; here they run in Release.
#include "../tests/ingame/core/GameInvariants.h"
#include "../tests/ingame/core/PoliticsInvariants.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_LongClassicGame(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const int numCountries = static_cast<int>(state.range(1));
    constexpr int kMoves = 2000;
    std::size_t countries = 0;
    int inactive = 0;
    for (auto _ : state) {
        LongGame game(side, numCountries - 1, Rux3Consts::GENPARAM_LANDMASS_MANYCONTINENTS, 31);
        GameHexMap* model = game.model.get();
        if (!game.seated) {
            state.SkipWithError("no seat for the player");
            return;
        }
        for (int move = 1; move <= kMoves; ++move) {
            model->makeAMove();
            std::string broken = brokenPoliticsInvariant(*model, move % 10 == 0);
            if (broken.empty()) broken = invariants::ofTheModel(*model);
            if (!broken.empty()) {
                state.SkipWithError(("after move " + std::to_string(move) + ": " + broken).c_str());
                return;
            }
        }
        countries = model->countries.size();
        inactive = 0;
        for (const auto& c : model->countries) inactive += c->isActive ? 0 : 1;
    }
    state.SetLabel(std::to_string(side) + "x" + std::to_string(side) + ", " + std::to_string(kMoves) +
                   " moves, " + std::to_string(countries) + " countries, " + std::to_string(inactive) +
                   " out");
}

BENCHMARK(BM_LongClassicGame)->Args({40, 11})->Args({100, 40})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
