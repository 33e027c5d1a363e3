#pragma once

#include <cstdint>

namespace platform {

// The process-wide uniform random source in [0, 1). Seeded from std::random_device on first use;
// tests call seed() to make a run repeatable.
class Random {
public:
    static double next();
    static void seed(std::uint64_t value);
};

}  // namespace platform
