#pragma once

#include "platform/sdl/Image.h"
#include "platform/sdl/Sprite.h"

#include <cstdint>

// A tinted, half-transparent hex over a whole cell: the owner tile of the coarse view and the
// military-control mark. Pooled; a free mark hides in place.
class TileMark : public platform::Sprite {
public:
    TileMark();

    void setProperties(int cx, int cy, std::uint32_t cl);
    void back2Pool();
    void setColor(std::uint32_t cl) { image.setColor(cl); }
    // The mark's size relative to a whole cell.
    void setScale(double scl) { image.setScale(4 * scl); }

    bool isInPool = true;
    platform::Image image;
};
