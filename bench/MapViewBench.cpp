// The map view on the largest map with the most countries, after 300 moves of each mode: the walk and
// batching of a 1920x1080 frame at 0.15 without rasterisation (and the full frame for reference), a
// drag back and forth across the seam counting heap allocations per frame, and the view's share of
// a move at 0.25, with no tab and with tab 2 open.
#include "ReviewSession.h"

#include "ingame/core/MapViewReceiver.h"
#include "platform/sdl/Renderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

// Every allocation of the process passes here; only counted while `counting` is on. The replaced
// pairs both go to malloc and free, which GCC cannot see once it inlines them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
bool counting = false;
long allocations = 0;
}  // namespace

void* operator new(std::size_t n) {
    if (counting) ++allocations;
    if (void* p = std::malloc(n != 0 ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (counting) ++allocations;
    if (void* p = std::malloc(n != 0 ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kSide = 200;
constexpr int kRivals = 98;
constexpr int kMoves = 300;

// SDL, the 1920x1080 canvas and the baked art, made once.
struct Screen {
    Screen() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_Init(SDL_INIT_VIDEO);
        canvas = std::make_unique<review::Canvas>(1920, 1080);
        art = std::make_unique<platform::AssetManager>(canvas->sdl);
        ok = art->loadNow(BAKED_DATA_DIR);
        if (!ok) std::fprintf(stderr, "assets: %s\n", art->error().c_str());
        renderer = std::make_unique<platform::Renderer>(canvas->sdl);
    }
    std::unique_ptr<review::Canvas> canvas;
    std::unique_ptr<platform::AssetManager> art;
    std::unique_ptr<platform::Renderer> renderer;
    bool ok = false;
};

Screen& screen() {
    static Screen* s = new Screen();
    return *s;
}

// One played game per mode, kept for every benchmark of the run.
review::Session* session(bool warOnly) {
    static review::Session* games[2] = {nullptr, nullptr};
    review::Session*& g = games[warOnly ? 1 : 0];
    if (g == nullptr && screen().ok) {
        g = new review::Session(*screen().art, 1067);
        if (!g->start(kSide, kRivals, 7, warOnly)) std::fprintf(stderr, "no game could be seated\n");
        g->play(kMoves);
    }
    return g;
}

void BM_MapFrame(benchmark::State& state) {
    const bool warOnly = state.range(0) != 0;
    const bool submit = state.range(1) != 0;
    review::Session* s = session(warOnly);
    if (s == nullptr) {
        state.SkipWithError("no art");
        return;
    }
    platform::Renderer& r = *screen().renderer;
    s->zoomTo(0.15);
    s->centreOnPlayer();
    r.setSubmit(submit);
    for (auto _ : state) {
        r.renderStage(*s->stage);
        benchmark::ClobberMemory();
    }
    r.setSubmit(true);
    state.counters["draw_calls"] = r.stats().drawCalls;
    state.counters["quads"] = r.stats().quads;
}
BENCHMARK(BM_MapFrame)
    ->ArgNames({"war", "raster"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// One frame of a finger dragging 30 units at a time across the seam and back, walked and batched.
void BM_SeamDragFrame(benchmark::State& state) {
    const bool warOnly = state.range(0) != 0;
    review::Session* s = session(warOnly);
    if (s == nullptr) {
        state.SkipWithError("no art");
        return;
    }
    platform::Renderer& r = *screen().renderer;
    s->zoomTo(0.25);
    s->seamMidScreen(true);
    r.setSubmit(false);
    int step = 0;
    auto frame = [&] {
        // 60 steps one way, 60 back: the seam crosses the screen both ways.
        s->view->getDraggedBy((step / 60) % 2 == 0 ? 30 : -30, 0);
        ++step;
        r.renderStage(*s->stage);
    };
    for (int i = 0; i < 240; ++i) frame();
    allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        counting = true;
        frame();
        counting = false;
        ++frames;
    }
    r.setSubmit(true);
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
    state.counters["quads"] = r.stats().quads;
}
BENCHMARK(BM_SeamDragFrame)->ArgNames({"war"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Stands between the model and the view and clocks every call.
struct TimedView : MapViewReceiver {
    explicit TimedView(MapViewReceiver* v) : view(v) {}
    template <class F>
    void timed(F f) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    }
    void visualizeProject(Project* pr) override {
        timed([&] { view->visualizeProject(pr); });
    }
    void updateArmyView(Army* arm) override {
        timed([&] { view->updateArmyView(arm); });
    }
    void updateStrategyView(int tabId) override {
        timed([&] { view->updateStrategyView(tabId); });
    }
    void updateHexVisibility(bool b) override {
        timed([&] { view->updateHexVisibility(b); });
    }
    void showVisibility2Country(Country* cnt) override {
        timed([&] { view->showVisibility2Country(cnt); });
    }
    void updateBordersAroundCell(GameHexCell* cl) override {
        timed([&] { view->updateBordersAroundCell(cl); });
    }
    void updateBordersAroundCountry(Country* cnt) override {
        timed([&] { view->updateBordersAroundCountry(cnt); });
    }
    void updateViewOfProvince(Province* prov) override {
        timed([&] { view->updateViewOfProvince(prov); });
    }
    void updateViewOfCity(CellBuilding* city) override {
        timed([&] { view->updateViewOfCity(city); });
    }
    void visualizeCellBuildings(GameHexCell* cl) override {
        timed([&] { view->visualizeCellBuildings(cl); });
    }
    void addCityPlank(GameHexCell* cl) override {
        timed([&] { view->addCityPlank(cl); });
    }
    void updateCityPlank(CellBuilding* city) override {
        timed([&] { view->updateCityPlank(city); });
    }
    void updateBordersOfCells(const std::vector<GameHexCell*>& cells) override {
        timed([&] { view->updateBordersOfCells(cells); });
    }
    void updateColorOfCellsBuildings(const std::vector<GameHexCell*>& cells) override {
        timed([&] { view->updateColorOfCellsBuildings(cells); });
    }
    void showCellMilControl(GameHexCell* cl, double shade) override {
        timed([&] { view->showCellMilControl(cl, shade); });
    }
    void updateWarLayer() override {
        timed([&] { view->updateWarLayer(); });
    }

    MapViewReceiver* view;
    double ns = 0;
};

void BM_ViewShareOfMove(benchmark::State& state) {
    const bool warOnly = state.range(0) != 0;
    const int tab = static_cast<int>(state.range(1));
    review::Session* s = session(warOnly);
    if (s == nullptr) {
        state.SkipWithError("no art");
        return;
    }
    s->zoomTo(0.25);
    s->centreOnPlayer();
    s->view->openTabSource = [tab] { return tab; };
    TimedView timed(s->view.get());
    MapViewReceiver::map = &timed;
    int moves = 0;
    for (auto _ : state) {
        s->play(1);
        ++moves;
    }
    MapViewReceiver::map = s->view.get();
    s->view->openTabSource = nullptr;
    state.counters["view_ms_per_move"] = moves > 0 ? timed.ns / 1e6 / moves : 0;
}
BENCHMARK(BM_ViewShareOfMove)
    ->ArgNames({"war", "tab"})
    ->Args({0, -1})
    ->Args({0, 2})
    ->Args({1, -1})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace
