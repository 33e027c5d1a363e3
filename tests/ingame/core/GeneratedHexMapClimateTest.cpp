#include "ingame/core/GeneratedHexMap.h"

#include "GeneratedHexMapClimatePeer.h"
#include "ingame/Rux3Consts.h"
#include "platform/core/Bitmap.h"
#include "platform/core/FractalNoise.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Peer = GeneratedHexMapClimatePeer;
using Cell = GeneratedCellProperties;

constexpr int HILL = 4;
constexpr int MOUNTAIN = 8;
constexpr int FOREST = 16;
constexpr int JUNGLE = 32;

// The first n records in grid order made land and listed as the land, nothing else set.
struct Land {
    GeneratedHexMap m{0, 0};
    int names = 0;

    explicit Land(int n, int w = 12, int h = 12) {
        m.setMapSides(w, h);
        m.setSeedForTests(99);
        m.nameSource = [this] { return std::to_string(names++); };
        for (auto& col : m.cellsProps) {
            for (auto& rec : col) rec->reset();
        }
        for (int i = 0; i < n; ++i) {
            Cell* c = m.cellsProps[i / h][i % h].get();
            c->isLand = true;
            c->heightValRelative = 10;
            m.landCells.push_back(c);
        }
    }
    Cell& operator[](int i) { return *m.landCells[i]; }
};

char reliefOf(const Cell& c) {
    EXPECT_EQ(c.isMountain, (c.rux3OverlayFlags & MOUNTAIN) != 0);
    EXPECT_EQ(c.isHill, (c.rux3OverlayFlags & HILL) != 0);
    return c.isMountain ? 'M' : c.isHill ? 'H' : '-';
}

TEST(GeneratedHexMapRelief, MountainsAndHillsStartInTheMiddleOfTheirBins) {
    // Measures 1..100, one to a bin: the mountain bin holds 93 and the hill bin 81, but both lie
    // below the middles of their bins. The lake at 97 counts toward the share and stays a lake.
    Land t(100);
    for (int i = 0; i < 100; ++i) t[i].totHeightOverNeighbours = i + 1;
    t[96].rux3LandType = Rux3Consts::LAND_FRESHLAKE;
    Peer::hillsAndMountains(t.m);
    int nextName = 0;
    for (int i = 0; i < 100; ++i) {
        const int measure = i + 1;
        const Cell& c = t[i];
        const char want = measure == 97 ? '-' : measure >= 94 ? 'M' : measure >= 82 ? 'H' : '-';
        EXPECT_EQ(reliefOf(c), want) << measure;
        if (want == 'M') {
            EXPECT_EQ(c.mountName, std::to_string(nextName++));  // one name per mountain
        } else {
            EXPECT_TRUE(c.mountName.empty()) << measure;
        }
    }
    EXPECT_EQ(t[96].rux3OverlayFlags, 0);
    EXPECT_EQ(t.names, 6);
}

TEST(GeneratedHexMapRelief, SmallAndLopsidedLands) {
    struct Group {
        double measure;
        int count;
        char want;
    };
    struct Case {
        const char* what;
        std::vector<Group> groups;
    };
    const Case cases[] = {
        // No mountain share at all: only the upper half of the top bin.
        {"four records", {{10, 1, '-'}, {49.8, 1, 'H'}, {49.95, 1, 'M'}, {50, 1, 'M'}}},
        // Bins 1..255 cannot fill the mountain share: everything from half a bin up is a mountain.
        {"too few drops", {{0, 94, '-'}, {0.3, 1, 'M'}, {100, 5, 'M'}}},
        // The hill share is never met: everything from half a bin below the mountains is a hill.
        {"hill share unmet", {{0, 87, '-'}, {50, 3, 'H'}, {100, 10, 'M'}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        int n = 0;
        for (const Group& g : k.groups) n += g.count;
        Land t(n);
        int i = 0;
        for (const Group& g : k.groups) {
            for (int j = 0; j < g.count; ++j) t[i++].totHeightOverNeighbours = g.measure;
        }
        Peer::hillsAndMountains(t.m);
        i = 0;
        for (const Group& g : k.groups) {
            for (int j = 0; j < g.count; ++j) EXPECT_EQ(reliefOf(t[i++]), g.want) << g.measure;
        }
    }
}

TEST(GeneratedHexMapClimate, NoiseFieldsScaledByLatitude) {
    Land t(0, 40, 40);
    // Equator, the second row, the second-to-last row and some cells in between.
    const int spots[][2] = {{5, 20}, {6, 1}, {7, 38}, {11, 9}, {23, 30}, {39, 17}};
    for (const auto& s : spots) {
        Cell* c = t.m.cellsProps[s[0]][s[1]].get();
        c->isLand = true;
        t.m.landCells.push_back(c);
    }
    t.m.setSeedForTests(4242);
    GeneratedHexMap twin(0, 0);
    twin.setSeedForTests(4242);
    Peer::climate(t.m);

    // The temperature field has the seed of the first draw, the humidity field that of the second.
    platform::Bitmap temperature(40, 40), humidity(40, 40);
    platform::FractalNoise::fill(temperature, 2, 2, 3, static_cast<int>(Peer::random(twin) * 255), true);
    platform::FractalNoise::fill(humidity, 8, 8, 3, static_cast<int>(Peer::random(twin) * 255), true);
    EXPECT_EQ(Peer::random(t.m), Peer::random(twin));
    int differing = 0;
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 40; ++y) {
            ASSERT_EQ(Peer::temperature(t.m).getPixel(x, y), temperature.getPixel(x, y)) << x << "," << y;
            ASSERT_EQ(Peer::humidity(t.m).getPixel(x, y), humidity.getPixel(x, y)) << x << "," << y;
            differing += temperature.getPixel(x, y) != humidity.getPixel(x, y);
        }
    }
    EXPECT_GT(differing, 800);

    int humidityCapped = 0;
    for (const auto& s : spots) {
        const Cell& c = *t.m.cellsProps[s[0]][s[1]];
        const double factor = s[1] == 20   ? 1
                              : s[1] == 1  ? 2.0 / 40
                              : s[1] == 38 ? 4.0 / 40
                                           : 1 - std::abs(c.latitude) / 70;
        const double warm = (temperature.getPixel(s[0], s[1]) & 0xFF) / 255.0;
        const double wet = (humidity.getPixel(s[0], s[1]) & 0xFF) / 255.0;
        EXPECT_NEAR(c.landTempAdjusted, factor * warm, 1e-12) << s[0] << "," << s[1];
        EXPECT_DOUBLE_EQ(c.landHumidityAdjusted, std::min(c.landTempAdjusted, wet));
        humidityCapped += wet > c.landTempAdjusted;
    }
    EXPECT_GT(humidityCapped, 0);  // the polar rows at least
    EXPECT_EQ(t.m.cellsProps[0][0]->landTempAdjusted, 0);
    EXPECT_EQ(t.m.cellsProps[0][0]->landHumidityAdjusted, 0);

    // A grid of another size gets fields of its own size.
    t.m.setMapSides(24, 30);
    t.m.landCells.clear();
    Peer::climate(t.m);
    EXPECT_EQ(Peer::temperature(t.m).width(), 24);
    EXPECT_EQ(Peer::humidity(t.m).height(), 30);
}

struct Typed {
    int landType;
    int vegetation;
};

Typed typeOf(const Cell& c) {
    return {c.rux3LandType, c.rux3OverlayFlags & (FOREST | JUNGLE)};
}

TEST(GeneratedHexMapLandTypes, BandsTakeTheirSharesOfTheLand) {
    // Humidities 0.01..1.00, one to a bin; the dry 40 have temperatures 1/40..1 spread over their own bins.
    Land t(100);
    for (int i = 1; i <= 100; ++i) {
        t[i - 1].landHumidityAdjusted = i / 100.0;
        t[i - 1].landTempAdjusted = i <= 40 ? i / 40.0 : 1;
    }
    t[94].rux3LandType = Rux3Consts::LAND_FRESHLAKE;
    t[91].rux3OverlayFlags = MOUNTAIN;
    t[91].isMountain = true;
    Peer::landTypes(t.m);
    for (int i = 1; i <= 100; ++i) {
        const Typed got = typeOf(t[i - 1]);
        Typed want{};
        if (i == 95) {
            want = {Rux3Consts::LAND_FRESHLAKE, 0};
        } else if (i >= 91) {
            want = {Rux3Consts::LAND_GRASSLAND, JUNGLE};
        } else if (i >= 76) {
            want = {Rux3Consts::LAND_GRASSLAND, FOREST};
        } else if (i >= 41) {
            want = {Rux3Consts::LAND_GRASSLAND, 0};
        } else if (i >= 31) {
            want = {Rux3Consts::LAND_DESERT, 0};
        } else if (i >= 11) {
            want = {Rux3Consts::LAND_STEPPES, 0};
        } else {
            want = {Rux3Consts::LAND_TUNDRA, 0};
        }
        EXPECT_EQ(got.landType, want.landType) << i;
        EXPECT_EQ(got.vegetation, want.vegetation) << i;
    }
    EXPECT_EQ(t[94].rux3OverlayFlags, 0);
    EXPECT_EQ(t[91].rux3OverlayFlags, MOUNTAIN | JUNGLE);  // a mountain keeps its bit under the jungle
}

TEST(GeneratedHexMapLandTypes, SmallAndDegenerateLands) {
    struct Group {
        double humidity;
        double temperature;
        int count;
        int landType;
        int vegetation;
    };
    struct Case {
        const char* what;
        std::vector<Group> groups;
    };
    constexpr int G = Rux3Consts::LAND_GRASSLAND, S = Rux3Consts::LAND_STEPPES, T = Rux3Consts::LAND_TUNDRA;
    const Case cases[] = {
        {"nine records: no jungle, no desert",
         {{0.1, 0.1, 1, T, 0},
          {0.2, 0.2, 1, T, 0},
          {0.3, 0.3, 1, T, 0},
          {0.4, 0.4, 1, T, 0},
          {0.5, 0.5, 1, S, 0},
          {0.6, 0.6, 1, G, 0},
          {0.7, 0.7, 1, G, 0},
          {0.8, 0.8, 1, G, 0},
          {0.9, 0.9, 1, G, FOREST}}},
        // A share of 0 keeps its band empty even when every value, and the bin width with it, is 0.
        {"no humidity anywhere", {{0, 0, 5, G, 0}}},
        {"dry land all at zero warmth", {{0, 0, 4, S, 0}, {0.8, 0.8, 1, G, 0}}},
        // The wettest bins run past the forest share: no grassland walk is left and nothing is dry.
        {"humid bands use up the land", {{0.1, 0.2, 18, G, FOREST}, {0.9, 0.9, 2, G, JUNGLE}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        int n = 0;
        for (const Group& g : k.groups) n += g.count;
        Land t(n);
        int i = 0;
        for (const Group& g : k.groups) {
            for (int j = 0; j < g.count; ++j, ++i) {
                t[i].landHumidityAdjusted = g.humidity;
                t[i].landTempAdjusted = g.temperature;
            }
        }
        Peer::landTypes(t.m);
        i = 0;
        for (const Group& g : k.groups) {
            for (int j = 0; j < g.count; ++j, ++i) {
                const Typed got = typeOf(t[i]);
                EXPECT_EQ(got.landType, g.landType) << g.humidity;
                EXPECT_EQ(got.vegetation, g.vegetation) << g.humidity;
            }
        }
    }
}

// Whole worlds: every land record typed, the bands hold at least their shares, sea stays bare.
TEST(GeneratedHexMapReliefAndClimate, EveryWorldIsFullyDescribed) {
    platform::Random::seed(77);
    GeneratedHexMap m(0, 0);
    int names = 0;
    m.nameSource = [&names] { return std::to_string(names++); };
    int mountainWorlds = 0;
    for (int size : {20, 40, 100}) {
        m.setMapSides(size, size);
        for (int type = 0; type < 4; ++type) {
            const double water = 0.3 + 0.15 * type;
            m.regenerateMap(type, water);
            SCOPED_TRACE("size " + std::to_string(size) + " layout " + std::to_string(type));
            const int land = static_cast<int>(m.landCells.size());
            int lakes = 0, humid = 0, jungle = 0, mountains = 0;
            for (const auto& col : m.cellsProps) {
                for (const auto& rec : col) {
                    const Cell& c = *rec;
                    const int relief = c.rux3OverlayFlags & (HILL | MOUNTAIN | FOREST | JUNGLE);
                    if (!c.isLand) {
                        ASSERT_EQ(relief, 0);
                        ASSERT_EQ(c.landTempAdjusted, 0);
                        continue;
                    }
                    ASSERT_GE(c.landTempAdjusted, 0);
                    ASSERT_LE(c.landTempAdjusted, 1);
                    ASSERT_GE(c.landHumidityAdjusted, 0);
                    ASSERT_LE(c.landHumidityAdjusted, c.landTempAdjusted);
                    ASSERT_NE((c.rux3OverlayFlags & HILL) != 0 && (c.rux3OverlayFlags & MOUNTAIN) != 0, true);
                    ASSERT_EQ(c.isHill, (c.rux3OverlayFlags & HILL) != 0);
                    ASSERT_EQ(c.isMountain, (c.rux3OverlayFlags & MOUNTAIN) != 0);
                    if (c.isMountain) {
                        ASSERT_FALSE(c.mountName.empty());
                        ++mountains;
                    }
                    if (c.isFreshLake) {
                        ASSERT_EQ(c.rux3LandType, Rux3Consts::LAND_FRESHLAKE);
                        ASSERT_EQ(c.rux3OverlayFlags, 0);
                        ++lakes;
                        continue;
                    }
                    ASSERT_GE(c.rux3LandType, Rux3Consts::LAND_GRASSLAND);
                    ASSERT_LE(c.rux3LandType, Rux3Consts::LAND_TUNDRA);
                    if ((c.rux3OverlayFlags & (FOREST | JUNGLE)) != 0) {
                        ASSERT_EQ(c.rux3LandType, Rux3Consts::LAND_GRASSLAND);
                        ASSERT_NE(c.rux3OverlayFlags & (FOREST | JUNGLE), FOREST | JUNGLE);
                    }
                    humid += c.rux3LandType == Rux3Consts::LAND_GRASSLAND;
                    jungle += (c.rux3OverlayFlags & JUNGLE) != 0;
                }
            }
            // Whole bins go to a band, so a band holds at least its share; lakes count toward it.
            const int humidShare =
                static_cast<int>(0.1 * land) + static_cast<int>(0.15 * land) + static_cast<int>(0.35 * land);
            EXPECT_GE(humid + lakes, std::min(land, humidShare));
            EXPECT_GE(jungle + lakes, static_cast<int>(0.1 * land));
            mountainWorlds += mountains > 0;
        }
    }
    EXPECT_GE(mountainWorlds, 10);
}

}  // namespace
