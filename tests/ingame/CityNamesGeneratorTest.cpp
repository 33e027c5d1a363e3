/*
 * Tests the generator that learns letter sequences from seed names and draws new names from them.
 * Each seed is lower-cased and counted between a start marker "1" and an end marker "0"; pair
 * counts pick the first letter and triple counts the later ones. Tests that draw from several
 * possible names seed the shared random source first, so their results repeat. The last tests
 * cover the built-in seed lists and the case conversion.
 */
#include "ingame/CityNamesGenerator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Random.h"

namespace {

// The count methods take positions in the alphabet, not characters. The result is -1 for a
// character the alphabet lacks.
int indexOf(const CityNamesGenerator& g, char32_t c) {
    const auto pos = g.letters().find(c);
    return pos == std::u32string::npos ? -1 : static_cast<int>(pos);
}

TEST(CityNamesGenerator, AlphabetIsLowerCasedSeedLettersInFirstAppearanceBetweenTheMarkers) {
    // "Bab" brings b and a, "cA-d" adds c, the hyphen and d because a is already known, and "ЁЖ"
    // adds ё and ж. The last seed repeats those two in lower case and adds nothing.
    const CityNamesGenerator g({"Bab", "cA-d", "ЁЖ", "ёж"});
    EXPECT_EQ(g.letters(), U"1bac-dёж0");
}

TEST(CityNamesGenerator, CountsPairsAndTriplesOfEachMarkedName) {
    // Counted as "1bab0" and "1ca-d0".
    const CityNamesGenerator g({"Bab", "ca-D"});
    auto i = [&](char32_t c) { return indexOf(g, c); };
    EXPECT_EQ(g.pairCount(i('1'), i('b')), 1);
    EXPECT_EQ(g.pairCount(i('1'), i('c')), 1);
    EXPECT_EQ(g.pairCount(i('b'), i('a')), 1);
    EXPECT_EQ(g.pairCount(i('a'), i('b')), 1);
    EXPECT_EQ(g.pairCount(i('b'), i('0')), 1);
    EXPECT_EQ(g.pairCount(i('d'), i('0')), 1);
    EXPECT_EQ(g.pairCount(i('a'), i('a')), 0);
    EXPECT_EQ(g.tripleCount(i('1'), i('b'), i('a')), 1);
    EXPECT_EQ(g.tripleCount(i('a'), i('b'), i('0')), 1);
    EXPECT_EQ(g.tripleCount(i('a'), i('-'), i('d')), 1);
    EXPECT_EQ(g.tripleCount(i('-'), i('d'), i('0')), 1);
    // Summing over the whole alphabet also catches counts that should not exist, which the single
    // checks above would miss.
    int pairs = 0, triples = 0;
    const int n = static_cast<int>(g.letters().size());
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            pairs += g.pairCount(a, b);
            for (int c = 0; c < n; ++c) triples += g.tripleCount(a, b, c);
        }
    }
    EXPECT_EQ(pairs, 4 + 5);    // one per neighbouring pair of "1bab0" and "1ca-d0"
    EXPECT_EQ(triples, 3 + 4);  // nothing follows the end marker
}

TEST(CityNamesGenerator, SingleSeedNamesComeBackWithTheirCasingRules) {
    struct Case {
        const char* seed;
        const char* name;
    };
    const Case cases[] = {
        {"Abc", "Abc"},         {"ПЕТРОВ", "Петров"},  // counted lower-case, only the first letter raised
        {"ёлка", "Ёлка"},                              // ё has its own place in the case table
        {"a b-c(d", "A B-C(d"},  // raised after the start, a space and a hyphen, not after "("
        {"-ab", "-Ab"},         {"(ab)", "(ab)"},     {"x", "X"}, {"Ab-", "Ab-"},
    };
    // No seed here repeats a letter, so every step has exactly one continuation and the seed
    // itself must come back; no random seed is needed.
    for (const Case& c : cases) {
        CityNamesGenerator g(std::vector<std::string>{c.seed});
        EXPECT_EQ(g.generateName(), c.name) << c.seed;
    }
}

TEST(CityNamesGenerator, FirstLettersAreDrawnByTheirCounts) {
    platform::Random::seed(42);
    CityNamesGenerator g({"a", "b", "b", "b"});
    int as = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string name = g.generateName();
        ASSERT_TRUE(name == "A" || name == "B") << name;
        if (name == "A") ++as;
    }
    // One seed in four starts with "a", so 4000 * 1/4 = 1000 is expected. The standard deviation
    // is about 27, which leaves the margin of 120 above four deviations.
    EXPECT_NEAR(as, 1000, 120);
}

TEST(CityNamesGenerator, LaterLettersFollowTheTwoBeforeThem) {
    // After "a" both "b" and "c" occur, but only "xa" leads to "b" and "ya" to "c".
    platform::Random::seed(7);
    CityNamesGenerator g({"xab", "yac"});
    std::set<std::string> names;
    for (int i = 0; i < 200; ++i) names.insert(g.generateName());
    // Drawing by pairs alone would also give "Xac" and "Yab". 200 draws are plenty for both right
    // names to appear and for a wrong one to show up.
    EXPECT_EQ(names, (std::set<std::string>{"Xab", "Yac"}));
}

TEST(CityNamesGenerator, MarkerCharactersInASeedNeverReachANameOrTheAlphabetTwice) {
    CityNamesGenerator g({"a1b0c"});
    // The markers typed inside the seed do not enter the alphabet as letters; each stands there
    // once, at its own end.
    EXPECT_EQ(g.letters(), U"1abc0");
    platform::Random::seed(3);
    for (int i = 0; i < 50; ++i) {
        const std::string name = g.generateName();
        EXPECT_EQ(name.find_first_of("01"), std::string::npos) << name;
    }
}

TEST(CityNamesGenerator, EmptySeedsGiveEmptyNames) {
    CityNamesGenerator none(std::vector<std::string>{});
    EXPECT_EQ(none.letters(), U"10");
    EXPECT_EQ(none.generateName(), "");
    // A list with one blank name is a different case from no list at all, since its only sequence
    // runs from the start marker straight to the end marker.
    CityNamesGenerator blank(std::vector<std::string>{""});
    EXPECT_EQ(blank.generateName(), "");
}

TEST(CityNamesGenerator, MalformedUtf8CountsAsReplacementCharacters) {
    // 0xFF can never occur in UTF-8, and 0xD0 opens a two-byte letter whose second byte is
    // missing. Both become U+FFFD and share one alphabet entry.
    CityNamesGenerator g(std::vector<std::string>{"a\xFF", "b\xD0"});
    EXPECT_EQ(g.letters(), U"1a\uFFFDb0");
    EXPECT_EQ(g.pairCount(indexOf(g, 'b'), indexOf(g, U'\uFFFD')), 1);
}

TEST(CityNamesGenerator, TheLatestInstanceIsTheGenerator) {
    {
        CityNamesGenerator first(std::vector<std::string>{"a"});
        EXPECT_EQ(CityNamesGenerator::generator, &first);
        CityNamesGenerator second(std::vector<std::string>{"b"});
        EXPECT_EQ(CityNamesGenerator::generator, &second);
    }
    // Both instances end at the brace above, the second one first, and the shared pointer must not
    // be left pointing at either.
    EXPECT_EQ(CityNamesGenerator::generator, nullptr);
}

// The whole Cyrillic block is taken because Ё (U+0401) and ё (U+0451) lie outside the run from А
// to я.
bool isCyrillic(char32_t c) {
    return c >= 0x0400 && c <= 0x04FF;
}

TEST(CityNamesGenerator, RussianLanguageGivesCyrillicNamesOthersLatin) {
    struct Case {
        int language;
        bool russian;
    };
    for (const Case c : {Case{CityNamesGenerator::LANG_RU, true}, Case{0, false}, Case{5, false}}) {
        CityNamesGenerator g(c.language);
        ASSERT_EQ(g.seedNames().size(), static_cast<std::size_t>(CityNamesGenerator::SEED_NAME_COUNT));
        EXPECT_EQ(g.seedNames()[0],
                  c.russian ? CityNamesGenerator::seedNamesRu[0] : CityNamesGenerator::seedNamesEn[0]);
        platform::Random::seed(11);
        for (int i = 0; i < 300; ++i) {
            const std::string name = g.generateName();
            ASSERT_FALSE(name.empty());
            EXPECT_EQ(name.find_first_of("01 "), std::string::npos) << name;
            // A generator built from the name serves as a UTF-8 decoder: its alphabet holds the
            // name's distinct characters, and the substr below cuts off the marker at each end.
            const CityNamesGenerator probe(std::vector<std::string>{name});
            bool sawLetter = false;
            for (char32_t ch : probe.letters().substr(1, probe.letters().size() - 2)) {
                if (ch == U'-') continue;
                sawLetter = true;
                EXPECT_EQ(isCyrillic(ch), c.russian) << name;
            }
            // Without this, a name made of hyphens alone would pass, as the loop skips them.
            EXPECT_TRUE(sawLetter) << name;
        }
    }
}

TEST(CityNamesGenerator, NamesStartUpperCase) {
    platform::Random::seed(5);
    CityNamesGenerator g(0);
    for (int i = 0; i < 300; ++i) {
        const std::string name = g.generateName();
        ASSERT_FALSE(name.empty());
        // Language 0 gives Latin names, so single bytes can be compared as letters. A name may
        // open with a hyphen, in which case the loop below demands a capital right after it.
        EXPECT_TRUE(name[0] == '-' || (name[0] >= 'A' && name[0] <= 'Z')) << name;
        for (std::size_t k = 1; k < name.size(); ++k) {
            if (name[k - 1] == '-')
                EXPECT_TRUE(name[k] >= 'A' && name[k] <= 'Z') << name;
            else
                EXPECT_FALSE(name[k] >= 'A' && name[k] <= 'Z') << name;
        }
    }
}

TEST(CityNamesGenerator, CaseTableCoversLatinAndCyrillic) {
    struct Case {
        char32_t upper, lower;
    };
    // Ё and ё are 80 code points apart while А to Я lie 32 from their small forms, so this pair
    // fails if one fixed offset is used for all Cyrillic.
    for (const Case c : {Case{U'A', U'a'}, Case{U'Z', U'z'}, Case{U'А', U'а'}, Case{U'Я', U'я'},
                         Case{U'Ё', U'ё'}, Case{U'Й', U'й'}, Case{U'Ъ', U'ъ'}}) {
        EXPECT_EQ(CityNamesGenerator::toLower(c.upper), c.lower);
        EXPECT_EQ(CityNamesGenerator::toUpper(c.lower), c.upper);
        EXPECT_EQ(CityNamesGenerator::toLower(c.lower), c.lower);
        EXPECT_EQ(CityNamesGenerator::toUpper(c.upper), c.upper);
    }
    for (char32_t c : {U'-', U'(', U'#', U'1'}) {
        EXPECT_EQ(CityNamesGenerator::toLower(c), c);
        EXPECT_EQ(CityNamesGenerator::toUpper(c), c);
    }
}

}  // namespace
