#pragma once

#include "UltimateTweener.h"
#include "platform/sdl/MovieClip.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/TextField.h"

#include <memory>
#include <string>

// The icon button of the pages: one frame of the button icons, centred on the button's place, with an
// optional caption over it. The button is one touch group, so a touch on its icon or caption has the
// button itself as its target.
class PicInterfaceButton : public platform::Sprite {
public:
    static constexpr const char* CAPTION_FONT = "BloggerSansBold";
    static constexpr int CAPTION_SIZE = 24;
    static constexpr std::uint32_t CAPTION_COLOR = 0xDDFAEF;
    static constexpr double PULSE_SCALE = 1.1;
    static constexpr int PULSE_STEPS = 10;

    PicInterfaceButton(int frid, int ax, int ay);

    // A caption as large as the icon, centred on it.
    void addCaption(const std::string& txt);
    // The click pulse: up to 1.1 times and back. A new pulse cancels the one under way; an icon left
    // enlarged by it starts again from 1, so quick taps never leave it swollen.
    void animateClick();

    std::unique_ptr<platform::MovieClip> icon;
    UltimateTweener pulseTween;
    std::unique_ptr<platform::TextField> caption;
    int tag = 0;
};
