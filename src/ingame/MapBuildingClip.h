#pragma once

#include "platform/sdl/MovieClip.h"

#include <cstdint>

// The city, colony city or land building on a cell, tinted with its owner's colour. Pooled; a free
// clip hides in place.
class MapBuildingClip : public platform::MovieClip {
public:
    MapBuildingClip();

    void setProperties(int frid, std::uint32_t cl, int ax, int ay);
    void back2Pool();

    bool isInPool = true;
};
