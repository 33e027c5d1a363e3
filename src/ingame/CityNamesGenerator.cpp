/*
 * Invents city names with a Markov chain learned from a list of seed names. Training counts which
 * letter follows the start of a name and which follows each pair of letters; generateName then
 * draws letters in proportion to those counts until the end marker comes up. Letters are handled
 * as indices into letters_, where the start marker is first and the end marker last, and both
 * methods depend on that order.
 */
#include "ingame/CityNamesGenerator.h"

#include <cstddef>
#include <utility>

#include "ConstLibrary.h"
#include "platform/core/Random.h"
#include "platform/core/Utf8.h"

CityNamesGenerator* CityNamesGenerator::generator = nullptr;

namespace {

constexpr char32_t kStart = U'1';
constexpr char32_t kEnd = U'0';

std::u32string decode(std::string_view text) {
    const std::vector<char32_t> chars = platform::decodeUtf8(text);
    return std::u32string(chars.begin(), chars.end());
}

void encode(char32_t c, std::string& out) {
    platform::appendUtf8(c, out);
}

template <std::size_t N>
std::vector<std::string> toStrings(const std::array<std::string_view, N>& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

}  // namespace

char32_t CityNamesGenerator::toLower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;  // А..Я
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;  // Ѐ..Џ, Ё among them
    return c;
}

char32_t CityNamesGenerator::toUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;  // а..я
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;  // ѐ..џ, ё among them
    return c;
}

CityNamesGenerator::CityNamesGenerator() : CityNamesGenerator(ConstLibrary::gameLanguageId) {}

// Any language other than LANG_RU gets the English seeds.
CityNamesGenerator::CityNamesGenerator(int gameLanguageId)
    : CityNamesGenerator(toStrings(gameLanguageId == LANG_RU ? seedNamesRu : seedNamesEn)) {}

CityNamesGenerator::CityNamesGenerator(std::vector<std::string> seedNames)
    : seedNames_(std::move(seedNames)) {
    // The newest generator becomes the shared one; destroying an older one leaves that pointer
    // alone.
    generator = this;
    train();
}

CityNamesGenerator::~CityNamesGenerator() {
    if (generator == this) generator = nullptr;
}

int CityNamesGenerator::letterIndex(char32_t c) const {
    for (std::size_t i = 0; i < letters_.size(); ++i)
        if (letters_[i] == c) return static_cast<int>(i);
    return -1;
}

void CityNamesGenerator::train() {
    std::vector<std::u32string> lowered;
    lowered.reserve(seedNames_.size());
    std::u32string middle;
    for (const std::string& name : seedNames_) {
        std::u32string s = decode(name);
        for (char32_t& c : s) {
            // Letters join the alphabet in order of first appearance, after lowering, so both
            // cases share one set of counts.
            c = toLower(c);
            // The markers stand for the ends of a name, never for a letter of it.
            if (c != kStart && c != kEnd && middle.find(c) == std::u32string::npos) middle.push_back(c);
        }
        lowered.push_back(std::move(s));
    }
    letters_ = kStart + middle + kEnd;
    const std::size_t a = letters_.size();
    // The tables are flat: pair (i, j) is at i * a + j and triple (i, j, k) at (i * a + j) * a +
    // k. The second grows with the cube of the alphabet.
    markovProbs.assign(a * a, 0);
    markovProbs2.assign(a * a * a, 0);

    // Index by code point once per name instead of searching the alphabet per pair.
    std::vector<int> s;
    for (const std::u32string& name : lowered) {
        s.clear();
        s.push_back(0);
        for (char32_t c : name) s.push_back(c == kEnd ? static_cast<int>(a) - 1 : letterIndex(c));
        s.push_back(static_cast<int>(a) - 1);
        // A seed "ab" is read as start, a, b, end. It adds three pairs and two triples: start-a-b
        // and a-b-end.
        for (std::size_t i = 0; i + 1 < s.size(); ++i) {
            ++markovProbs[s[i] * a + s[i + 1]];
            if (i + 2 < s.size()) ++markovProbs2[(s[i] * a + s[i + 1]) * a + s[i + 2]];
        }
    }
    // Row totals are stored now so that drawing a letter need not add up its row each time.
    firstRowSum = 0;
    for (std::size_t k = 0; k < a; ++k) firstRowSum += markovProbs[k];
    rowSums2.assign(a * a, 0);
    for (std::size_t r = 0; r < a * a; ++r) {
        for (std::size_t k = 0; k < a; ++k) rowSums2[r] += markovProbs2[r * a + k];
    }
}

std::int32_t CityNamesGenerator::pairCount(int a, int b) const {
    const int n = static_cast<int>(letters_.size());
    if (a < 0 || b < 0 || a >= n || b >= n) return 0;
    return markovProbs[static_cast<std::size_t>(a) * n + b];
}

std::int32_t CityNamesGenerator::tripleCount(int a, int b, int c) const {
    const int n = static_cast<int>(letters_.size());
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) return 0;
    return markovProbs2[(static_cast<std::size_t>(a) * n + b) * n + c];
}

int CityNamesGenerator::getLetterIdFromArray(const std::int32_t* counts, int size, std::int64_t sum) {
    // An empty row has nothing to draw from; the caller ends the name there, so without seeds the
    // name is empty.
    if (sum == 0) return -1;
    auto k = static_cast<std::int64_t>(platform::Random::next() * static_cast<double>(sum));
    int i = 0;
    // With counts 2, 0, 3 and a draw of 0.5, k starts at 2, passes the first entry, skips the zero
    // one and picks index 2. The bound on i keeps the result inside the row.
    while (i < size - 1 && k >= counts[i]) {
        k -= counts[i];
        ++i;
    }
    return i;
}

std::string CityNamesGenerator::generateName() {
    const int a = static_cast<int>(letters_.size());
    const int end = a - 1;
    std::vector<int>& text = nameLetters_;  // kept between names: no allocation per name
    text.assign(1, 0);
    for (;;) {
        // The first letter has only the start marker before it and uses row 0 of the pair table.
        // From then on the last two letters choose the row.
        const std::size_t rowId =
            text.size() == 1 ? 0 : static_cast<std::size_t>(text[text.size() - 2]) * a + text.back();
        const std::int32_t* row = text.size() == 1 ? &markovProbs[0] : &markovProbs2[rowId * a];
        const int next = getLetterIdFromArray(row, a, text.size() == 1 ? firstRowSum : rowSums2[rowId]);
        if (next != -1) text.push_back(next);
        if (next == -1 || next == end) break;
    }
    std::string name;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == 0 || text[i] == end) continue;
        const char32_t before = letters_[text[i - 1]];
        const char32_t c = letters_[text[i]];
        // Training lowered everything, so capitals are restored here at the start and after a
        // space or hyphen: "ab-cd" becomes "Ab-Cd".
        encode(before == kStart || before == U' ' || before == U'-' ? toUpper(c) : c, name);
    }
    return name;
}
