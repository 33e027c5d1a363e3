#pragma once

#include <string>
#include <string_view>

// Lower-casing of UTF-8 text by code point: Latin (ASCII and Latin-1) and Cyrillic, ё/Ё included.
// Every other code point, and any byte that is not valid UTF-8, passes through unchanged.
namespace textcase {

char32_t toLower(char32_t c);

std::string toLower(std::string_view utf8);

}  // namespace textcase
