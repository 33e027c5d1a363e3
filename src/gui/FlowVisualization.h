#pragma once

#include "platform/sdl/Image.h"
#include "platform/sdl/Sprite.h"

class InterCellsFlow;

// Two small untinted marks on an edge between two cells, one toward each cell. Pooled by the flow
// layer; a free pair leaves its parent.
class FlowVisualization : public platform::Sprite {
public:
    explicit FlowVisualization(InterCellsFlow* fl = nullptr);

    void setProperties(InterCellsFlow* fl);
    // From the two cells' centres: the pair stands at the midpoint, each mark a tenth of the way
    // toward its cell.
    void setCoords(int x0, int y0, int x1, int y1);
    void back2Pool();

    InterCellsFlow* flow;
    bool isInPool = true;
    platform::Image marker0;
    platform::Image marker1;
};
