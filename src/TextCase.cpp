#include "TextCase.h"

#include "platform/core/Utf8.h"

#include <cstddef>

namespace textcase {

char32_t toLower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    // Latin-1 capitals, except the multiplication sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    // Ѐ..Џ (Ё among them) -> ѐ..џ.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    // А..Я -> а..я.
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    return c;
}

std::string toLower(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c;
        const std::size_t len = platform::decodeUtf8At(utf8, i, c);
        if (len == 0) {
            out += utf8[i++];
            continue;
        }
        const char32_t lower = toLower(c);
        if (lower == c) {
            out.append(utf8.substr(i, len));  // keeps the original bytes
        } else {
            platform::appendUtf8(lower, out);
        }
        i += len;
    }
    return out;
}

}  // namespace textcase
