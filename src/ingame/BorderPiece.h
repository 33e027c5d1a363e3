#pragma once

#include "platform/sdl/MovieClip.h"

#include <cstdint>

// One of the twelve border slots of a cell: a side piece turned to its side, pivot at the hex centre.
// Pooled; a free piece hides in place.
class BorderPiece : public platform::MovieClip {
public:
    BorderPiece();

    void setProperties(std::uint32_t cl, int fr, int ax, int ay, double rot);
    void back2Pool();

    bool isInPool = true;
};
