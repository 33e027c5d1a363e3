/*
 * Turns a surface, or encoded image bytes decoded into one, into an SDL texture that lives exactly
 * as long as its page.
 */
#include "platform/sdl/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>

namespace platform {

TexturePage::TexturePage(SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height) {}

TexturePage::~TexturePage() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

std::unique_ptr<TexturePage> TexturePage::fromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (renderer == nullptr || surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Map art is drawn at many zoom levels: filter it smoothly.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_unique<TexturePage>(texture, surface->w, surface->h);
}

std::unique_ptr<TexturePage> TexturePage::fromMemory(SDL_Renderer* renderer, const void* data, std::size_t size) {
    // SDL_RWFromConstMem takes an int, so a size above INT_MAX is refused before the cast could
    // change it.
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 tells IMG_Load_RW to close the stream itself, whether or not the decoding works.
    SDL_Surface* surface = stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr;
    // A failed decode passes a null surface on, which comes back as a null page.
    auto page = fromSurface(renderer, surface);
    if (surface != nullptr) SDL_FreeSurface(surface);
    return page;
}

}  // namespace platform
