/*
 * Feeds save data through fuzzing::saveRoundTrip, first each corpus file as it stands and then 400
 * inputs made by seeded random edits of those files. An empty answer means the input held; other
 * text is the reason it did not. Both tests load the corpus for themselves and stop at once when
 * it is empty.
 */
#include "fuzz/SaveRoundTrip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> corpus() {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(SAVE_CORPUS_DIR)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        // A file with no bytes sets the fail bit on this stream, but str() still gives an empty
        // string, so the entry is kept.
        bytes << in.rdbuf();
        out.push_back(bytes.str());
    }
    return out;
}

std::string roundTrip(const std::string& input) {
    return fuzzing::saveRoundTrip(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

TEST(SaveRoundTrip, HoldsOnEveryCorpusEntry) {
    const std::vector<std::string> entries = corpus();
    ASSERT_FALSE(entries.empty());
    for (const std::string& input : entries) EXPECT_EQ(roundTrip(input), "") << testing::PrintToString(input);
    EXPECT_EQ(roundTrip(""), "");
}

// The fuzz target's entry on seeded mutations of the corpus, so the normal suite runs it too.
TEST(SaveRoundTrip, HoldsOnSeededMutationsOfTheCorpus) {
    const std::vector<std::string> entries = corpus();
    // Besides proving there is something to test, this keeps the modulo by entries.size() below
    // from dividing by zero.
    ASSERT_FALSE(entries.empty());
    const char* tokens[] = {"\"",          "[",
                            "]",           "{",
                            "}",           ",",
                            ":",           "1e300",
                            "-1",          "18446744073709551616",
                            ".",           "t",
                            "T",           ";",
                            "\\u0000",     "null",
                            "true",        "\"playerUID\"",
                            "\"UserInfo\""};
    std::mt19937 rng(20261229);
    for (int run = 0; run < 400; ++run) {
        std::string input = entries[rng() % entries.size()];
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int k = 0; k < edits; ++k) {
            // The position runs from 0 to size() inclusive, so inserts can also append. erase()
            // and resize() accept size() too; only the overwrite in case 0 needs a byte that
            // exists.
            const std::size_t at = input.empty() ? 0 : rng() % (input.size() + 1);
            switch (rng() % 5) {
                case 0:
                    if (at < input.size()) input[at] = static_cast<char>(rng());
                    break;
                case 1:
                    input.insert(at, tokens[rng() % std::size(tokens)]);
                    break;
                case 2:
                    // Removes up to five bytes, clipped at the end of the input; a count of 0
                    // changes nothing.
                    input.erase(at, rng() % 6);
                    break;
                case 3:
                    input.resize(at);
                    break;
                default:
                    input.insert(at, 1, static_cast<char>(rng()));
                    break;
            }
        }
        const std::string why = roundTrip(input);
        ASSERT_EQ(why, "") << "run " << run << ": " << testing::PrintToString(input);
    }
}

}  // namespace
