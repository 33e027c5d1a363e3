#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

// One step of the world generator's xorshift source: of one state, or of several side by side in
// a vector of them.
template <typename State>
inline State xorshiftStep(State s) {
    static_assert(!std::is_integral_v<State> || std::is_same_v<State, std::uint32_t>,
                  "the source's state is 32 bits");
    s ^= s << 21;
    s ^= s >> 3;
    s ^= s << 4;
    return s;
}

// The source's states a stretch ahead, for a walk that needs a known number of draws at once. A
// step is a chain of six dependent operations; here four runs of the same sequence, a fixed stride
// apart, step side by side (the step is linear over bits, so the jump of a stride is a fixed map,
// applied a byte at a time from tables). A block keeps the four runs interleaved, four states to a
// row, as they are made; at() reads them in the sequence's order.
class XorshiftAhead {
public:
    // Makes the first `count` states after `after` (and up to a block more).
    void fill(std::uint32_t after, std::size_t count) {
        static const Jump jump;
        states.resize((count + BLOCK - 1) / BLOCK * BLOCK);
        for (std::size_t block = 0; block < states.size(); block += BLOCK) {
            std::uint32_t lane[4];
            lane[0] = block == 0 ? after : at(block - 1);
            for (int l = 1; l < 4; ++l) lane[l] = jump.apply(lane[l - 1]);
            std::uint32_t* out = states.data() + block;
            // The four runs as one vector: a step is then six operations for all four, and a row of
            // the block one store.
            Lanes runs = {lane[0], lane[1], lane[2], lane[3]};
            for (std::size_t i = 0; i < STRIDE; ++i) {
                runs = xorshiftStep(runs);
                std::memcpy(out + 4 * i, &runs, sizeof runs);
            }
        }
    }
    // The state after k + 1 steps, for k below the count filled.
    std::uint32_t at(std::size_t k) const {
        const std::size_t inBlock = k % BLOCK;
        return states[k - inBlock + inBlock % STRIDE * 4 + inBlock / STRIDE];
    }

private:
    // Four states side by side (GCC and Clang vectors: SSE2 or NEON where there is one).
    using Lanes = std::uint32_t __attribute__((vector_size(16)));
    static constexpr std::size_t STRIDE = 256;
    static constexpr std::size_t BLOCK = 4 * STRIDE;

    struct Jump {
        Jump() {
            // The image of each single bit after STRIDE steps; a byte's image is the sum of its bits'.
            std::uint32_t bitImage[32];
            for (int b = 0; b < 32; ++b) {
                std::uint32_t s = 1u << b;
                for (std::size_t k = 0; k < STRIDE; ++k) s = xorshiftStep(s);
                bitImage[b] = s;
            }
            for (int byte = 0; byte < 4; ++byte) {
                for (int v = 0; v < 256; ++v) {
                    std::uint32_t image = 0;
                    for (int b = 0; b < 8; ++b) {
                        if ((v >> b) & 1) image ^= bitImage[8 * byte + b];
                    }
                    table[byte][v] = image;
                }
            }
        }
        std::uint32_t apply(std::uint32_t s) const {
            return table[0][s & 0xFF] ^ table[1][(s >> 8) & 0xFF] ^ table[2][(s >> 16) & 0xFF] ^
                   table[3][s >> 24];
        }
        std::uint32_t table[4][256];
    };
    std::vector<std::uint32_t> states;
};
