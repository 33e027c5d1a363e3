#pragma once

#include "platform/sdl/MovieClip.h"
#include "platform/sdl/Sprite.h"

// A candidate highlight, plan mark or army-route mark on one cell. The holder places it and, for route
// marks, turns it. Pooled; a free mark leaves its layer.
class HiglightMark : public platform::Sprite {
public:
    HiglightMark();

    void setProperties(int cx, int cy, int frid = 0);
    void back2Pool();
    void setFrame(int frid) { clip.setCurrentFrame(frid); }

    bool isInPool = true;
    // The marked cell: the view finds a cell's mark by these.
    int cellX = 0;
    int cellY = 0;
    // The price factor of the candidate cell it marks.
    double priceCoef = 1;
    platform::MovieClip clip;
};
