/*
 * Gives the tests access to the generator's private steps and state. Height steps work directly on
 * m.cells and are forwarded as they are. Passes over cell records go through onRecords, which
 * loads m.world from the records, runs the pass and stores the result back, so a test can set
 * record fields before a call and read them after it.
 */
#pragma once

#include "ingame/core/GeneratedHexMap.h"

#include <cstdint>
#include <functional>
#include <vector>

// Reaches the generator's private steps so tests can run them on hand-made fixtures.
struct GeneratedHexMapPeer {
    static double random(GeneratedHexMap& m) { return m.random(); }
    static int randomIndex(GeneratedHexMap& m, int n) { return m.randomIndex(n); }
    static long long firstMagnitudeNotBelow(double level) {
        return GeneratedHexMap::firstMagnitudeNotBelow(level);
    }
    static std::int32_t seed(const GeneratedHexMap& m) { return m.seed; }
    // Taking the source of draws as a function lets a test feed chosen values, including those
    // that must be rejected.
    static std::int32_t drawSeed(const std::function<double()>& uniform) {
        return GeneratedHexMap::drawSeed(uniform);
    }
    static std::vector<double> presets(int type) { return GeneratedHexMap::buildPredefinedHeights(type); }
    static void subdivide(GeneratedHexMap& m, const std::vector<double>& presets) {
        m.subdivideRect(0, 0, m.dim_i - 1, m.dim_j - 1, presets);
    }
    static void landAndWater(GeneratedHexMap& m, int xl, int yt, int xr, int yb, double perc,
                             const std::vector<double>& presets) {
        m.generateLandAndWaterAtRect(xl, yt, xr, yb, perc, presets);
    }
    // The bounds are the whole grid, so squares touching its rim count as lying on the outer ring.
    // The corners and presets must be set first.
    static void processSquare(GeneratedHexMap& m, int x0, int y0, int x1, int y1) {
        m.processSquare(x0, y0, x1, y1, 0, 0, m.dim_i - 1, m.dim_j - 1);
    }
    static int mirrored(const GeneratedHexMap& m, int xc, int yc, int xa, int ya, int xb, int yb, int xl,
                        int yt, int xr, int yb2) {
        return m.getCellHeightSymmetricalTo(xc, yc, xa, ya, xb, yb, xl, yt, xr, yb2);
    }
    static void waterLevelOver(GeneratedHexMap& m, double perc) {
        m.defineWaterLevel(perc, 0, 0, m.dim_i - 1, m.dim_j - 1);
    }
    static double waterLevel(const GeneratedHexMap& m) { return m.waterLevel; }
    static double waterLevelStep(const GeneratedHexMap& m) { return m.waterLevelStep; }
    static int presetCursor(const GeneratedHexMap& m) { return m.predefinedHeightsId; }
    // processSquare takes no presets as an argument, so they are placed in the map, and the cursor
    // goes back to slot 0.
    static void setPresetCursor(GeneratedHexMap& m, const std::vector<double>& presets) {
        m.predefinedHeights = presets;
        m.predefinedHeightsId = 0;
    }
    static void tectonics(GeneratedHexMap& m) { m.adjustMapWithTectonics(); }
    static void classify(GeneratedHexMap& m) { m.createCellsObjects(); }
    // A single pass reads and leaves its values in the records, as a whole new world does.
    static void classifyLandAndSea(GeneratedHexMap& m) {
        m.classifyLandAndSea();
        m.storeWorldInRecords();
    }
    static void createRivers(GeneratedHexMap& m) { onRecords(m, &GeneratedHexMap::createRivers); }
    static void hillsAndMountains(GeneratedHexMap& m) {
        onRecords(m, &GeneratedHexMap::createHillsAndMountains);
    }
    static void climate(GeneratedHexMap& m) { onRecords(m, &GeneratedHexMap::fillClimate); }
    static void landTypes(GeneratedHexMap& m) { onRecords(m, &GeneratedHexMap::assignLandTypes); }
    static const platform::Bitmap& temperature(const GeneratedHexMap& m) { return m.temperatureBMD; }
    static const platform::Bitmap& humidity(const GeneratedHexMap& m) { return m.humidityBMD; }
    // Nothing left from an earlier pass: what the pass sees comes from the records alone.
    static void loadFromRecords(GeneratedHexMap& m) {
        // Clearing first matters: a value left in m.world could hide a field that loading does not
        // fill.
        m.world = {};
        m.loadWorldFromRecords();
    }
    // Follows the same load, run and store order as onRecords, written out because this step takes
    // coordinates and returns whether a river was laid.
    static bool river(GeneratedHexMap& m, int x, int y) {
        loadFromRecords(m);
        const bool laid = m.createRiverFromCellAtNew(x, y);
        m.storeWorldInRecords();
        return laid;
    }
    // Takes a pointer to a member function without arguments, so one wrapper serves several
    // passes. Storing comes last, since tests read the records and not m.world.
    static void onRecords(GeneratedHexMap& m, void (GeneratedHexMap::*pass)()) {
        loadFromRecords(m);
        (m.*pass)();
        m.storeWorldInRecords();
    }
    // The neighbours the grid passes walk, by index, as the cell's shape gives them.
    static std::vector<int> walkedNeighbours(const GeneratedHexMap& m, int i) {
        // Offsets are added to the flat index. With a height of 20 the east neighbour is at +20,
        // while in the last column the wrap needs a negative offset, so the shape depends on where
        // the cell lies.
        const GeneratedHexMap::NeighbourShape& shape = m.shapeAt(i);
        std::vector<int> out;
        for (int j = 0; j < shape.count; ++j) out.push_back(i + shape.offsets[static_cast<std::size_t>(j)]);
        return out;
    }
};
