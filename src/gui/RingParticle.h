#pragma once

#include "UltimateTweener.h"
#include "platform/sdl/MovieClip.h"
#include "platform/sdl/Sprite.h"

// A ring that grows to three times its size while it fades: touch feedback. Pooled; it frees itself
// and leaves its parent when the animation ends.
class RingParticle : public platform::Sprite {
public:
    RingParticle();

    void setProperties(int ax, int ay, bool isCor);
    void back2Pool();

    bool isInPool = true;
    platform::MovieClip clip;
    UltimateTweener tweener;
};
