#include "ingame/core/GeneratedHexMap.h"

#include "ingame/Rux3Consts.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Cell = GeneratedCellProperties;

// What must hold for every generated world, whatever its layout, size or water.
void expectSoundWorld(const GeneratedHexMap& m, const char* what) {
    SCOPED_TRACE(what);
    const int w = m.dim_i, h = m.dim_j;
    int land = 0;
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
            const Cell& c = *m.cellsProps[x][y];
            ASSERT_TRUE(std::isfinite(m.cells[x][y]));
            ASSERT_LE(std::abs(c.heightValRelative), 255);
            ASSERT_EQ(c.isLand, c.heightValRelative > 0);
            ASSERT_NE(c.isLand, c.isSea);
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
            ASSERT_EQ(c.isCoastLine, otherSide) << x << "," << y;
            if (c.isLand) {
                ++land;
                ASSERT_EQ(seenInMass[x * h + y], 1) << x << "," << y;
                ASSERT_GE(c.ringId, 0);
                if (c.isFreshLake) {
                    ASSERT_TRUE(c.isInnerWater);
                    ASSERT_EQ(c.rux3LandType, Rux3Consts::LAND_FRESHLAKE);
                }
                if (c.isInnerWater) {
                    ASSERT_FALSE(c.isCoastLine);
                }
            } else {
                ASSERT_EQ(seenInMass[x * h + y], 0);
                ASSERT_FALSE(c.isInnerWater);
                if (c.ringId >= 0) {
                    const int t = c.rux3LandType;
                    ASSERT_TRUE(t == Rux3Consts::LAND_SHORE || t == Rux3Consts::LAND_SEA ||
                                t == Rux3Consts::LAND_OCEAN);
                }
            }
            ASSERT_EQ(c.tempValue, -1);
        }
    }
    ASSERT_EQ(static_cast<int>(m.landCells.size()), land);
}

TEST(GeneratedHexMapWorlds, EveryLayoutAndSizeGivesASoundWorld) {
    platform::Random::seed(2024);
    GeneratedHexMap m(0, 0);
    int landWorlds = 0;
    for (int size : {20, 40}) {
        m.setMapSides(size, size);
        for (int type = 0; type < 5; ++type) {
            for (double water : {0.2, 0.5, 0.8}) {
                for (int run = 0; run < 4; ++run) {
                    m.regenerateMap(type, water);
                    expectSoundWorld(
                        m, ("size " + std::to_string(size) + " layout " + std::to_string(type)).c_str());
                    landWorlds += !m.landCells.empty();
                }
            }
        }
    }
    EXPECT_GT(landWorlds, 100);
    m.setMapSides(200, 200);
    for (int type = 0; type < 4; ++type) {
        m.regenerateMap(type, 0.2 + 0.2 * type);
        expectSoundWorld(m, ("size 200 layout " + std::to_string(type)).c_str());
        EXPECT_GT(m.landCells.size(), 1000u);
    }
}

TEST(GeneratedHexMapWorlds, SameSizeReusesTheRecordsFromWorldToWorld) {
    platform::Random::seed(5);
    GeneratedHexMap m(0, 0);
    m.setMapSides(30, 30);
    const Cell* rec = m.cellsProps[12][13].get();
    m.regenerateMap(0, 0.5);
    m.regenerateMap(2, 0.3);
    EXPECT_EQ(m.cellsProps[12][13].get(), rec);
    expectSoundWorld(m, "second world");
}

TEST(GeneratedHexMapWorlds, WithoutAGridNothingHappens) {
    GeneratedHexMap m(40, 40);
    m.regenerateMap(0, 0.5);
    EXPECT_TRUE(m.cellsProps.empty());
    EXPECT_TRUE(m.landCells.empty());
}

}  // namespace
