#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

// One run of the save on untrusted bytes. The first byte chooses what the rest is: even, the stored
// file's bytes; odd, the stored play-history string. The save is opened, every getter read, a game
// recorded, the save flushed and reopened, and the reopened save must read as the first one left it.
// Returns "" when all held, else what did not.
std::string saveRoundTrip(const std::uint8_t* data, std::size_t size);

}  // namespace fuzzing
