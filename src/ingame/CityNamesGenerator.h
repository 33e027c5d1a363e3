#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Invents place names letter by letter: each letter is drawn by how often it followed the two letters
// before it in a list of real city names. One instance serves the whole run.
class CityNamesGenerator {
public:
    static constexpr int SEED_NAME_COUNT = 3307;
    // The game language id that picks the Russian seed list.
    static constexpr int LANG_RU = 1;

    // The most recently built instance; null once it is destroyed.
    static CityNamesGenerator* generator;

    // Built-in city names, entry for entry the same places: Cyrillic, and Latin transliteration.
    static const std::array<std::string_view, SEED_NAME_COUNT> seedNamesRu;
    static const std::array<std::string_view, SEED_NAME_COUNT> seedNamesEn;

    // Counts the list of the game language at this moment (ConstLibrary::gameLanguageId).
    CityNamesGenerator();
    // Counts the Russian list when gameLanguageId is LANG_RU, the Latin list otherwise. The counts are
    // never rebuilt, so a later language switch leaves the names in the start-up language.
    explicit CityNamesGenerator(int gameLanguageId);
    // Counts the given names (UTF-8) instead of a built-in list.
    explicit CityNamesGenerator(std::vector<std::string> seedNames);
    ~CityNamesGenerator();
    CityNamesGenerator(const CityNamesGenerator&) = delete;
    CityNamesGenerator& operator=(const CityNamesGenerator&) = delete;

    // A new name in UTF-8; it may repeat an earlier name or a seed name.
    std::string generateName();

    const std::vector<std::string>& seedNames() const { return seedNames_; }
    // The alphabet: "1", every seed character lower-cased in order of first appearance, then "0".
    const std::u32string& letters() const { return letters_; }
    // How often letter b followed a (pair) or the pair a, b (triple), by index in letters().
    std::int32_t pairCount(int a, int b) const;
    std::int32_t tripleCount(int a, int b, int c) const;

    // The case table of the names: Latin and Cyrillic, ё/Ё included; other code points unchanged.
    static char32_t toLower(char32_t c);
    static char32_t toUpper(char32_t c);

private:
    void train();
    int letterIndex(char32_t c) const;
    // A draw of an index with probability count / sum, sum being the total of the counts; -1 when
    // every count is 0.
    static int getLetterIdFromArray(const std::int32_t* counts, int size, std::int64_t sum);

    std::vector<std::string> seedNames_;
    std::u32string letters_;
    std::vector<int> nameLetters_;
    std::vector<std::int32_t> markovProbs;   // A x A, row-major
    std::vector<std::int32_t> markovProbs2;  // A x A x A, row-major
    // Totals of the rows drawn from, counted once: the first row of markovProbs, and each row of
    // markovProbs2 by its pair.
    std::int64_t firstRowSum = 0;
    std::vector<std::int64_t> rowSums2;
};
