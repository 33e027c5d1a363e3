#pragma once

#include "ingame/CellPlan.h"
#include "ingame/CellPoint.h"

#include <vector>

class GameHexCell;

// The plans of one project kind, in the order they were added.
class ZoneOfInterest {
public:
    static constexpr int RESULT_NOTHING = 0;
    static constexpr int RESULT_REPLACED = 1;
    static constexpr int RESULT_ADDED = 2;

    ZoneOfInterest() = default;

    // Fewest steps from cell to a planned cell; -1 for an empty zone.
    int getDist2Cell(const GameHexCell* cell) const;
    // One plan per position: an existing plan stays unless replaceExisting, and a replacement
    // moves to the end.
    int addedCellWithCoords(CellPoint pt, int specId = -1, bool replaceExisting = false);
    // Drops the last plan on the position.
    bool removedCellWithCoords(CellPoint pt);

    std::vector<CellPlan> cells;
};
