#pragma once

#include <string_view>
#include <vector>

namespace platform {

// Code points of a UTF-8 text; a malformed byte becomes U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace platform
