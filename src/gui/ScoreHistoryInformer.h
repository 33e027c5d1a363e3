#pragma once

#include "platform/sdl/MovieClip.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/TextField.h"

#include <memory>
#include <vector>

// The play history as a line graph: one node per finished game, its height the points and its step to
// the right the gap since the game before, counted in digits. Local peaks carry their points. Drawn in
// its own coordinates: the origin is where the axes cross, y grows downwards. Takes no touches.
class ScoreHistoryInformer : public platform::Sprite {
public:
    // Font size and the sizes of the axis labels and the point labels.
    static constexpr int LABEL_SIZE = 24;
    static constexpr int AXIS_LABEL_W = 72;
    static constexpr int AXIS_LABEL_H = 40;
    static constexpr int POINT_LABEL_SIDE = 100;
    static constexpr int AXIS_WIDTH = 3;

    ScoreHistoryInformer();

    // Redraws from a flat list of (time mantissa, time exponent, points) triples, oldest first; fewer
    // than three games hide the graph. A trailing incomplete triple is not drawn.
    void showScoreHistory(const std::vector<int>& ar);

    std::unique_ptr<platform::Sprite> linesLayer;
    std::unique_ptr<platform::Sprite> nodesLayer;
    std::unique_ptr<platform::MovieClip> xAxis;
    std::unique_ptr<platform::MovieClip> yAxis;
    std::unique_ptr<platform::TextField> xLabel;
    std::unique_ptr<platform::TextField> yLabel;

    // The pieces of the current drawing, in drawing order.
    std::vector<platform::MovieClip*> nodes;
    std::vector<platform::MovieClip*> segments;
    std::vector<platform::TextField*> labels;

private:
    platform::MovieClip* nodeAt(std::size_t i);
    platform::MovieClip* segmentAt(std::size_t i);
    platform::TextField* labelAt(std::size_t i);

    // Every piece ever made, reused by position.
    std::vector<std::unique_ptr<platform::MovieClip>> nodePool;
    std::vector<std::unique_ptr<platform::MovieClip>> segmentPool;
    std::vector<std::unique_ptr<platform::TextField>> labelPool;
};
