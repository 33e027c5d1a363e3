#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Utf8, DecodesCodePointsAndReplacesEachBadByte) {
    struct Case {
        std::string text;
        std::vector<char32_t> want;
    };
    const Case cases[] = {
        {"", {}},
        {"a0", {U'a', U'0'}},
        {"Ёё€😀", {U'Ё', U'ё', U'€', U'😀'}},
        // A lone continuation byte and a byte that starts nothing.
        {"a\x80z", {U'a', 0xFFFD, U'z'}},
        {"\xFFz", {0xFFFD, U'z'}},
        // A sequence broken by a plain character: the character survives.
        {"\xE2\x82z", {0xFFFD, 0xFFFD, U'z'}},
        // A sequence cut short by the end of the text: what follows its lead byte survives too.
        {"\xE2z", {0xFFFD, U'z'}},
        {"\xF0\x9F\x98", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"a\xD0", {U'a', 0xFFFD}},
        // Overlong forms are no characters: "C1 81" is not "A", "E0 80 AF" is not "/".
        {"\xC1\x81", {0xFFFD, 0xFFFD}},
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},
        {"\xE0\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"\xF0\x80\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        // The shortest forms at each length's bottom are fine.
        {"\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", {0x80, 0x800, 0x10000}},
        // Surrogates and code points past U+10FFFF.
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"\xED\x9F\xBF", {0xD7FF}},
        {"\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(platform::decodeUtf8(c.text), c.want);
    }
}

TEST(Utf8, EncodesWhatItDecodesAndReplacesNonCharacters) {
    for (const char32_t c : {U'A', U'Ё', U'€', U'😀', char32_t{0x7F}, char32_t{0x80}, char32_t{0x7FF},
                             char32_t{0x800}, char32_t{0xFFFF}, char32_t{0x10000}, char32_t{0x10FFFF}}) {
        std::string text;
        platform::appendUtf8(c, text);
        EXPECT_EQ(platform::decodeUtf8(text), std::vector<char32_t>{c}) << static_cast<unsigned>(c);
    }
    for (const char32_t c : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
        std::string text;
        platform::appendUtf8(c, text);
        EXPECT_EQ(text, "\uFFFD");
    }
}

}  // namespace
