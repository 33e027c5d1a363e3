#pragma once

#include "platform/sdl/Texture.h"

#include <memory>

namespace platform {

class DisplayObject;
class Renderer;

// A texture that display objects are drawn into; an image on texture() shows the result. Drawing
// keeps what was drawn before until clear().
class RenderTexture {
public:
    RenderTexture(Renderer& renderer, int width, int height);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // False when the renderer could not make the target (the texture then shows nothing).
    bool valid() const { return page_ != nullptr; }
    const Texture& texture() const { return texture_; }
    // Makes every pixel transparent.
    void clear();
    // Draws the object with its own transform, as its parent would show it at the texture's origin;
    // it does not need to be on the stage.
    void draw(const DisplayObject& object);

private:
    Renderer& renderer_;
    std::unique_ptr<TexturePage> page_;
    Texture texture_;
};

}  // namespace platform
