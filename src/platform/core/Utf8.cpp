/*
 * Converts between UTF-8 bytes and code points. The whole-text decoder walks its input through the
 * single-character decoder, which checks a sequence fully before giving out a value and reports
 * failure as length 0. The encoder works the other way, and both directions use U+FFFD for what
 * cannot be represented.
 */
#include "platform/core/Utf8.h"

namespace platform {

std::size_t decodeUtf8At(std::string_view text, std::size_t i, char32_t& out) {
    if (i >= text.size()) return 0;
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t len;
    char32_t c;
    if (b0 < 0x80) {
        out = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        // The lead byte's high bits give the length and its low bits the top of the value: E2
        // means three bytes and leaves 2.
        len = 2;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        c = b0 & 0x07;
    } else {
        return 0;
    }
    // Subtracting is sound because i is below the size here, and unlike i + len it cannot
    // overflow.
    if (len > text.size() - i) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are no text: "C1 81" is not "A".
    static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[len] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
    out = c;
    return len;
}

void appendUtf8(char32_t c, std::string& out) {
    if (c >= 0xD800 && (c <= 0xDFFF || c > 0x10FFFF)) c = 0xFFFD;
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

std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so this capacity is never outgrown.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t c = 0;
        const std::size_t len = decodeUtf8At(text, i, c);
        // A bad byte is skipped alone, so the characters after it still show.
        out.push_back(len == 0 ? char32_t{0xFFFD} : c);
        // The step is at least 1, so the loop ends; E2 82 41 gives U+FFFD twice, then "A".
        i += len == 0 ? 1 : len;
    }
    return out;
}

}  // namespace platform
