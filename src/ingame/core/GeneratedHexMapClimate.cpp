#include "ingame/core/GeneratedHexMap.h"

#include "Numbers.h"
#include "ingame/Rux3Consts.h"
#include "platform/core/FractalNoise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Cell = GeneratedCellProperties;

constexpr int NUM_BINS = 256;

// Shares of the land are found by walking a 256-bin histogram down from the top.
struct Histogram {
    std::array<int, NUM_BINS> counts{};
    double width = 0;

    int binOf(double q) const {
        if (!(width > 0)) return 0;
        return std::clamp(numbers::truncToInt(q / width), 0, NUM_BINS - 1);
    }
};

// divisor sets the width from the largest value; slightly above 255 keeps the largest in bin 255.
template <class Value>
Histogram countInto(const std::vector<Cell*>& records, double divisor, Value value) {
    Histogram h;
    double top = 0;
    for (const Cell* c : records) top = std::max(top, value(*c));
    h.width = top / divisor;
    for (const Cell* c : records) ++h.counts[h.binOf(value(*c))];
    return h;
}

// Steps down from `from` (NUM_BINS for the very top), adding counts until target is met; stops at bin 0.
int walkDown(const Histogram& h, int from, int target) {
    int bin = from;
    int total = 0;
    while (total < target && bin > 0) {
        --bin;
        total += h.counts[bin];
    }
    return bin;
}

// Lower edge of a bin. A walk that never left the top stands above every value, also when all
// values are 0 and the width with them.
double lowerEdge(const Histogram& h, int bin) {
    return bin >= NUM_BINS ? std::numeric_limits<double>::infinity() : bin * h.width;
}

}  // namespace

void GeneratedHexMap::createReliefAndClimate() {
    chooseHillsAndMountains();
    computeClimate();
    assignLandTypes();
}

void GeneratedHexMap::chooseHillsAndMountains() {
    if (landCells.empty()) return;
    const int land = static_cast<int>(landCells.size());
    const Histogram h =
        countInto(landCells, 255.999, [](const Cell& c) { return c.totHeightOverNeighbours; });
    const int mountainTarget = numbers::truncToInt(0.08 * land);
    const int hillTarget = numbers::truncToInt(0.12 * land);

    // Bin 0 holds the cells with no drop at all and is never counted.
    int mountainBin = 0;
    int hillBin = 0;
    bool mountainFound = false;
    int mountains = 0;
    int hills = 0;
    for (int b = NUM_BINS - 1; b >= 1; --b) {
        if (!mountainFound) {
            mountains += h.counts[b];
            if (mountains >= mountainTarget) {
                mountainBin = b;
                mountainFound = true;
            }
            continue;
        }
        hills += h.counts[b];
        if (hills >= hillTarget) {
            hillBin = b;
            break;
        }
    }
    // Middles of the bins, so a cell low in the mountain bin is only a hill.
    const double mountainLevel = (mountainBin + 0.5) * h.width;
    const double hillLevel = (hillBin + 0.5) * h.width;

    for (Cell* c : landCells) {
        if (c->rux3LandType == Rux3Consts::LAND_FRESHLAKE || c->totHeightOverNeighbours < hillLevel) continue;
        if (c->totHeightOverNeighbours >= mountainLevel) {
            c->isMountain = true;
            c->rux3OverlayFlags |= 1 << Rux3Consts::OVERLAY_MOUNTAINS;
            c->mountName = drawName();
        } else {
            c->isHill = true;
            c->rux3OverlayFlags |= 1 << Rux3Consts::OVERLAY_HILLS;
        }
    }
}

void GeneratedHexMap::computeClimate() {
    if (temperatureBMD.width() != dim_i || temperatureBMD.height() != dim_j) {
        temperatureBMD = platform::Bitmap(dim_i, dim_j);
        humidityBMD = platform::Bitmap(dim_i, dim_j);
    }
    // Broad warm and cold regions, and finer patches of wet and dry within them.
    const int temperatureSeed = numbers::truncToInt(random() * 255);
    platform::FractalNoise::fill(temperatureBMD, dim_i / 20.0, dim_j / 20.0, 3, temperatureSeed, true);
    const int humiditySeed = numbers::truncToInt(random() * 255);
    platform::FractalNoise::fill(humidityBMD, dim_i / 5.0, dim_j / 5.0, 3, humiditySeed, true);

    const double poleLatitude = std::max(std::abs(LATITUDE_MIN), std::abs(LATITUDE_MAX));
    for (Cell* c : landCells) {
        const double grey = temperatureBMD.getPixel(c->coordX, c->coordY) & 0xFF;
        const double wet = humidityBMD.getPixel(c->coordX, c->coordY) & 0xFF;
        const double temperature = (1 - std::abs(c->latitude) / poleLatitude) * grey / 255;
        c->landTempAdjusted = temperature;
        // Cold air holds little water.
        c->landHumidityAdjusted = std::min(temperature, wet / 255);
    }
}

void GeneratedHexMap::assignLandTypes() {
    if (landCells.empty()) return;
    const int land = static_cast<int>(landCells.size());
    const Histogram wet = countInto(landCells, 255.99, [](const Cell& c) { return c.landHumidityAdjusted; });
    const int jungleBin = walkDown(wet, NUM_BINS, numbers::truncToInt(0.1 * land));
    const int forestBin = walkDown(wet, jungleBin, numbers::truncToInt(0.15 * land));
    const int grasslandBin = walkDown(wet, forestBin, numbers::truncToInt(0.35 * land));
    const double jungleLevel = lowerEdge(wet, jungleBin);
    const double forestLevel = lowerEdge(wet, forestBin);
    const double grasslandLevel = lowerEdge(wet, grasslandBin);

    // The dry land splits by warmth, in shares of all the land.
    std::vector<Cell*> dry;
    for (Cell* c : landCells) {
        if (c->landHumidityAdjusted < grasslandLevel) dry.push_back(c);
    }
    const Histogram warm = countInto(dry, 255.99, [](const Cell& c) { return c.landTempAdjusted; });
    const int desertBin = walkDown(warm, NUM_BINS, numbers::truncToInt(0.1 * land));
    const int steppesBin = walkDown(warm, desertBin, numbers::truncToInt(0.2 * land));
    const double desertLevel = lowerEdge(warm, desertBin);
    const double steppesLevel = lowerEdge(warm, steppesBin);

    for (Cell* c : landCells) {
        if (c->rux3LandType != 0) continue;  // fresh lakes
        const double humidity = c->landHumidityAdjusted;
        const double temperature = c->landTempAdjusted;
        if (humidity >= grasslandLevel) {
            c->rux3LandType = Rux3Consts::LAND_GRASSLAND;
            if (humidity >= jungleLevel) {
                c->rux3OverlayFlags |= 1 << Rux3Consts::OVERLAY_JUNGLE;
            } else if (humidity >= forestLevel) {
                c->rux3OverlayFlags |= 1 << Rux3Consts::OVERLAY_FOREST;
            }
        } else if (temperature >= desertLevel) {
            c->rux3LandType = Rux3Consts::LAND_DESERT;
        } else if (temperature >= steppesLevel) {
            c->rux3LandType = Rux3Consts::LAND_STEPPES;
        } else {
            c->rux3LandType = Rux3Consts::LAND_TUNDRA;
        }
    }
}
