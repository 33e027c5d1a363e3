#pragma once

#include "ingame/core/GeneratedHexMap.h"

#include <cstdint>
#include <functional>

// Reaches the generator's private steps so tests can run them on hand-made fixtures.
struct GeneratedHexMapPeer {
    static double random(GeneratedHexMap& m) { return m.random(); }
    static int randomIndex(GeneratedHexMap& m, int n) { return m.randomIndex(n); }
    static std::int32_t seed(const GeneratedHexMap& m) { return m.seed; }
    static std::int32_t drawSeed(const std::function<double()>& uniform) {
        return GeneratedHexMap::drawSeed(uniform);
    }
};
