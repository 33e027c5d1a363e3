#pragma once

#include "platform/sdl/MovieClip.h"
#include "platform/sdl/Sprite.h"

#include <memory>
#include <vector>

// A decorative frame along the edges of an aw x ah rectangle whose top-left corner is the origin:
// four corners and ten edge segments per side in two alternating designs. Takes no touches.
class MapBorderSprite : public platform::Sprite {
public:
    MapBorderSprite(int aw, int ah);

    // The four corners, then the top and bottom segments pair by pair, then the left and right ones.
    std::vector<std::unique_ptr<platform::MovieClip>> pieces;

private:
    platform::MovieClip& addPiece(int frame, double px, double py, double rot, double sx = 1);
};
