#pragma once

#include "gui/FlowVisualization.h"
#include "platform/sdl/Sprite.h"

#include <memory>
#include <vector>

class GameHexMap;
class InterCellsFlow;
class VisualHexMap;

// The flow mark pairs of every edge between two cells, above all other layers of the map and never
// fogged. Each edge belongs to its first cell and stands between that cell's current centre and the
// neighbour's place beside it, so a pair across the seam sits on the seam and moves when its column
// is re-placed. Only the cells of the view's visible rectangle hold pairs; the pairs come from a pool
// of their own, so a large map costs no more display objects than one screen.
class FlowMarksLayer : public platform::Sprite {
public:
    FlowMarksLayer() = default;
    FlowMarksLayer(const FlowMarksLayer&) = delete;
    FlowMarksLayer& operator=(const FlowMarksLayer&) = delete;

    // A new game: frees every pair and files the model's edges under their first cells.
    void reset(const GameHexMap& model);
    // Brings the pairs in line with the view's visible rectangle and its columns' places.
    void refresh(const VisualHexMap& view);

    // Pairs on the map now, each once.
    int numDrawnPairs() const { return numChildren(); }
    // Every pair ever made; only grows.
    const std::vector<std::unique_ptr<FlowVisualization>>& pairs() const { return pool_; }

private:
    struct Edge {
        InterCellsFlow* flow;
        // The neighbour's place beside the first cell, in map units from its centre.
        int dx;
        int dy;
    };
    struct CellEntry {
        // This cell's edges: edges_[firstEdge, firstEdge + numEdges), and their pairs at the same
        // places of drawn_ while the cell is drawn.
        int firstEdge = 0;
        int numEdges = 0;
        // The centre its pairs stand at.
        int drawnAtX = 0;
        int drawnAtY = 0;
        bool drawn = false;
    };

    FlowVisualization* takePair(InterCellsFlow* fl);
    void drawCell(int index, int x, int y);
    void placePairs(int index, int x, int y);
    void releaseCell(int index);

    int rows_ = 0;
    int columns_ = 0;
    std::vector<Edge> edges_;
    std::vector<CellEntry> cells_;
    // One slot per edge: its pair while its cell is drawn.
    std::vector<FlowVisualization*> drawn_;
    // Linear indices of the drawn cells.
    std::vector<int> drawnCells_;
    std::vector<std::unique_ptr<FlowVisualization>> pool_;
};
