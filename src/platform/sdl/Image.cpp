/*
 * Draws a texture as one quad at its own pixel size; without a texture the rectangle is empty and
 * nothing is queued.
 */
#include "platform/sdl/Image.h"

#include "platform/sdl/Renderer.h"

namespace platform {

Rect Image::localRect() const {
    if (texture_ == nullptr) return {};
    return {0, 0, static_cast<double>(texture_->width), static_cast<double>(texture_->height)};
}

void Image::render(Renderer& renderer, const Matrix& m, double alpha) const {
    if (texture_ == nullptr) return;
    renderer.addQuad(*texture_, m, localRect(), color_, alpha);
}

}  // namespace platform
