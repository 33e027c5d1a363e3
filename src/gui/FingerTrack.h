#pragma once

#include "UltimateTweener.h"
#include "platform/sdl/MovieClip.h"
#include "platform/sdl/Sprite.h"

// A streak from a finger's end point back to its start that shrinks toward the end while it fades:
// touch feedback. Pooled; it frees itself and leaves its parent when the animation ends.
class FingerTrack : public platform::Sprite {
public:
    FingerTrack();

    void setProperties(int x0, int y0, int x1, int y1, bool isCor);
    void back2Pool();

    bool isInPool = true;
    platform::MovieClip clip;
    UltimateTweener tweener;
};
