/*
 * Holds two small marks placed relative to the pair's own position, so setCoords alone fits them
 * to an edge.
 */
#include "gui/FlowVisualization.h"

#include "Assets.h"
#include "ingame/CentredPivot.h"

FlowVisualization::FlowVisualization(InterCellsFlow* fl)
    : flow(fl), marker0(Assets::TEX_TILEMARK), marker1(Assets::TEX_TILEMARK) {
    for (platform::Image* m : {&marker0, &marker1}) {
        centrePivot(*m);
        m->setScale(0.1);
        addChild(m);
    }
    setTouchable(false);
}

void FlowVisualization::setProperties(InterCellsFlow* fl) {
    flow = fl;
    isInPool = false;
}

void FlowVisualization::setCoords(int x0, int y0, int x1, int y1) {
    setPosition((x0 + x1) / 2.0, (y0 + y1) / 2.0);
    // Offsets count from the midpoint: with centres at x 0 and 100, marker0 lands at -10 and
    // marker1 at 10.
    marker0.setPosition((x0 - x1) / 10.0, (y0 - y1) / 10.0);
    marker1.setPosition((x1 - x0) / 10.0, (y1 - y0) / 10.0);
}

void FlowVisualization::back2Pool() {
    isInPool = true;
    removeFromParent();
}
