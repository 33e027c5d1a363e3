#pragma once

#include "platform/sdl/MovieClip.h"

// A river piece, hills, mountains, forest or jungle over a cell. Pooled; a free overlay hides in place.
class CellLandOverlay : public platform::MovieClip {
public:
    CellLandOverlay();

    // anotherSclX -1 scales both axes by scl; otherwise scl is the y scale and anotherSclX the x scale.
    void setProperties(int frid, int ax, int ay, double rot = 0, double scl = 1, double anotherSclX = -1);
    void back2Pool();

    bool isInPool = true;
};
