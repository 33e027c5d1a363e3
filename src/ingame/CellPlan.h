#pragma once

class GameHexCell;

// One planned cell of a zone of interest.
class CellPlan {
public:
    explicit CellPlan(GameHexCell* cl, int spec = -1) : cell(cl), workSpecification(spec) {}

    GameHexCell* cell;
    // Building zone: the land-building type; outer-policy zone: the plan kind; else -1.
    int workSpecification;
};
