/*
 * Generates whole worlds through the public regenerateMap and checks rules that hold for any world
 * instead of fixed results. expectSoundWorld is the centre: it checks land masses and cells, then
 * hands the map to the river and relief checks. The climate shares are tested only on the large
 * maps, where rounding and shared histogram bins weigh little. A failed ASSERT leaves just the
 * helper it stands in, so the caller carries on with its next check.
 */
#include "ingame/core/GeneratedHexMap.h"

#include "ingame/CityNamesGenerator.h"
#include "ingame/Rux3Consts.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Cell = GeneratedCellProperties;

// The neighbour in direction d, also on the first and last rows where list positions differ.
const Cell* inDirection(const GeneratedHexMap& m, const Cell& c, int d) {
    // The offsets depend on whether the row is even or odd. Columns wrap round, and adding dim_i
    // first keeps the remainder from going negative: on a map 40 wide, a step west from column 0
    // gives (0 - 1 + 40) % 40 = 39. Rows do not wrap, so a step off the top or bottom gives null.
    const HexOffset o = GeneratedHexMap::neighCoords[c.coordY % 2][d];
    const int y = c.coordY + o.y;
    if (y < 0 || y >= m.dim_j) return nullptr;
    return m.cellAt((c.coordX + o.x + m.dim_i) % m.dim_i, y);
}

// Rivers link up both ways, run downhill, stay out of basins, and each land mass has at most its
// share of sources.
void expectSoundRivers(const GeneratedHexMap& m) {
    std::vector<int> sourcesByMass(m.cellsByLandMass.size(), 0);
    for (const auto& rec : m.allCells()) {
        const Cell& c = rec;
        // Bit 2 of the overlay flags has to agree with isRiver on every cell.
        ASSERT_EQ(c.isRiver, (c.rux3OverlayFlags & 2) != 0);
        if (!c.isRiver) {
            ASSERT_EQ(c.riverFlowNeighbourId, -1);
            ASSERT_TRUE(c.riverSourceNeighbourIds.empty());
            ASSERT_FALSE(c.isRiverStart);
            continue;
        }
        ASSERT_GE(c.riverNumInFlow, 1);
        ASSERT_FALSE(c.isInnerWater) << c.coordX << "," << c.coordY;
        // A sea cell can only be a river's mouth: nothing flows on from it, but at least one river
        // cell must flow in.
        if (c.isSea) {
            ASSERT_EQ(c.riverFlowNeighbourId, -1);
            ASSERT_FALSE(c.riverSourceNeighbourIds.empty());
        } else {
            // Away from the first and last rows, a position in neighBours is also a direction,
            // which the lookup of the next cell below relies on.
            ASSERT_GT(c.coordY, 0);
            ASSERT_LT(c.coordY, m.dim_j - 1);
            ASSERT_GE(c.riverFlowNeighbourId, 0) << c.coordX << "," << c.coordY;
            ASSERT_LT(c.riverFlowNeighbourId, 6);
            const Cell* down = c.neighBours[c.riverFlowNeighbourId];
            ASSERT_TRUE(down->isRiver);
            // Equal heights are allowed, so a river may cross level ground but not climb.
            ASSERT_LE(down->heightValRelative, c.heightValRelative)
                << "uphill at " << c.coordX << "," << c.coordY;
            int back = 0;
            // Seen from the lower cell, the upper one lies in the opposite direction, three steps
            // round the six. A flow of 0, west, must be listed downstream as 3, and a flow of 5 as
            // 2, exactly once.
            for (int d : down->riverSourceNeighbourIds) back += d == (c.riverFlowNeighbourId + 3) % 6;
            ASSERT_EQ(back, 1);
        }
        for (int d : c.riverSourceNeighbourIds) {
            // Looked up by offset and not through neighBours, because a mouth in the sea may lie
            // on the first or last row.
            const Cell* up = inDirection(m, c, d);
            ASSERT_NE(up, nullptr);
            ASSERT_TRUE(up->isRiver);
            ASSERT_EQ(up->riverFlowNeighbourId, (d + 3) % 6);
        }
        if (c.isRiverStart) {
            // No other river may flow into a source. It is the first cell of its own river, so its
            // count is 1, and a ring above 0 keeps it off the coast.
            ASSERT_TRUE(c.riverSourceNeighbourIds.empty());
            ASSERT_EQ(c.riverNumInFlow, 1);
            ASSERT_GT(c.ringId, 0);
            ++sourcesByMass[c.landMassId];
        }
    }
    for (std::size_t id = 0; id < sourcesByMass.size(); ++id) {
        // The cast cuts off the fraction: 25 cells allow 0.2 * 5 = 1 source, 24 cells only 0.97
        // and so none. This is an upper limit, since an attempt can fail to find a way down.
        const int attempts =
            static_cast<int>(0.2 * std::sqrt(static_cast<double>(m.cellsByLandMass[id].size())));
        ASSERT_LE(sourcesByMass[id], attempts);
    }
}

// Every land cell gets a climate and, unless a lake, one land type; vegetation only on grassland.
void expectSoundRelief(const GeneratedHexMap& m) {
    for (const auto& rec : m.allCells()) {
        const Cell& c = rec;
        const int flags = c.rux3OverlayFlags;
        // Bits 1 and 64 must not appear on any cell.
        ASSERT_EQ(flags & (1 | 64), 0);
        ASSERT_EQ(c.isHill, (flags & 4) != 0);
        ASSERT_EQ(c.isMountain, (flags & 8) != 0);
        ASSERT_FALSE(c.isHill && c.isMountain);
        // 48 is forest (16) and jungle (32) together, and a cell may have one of them at most.
        ASSERT_NE(flags & 48, 48);
        if (!c.isLand) {
            // Water can carry the river bit and no other, so hills and vegetation are ruled out
            // there.
            ASSERT_EQ(flags & ~2, 0);
            ASSERT_TRUE(c.rux3LandType == 0 || c.rux3LandType >= Rux3Consts::LAND_SHORE);
            continue;
        }
        ASSERT_GE(c.landHumidityAdjusted, 0);
        // Humidity is capped by the temperature, so cold land cannot be humid.
        ASSERT_LE(c.landHumidityAdjusted, c.landTempAdjusted);
        ASSERT_LE(c.landTempAdjusted, 1);
        // A lake is land in this model and has a climate, but it keeps its own type and has no
        // flags, not even the river bit.
        if (c.isFreshLake) {
            ASSERT_EQ(c.rux3LandType, Rux3Consts::LAND_FRESHLAKE);
            ASSERT_EQ(flags, 0);
            continue;
        }
        ASSERT_GE(c.rux3LandType, Rux3Consts::LAND_GRASSLAND);
        ASSERT_LE(c.rux3LandType, Rux3Consts::LAND_TUNDRA);
        if ((flags & 48) != 0) {
            ASSERT_EQ(c.rux3LandType, Rux3Consts::LAND_GRASSLAND);
        }
    }
}

// Shares of all land, with room for the cells that share a histogram bin with a level.
void expectClimateShares(const GeneratedHexMap& m) {
    // Kept as doubles so that the shares below are not cut to whole numbers.
    double land = 0, jungle = 0, forest = 0, grass = 0, desert = 0, steppes = 0;
    for (const Cell* c : m.landCells) {
        ++land;
        jungle += (c->rux3OverlayFlags & 32) != 0;
        forest += (c->rux3OverlayFlags & 16) != 0;
        grass += c->rux3LandType == Rux3Consts::LAND_GRASSLAND;
        desert += c->rux3LandType == Rux3Consts::LAND_DESERT;
        steppes += c->rux3LandType == Rux3Consts::LAND_STEPPES;
    }
    EXPECT_NEAR(jungle / land, 0.10, 0.02);
    EXPECT_NEAR(forest / land, 0.15, 0.02);
    // Includes the jungle and forest cells, which also have the grassland type: 0.10 + 0.15 + 0.35
    // of open grass. Desert, steppes and tundra share the remaining 0.40, and lakes count in the
    // total without adding to any share.
    EXPECT_NEAR(grass / land, 0.60, 0.04);
    EXPECT_NEAR(desert / land, 0.10, 0.02);
    EXPECT_NEAR(steppes / land, 0.20, 0.03);
}

// What must hold for every generated world, whatever its layout, size or water.
void expectSoundWorld(const GeneratedHexMap& m, const char* what) {
    SCOPED_TRACE(what);
    const int w = m.dim_i, h = m.dim_j;
    int land = 0;
    // Counts how often each cell is listed in a land mass, stored column by column: with 40 rows,
    // cell (2, 5) is at 2 * 40 + 5 = 85. Later each land cell must have 1 and each water cell 0,
    // which rules out both gaps and duplicates.
    std::vector<int> seenInMass(w * h, 0);
    for (std::size_t id = 0; id < m.cellsByLandMass.size(); ++id) {
        const auto& mass = m.cellsByLandMass[id];
        ASSERT_FALSE(mass.empty());
        EXPECT_TRUE(mass[0]->isPossibleGeoCenter);
        EXPECT_EQ(m.possibleCentersByLandMass[id][0], mass[0]);
        EXPECT_EQ(m.centersOfLandMass[id]->landMassId, static_cast<int>(id));
        for (const Cell* c : mass) {
            ASSERT_TRUE(c->isLand);
            ASSERT_EQ(c->landMassId, static_cast<int>(id));
            ++seenInMass[c->coordX * h + c->coordY];
        }
    }
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const Cell& c = *m.cellAt(x, y);
            ASSERT_TRUE(std::isfinite(m.cells[x][y]));
            ASSERT_LE(std::abs(c.heightValRelative), 255);
            // Height 0 belongs to the sea, and the next check makes land and sea exclude each
            // other.
            ASSERT_EQ(c.isLand, c.heightValRelative > 0);
            ASSERT_NE(c.isLand, c.isSea);
            // The whole rim lies at the lowest height, so land can never reach the edge of the
            // map.
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                ASSERT_EQ(c.heightValRelative, -255) << x << "," << y;
            }
            bool otherSide = false;
            for (const Cell* n : c.neighBours) {
                otherSide = otherSide || n->isLand != c.isLand;
                // Separate land masses never touch.
                if (c.isLand && n->isLand) {
                    ASSERT_EQ(n->landMassId, c.landMassId);
                }
            }
            // The coast has two sides: a water cell that touches land is marked as well as the
            // land cell.
            ASSERT_EQ(c.isCoastLine, otherSide) << x << "," << y;
            if (c.isLand) {
                ++land;
                ASSERT_EQ(seenInMass[x * h + y], 1) << x << "," << y;
                ASSERT_GE(c.ringId, 0);
                if (c.isFreshLake) {
                    // Each fresh lake is inner water, but inner water need not be a lake. Both are
                    // still land cells here.
                    ASSERT_TRUE(c.isInnerWater);
                    ASSERT_EQ(c.rux3LandType, Rux3Consts::LAND_FRESHLAKE);
                }
                if (c.isInnerWater) {
                    // Inner water may not touch the sea.
                    ASSERT_FALSE(c.isCoastLine);
                }
            } else {
                ASSERT_EQ(seenInMass[x * h + y], 0);
                ASSERT_FALSE(c.isInnerWater);
                // Water without a ring number is not tied to a type here.
                if (c.ringId >= 0) {
                    const int t = c.rux3LandType;
                    ASSERT_TRUE(t == Rux3Consts::LAND_SHORE || t == Rux3Consts::LAND_SEA ||
                                t == Rux3Consts::LAND_OCEAN);
                }
            }
            // The scratch mark must be back at -1, or the next search over these records would
            // start from stale values.
            ASSERT_EQ(c.tempValue, -1);
        }
    }
    ASSERT_EQ(static_cast<int>(m.landCells.size()), land);
    expectSoundRivers(m);
    expectSoundRelief(m);
}

int countRiverSources(const GeneratedHexMap& m) {
    int n = 0;
    for (const auto& rec : m.allCells()) n += rec.isRiverStart;
    return n;
}

TEST(GeneratedHexMapWorlds, EveryLayoutAndSizeGivesASoundWorld) {
    platform::Random::seed(2024);
    CityNamesGenerator names(0);
    // One map serves all the runs, so anything left over from an earlier world would show up in
    // the checks of the next.
    GeneratedHexMap m(0, 0);
    int landWorlds = 0;
    int rivers = 0;
    for (int size : {20, 40}) {
        m.setMapSides(size, size);
        for (int type = 0; type < 5; ++type) {
            for (double water : {0.2, 0.5, 0.8}) {
                for (int run = 0; run < 4; ++run) {
                    m.regenerateMap(type, water);
                    // The temporary string lives until the call returns, so the pointer stays
                    // valid throughout the checks.
                    expectSoundWorld(
                        m, ("size " + std::to_string(size) + " layout " + std::to_string(type)).c_str());
                    landWorlds += !m.landCells.empty();
                    rivers += countRiverSources(m);
                }
            }
        }
    }
    // The loops make 2 * 5 * 3 * 4 = 120 worlds. Most of them must have land, and rivers must turn
    // up, or the checks would pass on empty maps.
    EXPECT_GT(landWorlds, 100);
    EXPECT_GT(rivers, 100);
    m.setMapSides(200, 200);
    for (int type = 0; type < 4; ++type) {
        // The water level rises with the layout number: 0.2, 0.4, 0.6 and 0.8.
        m.regenerateMap(type, 0.2 + 0.2 * type);
        expectSoundWorld(m, ("size 200 layout " + std::to_string(type)).c_str());
        EXPECT_GT(m.landCells.size(), 1000u);
        EXPECT_GT(countRiverSources(m), 5);
        expectClimateShares(m);
    }
}

TEST(GeneratedHexMapWorlds, SameSizeReusesTheRecordsFromWorldToWorld) {
    platform::Random::seed(5);
    GeneratedHexMap m(0, 0);
    m.setMapSides(30, 30);
    const Cell* rec = m.cellAt(12, 13);
    m.regenerateMap(0, 0.5);
    m.regenerateMap(2, 0.3);
    // The same address after two worlds shows that the records were refilled in place, so pointers
    // to them stay usable while the size is unchanged.
    EXPECT_EQ(m.cellAt(12, 13), rec);
    expectSoundWorld(m, "second world");
}

TEST(GeneratedHexMapWorlds, WithoutAGridNothingHappens) {
    // Sizes given to the constructor create no records. Only setMapSides, left out here, builds
    // the grid.
    GeneratedHexMap m(40, 40);
    m.regenerateMap(0, 0.5);
    EXPECT_TRUE(m.allCells().empty());
    EXPECT_TRUE(m.landCells.empty());
}

}  // namespace
