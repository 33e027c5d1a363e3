#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// Decodes the code point that starts at text[i] into `out` and answers its length in bytes; 0 when
// the bytes there are not UTF-8 (a stray byte, or a sequence broken or cut short by the end).
std::size_t decodeUtf8At(std::string_view text, std::size_t i, char32_t& out);

// Code points of a UTF-8 text; each byte that starts no whole sequence becomes U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace platform
