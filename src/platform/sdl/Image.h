#pragma once

#include "platform/sdl/DisplayObject.h"
#include "platform/sdl/Texture.h"

#include <cstdint>

namespace platform {

// Shows one texture at its size, tinted: 0xRRGGBB multiplied with the art, the top byte ignored.
class Image : public DisplayObject {
public:
    explicit Image(const Texture* texture = nullptr) : texture_(texture) {}

    const Texture* texture() const { return texture_; }
    void setTexture(const Texture* texture) { texture_ = texture; }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color & 0xFFFFFFu; }

    void render(Renderer& renderer, const Matrix& m, double alpha) const override;

protected:
    Rect localRect() const override;

private:
    const Texture* texture_;
    std::uint32_t color_ = 0xFFFFFF;
};

}  // namespace platform
