/*
 * Follows the height map from preset slots through subdivision to the water level. Presets fix or
 * free the centres of the first 21 squares, subdivision fills the remaining heights from corners,
 * centres and random displacement, and the water level then rescales the result so that land lies
 * above 0 and water at or below it, within -255 to 255. Tests set up m.cells by hand, or seed the
 * generator, and run one step through the peer. Until a height is set it holds -1, and the outer
 * ring ends at the floor.
 */
#include "ingame/core/GeneratedHexMap.h"

#include "GeneratedHexMapPeer.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

using Peer = GeneratedHexMapPeer;

// 21 slots cover one whole grid, four quadrants and sixteen smaller squares; -1 leaves a slot to
// the random displacement.
std::vector<double> allFree() {
    return std::vector<double>(21, -1.0);
}

void fill(GeneratedHexMap& m, double v) {
    for (auto& col : m.cells) std::fill(col.begin(), col.end(), v);
}

bool onOuterRing(const GeneratedHexMap& m, int x, int y) {
    return x == 0 || y == 0 || x == m.dim_i - 1 || y == m.dim_j - 1;
}

TEST(GeneratedHexMapPresets, EachLayoutFixesItsSlots) {
    const std::vector<double> oldAndNew = Peer::presets(1);
    for (int k = 0; k < 21; ++k) {
        // Slots from 5 on run row by row as 5 + 4 * row + col, so 10 and 12 are columns 1 and 3 of
        // row 1, and 13 and 15 are columns 0 and 2 of row 2.
        const bool high = k >= 1 && k <= 4 ? true : (k == 10 || k == 12 || k == 13 || k == 15);
        EXPECT_EQ(oldAndNew[k], k == 0 ? 0.0 : (high ? 255.0 : -1.0)) << k;
    }
    for (double v : Peer::presets(3)) EXPECT_EQ(v, 0.0);
    // A type outside 0 to 3 is accepted and fixes nothing.
    for (int type : {-1, 4, 99}) {
        for (double v : Peer::presets(type)) EXPECT_EQ(v, -1.0);
    }
    EXPECT_EQ(Peer::presets(0).size(), 21u);
}

TEST(GeneratedHexMapPresets, PangaeaLeavesOneInnerSquareFreeChosenUniformly) {
    // The presets are built by a static function without a generator, so the platform's random
    // source is seeded here, not the map.
    platform::Random::seed(77);
    std::set<int> freeSlotsSeen;
    for (int run = 0; run < 200; ++run) {
        const std::vector<double> p = Peer::presets(0);
        EXPECT_EQ(p[0], 255.0);
        int freeInner = -1, highInner = 0;
        // These are the four middle squares of the sixteen: columns 1 and 2 of rows 1 and 2.
        for (int k : {10, 11, 14, 15}) {
            if (p[k] == 255.0) ++highInner;
            if (p[k] == -1.0) freeInner = k;
        }
        EXPECT_EQ(highInner, 3);
        freeSlotsSeen.insert(freeInner);
        for (int k = 1; k < 21; ++k) {
            if (k != 10 && k != 11 && k != 14 && k != 15) {
                EXPECT_EQ(p[k], -1.0) << k;
            }
        }
    }
    // Over 200 runs each of the four has to be the free one at least once.
    EXPECT_EQ(freeSlotsSeen, (std::set<int>{10, 11, 14, 15}));
}

TEST(GeneratedHexMapPresets, ContinentsRaiseTwoOrThreeQuadrants) {
    platform::Random::seed(78);
    std::set<int> highCounts;
    for (int run = 0; run < 200; ++run) {
        const std::vector<double> p = Peer::presets(2);
        // The centre is held at 0, so the raised quadrants are not joined through a high middle.
        EXPECT_EQ(p[0], 0.0);
        int high = 0;
        for (int k = 1; k <= 4; ++k) {
            EXPECT_TRUE(p[k] == 255.0 || p[k] == -1.0);
            high += p[k] == 255.0;
        }
        highCounts.insert(high);
        for (int k = 5; k < 21; ++k) EXPECT_EQ(p[k], -1.0);
    }
    EXPECT_EQ(highCounts, (std::set<int>{2, 3}));
}

// Slot k lands on the k-th centre: the grid, its quadrants, then sixteen squares row by row.
TEST(GeneratedHexMapSubdivision, PresetSlotsLandOnTheirSquareCentres) {
    struct Layout {
        int size, centre;
        int quarter[2];
        int sixteenth[4];
    };
    // Each centre is the integer mean of its square's ends. For size 40, (0 + 39) / 2 is 19, the
    // quadrants give (0 + 19) / 2 = 9 and (19 + 39) / 2 = 29, and the next level starts with (0 +
    // 9) / 2 = 4. For size 20 the halves are cut off, so the last centres are 2, 6, 11 and 16, not
    // evenly spaced.
    const Layout layouts[] = {{40, 19, {9, 29}, {4, 14, 24, 34}}, {20, 9, {4, 14}, {2, 6, 11, 16}}};
    for (const Layout& l : layouts) {
        GeneratedHexMap m(0, 0);
        m.setMapSides(l.size, l.size);
        m.setSeedForTests(4242);
        std::vector<double> marks(21);
        // Distinct marks show which slot reached which cell, where real presets repeat their
        // values.
        for (int k = 0; k < 21; ++k) marks[k] = 1000 + k;
        Peer::subdivide(m, marks);
        // Smaller squares are still processed after the sixteen, but they leave the cursor at the
        // end of the presets.
        EXPECT_EQ(Peer::presetCursor(m), 21);
        EXPECT_EQ(m.cells[l.centre][l.centre], 1000);
        EXPECT_EQ(m.cells[l.quarter[0]][l.quarter[0]], 1001);
        EXPECT_EQ(m.cells[l.quarter[1]][l.quarter[0]], 1002);
        EXPECT_EQ(m.cells[l.quarter[0]][l.quarter[1]], 1003);
        EXPECT_EQ(m.cells[l.quarter[1]][l.quarter[1]], 1004);
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                EXPECT_EQ(m.cells[l.sixteenth[col]][l.sixteenth[row]], 1005 + 4 * row + col)
                    << l.size << " row " << row << " col " << col;
            }
        }
    }
}

TEST(GeneratedHexMapSubdivision, FirstSquareOfATwentyGrid) {
    GeneratedHexMap m(0, 0);
    m.setMapSides(20, 20);
    const auto firstSquare = [&](std::int32_t seed, const std::vector<double>& presets) {
        fill(m, -1);
        // processSquare averages the corners, so they have to be set before it runs.
        m.cells[0][0] = m.cells[19][0] = m.cells[0][19] = m.cells[19][19] = 0;
        m.setSeedForTests(seed);
        Peer::setPresetCursor(m, presets);
        Peer::processSquare(m, 0, 0, 19, 19);
    };
    // Next draw 1.0000000004656613: the centre rises by about half the amplitude 19.
    firstSquare(599186, allFree());
    // The corners average 0 and the displacement is (draw - 0.5) times the amplitude, which gives
    // about 9.5.
    EXPECT_DOUBLE_EQ(m.cells[9][9], 0.5000000004656613 * 19);
    int set = 0;
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 20; ++y) set += m.cells[x][y] != -1;
    }
    // Four corners, one centre and four edge midpoints; no other cell may be touched.
    EXPECT_EQ(set, 4 + 5);
    // The midpoints lie on the outer ring and end at the floor.
    for (auto [x, y] : {std::pair{0, 9}, {19, 9}, {9, 0}, {9, 19}})
        EXPECT_EQ(m.cells[x][y], 0) << x << "," << y;
    // A free slot is used up as well, otherwise later squares would read the wrong slots.
    EXPECT_EQ(Peer::presetCursor(m), 1);

    // Next draw 0.0187: the displacement is negative and floored at 0.
    firstSquare(1, allFree());
    // (0.0187 - 0.5) * 19 is about -9.1, and a negative height could be mistaken for the unset
    // mark.
    EXPECT_EQ(m.cells[9][9], 0);
    std::vector<double> high = allFree();
    high[0] = 255;
    firstSquare(1, high);
    // A fixed slot overrides the displacement: the same seed gave 0 above.
    EXPECT_EQ(m.cells[9][9], 255);
}

// The square (4, 4)-(8, 8) with corners at 10 and its centre already at 40.
void squareWithSetCentre(GeneratedHexMap& m, const std::vector<double>& presets) {
    m.setMapSides(20, 20);
    fill(m, -1);
    m.cells[4][4] = m.cells[8][4] = m.cells[4][8] = m.cells[8][8] = 10;
    m.cells[6][6] = 40;
    Peer::setPresetCursor(m, presets);
}

TEST(GeneratedHexMapSubdivision, MidpointsAverageTheirEdgeTheCentreAndAnyMirroredSquare) {
    GeneratedHexMap m(0, 0);
    std::vector<double> presets = allFree();
    // Were the set centre to consult the presets, it would become 255 and the cursor would move.
    presets[0] = 255;
    squareWithSetCentre(m, presets);
    Peer::processSquare(m, 4, 4, 8, 8);
    // A centre that is already set keeps its height and takes no slot.
    EXPECT_EQ(m.cells[6][6], 40);
    EXPECT_EQ(Peer::presetCursor(m), 0);
    // Two edge corners and the centre: (10 + 10 + 40) / 3. No height is set across the edge, so it
    // does not enter the mean.
    EXPECT_DOUBLE_EQ(m.cells[4][6], 20);
    EXPECT_DOUBLE_EQ(m.cells[6][8], 20);

    GeneratedHexMap mirrored(0, 0);
    squareWithSetCentre(mirrored, allFree());
    mirrored.cells[1][6] = 50.9;  // west of the west edge, mirrored centre column 2
    mirrored.cells[11][6] = 30;   // east of the east edge, mirrored centre column 10
    Peer::processSquare(mirrored, 4, 4, 8, 8);
    // The height across the edge joins as a fourth term, cut to an integer: 50.9 counts as 50,
    // giving 27.5.
    EXPECT_DOUBLE_EQ(mirrored.cells[4][6], (10 + 10 + 40 + 50) / 4.0);
    EXPECT_DOUBLE_EQ(mirrored.cells[8][6], (10 + 10 + 40 + 30) / 4.0);
    // Nothing is set beyond the north edge, so this midpoint stays a mean of three.
    EXPECT_DOUBLE_EQ(mirrored.cells[6][4], 20);
}

TEST(GeneratedHexMapSubdivision, MirroredHeightProbes) {
    GeneratedHexMap m(0, 0);
    m.setMapSides(20, 20);
    fill(m, -1);
    struct Case {
        int xc, yc, xa, ya, xb, yb, xl, yt, xr, yb2, expected;
    };
    // With centre column 6 and an edge at column 4 the mirrored centre is column 2, and cells
    // around it are probed. When no probe finds a height, the last one decides for west and east
    // edges: outside the bounds gives 0, inside gives -1.
    const Case unset[] = {
        {6, 6, 4, 4, 4, 8, 0, 0, 19, 19, -1},    // west edge, every probe inside and unset
        {12, 6, 16, 4, 16, 8, 0, 0, 19, 19, 0},  // east edge, the last probes fall outside: 0
        {6, 6, 4, 4, 4, 8, 3, 0, 19, 19, -1},    // first probes outside, last ones inside
        {6, 3, 4, 1, 8, 1, 0, 0, 19, 19, -1},    // north edge: probes outside are skipped
        {6, 6, 4, 4, 8, 8, 0, 0, 19, 19, -1},    // not an edge
    };
    for (const Case& c : unset) {
        EXPECT_EQ(Peer::mirrored(m, c.xc, c.yc, c.xa, c.ya, c.xb, c.yb, c.xl, c.yt, c.xr, c.yb2), c.expected)
            << c.xc << "," << c.yc << " edge " << c.xa << "," << c.ya;
    }
    m.cells[1][6] = 50.9;
    m.cells[3][6] = 20;
    // Columns 1 and 3 are both set; the first hit wins and is cut from 50.9 to 50.
    EXPECT_EQ(Peer::mirrored(m, 6, 6, 4, 4, 4, 8, 0, 0, 19, 19), 50);  // probes run west to east
    m.cells[6][3] = 33;
    EXPECT_EQ(Peer::mirrored(m, 6, 6, 4, 4, 8, 4, 0, 0, 19, 19), 33);
    m.cells[6][0] = 7;
    // For a north edge the probes run down the rows, so row 0 comes before row 3.
    EXPECT_EQ(Peer::mirrored(m, 6, 6, 4, 4, 8, 4, 0, 0, 19, 19), 7);
}

TEST(GeneratedHexMapSubdivision, EverySizeEndsFullySetWithAFloorRim) {
    // Grids one or two cells wide or high consist of outer ring alone, so their heights must all
    // end at 0; 21 by 17 and 64 by 40 cover unequal sides.
    const std::pair<int, int> sizes[] = {{20, 20}, {21, 17}, {3, 3}, {2, 5},
                                         {1, 4},   {7, 1},   {1, 1}, {64, 40}};
    for (auto [w, h] : sizes) {
        GeneratedHexMap m(0, 0);
        m.setMapSides(w, h);
        m.setSeedForTests(99);
        Peer::subdivide(m, Peer::presets(0));
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                // A cell that subdivision missed would still hold -1.
                ASSERT_GE(m.cells[x][y], 0) << w << "x" << h << " at " << x << "," << y;
                if (onOuterRing(m, x, y)) {
                    EXPECT_EQ(m.cells[x][y], 0) << w << "x" << h << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(GeneratedHexMapWaterLevel, EvenSpreadSplitsAtTheShare) {
    GeneratedHexMap m(0, 0);
    m.setMapSides(4, 4);
    for (int i = 0; i < 16; ++i) m.cells[i / 4][i % 4] = i;
    Peer::waterLevelOver(m, 0.5);
    // There are 256 bins, and 255.999 rather than 256 keeps the highest height in bin 255: 15 *
    // step is 255.999, not 256.
    const double step = 255.999 / 15;
    // Half of 16 cells is reached at height 7, and the level is the middle of its bin, 119.5 /
    // step or about 7.002, so 7 is water and 8 is land.
    EXPECT_DOUBLE_EQ(Peer::waterLevelStep(m), step);
    // Heights 0..7 fill the first eight cells; 7 lies in bin floor(7 * step) = 119.
    EXPECT_DOUBLE_EQ(Peer::waterLevel(m), 119.5 / step);
    for (int i = 0; i < 16; ++i) {
        const double h = m.cells[i / 4][i % 4];
        if (i <= 7) {
            EXPECT_LE(h, 0) << i;
        }
        if (i > 7) {
            EXPECT_GT(h, 0) << i;
        }
    }
    // Land and water are scaled separately, so the highest cell becomes 255 and the lowest -255
    // wherever the level lies.
    EXPECT_DOUBLE_EQ(m.cells[3][3], 255);
    EXPECT_DOUBLE_EQ(m.cells[0][0], -255);
}

TEST(GeneratedHexMapWaterLevel, CrowdedLowestBinPutsTheLevelMidBin) {
    GeneratedHexMap m(0, 0);
    m.setMapSides(5, 4);
    fill(m, 0);
    m.cells[2][1] = 100;
    m.cells[2][2] = 50;
    Peer::waterLevelOver(m, 0.2);
    // 18 of 20 heights share bin 0: the level is half a bin up, and more water than asked.
    EXPECT_DOUBLE_EQ(Peer::waterLevel(m), 0.5 * 100 / 255.999);
    EXPECT_DOUBLE_EQ(m.cells[2][1], 255);
    EXPECT_GT(m.cells[2][2], 0);
    EXPECT_EQ(m.cells[0][0], -255);

    fill(m, 0);
    // With a maximum of 0, dividing 255.999 by it would give no usable step.
    Peer::waterLevelOver(m, 0.5);  // nothing above 0: bin step 1
    EXPECT_EQ(Peer::waterLevelStep(m), 1);
    EXPECT_EQ(Peer::waterLevel(m), 0.5);
    EXPECT_EQ(m.cells[4][3], -255);
}

TEST(GeneratedHexMapWaterLevel, UnreachedShareKeepsThePreviousLevel) {
    GeneratedHexMap m(0, 0);
    m.setMapSides(4, 4);
    for (int i = 0; i < 16; ++i) m.cells[i / 4][i % 4] = i;
    Peer::waterLevelOver(m, 0.5);
    const double level = Peer::waterLevel(m);
    for (int i = 0; i < 16; ++i) m.cells[i / 4][i % 4] = i * 2;
    // The heights now reach 30, but bins 0 to 254 hold only 15 of the 16 cells, so the full share
    // is not met and the level of about 7.002 stays.
    Peer::waterLevelOver(m, 1.0);  // the highest cell sits in bin 255, which is never summed
    EXPECT_EQ(Peer::waterLevel(m), level);
    EXPECT_EQ(m.cells[3][3], 255);
}

TEST(GeneratedHexMapWaterLevel, LowestHeightOnAnInheritedLevelIsDeepestWater) {
    // A fresh generator's level is 0; a share of 1 is never reached, so the lowest height 0 sits
    // exactly on the level and must not divide by zero.
    GeneratedHexMap m(0, 0);
    m.setMapSides(4, 4);
    fill(m, 0);
    m.cells[1][1] = 10;
    m.cells[2][2] = 5;
    Peer::waterLevelOver(m, 1.0);
    EXPECT_EQ(Peer::waterLevel(m), 0);
    EXPECT_EQ(m.cells[0][0], -255);
    EXPECT_EQ(m.cells[1][1], 255);
    // Halfway between the level 0 and the maximum 10, so half of 255.
    EXPECT_DOUBLE_EQ(m.cells[2][2], 127.5);
}

TEST(GeneratedHexMapWaterLevel, OuterRingIsDeepestWaterForEveryLayout) {
    // Type 4 has no layout of its own and covers a map with all slots free.
    for (int type = 0; type < 5; ++type) {
        for (double water : {0.2, 0.5, 0.8}) {
            GeneratedHexMap m(0, 0);
            m.setMapSides(30, 26);
            m.setSeedForTests(1000 + type);
            Peer::landAndWater(m, 0, 0, 29, 25, water, Peer::presets(type));
            double hi = -1000, lo = 1000;
            for (int x = 0; x < 30; ++x) {
                for (int y = 0; y < 26; ++y) {
                    hi = std::max(hi, m.cells[x][y]);
                    lo = std::min(lo, m.cells[x][y]);
                    if (onOuterRing(m, x, y)) {
                        // The ring was floored at 0, the lowest height, so the rescaling has to
                        // take it to -255.
                        ASSERT_EQ(m.cells[x][y], -255) << type << " " << x << "," << y;
                    }
                }
            }
            EXPECT_EQ(lo, -255);
            EXPECT_LE(hi, 255);
        }
    }
}

TEST(GeneratedHexMapWaterLevel, RectangleOutsideTheGridIsClamped) {
    GeneratedHexMap m(0, 0);
    m.setMapSides(12, 10);
    m.setSeedForTests(5);
    // The rectangle is cut back to columns 0 to 11 and rows 0 to 9; without that the pass would
    // index outside m.cells.
    Peer::landAndWater(m, -3, -3, 40, 40, 0.5, allFree());
    for (int x = 0; x < 12; ++x) {
        for (int y = 0; y < 10; ++y) {
            EXPECT_TRUE(std::isfinite(m.cells[x][y]));
            if (onOuterRing(m, x, y)) {
                EXPECT_EQ(m.cells[x][y], -255);
            }
        }
    }
}

}  // namespace
