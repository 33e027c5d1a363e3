#pragma once

class Country;
class GameHexCell;

// The shared edge between two neighbouring cells, along which military control moves.
class InterCellsFlow {
public:
    static constexpr int FLOW_STD = 0;
    static constexpr int FLOW_MOVE = 6;
    static constexpr int FLOW_BLOCK = 7;

    InterCellsFlow(GameHexCell* c0, GameHexCell* c1) : cell0(c0), cell1(c1) {}

    GameHexCell* getCellOtherThan(const GameHexCell* cl) const { return cl == cell0 ? cell1 : cell0; }

    // The amount that leaves cl along this edge in the current move.
    void registerFlowFromCell(const GameHexCell* cl, double s);
    int getFlowModeFromCell(const GameHexCell* cl) const;
    // Whether control may pass toward cl; an averaging edge passes only toward the smaller side.
    bool canFlow2Cell(const GameHexCell* cl, bool isNBSmaller) const;
    // The mode setters act only from a cell of cnt.
    void setMovingFlowFromCell(const GameHexCell* cl, const Country* cnt);
    void setAveragingFlowFromCell(const GameHexCell* cl, const Country* cnt);
    void closeMovingFlowFromCell(const GameHexCell* cl, const Country* cnt, bool blockAttack = false);
    void reset();
    void try2SetUpAveraging();

    // cell0 comes first column by column.
    GameHexCell* cell0;
    GameHexCell* cell1;
    int flowMode01 = FLOW_BLOCK;
    int flowMode10 = FLOW_BLOCK;
    double flow01 = 0;
    double flow10 = 0;

private:
    int& modeFrom(const GameHexCell* cl) { return cl == cell1 ? flowMode10 : flowMode01; }
    int& modeTo(const GameHexCell* cl) { return cl == cell1 ? flowMode01 : flowMode10; }
};
