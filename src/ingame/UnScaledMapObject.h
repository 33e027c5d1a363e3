#pragma once

#include "platform/sdl/Sprite.h"

class VisualHexCell;

// A label or marker that keeps its size while the map zooms. Its art sits in a group on the art
// layer and its texts in a group on the text layer, so every text lies above every piece of art; the
// map view places both groups at the cell centre times the map scale.
class UnScaledMapObject : public platform::Sprite {
public:
    UnScaledMapObject(VisualHexCell* vcl, platform::Sprite* artLy, platform::Sprite* txtLy);
    ~UnScaledMapObject() override = default;

    void setCoords(int ax, int ay);
    // The art follows the zoom only for objects that need it; texts never do.
    void setScale(double scl);
    // Off both layers; a pooled marker also goes back to the pool.
    void getRemoved();
    void setVisible(bool b);
    // Back on both layers, on top of each.
    void placeObjectsOnLayers();

    platform::Sprite* artLayer;
    platform::Sprite* textLayer;
    VisualHexCell* attachedVisCell;
    platform::Sprite artGroup;
    platform::Sprite txtGroup;
    bool needsScaling = false;

protected:
    // What getRemoved does after taking the groups off: pooled kinds free themselves.
    virtual void afterRemoved() {}
};
