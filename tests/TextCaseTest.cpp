#include "TextCase.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCase, LowersLatinAndCyrillicIncludingYo) {
    EXPECT_EQ(textcase::toLower("Hello, WORLD 42!"), "hello, world 42!");
    EXPECT_EQ(textcase::toLower("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"), "абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    EXPECT_EQ(textcase::toLower("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"), "абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    EXPECT_EQ(textcase::toLower("ЄІЇЎ"), "єіїў");
    EXPECT_EQ(textcase::toLower("ÀÉÖ×Þß"), "àéö×þß");
    EXPECT_EQ(textcase::toLower("+10% к Еде"), "+10% к еде");
}

TEST(TextCase, PassesBrokenUtf8Through) {
    // A lone continuation byte, a truncated two-byte sequence and a stray lead byte.
    const std::string broken = std::string("A\x80") + "Б" + "\xD0" + "\xFF" + "Z";
    EXPECT_EQ(textcase::toLower(broken), std::string("a\x80") + "б" + "\xD0" + "\xFF" + "z");
    EXPECT_EQ(textcase::toLower(std::string("\xD0", 1)), std::string("\xD0", 1));
    EXPECT_EQ(textcase::toLower(""), "");
    // An overlong "A" is no letter, so it is not lowered into a real "a".
    EXPECT_EQ(textcase::toLower("\xC1\x81"), "\xC1\x81");
}

}  // namespace
