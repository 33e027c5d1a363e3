// Selecting "Plan Scout" in a game that has run a while: the exploration candidates are searched and
// every one is highlighted on the map view, replacing the previous highlights.
#include "MyPool.h"
#include "ingame/PlanningActionIds.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "ingame/core/MapController.h"
#include "ingame/core/VisualHexMap.h"
#include "platform/core/Random.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

struct Session {
    MyPool pool;
    GeneratedHexMap gen{0, 0};
    std::unique_ptr<GameHexMap> model;
    std::unique_ptr<VisualHexMap> view;
    std::unique_ptr<MapController> controller;

    Session(int side, int numCountries, int warmUp) {
        platform::Random::seed(7);
        gen.setMapSides(side, side);
        gen.setSeedForTests(4242);
        gen.regenerateMap(Rux3Consts::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
        model = std::make_unique<GameHexMap>(&gen);
        model->initGame(numCountries - 1);
        for (int k = 0; k < warmUp; ++k) model->makeAMove();
        // The view comes last, as a new session shows it: set up from the model as it stands.
        view = std::make_unique<VisualHexMap>(&gen, model.get());
        view->updateSides();
        view->reset();
        view->showVisibility2Country(model->countries[0].get());
        controller = std::make_unique<MapController>(view.get());
    }
};

void BM_SelectPlanScout(benchmark::State& state) {
    Session s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
              static_cast<int>(state.range(2)));
    for (auto _ : state) {
        s.controller->setStrategyMapAction(PlanningActionIds::TAB_PLAN_SCOUT);
        benchmark::DoNotOptimize(s.view->highLightMarks.size());
    }
    state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(0)) + ", " +
                   std::to_string(s.model->countries.size()) + " countries, after " +
                   std::to_string(state.range(2)) + " moves, " +
                   std::to_string(s.view->highLightMarks.size()) + " cells highlighted");
}

}  // namespace

BENCHMARK(BM_SelectPlanScout)->Args({200, 99, 300})->Unit(benchmark::kMicrosecond)->Iterations(50);
