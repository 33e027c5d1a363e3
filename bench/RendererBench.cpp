// A screen of 20,000 sprites from one atlas page on the software renderer: our batched walk of the
// display tree against one SDL_RenderCopy per sprite.
#include "platform/sdl/Image.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/Stage.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kSprites = 20000;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Both drawing benchmarks use the same page, tile rectangles, positions and sprite order, so they
// differ only in how the draws are issued. The images hold pointers into frames, and frames point
// at page, so neither may be moved or refilled while the scene lives.
struct Scene {
    Scene() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int i = 0; i < 16; ++i) {
            // The sixteen tiles form a 4 by 4 grid of 64 pixel squares: tile 6 lies at x = 6 % 4 *
            // 64 = 128, y = 6 / 4 * 64 = 64.
            SDL_Rect r{i % 4 * 64, i / 4 * 64, 64, 64};
            SDL_FillRect(art, &r, 0xFF000000u | (0x101010u * static_cast<Uint32>(i + 1)));
        }
        page = platform::TexturePage::fromSurface(sdl, art);
        SDL_FreeSurface(art);
        // All the frames go in before the first image takes the address of one, as a later
        // push_back could move the vector's storage and leave those pointers dangling.
        for (int i = 0; i < 16; ++i) frames.push_back({page.get(), i % 4 * 64, i / 4 * 64, 64, 64});
        renderer = std::make_unique<platform::Renderer>(sdl);
        stage = std::make_unique<platform::Stage>(kWidth, kHeight);
        stage->addChild(&layer);
        for (int i = 0; i < kSprites; ++i) {
            auto img = std::make_unique<platform::Image>(&frames[i % 16]);
            // The remainders keep each 16 pixel sprite wholly on the screen: sprite 100 lands at x
            // = 3700 % 1264 = 1172, y = 5300 % 704 = 372.
            img->setPosition(i * 37 % (kWidth - 16), i * 53 % (kHeight - 16));
            img->setScale(0.25);
            layer.addChild(img.get());
            rects.push_back({static_cast<float>(img->x()), static_cast<float>(img->y()), 16, 16});
            images.push_back(std::move(img));
        }
    }
    ~Scene() {
        // The page goes before SDL_DestroyRenderer, which destroys the renderer's textures itself,
        // and the surface goes last because the software renderer draws into it.
        images.clear();
        renderer.reset();
        page.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<platform::TexturePage> page;
    std::vector<platform::Texture> frames;
    std::unique_ptr<platform::Renderer> renderer;
    std::unique_ptr<platform::Stage> stage;
    platform::Sprite layer;
    std::vector<std::unique_ptr<platform::Image>> images;
    std::vector<SDL_FRect> rects;
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_BatchedDisplayTree(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.renderer->renderStage(*s.stage);
        // SDL queues draw commands, so without the flush the pixel work could fall outside the
        // iteration that asked for it.
        SDL_RenderFlush(s.sdl);
    }
    state.counters["draw_calls_per_frame"] = s.renderer->stats().drawCalls;
    state.counters["sprites"] = s.renderer->stats().quads;
}

void BM_RenderCopyPerSprite(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(s.sdl, 0, 0, 0, 255);
        SDL_RenderClear(s.sdl);
        for (int i = 0; i < kSprites; ++i) {
            const platform::Texture& f = s.frames[i % 16];
            const SDL_Rect src{f.x, f.y, f.width, f.height};
            SDL_RenderCopyF(s.sdl, f.page->sdl(), &src, &s.rects[i]);
        }
        SDL_RenderFlush(s.sdl);
    }
    state.counters["draw_calls_per_frame"] = kSprites;
}

// The walk alone: the same tree moved off the screen, so every quad is transformed and culled.
void BM_TreeWalkAllCulled(benchmark::State& state) {
    Scene& s = scene();
    s.layer.setX(-10 * kWidth);
    for (auto _ : state) s.renderer->renderStage(*s.stage);
    state.counters["draw_calls_per_frame"] = s.renderer->stats().drawCalls;
    state.counters["culled"] = s.renderer->stats().culled;
    // The scene is shared, so a layer left at -12800 would have the next tree benchmark draw no
    // sprites.
    s.layer.setX(0);
}

}  // namespace

BENCHMARK(BM_TreeWalkAllCulled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchedDisplayTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderCopyPerSprite)->Unit(benchmark::kMillisecond);
