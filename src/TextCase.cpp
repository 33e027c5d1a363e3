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

namespace {

void encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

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
            out.append(utf8.substr(i, len));  // keeps the original bytes, overlong forms included
        } else {
            encode(lower, out);
        }
        i += len;
    }
    return out;
}

}  // namespace textcase
