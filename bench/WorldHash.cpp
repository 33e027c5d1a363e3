// Prints a hash of every generated world of a table of layouts, sizes and seeds, so a change to the
// generator meant to be faster can be checked to make the very same worlds.
// Usage: world_hash
#include "Fnv1aHasher.h"
#include "ingame/CityNamesGenerator.h"
#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Random.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Hasher = Fnv1aHasher;

// Packs both coordinates into one number: the cell at (12, 34) gives 1200034, and no cell gives
// -1. Cells stay distinct as long as coordY is below 100000, far above the largest side used here,
// 400.
void hashCell(Hasher& h, const GeneratedCellProperties* c) {
    h.i(c != nullptr ? c->coordX * 100000LL + c->coordY : -1);
}

std::uint64_t hashWorld(const GeneratedHexMap& g) {
    Hasher h;
    for (const auto& col : g.cells) {
        for (double v : col) h.d(v);
    }
    for (const auto& c : g.allCells()) {
        h.i(c.coordX);
        h.i(c.coordY);
        // Neighbours count in their stored order, so a change that only reorders them shows as a
        // different world.
        for (const GeneratedCellProperties* n : c.neighBours) hashCell(h, n);
        h.i(c.rux3LandType);
        h.i(c.rux3OverlayFlags);
        h.i(c.isLand);
        h.i(c.isSea);
        h.i(c.isCoastLine);
        h.i(c.isRiver);
        h.i(c.riverFlowNeighbourId);
        h.i(c.riverNumInFlow);
        for (int r : c.riverSourceNeighbourIds) h.i(r);
        h.d(c.latitude);
        h.d(c.heightValRelative);
        h.i(c.tempValue);
        h.i(c.ringId);
        h.i(c.tectonicPlateId);
        h.i(c.isInnerWater);
        h.i(c.isFreshLake);
        h.i(c.isRiverStart);
        h.i(c.isPossibleGeoCenter);
        h.i(c.landMassId);
        h.d(c.totHeightOverNeighbours);
        h.d(c.landTempAdjusted);
        h.d(c.landHumidityAdjusted);
        h.i(c.isMountain);
        h.i(c.isHill);
        h.s(c.mountName);
        h.s(c.riverName);
    }
    for (const auto* list : {&g.cellsByLandMass, &g.possibleCentersByLandMass}) {
        for (const auto& l : *list) {
            // The length goes in before the cells, so the borders between lists count: {a, b}, {c}
            // and {a}, {b, c} hash differently.
            h.i(static_cast<long long>(l.size()));
            for (const GeneratedCellProperties* c : l) hashCell(h, c);
        }
    }
    for (const auto* list : {&g.centersOfLandMass, &g.landCells}) {
        h.i(static_cast<long long>(list->size()));
        for (const GeneratedCellProperties* c : *list) hashCell(h, c);
    }
    return h.h;
}

}  // namespace

int main() {
    platform::Random::seed(1);
    CityNamesGenerator names(0);  // rivers and mountains are named as in a game
    const std::vector<int> sides{12, 25, 40, 50, 64, 100, 128, 200};
    const std::vector<double> waters{0.3, 0.5, 0.7};
    for (int side : sides) {
        // One map makes all 48 worlds of a side (4 layouts, 3 water levels, 4 seeds), so anything
        // left over from the world before can show in the hash. Keep the order of the loops when
        // comparing runs.
        GeneratedHexMap map(0, 0);
        map.setMapSides(side, side);
        for (int layout = 0; layout < 4; ++layout) {
            for (int k = 0; k < 3; ++k) {
                const double water = waters[static_cast<std::size_t>(k)];
                for (int seed = 1; seed <= 4; ++seed) {
                    // Each row of the table gets a seed of its own: side 40, layout 2, k 1 and
                    // seed 3 give 40213. The part below the side reaches at most 324, so sides
                    // never overlap.
                    map.setSeedForTests(side * 1000 + layout * 100 + k * 10 + seed);
                    map.regenerateMap(layout, water);
                    std::printf("%3d layout %d water %.1f seed %d: %016llx\n", side, layout, water, seed,
                                static_cast<unsigned long long>(hashWorld(map)));
                }
            }
        }
    }
    // Wide and tall grids, and the largest side, with the grid kept between worlds.
    GeneratedHexMap map(0, 0);
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{80, 30}, {30, 80}, {400, 400}, {333, 211}}) {
        map.setMapSides(w, h);
        for (int seed = 1; seed <= 3; ++seed) {
            // The first 80 by 30 world gets 560 + 30 + 1 = 591. Seeds 1 to 3 also choose layouts 1
            // to 3.
            map.setSeedForTests(w * 7 + h + seed);
            map.regenerateMap(seed % 4, 0.5);
            std::printf("%dx%d seed %d: %016llx\n", w, h, seed,
                        static_cast<unsigned long long>(hashWorld(map)));
        }
    }
    return 0;
}
