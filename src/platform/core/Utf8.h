#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Decodes the code point that starts at text[i] into `out` and answers its length in bytes; 0 when
// the bytes there are not UTF-8 (a stray byte, a sequence broken or cut short by the end, an overlong
// form, a surrogate or a code point past U+10FFFF).
std::size_t decodeUtf8At(std::string_view text, std::size_t i, char32_t& out);

// Code points of a UTF-8 text; each byte that starts no whole sequence becomes U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);

// Appends the UTF-8 form of a code point; one that is no character (a surrogate, past U+10FFFF)
// becomes U+FFFD.
void appendUtf8(char32_t c, std::string& out);

}  // namespace platform
