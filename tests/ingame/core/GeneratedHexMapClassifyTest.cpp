#include "ingame/core/GeneratedHexMap.h"

#include "GeneratedHexMapPeer.h"
#include "ingame/CityNamesGenerator.h"
#include "ingame/Rux3Consts.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {

using Peer = GeneratedHexMapPeer;
using Cell = GeneratedCellProperties;

// Steps from (x, y) over the grid, ignoring land and sea.
std::vector<std::vector<int>> stepsFrom(const GeneratedHexMap& m, const std::vector<const Cell*>& from) {
    std::vector<std::vector<int>> d(m.dim_i, std::vector<int>(m.dim_j, -1));
    std::deque<const Cell*> q;
    for (const Cell* c : from) {
        d[c->coordX][c->coordY] = 0;
        q.push_back(c);
    }
    while (!q.empty()) {
        const Cell* c = q.front();
        q.pop_front();
        for (const Cell* n : c->neighBours) {
            if (d[n->coordX][n->coordY] != -1) continue;
            d[n->coordX][n->coordY] = d[c->coordX][c->coordY] + 1;
            q.push_back(n);
        }
    }
    return d;
}

// Open sea with two islands: a hex disc of radius 2 around (5, 6), heights falling from 100
// by 10 a ring, and a single cell at (14, 3).
struct TwoIslands : ::testing::Test {
    GeneratedHexMap m{0, 0};
    std::vector<std::vector<int>> fromDiscCentre;

    void SetUp() override {
        m.setMapSides(20, 12);
        m.setSeedForTests(17);
        fromDiscCentre = stepsFrom(m, {m.cellAt(5, 6)});
        for (int x = 0; x < 20; ++x) {
            for (int y = 0; y < 12; ++y) {
                const int d = fromDiscCentre[x][y];
                m.cells[x][y] = d <= 2 ? 100 - 10 * d : -100;
            }
        }
        m.cells[14][3] = 50;
        Peer::classifyLandAndSea(m);
    }
    const Cell& at(int x, int y) { return *m.cellAt(x, y); }
};

TEST_F(TwoIslands, LandSeaAndCoast) {
    std::vector<const Cell*> land;
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 12; ++y) {
            const Cell& c = at(x, y);
            EXPECT_EQ(c.isLand, m.cells[x][y] > 0);
            EXPECT_NE(c.isLand, c.isSea);
            EXPECT_EQ(c.heightValRelative, m.cells[x][y]);
            if (c.isLand) land.push_back(&c);
        }
    }
    const auto fromLand = stepsFrom(m, land);
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 12; ++y) {
            const Cell& c = at(x, y);
            const bool coastal =
                c.isLand ? fromDiscCentre[x][y] == 2 || (x == 14 && y == 3) : fromLand[x][y] == 1;
            EXPECT_EQ(c.isCoastLine, coastal) << x << "," << y;
        }
    }
}

TEST_F(TwoIslands, SeaRingsAndSeaTypes) {
    std::vector<const Cell*> land;
    for (auto& rec : m.allCells()) {
        if (rec.isLand) land.push_back(&rec);
    }
    const auto fromLand = stepsFrom(m, land);
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 12; ++y) {
            const Cell& c = at(x, y);
            if (c.isLand) continue;
            const int d = fromLand[x][y];
            EXPECT_EQ(c.ringId, d - 1) << x << "," << y;
            const int expected = d == 1   ? Rux3Consts::LAND_SHORE
                                 : d == 2 ? Rux3Consts::LAND_SEA
                                          : Rux3Consts::LAND_OCEAN;
            EXPECT_EQ(c.rux3LandType, expected) << x << "," << y;
        }
    }
}

TEST_F(TwoIslands, LandRingsMassesAndCentres) {
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 12; ++y) {
            const Cell& c = at(x, y);
            if (!c.isLand || (x == 14 && y == 3)) continue;
            EXPECT_EQ(c.ringId, 2 - fromDiscCentre[x][y]) << x << "," << y;
            EXPECT_EQ(c.isPossibleGeoCenter, x == 5 && y == 6) << x << "," << y;
            EXPECT_EQ(c.tempValue, -1);
        }
    }
    EXPECT_EQ(m.landCells.size(), 20u);
    // Rings never fall along the land list.
    for (std::size_t i = 1; i < m.landCells.size(); ++i)
        EXPECT_LE(m.landCells[i - 1]->ringId, m.landCells[i]->ringId);

    // The lone cell is found as a centre while the disc's coast is still being walked, so it comes first.
    ASSERT_EQ(m.cellsByLandMass.size(), 2u);
    ASSERT_EQ(m.cellsByLandMass[0].size(), 1u);
    EXPECT_EQ(m.cellsByLandMass[0][0], &at(14, 3));
    EXPECT_EQ(at(14, 3).ringId, 0);
    EXPECT_TRUE(at(14, 3).isPossibleGeoCenter);
    EXPECT_EQ(m.centersOfLandMass[0], &at(14, 3));

    ASSERT_EQ(m.cellsByLandMass[1].size(), 19u);
    EXPECT_EQ(m.cellsByLandMass[1][0], &at(5, 6));
    EXPECT_EQ(m.centersOfLandMass[1], &at(5, 6));
    ASSERT_EQ(m.possibleCentersByLandMass.size(), 2u);
    EXPECT_EQ(m.possibleCentersByLandMass[1], (std::vector<Cell*>{m.cellAt(5, 6)}));
    for (const Cell* c : m.cellsByLandMass[1]) EXPECT_EQ(c->landMassId, 1);
    // Flood order: nearer cells first.
    for (std::size_t i = 1; i < m.cellsByLandMass[1].size(); ++i) {
        const Cell* a = m.cellsByLandMass[1][i - 1];
        const Cell* b = m.cellsByLandMass[1][i];
        EXPECT_LE(fromDiscCentre[a->coordX][a->coordY], fromDiscCentre[b->coordX][b->coordY]);
    }
    for (auto& rec : m.allCells()) {
        EXPECT_FALSE(rec.isInnerWater);
        if (!rec.isLand) {
            EXPECT_EQ(rec.landMassId, -1);
        }
    }
}

TEST(GeneratedHexMapClassify, FlatPlateauHasItsLastDeepestCellAsCentre) {
    // Land of one height: two cells share the deepest ring; only the later one processed counts.
    GeneratedHexMap m(0, 0);
    m.setMapSides(12, 10);
    for (auto& col : m.cells) std::fill(col.begin(), col.end(), -50);
    // A strip of 2 x 3 cells in rows 4 and 5, plus one more row on each side.
    for (int x = 3; x <= 8; ++x) {
        for (int y = 3; y <= 6; ++y) m.cells[x][y] = 30;
    }
    m.setSeedForTests(3);
    Peer::classifyLandAndSea(m);
    ASSERT_EQ(m.cellsByLandMass.size(), 1u);
    int centres = 0;
    int deepest = 0;
    for (auto& rec : m.allCells()) {
        deepest = std::max(deepest, rec.isLand ? rec.ringId : 0);
    }
    for (auto& rec : m.allCells()) {
        if (!rec.isPossibleGeoCenter) continue;
        ++centres;
        EXPECT_EQ(rec.ringId, deepest);
    }
    EXPECT_EQ(centres, 1);
    EXPECT_EQ(m.cellsByLandMass[0].size(), 24u);
    EXPECT_EQ(m.possibleCentersByLandMass[0].size(), 1u);
    // It is the last deepest cell in the land list.
    const Cell* lastDeepest = nullptr;
    for (const Cell* c : m.landCells) {
        if (c->ringId == deepest) lastDeepest = c;
    }
    EXPECT_EQ(m.cellsByLandMass[0][0], lastDeepest);
}

// An island (hex disc of radius 3) with a pit of height 3 at its centre and a cell of 5 beside it.
struct IslandWithPit {
    GeneratedHexMap m{0, 0};
    std::vector<std::vector<int>> steps;

    explicit IslandWithPit(std::int32_t seed, int fivesNeighbour = 3) {
        m.setMapSides(16, 14);
        steps = stepsFrom(m, {m.cellAt(7, 7)});
        for (int x = 0; x < 16; ++x) {
            for (int y = 0; y < 14; ++y) m.cells[x][y] = steps[x][y] <= 3 ? 50 : -50;
        }
        m.cells[7][7] = 3;
        const Cell* beside = m.cellAt(7, 7)->neighBours[fivesNeighbour];
        m.cells[beside->coordX][beside->coordY] = 5;
        m.setSeedForTests(seed);
        Peer::classifyLandAndSea(m);
    }
    const Cell& pit() const { return *m.cellAt(7, 7); }
    const Cell& beside() const { return *m.cellAt(7, 7)->neighBours[3]; }
};

TEST(GeneratedHexMapClassify, PitAndItsLowNeighbourAreBasins) {
    IslandWithPit w(599186);  // first draw 1.0000000004656613: above the lake chance
    EXPECT_TRUE(w.pit().isInnerWater);
    EXPECT_TRUE(w.beside().isInnerWater);
    int basins = 0;
    for (auto& rec : w.m.allCells()) basins += rec.isInnerWater;
    EXPECT_EQ(basins, 2);
    EXPECT_FALSE(w.pit().isFreshLake);
    EXPECT_EQ(w.pit().rux3LandType, 0);
}

TEST(GeneratedHexMapClassify, FreshLakesAreLandInTheirMassAndMakeNoCoast) {
    // 37 land cells, 2 basins: chance 0.37; the source's first two draws from seed 1 are 0.019 and 0.035.
    IslandWithPit w(1);
    for (const Cell* c : {&w.pit(), &w.beside()}) {
        EXPECT_TRUE(c->isFreshLake);
        EXPECT_TRUE(c->isLand);
        EXPECT_FALSE(c->isSea);
        EXPECT_TRUE(c->isInnerWater);
        EXPECT_EQ(c->rux3LandType, Rux3Consts::LAND_FRESHLAKE);
        EXPECT_EQ(c->rux3OverlayFlags, 0);
        EXPECT_FALSE(c->isCoastLine);
        EXPECT_EQ(c->landMassId, 0);
    }
    ASSERT_EQ(w.m.cellsByLandMass.size(), 1u);
    EXPECT_EQ(w.m.cellsByLandMass[0].size(), 37u);
    EXPECT_EQ(w.m.landCells.size(), 37u);
    // The ring around the lake is inland, not coast.
    for (const Cell* n : w.pit().neighBours) {
        if (n == &w.beside()) continue;
        EXPECT_FALSE(n->isCoastLine);
        EXPECT_GT(n->ringId, 0);
    }
}

TEST(GeneratedHexMapClassify, ManyLandCellsPerBasinMakeEveryBasinALake) {
    // A big flat island with 4 separate pits: 0.02 x L / 4 is above 1.
    GeneratedHexMap m(0, 0);
    m.setMapSides(60, 60);
    for (int x = 0; x < 60; ++x) {
        for (int y = 0; y < 60; ++y) m.cells[x][y] = (x < 3 || y < 3 || x > 56 || y > 56) ? -50 : 80;
    }
    const int pits[4][2] = {{10, 10}, {10, 40}, {40, 10}, {40, 40}};
    for (const auto& p : pits) m.cells[p[0]][p[1]] = 20;
    m.setSeedForTests(599186);  // even a first draw above 1 falls below the chance
    Peer::classifyLandAndSea(m);
    for (const auto& p : pits) EXPECT_TRUE(m.cellAt(p[0], p[1])->isFreshLake);
}

TEST(GeneratedHexMapClassify, WorldWithoutLand) {
    GeneratedHexMap m(0, 0);
    m.setMapSides(20, 20);
    for (auto& col : m.cells) std::fill(col.begin(), col.end(), -255);
    Peer::classifyLandAndSea(m);
    for (auto& rec : m.allCells()) {
        EXPECT_TRUE(rec.isSea);
        EXPECT_FALSE(rec.isCoastLine);
        EXPECT_EQ(rec.rux3LandType, 0);
        EXPECT_EQ(rec.ringId, -1);
    }
    EXPECT_TRUE(m.cellsByLandMass.empty());
    EXPECT_TRUE(m.landCells.empty());
}

// The passes after the heights, each run alone on the records the one before left, make the very
// world the whole run makes: every value a pass reads reaches it through the records.
TEST(GeneratedHexMapClassify, PassesRunOneByOneOnTheRecordsMakeTheWholeWorld) {
    for (int layout = 0; layout < 4; ++layout) {
        SCOPED_TRACE("layout " + std::to_string(layout));
        platform::Random::seed(77);
        GeneratedHexMap whole(0, 0), byPasses(0, 0);
        whole.setMapSides(48, 40);
        byPasses.setMapSides(48, 40);
        whole.setSeedForTests(900 + layout);
        Peer::landAndWater(whole, 0, 0, 47, 39, 0.45, Peer::presets(layout));
        Peer::tectonics(whole);
        for (int x = 0; x < 48; ++x) {
            for (int y = 0; y < 40; ++y) byPasses.cells[x][y] = whole.cells[x][y];
        }
        byPasses.setSeedForTests(Peer::seed(whole));
        {
            platform::Random::seed(5);  // the names' draws
            CityNamesGenerator names(3);
            Peer::classify(whole);
        }
        {
            platform::Random::seed(5);  // the names' draws
            CityNamesGenerator names(3);
            Peer::classifyLandAndSea(byPasses);
            Peer::createRivers(byPasses);
            Peer::hillsAndMountains(byPasses);
            Peer::climate(byPasses);
            Peer::landTypes(byPasses);
        }
        EXPECT_EQ(Peer::seed(whole), Peer::seed(byPasses));
        int rivers = 0;
        for (int x = 0; x < 48; ++x) {
            for (int y = 0; y < 40; ++y) {
                const Cell& a = *whole.cellAt(x, y);
                const Cell& b = *byPasses.cellAt(x, y);
                SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                rivers += a.isRiver;
                ASSERT_EQ(a.heightValRelative, b.heightValRelative);
                ASSERT_EQ(a.totHeightOverNeighbours, b.totHeightOverNeighbours);
                ASSERT_EQ(a.landTempAdjusted, b.landTempAdjusted);
                ASSERT_EQ(a.landHumidityAdjusted, b.landHumidityAdjusted);
                ASSERT_EQ(a.rux3LandType, b.rux3LandType);
                ASSERT_EQ(a.rux3OverlayFlags, b.rux3OverlayFlags);
                ASSERT_EQ(a.riverFlowNeighbourId, b.riverFlowNeighbourId);
                ASSERT_EQ(a.riverNumInFlow, b.riverNumInFlow);
                ASSERT_EQ(a.riverSourceNeighbourIds, b.riverSourceNeighbourIds);
                ASSERT_EQ(a.tempValue, b.tempValue);
                ASSERT_EQ(a.ringId, b.ringId);
                ASSERT_EQ(a.tectonicPlateId, b.tectonicPlateId);
                ASSERT_EQ(a.landMassId, b.landMassId);
                const bool flagsA[] = {a.isLand,       a.isSea,       a.isCoastLine,  a.isRiver,
                                       a.isInnerWater, a.isFreshLake, a.isRiverStart, a.isPossibleGeoCenter,
                                       a.isMountain,   a.isHill};
                const bool flagsB[] = {b.isLand,       b.isSea,       b.isCoastLine,  b.isRiver,
                                       b.isInnerWater, b.isFreshLake, b.isRiverStart, b.isPossibleGeoCenter,
                                       b.isMountain,   b.isHill};
                for (int f = 0; f < 10; ++f) ASSERT_EQ(flagsA[f], flagsB[f]) << "flag " << f;
                ASSERT_EQ(a.mountName, b.mountName);
                ASSERT_EQ(a.riverName, b.riverName);
            }
        }
        EXPECT_GT(rivers, 0);
    }
}

}  // namespace
