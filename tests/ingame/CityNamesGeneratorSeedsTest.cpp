/*
 * Checks the two built-in seed lists of the city name generator against each other. The Russian
 * list is the reference: each entry is spelled out in Latin through a letter table and must equal
 * the entry at the same index of the Latin list. The other tests look for blank entries, marker
 * characters and letters outside the expected alphabet.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "ingame/CityNamesGenerator.h"

namespace {

// The Latin list spells the Russian one letter by letter with this table.
const std::map<std::string, std::string>& latinOf() {
    // Built once, on the first call. The hard and soft signs map to nothing, and they are listed
    // in lower case only, so a capital one would make transliterate return "?".
    static const std::map<std::string, std::string> table = {
        {"а", "a"},  {"б", "b"},  {"в", "v"},  {"г", "g"},    {"д", "d"},  {"е", "e"},    {"ё", "e"},
        {"ж", "zh"}, {"з", "z"},  {"и", "i"},  {"й", "j"},    {"к", "k"},  {"л", "l"},    {"м", "m"},
        {"н", "n"},  {"о", "o"},  {"п", "p"},  {"р", "r"},    {"с", "s"},  {"т", "t"},    {"у", "u"},
        {"ф", "f"},  {"х", "h"},  {"ц", "c"},  {"ч", "ch"},   {"ш", "sh"}, {"щ", "shch"}, {"ъ", ""},
        {"ы", "y"},  {"ь", ""},   {"э", "e"},  {"ю", "yu"},   {"я", "ya"}, {"А", "A"},    {"Б", "B"},
        {"В", "V"},  {"Г", "G"},  {"Д", "D"},  {"Е", "E"},    {"Ё", "E"},  {"Ж", "Zh"},   {"З", "Z"},
        {"И", "I"},  {"Й", "J"},  {"К", "K"},  {"Л", "L"},    {"М", "M"},  {"Н", "N"},    {"О", "O"},
        {"П", "P"},  {"Р", "R"},  {"С", "S"},  {"Т", "T"},    {"У", "U"},  {"Ф", "F"},    {"Х", "H"},
        {"Ц", "C"},  {"Ч", "Ch"}, {"Ш", "Sh"}, {"Щ", "Shch"}, {"Ы", "Y"},  {"Э", "E"},    {"Ю", "Yu"},
        {"Я", "Ya"},
    };
    return table;
}

// The Latin spelling of a Russian entry, or "?" when it holds anything but Cyrillic letters and "-".
std::string transliterate(std::string_view ru) {
    std::string out;
    for (std::size_t i = 0; i < ru.size();) {
        if (ru[i] == '-') {
            out += '-';
            ++i;
            continue;
        }
        // Each Cyrillic letter in the table takes two bytes in UTF-8, so the text is read in
        // pairs; a single byte left at the end cannot be a letter.
        if (i + 1 >= ru.size()) return "?";
        const auto it = latinOf().find(std::string(ru.substr(i, 2)));
        if (it == latinOf().end()) return "?";
        out += it->second;
        i += 2;
    }
    return out;
}

// A list written short of its size would end in empty entries.
TEST(CitySeedNames, AllEntriesOfBothListsAreFilled) {
    for (std::size_t i = 0; i < CityNamesGenerator::seedNamesRu.size(); ++i) {
        EXPECT_FALSE(CityNamesGenerator::seedNamesRu[i].empty()) << i;
        EXPECT_FALSE(CityNamesGenerator::seedNamesEn[i].empty()) << i;
    }
}

TEST(CitySeedNames, LatinEntryIsTheTransliterationOfTheRussianOne) {
    for (std::size_t i = 0; i < CityNamesGenerator::seedNamesRu.size(); ++i) {
        EXPECT_EQ(transliterate(CityNamesGenerator::seedNamesRu[i]), CityNamesGenerator::seedNamesEn[i])
            << "entry " << i << ": " << CityNamesGenerator::seedNamesRu[i];
    }
}

TEST(CitySeedNames, NoMarkersNoSpacesAndOnlyTheLatinLetters) {
    // The 23 letters the table can produce; q, w and x are absent.
    const std::string_view allowed = "abcdefghijklmnoprstuvyzABCDEFGHIJKLMNOPRSTUVYZ-";
    for (const auto& list : {CityNamesGenerator::seedNamesRu, CityNamesGenerator::seedNamesEn}) {
        for (std::string_view name : list)
            EXPECT_EQ(name.find_first_of("01 "), std::string_view::npos) << name;
    }
    std::set<char> used;
    for (std::string_view name : CityNamesGenerator::seedNamesEn) {
        EXPECT_EQ(name.find_first_not_of(allowed), std::string_view::npos) << name;
        // Adding 32 turns an ASCII capital into its small letter ('A' 65 to 'a' 97), so both cases
        // count once.
        for (char c : name) used.insert(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
    }
    // All 23 letters and the hyphen occur, so the Latin alphabet is complete.
    EXPECT_EQ(used.size(), 24u);
}

}  // namespace
