/*
 * Draws display objects into a texture page instead of the window. The constructor makes a target
 * page and clears it; clear() and draw() each flush the renderer, switch to the page through a
 * scope object and switch back on return. Without a page both do nothing.
 */
#include "platform/sdl/RenderTexture.h"

#include "platform/sdl/DisplayObject.h"
#include "platform/sdl/Renderer.h"

#include <SDL.h>

namespace platform {

namespace {

// Switches the renderer to a target and back, keeping the caller's target and viewport.
class TargetScope {
public:
    TargetScope(SDL_Renderer* renderer, SDL_Texture* target)
        : renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)) {
        SDL_SetRenderTarget(renderer_, target);
    }
    ~TargetScope() { SDL_SetRenderTarget(renderer_, previous_); }
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

private:
    SDL_Renderer* renderer_;
    // Null stands for SDL's default target, so restoring it also works when no other target was
    // set.
    SDL_Texture* previous_;
};

}  // namespace

RenderTexture::RenderTexture(Renderer& renderer, int width, int height) : renderer_(renderer) {
    if (width <= 0 || height <= 0) return;
    SDL_Texture* target =
        SDL_CreateTexture(renderer.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr) return;
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
    page_ = std::make_unique<TexturePage>(target, width, height);
    texture_ = {page_.get(), 0, 0, width, height};
    // A new target's content is undefined until it is cleared.
    clear();
}

void RenderTexture::clear() {
    if (!page_) return;
    // Quads still pending belong to the caller's target and must be sent before the switch.
    renderer_.flush();
    TargetScope scope(renderer_.sdl(), page_->sdl());
    SDL_SetRenderDrawColor(renderer_.sdl(), 0, 0, 0, 0);
    SDL_RenderClear(renderer_.sdl());
}

void RenderTexture::draw(const DisplayObject& object) {
    if (!page_) return;
    renderer_.flush();
    TargetScope scope(renderer_.sdl(), page_->sdl());
    renderer_.draw(object, object.localTransform(), object.alpha(), page_->width(), page_->height());
}

}  // namespace platform
