/*
 * Forwards to single generator steps with no loading or storing of records around them, returns
 * the two climate bitmaps by reference, and exposes the random draw, which advances the
 * generator's state.
 */
#pragma once

#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Bitmap.h"

// Runs the relief and climate steps of the generator on hand-made records.
struct GeneratedHexMapClimatePeer {
    static void hillsAndMountains(GeneratedHexMap& m) { m.chooseHillsAndMountains(); }
    static void climate(GeneratedHexMap& m) { m.computeClimate(); }
    static void landTypes(GeneratedHexMap& m) { m.assignLandTypes(); }
    static const platform::Bitmap& temperature(const GeneratedHexMap& m) { return m.temperatureBMD; }
    static const platform::Bitmap& humidity(const GeneratedHexMap& m) { return m.humidityBMD; }
    static double random(GeneratedHexMap& m) { return m.random(); }
};
