#pragma once

#include "platform/core/Timer.h"
#include "platform/sdl/Geometry.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/Sprite.h"

#include <cstdint>

// A war arrow from a base point to an end point: a shaft stretched to the length, widening with its
// square root, and a head at the far end. While shorter than 30 units it shows a turning ring instead.
// Pooled; a free arrow leaves its parent.
class MapArrow : public platform::Sprite {
public:
    MapArrow();

    void setProperties(int ax, int ay, std::uint32_t cl);
    void back2Pool();
    void pointFromTo(int x0, int y0, int x1, int y1);
    void pointTo(int ax, int ay);
    // From a point to the arrow's reference point, a third of the way from the base to the end.
    int getDist2Point(double ax, double ay) const;
    platform::Point getBasePoint() const { return {x(), y()}; }
    platform::Point getEndPoint() const { return pointCoords; }

    bool isInPool = true;
    platform::Image mapBody;
    platform::Image mapHead;
    platform::Image mapZero;
    int bH0 = 0;
    platform::Point pointCoords;
    // Column and row of the cells the arrow joins, filled by the map view.
    platform::Point cellStartCoords;
    platform::Point cellEndCoords;
    platform::Timer zeroRotatingTimer;

private:
    void setColor(std::uint32_t cl);
};
