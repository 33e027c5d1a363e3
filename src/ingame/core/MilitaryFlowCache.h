#pragma once

#include <cstddef>
#include <vector>

class InterCellsFlow;
class Province;

// Flat copies of what the war-only move reads for every cell and edge, so a move walks arrays
// instead of chasing each cell's owner and control row. The model's records and tables stay the
// truth: the control goes back to the table and the modes stay on the edges before a move ends,
// and the copies are taken afresh unless the previous move was the last thing to change them.
struct MilitaryFlowCache {
    // Of the grid; rebuilt when the grid is.
    std::size_t cellCount = 0;
    const InterCellsFlow* firstEdge = nullptr;
    std::size_t edgeCount = 0;
    // [cell * 6 + k] for neighbour position k; -1 and null past the end of a short list.
    std::vector<int> neighbour;
    std::vector<InterCellsFlow*> edge;
    // [cell * 6 + k]: the edge's index in interFlows, twice over and plus one when the cell is
    // the edge's second cell, so it addresses the direction that leaves the cell.
    std::vector<int> edgeDir;
    // By interFlows index.
    std::vector<int> edgeCell0;
    std::vector<int> edgeCell1;
    // By direction (2 * edge index, plus 1 from the second cell): this move's modes and amounts.
    std::vector<signed char> mode;
    std::vector<double> amount;

    // Of the move, by linearArId.
    std::vector<char> usable;
    std::vector<int> owner;
    std::vector<const Province*> prov;
    // Cells holding a city, in cell order.
    std::vector<int> cities;
    // The cells linked to a city through their province; valid until a cell changes hands.
    std::vector<int> garrisoned;
    bool garrisonedValid = false;
    // Edges that may differ from what the reset and the averaging give them: those the orders
    // changed and those beside a cell that changed hands. Right after an experimental move only
    // these need a reset.
    std::vector<int> touched;
    bool onlyTouchedNeedReset = false;
    // The owner's control on the cell.
    std::vector<double> ownControl;
    std::vector<char> mark;
    // The row may hold control of a country that does not own the cell.
    std::vector<char> foreign;
    // The move counter and country count at which these copies still describe the model: right
    // after an experimental move, nothing else writes owners or control until the next one.
    int validAtTurn = -1;
    std::size_t validForCountries = 0;
};
