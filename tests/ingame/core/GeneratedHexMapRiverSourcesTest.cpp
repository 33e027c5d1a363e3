#include "ingame/core/GeneratedHexMap.h"

#include "GeneratedHexMapPeer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Peer = GeneratedHexMapPeer;

// A land mass of 25 with one inland cell: a cell ringed by its six neighbours, and an 18-cell
// tail along the row, all of it on the coast but the centre.
TEST(GeneratedHexMapRiverSources, OnlyInlandCellIsTakenEvenOnATopDraw) {
    GeneratedHexMap m(0, 0);
    m.setMapSides(40, 16);
    for (auto& col : m.cells) {
        for (double& h : col) h = -50;
    }
    m.cells[10][8] = 50;
    for (const GeneratedCellProperties* n : m.cellAt(10, 8)->neighBours) m.cells[n->coordX][n->coordY] = 10;
    for (int x = 12; x < 30; ++x) m.cells[x][8] = 10;
    Peer::classifyLandAndSea(m);
    ASSERT_EQ(m.cellsByLandMass.size(), 1u);
    ASSERT_EQ(m.cellsByLandMass[0].size(), 25u);
    ASSERT_EQ(m.cellAt(10, 8)->ringId, 1);

    // The first draw of this seed is 1.0000000004656613, not below the only weight share of 1.
    m.setSeedForTests(599186);
    Peer::createRivers(m);
    std::vector<const GeneratedCellProperties*> sources;
    for (const auto& rec : m.allCells()) {
        if (rec.isRiverStart) sources.push_back(&rec);
    }
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0], m.cellAt(10, 8));
    // Down to a ring cell, then into the sea.
    int riverCells = 0;
    for (const auto& rec : m.allCells()) riverCells += rec.isRiver;
    EXPECT_EQ(riverCells, 3);
}

}  // namespace
