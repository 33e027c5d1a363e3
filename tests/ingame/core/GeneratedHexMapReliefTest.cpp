#include "ingame/core/GeneratedHexMap.h"

#include "GeneratedHexMapPeer.h"
#include "ingame/CityNamesGenerator.h"
#include "ingame/Rux3Consts.h"
#include "platform/core/FractalNoise.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using Peer = GeneratedHexMapPeer;
using Cell = GeneratedCellProperties;

constexpr int HILLS = 4, MOUNTAINS = 8, FOREST = 16, JUNGLE = 32;

// A land list of n records taken from a grid, with values written straight into them.
struct LandList {
    GeneratedHexMap m{0, 0};

    explicit LandList(int n) {
        m.setMapSides(n, 3);
        for (int i = 0; i < n; ++i) {
            Cell* c = m.cellAt(i, 1);
            c->reset();
            c->isLand = true;
            c->heightValRelative = 10;
            m.landCells.push_back(c);
        }
    }
    Cell& at(int i) { return *m.landCells[i]; }
    int countFlag(int bit) const {
        int n = 0;
        for (const Cell* c : m.landCells) n += (c->rux3OverlayFlags & bit) != 0;
        return n;
    }
};

TEST(GeneratedHexMapRelief, TopEightPercentMountainsNextTwelveHills) {
    CityNamesGenerator names(std::vector<std::string>{"kor"});
    LandList l(100);
    for (int i = 0; i < 100; ++i) l.at(i).totHeightOverNeighbours = i;
    l.at(99).rux3LandType = Rux3Consts::LAND_FRESHLAKE;  // counted, but never marked
    Peer::hillsAndMountains(l.m);
    for (int i = 0; i < 100; ++i) {
        const Cell& c = l.at(i);
        const bool mountain = i >= 92 && i < 99;
        const bool hill = i >= 80 && i < 92;
        EXPECT_EQ(c.isMountain, mountain) << i;
        EXPECT_EQ(c.isHill, hill) << i;
        EXPECT_EQ(c.rux3OverlayFlags, (mountain ? MOUNTAINS : 0) | (hill ? HILLS : 0)) << i;
        EXPECT_EQ(c.mountName, mountain ? "Kor" : "") << i;
    }
}

TEST(GeneratedHexMapRelief, SmallOrFlatLandsTakeTheTopOfTheHistogram) {
    // Five records: the targets are 0, so only the upper half of the top bin is mountain.
    LandList few(5);
    for (int i = 0; i < 5; ++i) few.at(i).totHeightOverNeighbours = 10 * i;
    Peer::hillsAndMountains(few.m);
    EXPECT_EQ(few.countFlag(MOUNTAINS), 1);
    EXPECT_TRUE(few.at(4).isMountain);
    EXPECT_EQ(few.countFlag(HILLS), 0);

    // Only three records above bin 0, fewer than the mountain target 8: all of them are mountains.
    LandList flat(100);
    for (int i = 97; i < 100; ++i) flat.at(i).totHeightOverNeighbours = 500;
    flat.at(50).totHeightOverNeighbours = 0.5;  // inside bin 0, below half its width
    Peer::hillsAndMountains(flat.m);
    EXPECT_EQ(flat.countFlag(MOUNTAINS), 3);
    EXPECT_EQ(flat.countFlag(HILLS), 0);

    // A hill target never met: every record from half a bin up to the mountain level is a hill.
    LandList sparse(100);
    for (int i = 0; i < 8; ++i) sparse.at(i).totHeightOverNeighbours = 1000;
    for (int i = 8; i < 12; ++i) sparse.at(i).totHeightOverNeighbours = 300;
    sparse.at(12).totHeightOverNeighbours = 1;  // below half a bin width (about 1.95)
    Peer::hillsAndMountains(sparse.m);
    EXPECT_EQ(sparse.countFlag(MOUNTAINS), 8);
    EXPECT_EQ(sparse.countFlag(HILLS), 4);
}

TEST(GeneratedHexMapRelief, TemperatureFallsTowardThePolesAndBoundsHumidity) {
    platform::Random::seed(3);
    GeneratedHexMap m(0, 0);
    m.setMapSides(40, 40);
    m.setSeedForTests(64);
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 40; ++y) {
            Cell* c = m.cellAt(x, y);
            c->reset();
            m.landCells.push_back(c);
        }
    }
    Peer::climate(m);
    const auto grey = [](const platform::Bitmap& b, int x, int y) {
        return (b.getPixel(x, y) & 0xFF) / 255.0;
    };
    std::map<int, double> factor{{20, 1.0}, {1, 2.0 / 40}, {38, 4.0 / 40}, {0, 0.0}};
    int differing = 0;
    for (int x = 0; x < 40; ++x) {
        for (auto [y, f] : factor) {
            const Cell& c = *m.cellAt(x, y);
            EXPECT_NEAR(c.landTempAdjusted, f * grey(Peer::temperature(m), x, y), 1e-12) << x << "," << y;
        }
        for (int y = 0; y < 40; ++y) {
            const Cell& c = *m.cellAt(x, y);
            EXPECT_DOUBLE_EQ(c.landHumidityAdjusted,
                             std::min(c.landTempAdjusted, grey(Peer::humidity(m), x, y)));
            EXPECT_GE(c.landHumidityAdjusted, 0);
            EXPECT_LE(c.landTempAdjusted, 1);
            differing += Peer::temperature(m).getPixel(x, y) != Peer::humidity(m).getPixel(x, y);
        }
    }
    // Two noise fields of their own, not blank images.
    EXPECT_GT(differing, 800);
    double sum = 0;
    for (int x = 0; x < 40; ++x) sum += m.cellAt(x, 20)->landTempAdjusted;
    EXPECT_GT(sum, 0);
}

TEST(GeneratedHexMapRelief, ClimateFieldsAndFormulasExactly) {
    platform::Random::seed(5);
    GeneratedHexMap m(0, 0);
    m.setMapSides(40, 30);
    m.setSeedForTests(977);
    GeneratedHexMap twin(0, 0);
    twin.setSeedForTests(977);
    // Temperature seed first, then humidity, each from the generator's own source.
    const int temperatureSeed = static_cast<int>(Peer::random(twin) * 255);
    const int humiditySeed = static_cast<int>(Peer::random(twin) * 255);
    platform::Bitmap temperature(40, 30), humidity(40, 30);
    platform::FractalNoise::fill(temperature, 2.0, 1.5, 3, temperatureSeed, true);
    platform::FractalNoise::fill(humidity, 8.0, 6.0, 3, humiditySeed, true);

    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 30; ++y) {
            Cell* c = m.cellAt(x, y);
            c->reset();
            m.landCells.push_back(c);
        }
    }
    Peer::climate(m);
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 30; ++y) {
            ASSERT_EQ(Peer::temperature(m).getPixel(x, y), temperature.getPixel(x, y)) << x << "," << y;
            ASSERT_EQ(Peer::humidity(m).getPixel(x, y), humidity.getPixel(x, y)) << x << "," << y;
            const double t = temperature.getPixel(x, y) & 0xFF;
            const double h = humidity.getPixel(x, y) & 0xFF;
            const Cell& c = *m.cellAt(x, y);
            // Exact: the bins of the land-type shares see every last bit.
            const double expected = (1 - std::abs(c.latitude) / 70) * t / 255;
            EXPECT_EQ(c.landTempAdjusted, expected) << x << "," << y;
            EXPECT_EQ(c.landHumidityAdjusted, std::min(expected, h / 255)) << x << "," << y;
        }
    }
}

TEST(GeneratedHexMapRelief, LandTypesByHumidityThenTemperatureShares) {
    LandList l(101);
    // Humidities spread over distinct bins; the dry 40 get distinct temperatures in a scrambled order.
    for (int i = 0; i < 100; ++i) {
        l.at(i).landHumidityAdjusted = i / 99.0;
        l.at(i).landTempAdjusted = i < 40 ? ((i * 17) % 40) / 39.0 : 1.0;
    }
    // A fresh lake: counted in the histograms, keeps its type and gets no vegetation.
    l.at(100).rux3LandType = Rux3Consts::LAND_FRESHLAKE;
    l.at(100).landHumidityAdjusted = 0.2;
    Peer::landTypes(l.m);

    std::map<std::string, int> kinds;
    for (int i = 0; i < 100; ++i) {
        const Cell& c = l.at(i);
        const int t = c.rux3LandType;
        const int veg = c.rux3OverlayFlags;
        if (t == Rux3Consts::LAND_GRASSLAND) {
            kinds[veg == JUNGLE ? "jungle" : veg == FOREST ? "forest" : "grass"]++;
            EXPECT_GE(i, 40);
        } else {
            EXPECT_EQ(veg, 0);
            EXPECT_LT(i, 40);
            kinds[t == Rux3Consts::LAND_DESERT    ? "desert"
                  : t == Rux3Consts::LAND_STEPPES ? "steppes"
                                                  : "tundra"]++;
            const int warmth = (i * 17) % 40;  // rank among the dry
            const int expected = warmth >= 30   ? Rux3Consts::LAND_DESERT
                                 : warmth >= 10 ? Rux3Consts::LAND_STEPPES
                                                : Rux3Consts::LAND_TUNDRA;
            EXPECT_EQ(t, expected) << i;
        }
        if (i >= 90) {
            EXPECT_EQ(veg, JUNGLE) << i;
        }
    }
    EXPECT_EQ(
        kinds,
        (std::map<std::string, int>{
            {"jungle", 10}, {"forest", 15}, {"grass", 35}, {"desert", 10}, {"steppes", 20}, {"tundra", 10}}));
    EXPECT_EQ(l.at(100).rux3LandType, Rux3Consts::LAND_FRESHLAKE);
    EXPECT_EQ(l.at(100).rux3OverlayFlags, 0);
}

TEST(GeneratedHexMapRelief, FewerThanTenLandCellsHaveNoJungleAndNoDesert) {
    LandList l(9);
    for (int i = 0; i < 9; ++i) {
        l.at(i).landHumidityAdjusted = 0.1 * i;
        l.at(i).landTempAdjusted = 0.9;
    }
    Peer::landTypes(l.m);
    EXPECT_EQ(l.countFlag(JUNGLE), 0);
    for (int i = 0; i < 9; ++i) EXPECT_NE(l.at(i).rux3LandType, Rux3Consts::LAND_DESERT);
}

TEST(GeneratedHexMapRelief, HumidBandsUsingUpTheLandLeaveNothingDry) {
    // Every humidity in the top bin: the jungle walk takes it all, the others stop on bin 0.
    LandList l(50);
    for (int i = 0; i < 50; ++i) {
        l.at(i).landHumidityAdjusted = 0.5;
        l.at(i).landTempAdjusted = 0.5;
    }
    Peer::landTypes(l.m);
    EXPECT_EQ(l.countFlag(JUNGLE), 50);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(l.at(i).rux3LandType, Rux3Consts::LAND_GRASSLAND);
}

}  // namespace
