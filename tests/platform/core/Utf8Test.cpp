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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(platform::decodeUtf8(c.text), c.want);
    }
}

}  // namespace
