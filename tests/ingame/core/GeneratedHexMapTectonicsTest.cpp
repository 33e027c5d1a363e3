/*
 * Runs the tectonic step on its own: heights are put into m.cells, Peer::tectonics is called once,
 * and the tests read plate and ring numbers from the records and the new heights from m.cells. The
 * starting heights come either from a first water level or from values written by hand. The draws
 * depend on the map's own seed, so it is set before the step, and a second map given the same seed
 * can repeat them.
 */
#include "ingame/core/GeneratedHexMap.h"

#include "GeneratedHexMapPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using Peer = GeneratedHexMapPeer;

// Land is strictly above 0, so a height of exactly 0 counts as water.
int countLand(const GeneratedHexMap& m) {
    int n = 0;
    for (const auto& col : m.cells)
        n += static_cast<int>(std::count_if(col.begin(), col.end(), [](double h) { return h > 0; }));
    return n;
}

// A world after its first water level, as the tectonic step receives it.
void firstHeights(GeneratedHexMap& m, int w, int h, std::int32_t seed, int type, double water) {
    m.setMapSides(w, h);
    for (auto& rec : m.allCells()) rec.reset();
    m.setSeedForTests(seed);
    Peer::landAndWater(m, 0, 0, w - 1, h - 1, water, Peer::presets(type));
}

TEST(GeneratedHexMapTectonics, PlatesGrowFromTheirSeedCells) {
    for (std::int32_t seed : {11, 222, 3333}) {
        GeneratedHexMap m(0, 0);
        firstHeights(m, 40, 40, seed, 0, 0.5);
        // Replay the source to learn where the twenty seeds fall.
        GeneratedHexMap replay(0, 0);
        // Copies the state of the source as it stands now, after the first heights and before the
        // step. The number the test began with would not do if the water level had used up draws,
        // and reading it after the step would be too late.
        replay.setSeedForTests(Peer::seed(m));
        std::vector<std::pair<int, int>> seeds;
        for (int p = 0; p < 20; ++p) {
            // The column is drawn in a statement of its own because C++ does not fix the order in
            // which arguments are evaluated. Two draws inside one call could swap column and row.
            const int x = Peer::randomIndex(replay, 40);
            seeds.emplace_back(x, Peer::randomIndex(replay, 40));
        }
        Peer::tectonics(m);

        std::map<std::pair<int, int>, int> lastPlateAt;
        // Two seeds can fall on the same cell, and the later one keeps it. If plates 3 and 7 share
        // a cell, the map ends with 7, and plate 3 must then own no cell at all.
        for (int p = 0; p < 20; ++p) lastPlateAt[seeds[p]] = p;
        std::set<int> expectedPlates;
        for (auto [cell, p] : lastPlateAt) {
            EXPECT_EQ(m.cellAt(cell.first, cell.second)->tectonicPlateId, p);
            expectedPlates.insert(p);
        }
        std::set<int> plates;
        for (auto& rec : m.allCells()) {
            ASSERT_GE(rec.tectonicPlateId, 0);
            ASSERT_LT(rec.tectonicPlateId, 20);
            plates.insert(rec.tectonicPlateId);
            EXPECT_EQ(rec.tempValue, -1);
        }
        EXPECT_EQ(plates, expectedPlates);
    }
}

TEST(GeneratedHexMapTectonics, RingsCountStepsFromThePlateBorders) {
    GeneratedHexMap m(0, 0);
    firstHeights(m, 40, 30, 5150, 2, 0.5);
    Peer::tectonics(m);
    int maxRing = 0;
    for (auto& rec : m.allCells()) {
        bool border = false;
        // Starts above any ring a map of this size can have, so the first neighbour replaces it. A
        // cell inside a plate whose neighbours have rings 1, 2 and 1 must itself have ring 2.
        int nearest = 1 << 20;
        for (const GeneratedCellProperties* n : rec.neighBours) {
            border = border || n->tectonicPlateId != rec.tectonicPlateId;
            nearest = std::min(nearest, n->ringId);
        }
        EXPECT_EQ(rec.ringId, border ? 0 : nearest + 1) << rec.coordX << "," << rec.coordY;
        maxRing = std::max(maxRing, rec.ringId);
    }
    // Without a cell at least two steps from a border, the loop above would hardly test the
    // counting.
    EXPECT_GT(maxRing, 1);
}

TEST(GeneratedHexMapTectonics, EvenLandRisesTowardThePlateBorders) {
    // All inland heights alike: afterwards the height only depends on the ring, falling with it.
    GeneratedHexMap m(0, 0);
    m.setMapSides(30, 30);
    m.setSeedForTests(808);
    for (int x = 0; x < 30; ++x) {
        for (int y = 0; y < 30; ++y) m.cells[x][y] = (x == 0 || y == 0 || x == 29 || y == 29) ? -255 : 100;
    }
    for (auto& rec : m.allCells()) rec.reset();
    Peer::tectonics(m);
    std::map<int, std::set<double>> heightsByRing;
    for (int x = 1; x < 29; ++x) {
        for (int y = 1; y < 29; ++y) heightsByRing[m.cellAt(x, y)->ringId].insert(m.cells[x][y]);
    }
    ASSERT_GT(heightsByRing.size(), 2u);
    // The map is walked in rising ring order, so ring 0 comes first and needs a bound above every
    // height. Each later ring must then lie strictly lower than the one before.
    double previous = 1e9;
    for (const auto& [ring, hs] : heightsByRing) {
        // One value in the set means that all cells of the ring agree to the last bit, wherever
        // they lie.
        EXPECT_EQ(hs.size(), 1u) << "ring " << ring;
        EXPECT_LT(*hs.begin(), previous) << "ring " << ring;
        previous = *hs.begin();
    }
    // The highest land, here the cells on the plate borders, ends at the top of the range.
    EXPECT_EQ(*heightsByRing[0].begin(), 255);
}

TEST(GeneratedHexMapTectonics, KeepsTheLandShareAndTheDeepRim) {
    for (int type = 0; type < 4; ++type) {
        GeneratedHexMap m(0, 0);
        firstHeights(m, 40, 40, 77 + type, type, 0.6);
        const int before = countLand(m);
        Peer::tectonics(m);
        // Only cells sharing the level's height bin can change sides.
        EXPECT_NEAR(countLand(m), before, 40) << "layout " << type;
        for (int x = 0; x < 40; ++x) {
            for (int y = 0; y < 40; ++y) {
                ASSERT_LE(std::abs(m.cells[x][y]), 255);
                if (x == 0 || y == 0 || x == 39 || y == 39) {
                    ASSERT_EQ(m.cells[x][y], -255);
                }
            }
        }
    }
}

TEST(GeneratedHexMapTectonics, WorldWithoutBordersKeepsItsHeights) {
    // A 2x2 grid: every cell touches every other, so no cell lies beyond ring 0.
    GeneratedHexMap small(0, 0);
    small.setMapSides(2, 2);
    small.setSeedForTests(31);
    small.cells[0][0] = -255;
    small.cells[0][1] = 40;
    small.cells[1][0] = 100;
    small.cells[1][1] = -255;
    // The highest cell goes from 100 to 255, and 40 has to remain land. The finite check would
    // catch the NaN left by dividing by a greatest ring of 0.
    Peer::tectonics(small);
    EXPECT_EQ(small.cells[0][0], -255);
    EXPECT_EQ(small.cells[1][1], -255);
    EXPECT_EQ(small.cells[1][0], 255);
    EXPECT_GT(small.cells[0][1], 0);
    EXPECT_TRUE(std::isfinite(small.cells[0][1]));

    // A source stuck at 0 puts every seed on one cell: one plate, no border, no ring at all.
    GeneratedHexMap m(0, 0);
    firstHeights(m, 20, 20, 4, 0, 0.5);
    const int before = countLand(m);
    // Set only after the first heights are made, so that the land is ordinary and just the plate
    // draws are stuck.
    m.setSeedForTests(0);
    Peer::tectonics(m);
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 20; ++y) {
            ASSERT_TRUE(std::isfinite(m.cells[x][y]));
            // All twenty seeds land on one cell, and the last of them, number 19, takes it and
            // with it the whole map.
            EXPECT_EQ(m.cellAt(x, y)->tectonicPlateId, 19);
        }
    }
    EXPECT_NEAR(countLand(m), before, 8);
}

TEST(GeneratedHexMapTectonics, WorldWithoutLandStaysWithoutLand) {
    GeneratedHexMap m(0, 0);
    m.setMapSides(20, 20);
    m.setSeedForTests(9);
    for (auto& col : m.cells) std::fill(col.begin(), col.end(), -255);
    for (auto& rec : m.allCells()) rec.reset();
    Peer::tectonics(m);
    // With no height above 0 there is no land peak to scale by, and the heights must come out
    // exactly as they went in.
    EXPECT_EQ(countLand(m), 0);
    for (const auto& col : m.cells) {
        for (double h : col) EXPECT_EQ(h, -255);
    }
}

}  // namespace
