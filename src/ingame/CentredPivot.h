#pragma once

#include "platform/sdl/Image.h"

// Puts the pivot of an image or frame clip at the middle of its art (all frames of a list share one
// size, so the current frame stands for all). Without art the pivot stays at the origin.
inline void centrePivot(platform::Image& img) {
    const platform::Texture* t = img.texture();
    if (t == nullptr) return;
    img.setPivotX(t->width / 2.0);
    img.setPivotY(t->height / 2.0);
}
