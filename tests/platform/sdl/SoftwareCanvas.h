#pragma once

#include "platform/sdl/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace testsupport {

// A software renderer drawing into a memory surface: no window, same code paths as the game.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~SoftwareCanvas() {
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
    }
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }

    // 0xAARRGGBB of the current render target at (x, y).
    std::uint32_t pixel(int x, int y) const {
        std::uint32_t value = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &value, 4);
        return value;
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// A surface of solid-colour rectangles, for pages and font images made in the test.
inline SDL_Surface* makeSurface(int width, int height, std::uint32_t argb = 0) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    return s;
}

inline void fillRect(SDL_Surface* s, int x, int y, int w, int h, std::uint32_t argb) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, argb);
}

inline std::unique_ptr<platform::TexturePage> pageOf(SDL_Renderer* renderer, SDL_Surface* s) {
    auto page = platform::TexturePage::fromSurface(renderer, s);
    SDL_FreeSurface(s);
    return page;
}

}  // namespace testsupport
