#pragma once

#include <cstddef>
#include <vector>

class InterCellsFlow;
class Province;

// Flat copies of what the war-only move reads for every cell and edge, so a move walks arrays
// instead of chasing each cell's owner and control row. The model's records and tables stay the
// truth: the copies are taken at the start of a move and the control goes back before it ends.
struct MilitaryFlowCache {
    // Of the grid; rebuilt when the grid is.
    std::size_t cellCount = 0;
    const InterCellsFlow* firstEdge = nullptr;
    std::size_t edgeCount = 0;
    // [cell * 6 + k] for neighbour position k; -1 and null past the end of a short list.
    std::vector<int> neighbour;
    std::vector<InterCellsFlow*> edge;
    // By interFlows index.
    std::vector<int> edgeCell0;
    std::vector<int> edgeCell1;

    // Of the move, by linearArId.
    std::vector<char> usable;
    std::vector<int> owner;
    std::vector<const Province*> prov;
    // The owner's control on the cell.
    std::vector<double> ownControl;
    std::vector<char> mark;
    // The row may hold control of a country that does not own the cell.
    std::vector<char> foreign;
    // The move counter at which the foreign marks still describe the table, -1 for never.
    int foreignValidAtTurn = -1;
};
