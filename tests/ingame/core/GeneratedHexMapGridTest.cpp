/*
 * Checks the grid's storage, neighbour links and latitudes, then the generator's own random
 * sequence. Most tests start from a 0 by 0 GeneratedHexMap, call setMapSides to allocate it, and
 * compare its records with coordinates worked out by hand. Even rows lean west and odd rows lean
 * east; columns wrap round, rows do not. The random tests set a known seed and read draws and
 * state back through GeneratedHexMapPeer.
 */
#include "ingame/core/GeneratedHexMap.h"

#include "GeneratedHexMapPeer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Coords = std::vector<std::pair<int, int>>;

// Turns the linked records into coordinates in list order, so a comparison fails on a wrong
// direction as well as on a wrong cell.
Coords neighbourCoords(const GeneratedHexMap& m, int x, int y) {
    Coords out;
    for (const GeneratedCellProperties* n : m.cellAt(x, y)->neighBours)
        out.emplace_back(n->coordX, n->coordY);
    return out;
}

TEST(GeneratedHexMapGrid, ConstructorRecordsSizeButAllocatesNothing) {
    GeneratedHexMap m(40, 40);
    EXPECT_EQ(m.dim_i, 40);
    EXPECT_EQ(m.dim_j, 40);
    EXPECT_TRUE(m.allCells().empty());
    EXPECT_EQ(m.cellAt(0, 0), nullptr);
    EXPECT_TRUE(m.cells.empty());
    // A size equal to the recorded one counts as no change, even with no records yet. A test that
    // needs a grid therefore starts from 0 by 0 and then sets another size.
    m.setMapSides(40, 40);
    EXPECT_TRUE(m.allCells().empty());
    m.setMapSides(42, 42);
    ASSERT_EQ(m.allCells().size(), 42u * 42u);
    ASSERT_EQ(m.cells.size(), 42u);
    for (int x = 0; x < 42; ++x) {
        ASSERT_EQ(m.cells[x].size(), 42u);
        for (int y = 0; y < 42; ++y) {
            ASSERT_NE(m.cellAt(x, y), nullptr);
            // Ties coordinate lookup to the flat array: if the two disagreed, a cell and its index
            // would name different records.
            EXPECT_EQ(m.cellAt(x, y), &m.allCells()[static_cast<std::size_t>(m.linearIndex(x, y))]);
            EXPECT_EQ(m.cellAt(x, y)->coordX, x);
            EXPECT_EQ(m.cellAt(x, y)->coordY, y);
            // -1 marks a height that is not set yet; subdivision tells free cells from finished
            // ones by it.
            EXPECT_EQ(m.cells[x][y], -1.0);
        }
    }
    // Off the grid on every side, and nothing at all on an empty grid.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {42, 0}, {0, 42}, {42, 42}})
        EXPECT_EQ(m.cellAt(x, y), nullptr) << x << "," << y;
    m.setMapSides(0, 0);
    EXPECT_EQ(m.cellAt(0, 0), nullptr);
}

TEST(GeneratedHexMapGrid, SameSizeKeepsRecordsNewSizeReplacesThem) {
    GeneratedHexMap m(0, 0);
    m.setMapSides(20, 20);
    GeneratedCellProperties* rec = m.cellAt(3, 4);
    // A copy, so the later comparison is against the list as it was before the second call.
    const auto neigh = rec->neighBours;
    m.setMapSides(20, 20);
    EXPECT_EQ(m.cellAt(3, 4), rec);
    EXPECT_EQ(rec->neighBours, neigh);
    m.setMapSides(20, 22);
    EXPECT_EQ(m.dim_j, 22);
    EXPECT_NE(m.cellAt(3, 4), rec);
    // A game cell may still hold an old record until it is linked to the new grid.
    EXPECT_EQ(rec->coordX, 3);
    EXPECT_EQ(rec->neighBours.size(), 6u);
}

TEST(GeneratedHexMapGrid, NeighbourListsOnEveryKindOfRowWithTheWrap) {
    GeneratedHexMap m(0, 0);
    m.setMapSides(40, 40);
    struct Case {
        int x, y;
        Coords expected;
    };
    // Inner rows list west, north-west, north-east, east, south-east, south-west. On even row 10
    // the north pair of (7, 10) is (6, 9), (7, 9); on odd row 11 that of (7, 11) is (7, 10), (8,
    // 10). The first row drops the north pair and the last row the south pair, and the four
    // entries left close up, so an index there is no longer a direction.
    const Case cases[] = {
        {0, 0, {{39, 0}, {1, 0}, {0, 1}, {39, 1}}},
        {5, 0, {{4, 0}, {6, 0}, {5, 1}, {4, 1}}},
        {39, 0, {{38, 0}, {0, 0}, {39, 1}, {38, 1}}},
        {0, 1, {{39, 1}, {0, 0}, {1, 0}, {1, 1}, {1, 2}, {0, 2}}},
        {39, 1, {{38, 1}, {39, 0}, {0, 0}, {0, 1}, {0, 2}, {39, 2}}},
        {0, 2, {{39, 2}, {39, 1}, {0, 1}, {1, 2}, {0, 3}, {39, 3}}},
        {7, 10, {{6, 10}, {6, 9}, {7, 9}, {8, 10}, {7, 11}, {6, 11}}},
        {7, 11, {{6, 11}, {7, 10}, {8, 10}, {8, 11}, {8, 12}, {7, 12}}},
        {5, 39, {{4, 39}, {5, 38}, {6, 38}, {6, 39}}},
        {39, 39, {{38, 39}, {39, 38}, {0, 38}, {0, 39}}},
    };
    for (const Case& c : cases) EXPECT_EQ(neighbourCoords(m, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(GeneratedHexMapGrid, LastRowOfEvenHeightAndOddLastRow) {
    // With an odd number of rows the last row is even: its north neighbours lean west.
    GeneratedHexMap m(0, 0);
    // Five rows make row 4 the last one, so (0, 4) has north neighbours (5, 3), reached by the
    // wrap, and (0, 3).
    m.setMapSides(6, 5);
    EXPECT_EQ(neighbourCoords(m, 0, 4), (Coords{{5, 4}, {5, 3}, {0, 3}, {1, 4}}));
}

TEST(GeneratedHexMapGrid, NeighbourhoodIsSymmetricAndOppositeDirectionsPointBack) {
    GeneratedHexMap m(0, 0);
    m.setMapSides(10, 8);
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 8; ++y) {
            const GeneratedCellProperties* c = m.cellAt(x, y);
            for (const GeneratedCellProperties* n : c->neighBours) {
                // Ten columns are enough for the wrap not to list a cell twice, so the way back
                // must appear exactly once.
                int back = 0;
                for (const GeneratedCellProperties* nn : n->neighBours) back += nn == c;
                EXPECT_EQ(back, 1) << x << "," << y;
            }
            // First and last rows hold four entries, so k up to 5 would read past the end of the
            // list.
            if (y == 0 || y == 7) continue;
            for (int k = 0; k < 6; ++k) {
                const GeneratedCellProperties* n = c->neighBours[k];
                // The neighbour's list is indexed by direction too, so it also needs all six
                // entries.
                if (n->coordY == 0 || n->coordY == 7) continue;
                // Opposite directions lie three apart: west 0 and east 3, north-west 1 and
                // south-east 4.
                EXPECT_EQ(n->neighBours[(k + 3) % 6], c) << x << "," << y << " dir " << k;
            }
        }
    }
}

TEST(GeneratedHexMapGrid, WalkedNeighboursAreTheListedOnesOnEveryGridShape) {
    // One and two columns wrap onto themselves; one row has neither a north nor a south.
    const std::pair<int, int> sides[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {1, 5},  {5, 1},
                                         {2, 3}, {3, 3}, {4, 7}, {7, 4}, {40, 40}};
    for (const auto& [w, h] : sides) {
        GeneratedHexMap m(0, 0);
        m.setMapSides(w, h);
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                std::vector<int> listed;
                for (const GeneratedCellProperties* n : m.cellAt(x, y)->neighBours)
                    listed.push_back(m.linearIndex(n->coordX, n->coordY));
                // Order and repeats both count: where a narrow grid lists a cell twice, the walk
                // has to visit it twice.
                EXPECT_EQ(GeneratedHexMapPeer::walkedNeighbours(m, m.linearIndex(x, y)), listed)
                    << w << "x" << h << " at " << x << "," << y;
            }
        }
    }
}

TEST(GeneratedHexMapGrid, OffsetTablesAndFlatIndex) {
    // The first index is the row's parity, the second the direction: north-west from an even row
    // is (-1, -1), south-east from an odd row is (1, 1).
    EXPECT_EQ(GeneratedHexMap::neighCoords[0][1].x, -1);
    EXPECT_EQ(GeneratedHexMap::neighCoords[0][1].y, -1);
    EXPECT_EQ(GeneratedHexMap::neighCoords[1][4].x, 1);
    EXPECT_EQ(GeneratedHexMap::neighCoords[1][4].y, 1);
    GeneratedHexMap m(0, 0);
    m.setMapSides(30, 20);
    EXPECT_EQ(m.linearIndex(0, 0), 0);
    EXPECT_EQ(m.linearIndex(0, 19), 19);
    // Cells are numbered down each column, x * height + y, so one step east adds the height: (29,
    // 19) is 29 * 20 + 19 = 599.
    EXPECT_EQ(m.linearIndex(1, 0), 20);
    EXPECT_EQ(m.linearIndex(29, 19), 599);
}

TEST(GeneratedHexMapGrid, Latitudes) {
    GeneratedHexMap m(0, 0);
    m.setMapSides(40, 40);
    EXPECT_DOUBLE_EQ(m.cellAt(3, 0)->latitude, -70);
    EXPECT_DOUBLE_EQ(m.cellAt(3, 20)->latitude, 0);
    // Latitude is -70 + 140 * y / height, here -70 + 136.5. The divisor is the number of rows, not
    // the last index, so the last row stops short of 70.
    EXPECT_DOUBLE_EQ(m.cellAt(3, 39)->latitude, 66.5);
    EXPECT_DOUBLE_EQ(m.cellAt(3, 10)->latitude, -35);
}

TEST(GeneratedHexMapRandom, MatchesHandComputedSequences) {
    GeneratedHexMap m(0, 0);
    // Seed 1: 1 ^ 1<<21 = 0x200001; ^ >>3 = 0x240001; ^ <<4 = 0x2640011 = 40108049.
    m.setSeedForTests(1);
    // These are the successive states after each draw. A draw is the state's magnitude divided by
    // 2^31 - 1, so 40108049 gives about 0.0187; the negative states check that the sign is
    // dropped.
    const std::int32_t states1[] = {40108049, 75792675, 1803092343, -1618463543, 1638799184};
    for (std::int32_t s : states1) {
        const double r = GeneratedHexMapPeer::random(m);
        EXPECT_EQ(GeneratedHexMapPeer::seed(m), s);
        EXPECT_EQ(r, (s < 0 ? -static_cast<double>(s) : s) * 4.656612875245797e-10);
    }
    m.setSeedForTests(123456789);
    const std::int32_t states2[] = {-1525678137, 863110095, 2143582422, -202667252, -2109121347};
    for (std::int32_t s : states2) {
        GeneratedHexMapPeer::random(m);
        EXPECT_EQ(GeneratedHexMapPeer::seed(m), s);
    }
}

TEST(GeneratedHexMapRandom, ExtremeStatesAndZero) {
    GeneratedHexMap m(0, 0);
    // These seeds step onto -2^31, 2^31 - 1 and -(2^31 - 1).
    m.setSeedForTests(599186);
    // The magnitude 2^31 over 2^31 - 1 lands just above 1, so code that uses a draw can't assume
    // it stays below 1.
    EXPECT_EQ(GeneratedHexMapPeer::random(m), 1.0000000004656613);
    EXPECT_EQ(GeneratedHexMapPeer::seed(m), INT32_MIN);
    m.setSeedForTests(253533340);
    EXPECT_EQ(GeneratedHexMapPeer::random(m), 1.0);
    m.setSeedForTests(286780545);
    EXPECT_EQ(GeneratedHexMapPeer::random(m), 1.0);
    // Shifting and xoring zero gives zero, so this state never moves on.
    m.setSeedForTests(0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(GeneratedHexMapPeer::random(m), 0.0);
}

TEST(GeneratedHexMapRandom, MagnitudeThresholdSplitsTheDrawsExactlyAtTheLevel) {
    // The draw of a state of magnitude m, as random() gives it.
    const auto draw = [](long long m) { return static_cast<double>(m) * 4.656612875245797e-10; };
    constexpr long long top = 2147483648LL;  // the magnitude of -2^31
    // Levels between draws, on a draw, at the ends and beyond them.
    for (double level : {0.5, 0.25, 0.1, 1.0, draw(12345), 1e-12, 0.0, 1.0000000004656613, 2.0}) {
        // t is the smallest magnitude whose draw reaches the level, and top + 1 means that no draw
        // does. For level 0.5, half of 2^31 - 1 is 1073741823.5, so t is 1073741824.
        const long long t = GeneratedHexMapPeer::firstMagnitudeNotBelow(level);
        ASSERT_GE(t, 0) << level;
        ASSERT_LE(t, top + 1) << level;
        if (t > 0) {
            EXPECT_LT(draw(t - 1), level) << level;
        }
        if (t <= top) {
            EXPECT_GE(draw(t), level) << level;
        }
        // Well inside each side the answer is the same too.
        if (t > 1000) {
            EXPECT_LT(draw(t - 1000), level) << level;
        }
        if (t + 1000 <= top) {
            EXPECT_GE(draw(t + 1000), level) << level;
        }
    }
    EXPECT_EQ(GeneratedHexMapPeer::firstMagnitudeNotBelow(0.0), 0);
    EXPECT_EQ(GeneratedHexMapPeer::firstMagnitudeNotBelow(2.0), top + 1);
    EXPECT_EQ(GeneratedHexMapPeer::firstMagnitudeNotBelow(1.0000000004656613), top);
}

TEST(GeneratedHexMapRandom, IndexFromTheTopOfTheRangeIsTheLastIndex) {
    GeneratedHexMap m(0, 0);
    for (int n : {1, 7, 20, 200}) {
        m.setSeedForTests(599186);  // next draw 1.0000000004656613
        // Scaling a draw of 1 or more by n gives n or slightly more, one past the last index, so
        // the result has to be capped at n - 1.
        EXPECT_EQ(GeneratedHexMapPeer::randomIndex(m, n), n - 1);
        m.setSeedForTests(253533340);  // next draw exactly 1.0
        EXPECT_EQ(GeneratedHexMapPeer::randomIndex(m, n), n - 1);
    }
    m.setSeedForTests(1);  // next draw 0.0186...
    // 100 * 0.0187 is 1.87, and the fraction is cut off.
    EXPECT_EQ(GeneratedHexMapPeer::randomIndex(m, 100), 1);
}

TEST(GeneratedHexMapRandom, NonZeroStateStaysInRangeAndNeverHitsZero) {
    GeneratedHexMap m(0, 0);
    m.setSeedForTests(987654321);
    double lo = 2, hi = -1;
    for (int i = 0; i < 200000; ++i) {
        const double r = GeneratedHexMapPeer::random(m);
        // Each shift-and-xor step can be undone, so only state 0 leads to state 0 and a non-zero
        // seed never freezes.
        ASSERT_GT(r, 0.0);
        ASSERT_LE(r, 1.0000000004656613);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    EXPECT_LT(lo, 0.001);
    EXPECT_GT(hi, 0.999);
}

TEST(GeneratedHexMapRandom, SeedIsNeverZero) {
    // A platform draw below 1e-9 would give the frozen seed 0: draw again.
    std::vector<double> draws{0.0, 0.0000000005, 0.25};
    std::size_t i = 0;
    // The seed is the draw times 1e9, cut to an integer: 0.0 and 0.0000000005 both give 0 and are
    // rejected, then 0.25 gives 250000000 on the third draw.
    EXPECT_EQ(GeneratedHexMapPeer::drawSeed([&] { return draws[i++]; }), 250000000);
    EXPECT_EQ(i, 3u);
    i = 0;
    draws = {0.999999999999};
    // Rounding up would give 1000000000 here; cutting off the fraction keeps nine digits.
    EXPECT_EQ(GeneratedHexMapPeer::drawSeed([&] { return draws[i++]; }), 999999999);
    for (int k = 0; k < 50; ++k) EXPECT_NE(GeneratedHexMapPeer::seed(GeneratedHexMap(0, 0)), 0);
}

}  // namespace
