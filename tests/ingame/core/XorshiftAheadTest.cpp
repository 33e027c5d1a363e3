#include "ingame/core/XorshiftAhead.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The states made ahead are the plain sequence, across the lanes' stride and the blocks' edges,
// also when a fill reuses a longer one's storage.
TEST(XorshiftAhead, StatesAreThePlainSequence) {
    XorshiftAhead ahead;
    for (const std::uint32_t seed : {1u, 599186u, 0x80000000u, 0xFFFFFFFFu, 123456789u}) {
        for (const std::size_t count : {1u, 255u, 256u, 257u, 1023u, 1024u, 1025u, 5000u, 3u}) {
            ahead.fill(seed, count);
            std::uint32_t s = seed;
            for (std::size_t k = 0; k < count; ++k) {
                s = xorshiftStep(s);
                ASSERT_EQ(ahead.at(k), s) << "seed " << seed << ", count " << count << ", state " << k;
            }
        }
    }
}

}  // namespace
