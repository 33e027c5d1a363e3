#include "ingame/core/GeneratedHexMap.h"

#include "GeneratedHexMapPeer.h"
#include "ingame/CityNamesGenerator.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/XorshiftAhead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using Peer = GeneratedHexMapPeer;
using Cell = GeneratedCellProperties;

// Heights written straight into the records, as the classification leaves them; every cell not
// set is a wall of 200 that no river climbs.
struct Terrain {
    GeneratedHexMap m{0, 0};
    // A name generator trained on one name can only repeat it.
    std::unique_ptr<CityNamesGenerator> names =
        std::make_unique<CityNamesGenerator>(std::vector<std::string>{"amu"});

    Terrain(int w, int h, std::int32_t seed = 7) {
        m.setMapSides(w, h);
        m.setSeedForTests(seed);
        for (auto& rec : m.allCells()) {
            rec.reset();
            set(rec, 200);
        }
    }
    static void set(Cell& c, double h) {
        c.heightValRelative = h;
        c.isLand = h > 0;
        c.isSea = !c.isLand;
    }
    void set(int x, int y, double h) { set(*m.cellAt(x, y), h); }
    Cell& at(int x, int y) { return *m.cellAt(x, y); }
    bool noMarksLeft() const {
        for (const auto& rec : m.allCells()) {
            if (rec.tempValue != -1) return false;
        }
        return true;
    }
};

TEST(GeneratedHexMapRivers, FourCellRiverIntoTheSea) {
    Terrain t(12, 10);
    t.set(3, 6, -10);
    t.set(4, 6, 10);
    t.set(5, 6, 20);
    t.set(6, 6, 30);
    ASSERT_TRUE(Peer::river(t.m, 6, 6));
    const int lengths[] = {4, 3, 2, 1};
    for (int x = 3; x <= 6; ++x) {
        const Cell& c = t.at(x, 6);
        EXPECT_TRUE(c.isRiver);
        EXPECT_EQ(c.rux3OverlayFlags, 2);
        EXPECT_EQ(c.riverNumInFlow, lengths[x - 3]);
        EXPECT_EQ(c.riverFlowNeighbourId, x == 3 ? -1 : 0);  // west, toward the sea
        EXPECT_EQ(c.riverSourceNeighbourIds, x == 6 ? std::vector<int>{} : std::vector<int>{3});
        EXPECT_EQ(c.riverName, "Amu");
        EXPECT_EQ(c.isRiverStart, x == 6);
    }
    EXPECT_TRUE(t.noMarksLeft());
    EXPECT_FALSE(t.at(7, 6).isRiver);
}

TEST(GeneratedHexMapRivers, TributaryEndsOnTheOlderRiver) {
    Terrain t(16, 10);
    t.set(3, 6, -10);
    for (int x = 4; x <= 11; ++x) t.set(x, 6, 10 * (x - 3));
    t.set(5, 5, 25);  // drains only into (5, 6)
    t.set(5, 4, 35);
    t.set(5, 3, 45);
    ASSERT_TRUE(Peer::river(t.m, 11, 6));
    EXPECT_EQ(t.at(5, 6).riverNumInFlow, 7);
    EXPECT_EQ(t.at(4, 6).riverNumInFlow, 8);
    EXPECT_FALSE(t.at(5, 5).isRiver);

    // A later river can neither start on a river cell nor cross one.
    EXPECT_FALSE(Peer::river(t.m, 6, 6));
    t.names = std::make_unique<CityNamesGenerator>(std::vector<std::string>{"bel"});
    ASSERT_TRUE(Peer::river(t.m, 5, 3));
    const Cell& meeting = t.at(5, 6);
    EXPECT_EQ(meeting.riverNumInFlow, 7);                                  // max(7, 4)
    EXPECT_EQ(meeting.riverFlowNeighbourId, 0);                            // still the older river's way
    EXPECT_EQ(meeting.riverSourceNeighbourIds, (std::vector<int>{3, 2}));  // from the east, then north-east
    EXPECT_EQ(meeting.riverName, "Amu");
    EXPECT_EQ(t.at(4, 6).riverNumInFlow, 8);
    EXPECT_EQ(t.at(5, 5).riverNumInFlow, 3);
    EXPECT_EQ(t.at(5, 5).riverFlowNeighbourId, 5);  // south-west from an odd row
    EXPECT_EQ(t.at(5, 3).riverNumInFlow, 1);
    EXPECT_EQ(t.at(5, 4).riverName, "Bel");
    EXPECT_TRUE(t.at(5, 3).isRiverStart);
    EXPECT_TRUE(t.at(11, 6).isRiverStart);
    EXPECT_TRUE(t.noMarksLeft());
}

TEST(GeneratedHexMapRivers, SourcesThatFindNoWayDown) {
    Terrain t(12, 10);
    t.set(5, 5, 50);  // every neighbour higher
    EXPECT_FALSE(Peer::river(t.m, 5, 5));
    t.set(3, 3, -5);
    t.set(4, 3, 30);
    t.at(4, 3).isInnerWater = true;
    t.set(5, 3, 40);  // its only way down is a basin
    EXPECT_FALSE(Peer::river(t.m, 5, 3));
    t.at(4, 3).isInnerWater = false;
    t.at(5, 3).isInnerWater = true;  // a basin never starts a river
    EXPECT_FALSE(Peer::river(t.m, 5, 3));
    t.set(8, 8, -20);  // below the sea
    EXPECT_FALSE(Peer::river(t.m, 8, 8));
    EXPECT_FALSE(Peer::river(t.m, -1, 3));
    EXPECT_TRUE(t.noMarksLeft());
    for (auto& rec : t.m.allCells()) {
        EXPECT_FALSE(rec.isRiver);
        EXPECT_FALSE(rec.isRiverStart);
    }
}

TEST(GeneratedHexMapRivers, TopDrawsStillTakeTheFirstCandidate) {
    // 599186 steps to a draw of 1.0000000004656613 for the end; 270248687 one step later, for the walk back.
    for (std::int32_t seed : {599186, 270248687}) {
        Terrain t(12, 10, seed);
        t.set(3, 6, -10);
        t.set(4, 6, 10);
        t.set(5, 6, 20);
        t.set(6, 6, 30);
        ASSERT_TRUE(Peer::river(t.m, 6, 6)) << seed;
        for (int x = 4; x <= 6; ++x) EXPECT_EQ(t.at(x, 6).riverFlowNeighbourId, 0) << seed;
        EXPECT_EQ(t.at(3, 6).riverNumInFlow, 4);
    }
}

TEST(GeneratedHexMapRivers, WalkBackNeverClimbs) {
    // From S the search reaches P (90) and the dead-end Q (10) in one step, C (50) through P, then
    // the sea. Both P and Q lie one step from S beside C, but only P is above C.
    for (std::int32_t seed = 1; seed <= 30; ++seed) {
        Terrain t(12, 12, seed * 7919);
        t.set(6, 6, 100);  // S
        t.set(7, 6, 90);   // P
        t.set(6, 7, 10);   // Q
        t.set(7, 7, 50);   // C
        t.set(8, 8, -10);  // the sea
        ASSERT_TRUE(Peer::river(t.m, 6, 6));
        EXPECT_TRUE(t.at(7, 6).isRiver) << seed;
        EXPECT_FALSE(t.at(6, 7).isRiver) << seed;
        EXPECT_EQ(t.at(7, 7).riverNumInFlow, 3);
    }
}

// Steps from every sea cell, for islands whose height rises inland.
void raiseInland(Terrain& t) {
    const int w = t.m.dim_i, h = t.m.dim_j;
    std::vector<std::vector<int>> d(w, std::vector<int>(h, -1));
    std::deque<Cell*> q;
    for (auto& rec : t.m.allCells()) {
        if (t.m.cells[rec.coordX][rec.coordY] > 0) continue;
        d[rec.coordX][rec.coordY] = 0;
        q.push_back(&rec);
    }
    while (!q.empty()) {
        Cell* c = q.front();
        q.pop_front();
        for (Cell* n : c->neighBours) {
            if (d[n->coordX][n->coordY] != -1) continue;
            d[n->coordX][n->coordY] = d[c->coordX][c->coordY] + 1;
            q.push_back(n);
        }
    }
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            t.m.cells[x][y] = d[x][y] == 0 ? -50 : 10.0 * d[x][y] + (x * 7 + y * 3) % 5;
    }
}

TEST(GeneratedHexMapRivers, AttemptsGrowWithTheSquareRootOfTheLandMass) {
    struct Case {
        int w, h, rivers;
    };
    const Case cases[] = {{6, 4, 0}, {5, 5, 1}, {10, 10, 2}, {30, 1, 0}};
    for (const Case& c : cases) {
        Terrain t(40, 16);
        for (int x = 0; x < 40; ++x) {
            for (int y = 0; y < 16; ++y) {
                const bool land = x >= 3 && x < 3 + c.w && y >= 3 && y < 3 + c.h;
                t.m.cells[x][y] = land ? 1 : -50;
            }
        }
        raiseInland(t);
        Peer::classifyLandAndSea(t.m);
        ASSERT_EQ(t.m.cellsByLandMass.size(), 1u);
        ASSERT_EQ(static_cast<int>(t.m.cellsByLandMass[0].size()), c.w * c.h);
        Peer::createRivers(t.m);
        int sources = 0;
        for (auto& rec : t.m.allCells()) sources += rec.isRiverStart;
        EXPECT_EQ(sources, c.rivers) << c.w << "x" << c.h;
    }
}

// The weighted pick of a source, over more candidates than the draws made ahead hold in one block:
// the first river starts where a plain walk of the draws, one per candidate in order, ends up.
TEST(GeneratedHexMapRivers, FirstSourceIsThePlainWeightedDrawsPick) {
    for (std::int32_t seed = 1; seed <= 12; ++seed) {
        Terrain t(70, 40, seed * 104729);
        for (int x = 0; x < 70; ++x) {
            for (int y = 0; y < 40; ++y) t.m.cells[x][y] = x >= 4 && x < 66 && y >= 4 && y < 36 ? 1 : -50;
        }
        raiseInland(t);
        Peer::classifyLandAndSea(t.m);
        ASSERT_EQ(t.m.cellsByLandMass.size(), 1u);
        std::vector<const Cell*> candidates;
        for (const Cell* c : t.m.cellsByLandMass[0]) {
            if (c->ringId > 0 && !c->isInnerWater && !c->isRiver) candidates.push_back(c);
        }
        ASSERT_GT(candidates.size(), 1500u);
        std::uint32_t s = static_cast<std::uint32_t>(Peer::seed(t.m));
        std::size_t pick = 0;
        double weights = 0;
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            s = xorshiftStep(s);
            const double draw =
                static_cast<double>(std::llabs(static_cast<long long>(static_cast<std::int32_t>(s)))) *
                4.656612875245797e-10;
            weights += candidates[k]->ringId;
            if (draw < candidates[k]->ringId / weights) pick = k;
        }
        Peer::createRivers(t.m);
        EXPECT_TRUE(candidates[pick]->isRiverStart) << "seed " << seed << ", pick " << pick;
    }
}

}  // namespace
