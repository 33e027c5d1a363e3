#pragma once

#include "platform/sdl/Geometry.h"

class GameHexCell;
class VisualHexCell;

// What the map view tells the labels and markers it shows about where they stand. The view installs
// itself as `host`; without one a marker cannot follow its army and stays where it is.
class UnScaledMapHost {
public:
    // The view cell of a grid cell, or null.
    virtual VisualHexCell* visualCellOf(const GameHexCell& cell) const = 0;
    // Where an object on that cell goes in the unscaled layer: the cell's current centre times the
    // map scale, each coordinate truncated.
    virtual platform::Point scaledCentreOf(const VisualHexCell& vcl) const = 0;

    static inline UnScaledMapHost* host = nullptr;

protected:
    ~UnScaledMapHost() = default;
};
