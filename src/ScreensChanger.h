#pragma once

#include "UltimateTweener.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/RenderTexture.h"
#include "platform/sdl/Sprite.h"

#include <string>

class GeneralScreen;

namespace platform {
class Renderer;
}

// Animates every page change: both pages are drawn into textures, the snapshots slide up together and
// the new one bounces; only then is the live new page installed on the root and enabled. During a
// change neither page is on the root, so no touch reaches either.
class ScreensChanger : public platform::Sprite {
public:
    static constexpr int SLIDE_STEPS = 20;
    static constexpr int JUMP_STEPS = 10;
    static constexpr int JUMP_HEIGHT = 100;

    ScreensChanger(platform::Sprite& rtCont, platform::Renderer& renderer);

    void startAnimatingChange(GeneralScreen* pgOld, GeneralScreen* pgNew, const std::string& dir = "dirUp");

    bool isChanging = false;

    // What slides, for a look at the change under way.
    const platform::Image& oldImage() const { return oldImage_; }
    const platform::Image& newImage() const { return newImage_; }
    const platform::Sprite& cover() const { return cover_; }

private:
    void onSlideComplete();
    void onJumpComplete();

    platform::Sprite& root_;
    platform::RenderTexture oldTexture_;
    platform::RenderTexture newTexture_;
    platform::Image oldImage_;
    platform::Image newImage_;
    platform::Sprite cover_;
    UltimateTweener oldTween_;
    UltimateTweener newTween_;
    UltimateTweener jumpTween_;
    GeneralScreen* oldPage_ = nullptr;
    GeneralScreen* newPage_ = nullptr;
    std::string direction_;
};
