#pragma once

#include <cstddef>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

// One GPU texture (an atlas page, a font page or a render target). Owns the SDL texture.
class TexturePage {
public:
    TexturePage(SDL_Texture* texture, int width, int height);
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;
    ~TexturePage();

    // Null when the surface cannot become a texture. The surface stays the caller's.
    static std::unique_ptr<TexturePage> fromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
    // From encoded image bytes (a PNG built into the program); null when they do not decode.
    static std::unique_ptr<TexturePage> fromMemory(SDL_Renderer* renderer, const void* data, std::size_t size);

    SDL_Texture* sdl() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    SDL_Texture* texture_;
    int width_;
    int height_;
};

// A named rectangle of a page: what images and frame clips show. Points at its page, owns nothing.
struct Texture {
    const TexturePage* page = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace platform
