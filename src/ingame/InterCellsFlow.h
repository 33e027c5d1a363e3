#pragma once

class GameHexCell;

// The shared edge between two neighbouring cells, along which military control moves.
class InterCellsFlow {
public:
    static constexpr int FLOW_STD = 0;
    static constexpr int FLOW_MOVE = 6;
    static constexpr int FLOW_BLOCK = 7;

    InterCellsFlow(GameHexCell* c0, GameHexCell* c1) : cell0(c0), cell1(c1) {}

    GameHexCell* getCellOtherThan(const GameHexCell* cl) const { return cl == cell0 ? cell1 : cell0; }

    // cell0 comes first column by column.
    GameHexCell* cell0;
    GameHexCell* cell1;
    int flowMode01 = FLOW_BLOCK;
    int flowMode10 = FLOW_BLOCK;
    double flow01 = 0;
    double flow10 = 0;
};
