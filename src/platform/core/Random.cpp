#include "platform/core/Random.h"

#include <random>

namespace platform {
namespace {

std::mt19937_64& engine() {
    static std::mt19937_64 instance{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }()};
    return instance;
}

}  // namespace

double Random::next() {
    // 53 random bits scaled by 2^-53: never reaches 1.0, unlike some generate_canonical versions.
    return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

void Random::seed(std::uint64_t value) { engine().seed(value); }

}  // namespace platform
