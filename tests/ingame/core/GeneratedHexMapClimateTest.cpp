#include "ingame/core/GeneratedHexMap.h"

#include "GeneratedHexMapPeer.h"
#include "ingame/Rux3Consts.h"
#include "platform/core/Bitmap.h"
#include "platform/core/FractalNoise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Peer = GeneratedHexMapPeer;
using Cell = GeneratedCellProperties;

TEST(GeneratedHexMapClimate, NoiseFieldsTakeTheirSeedsAndPeriodsFromTheGenerator) {
    GeneratedHexMap m(0, 0);
    m.setMapSides(40, 40);
    // Land in a few places, the first and last columns and rows among them; only land reads the fields.
    const int land[][2] = {{13, 20}, {0, 0}, {39, 39}, {0, 39}, {39, 0}, {14, 20}, {13, 21}, {27, 5}};
    for (const auto& p : land) {
        Cell* c = m.cellAt(p[0], p[1]);
        c->reset();
        c->isLand = true;
        m.landCells.push_back(c);
    }
    m.setSeedForTests(4242);
    GeneratedHexMap twin(0, 0);
    twin.setSeedForTests(4242);
    Peer::climate(m);

    // Broad temperature regions seeded by the first draw, finer humidity patches by the second.
    platform::Bitmap temperature(40, 40), humidity(40, 40);
    platform::FractalNoise::fill(temperature, 2, 2, 3, static_cast<int>(Peer::random(twin) * 255), true);
    platform::FractalNoise::fill(humidity, 8, 8, 3, static_cast<int>(Peer::random(twin) * 255), true);
    EXPECT_EQ(Peer::random(m), Peer::random(twin));  // exactly two draws
    for (const auto& p : land) {
        const int x = p[0], y = p[1];
        ASSERT_EQ(Peer::temperature(m).getPixel(x, y), temperature.getPixel(x, y)) << x << "," << y;
        ASSERT_EQ(Peer::humidity(m).getPixel(x, y), humidity.getPixel(x, y)) << x << "," << y;
        const double polar = 1 - std::abs(m.latitudeOfRow(y)) / 70;
        const double t = polar * (temperature.getPixel(x, y) & 0xFF) / 255;
        EXPECT_EQ(m.cellAt(x, y)->landTempAdjusted, t) << x << "," << y;
        EXPECT_EQ(m.cellAt(x, y)->landHumidityAdjusted, std::min(t, (humidity.getPixel(x, y) & 0xFF) / 255.0))
            << x << "," << y;
    }
    EXPECT_DOUBLE_EQ(m.cellAt(13, 20)->landTempAdjusted,
                     (temperature.getPixel(13, 20) & 0xFF) / 255.0);  // the equator
    EXPECT_EQ(m.cellAt(20, 20)->landTempAdjusted, 0);                 // sea keeps no climate
}

// A band whose share is 0 stays empty even when every value, and with it the bin width, is 0.
TEST(GeneratedHexMapClimate, EmptySharesStayEmptyOnFlatValues) {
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
    constexpr int G = Rux3Consts::LAND_GRASSLAND, S = Rux3Consts::LAND_STEPPES;
    const Case cases[] = {
        // No jungle share: grassland without jungle.
        {"no humidity anywhere", {{0, 0, 5, G, 0}}},
        // No desert share: the cold dry land is steppes.
        {"dry land all without warmth", {{0, 0, 4, S, 0}, {0.8, 0.8, 1, G, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        GeneratedHexMap m(0, 0);
        m.setMapSides(12, 3);
        std::vector<std::pair<Cell*, const Group*>> records;
        int x = 0;
        for (const Group& g : k.groups) {
            for (int j = 0; j < g.count; ++j) {
                Cell* c = m.cellAt(x++, 1);
                c->reset();
                c->isLand = true;
                c->landHumidityAdjusted = g.humidity;
                c->landTempAdjusted = g.temperature;
                m.landCells.push_back(c);
                records.emplace_back(c, &g);
            }
        }
        Peer::landTypes(m);
        for (const auto& [c, g] : records) {
            EXPECT_EQ(c->rux3LandType, g->landType) << g->humidity;
            EXPECT_EQ(c->rux3OverlayFlags, g->vegetation) << g->humidity;
        }
    }
}

}  // namespace
