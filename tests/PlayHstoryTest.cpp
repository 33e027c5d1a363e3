/*
 * Checks the play history, in which each finished game becomes a short text record of its points
 * and the time since the game before. encodeRecord writes that text and decode turns it into a
 * flat list of integers, three per game. init loads the string held by a PlayersAccount, and
 * fixPlaying then adds each game both to the list in memory and to the account's string. Gaps come
 * from the fixture's clock, which the tests move through wallMs. Two symbols occur twice in the
 * alphabet, so a few values read back differently after a reload, and the expected lists take this
 * into account.
 */
#include "PlayHstory.h"

#include "AppServicesFixture.h"
#include "PlayersAccount.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Triples = std::vector<int>;

class PlayHstoryTest : public AppServicesFixture {};

TEST_F(PlayHstoryTest, TheAlphabetHasNinetySymbolsWithTAndTTwice) {
    const std::string& d = PlayHstory::numDigs;
    ASSERT_EQ(d.size(), 90u);
    EXPECT_EQ(d.substr(0, 10), "0123456789");
    // The extra t stands before s, which puts t at places 28 and 30, and T at 55 and 57. A lookup
    // by symbol finds the lower place.
    EXPECT_EQ(d.substr(10, 27), "abcdefghijklmnopqrtstuvwxyz");
    EXPECT_EQ(d.substr(37, 27), "ABCDEFGHIJKLMNOPQRTSTUVWXYZ");
    EXPECT_EQ(d.substr(64), "!@#$%^&*()_+-=[]{}|?,`~ :;");
    // The dot must stay out of the alphabet because it marks a record whose points take two
    // symbols.
    EXPECT_EQ(d.find('.'), std::string::npos);
}

TEST_F(PlayHstoryTest, RecordsEncodeAsTheFormatSays) {
    struct Case {
        int points;
        std::int64_t gap;
        const char* record;
    };
    // Points below 90 take one symbol; larger ones take a dot and two base-90 digits, so the top
    // is 89 * 90 + 89 = 8099. The gap is one symbol at place 9 * m + e, where m is its leading
    // decimal digit and e its power of ten. 45 s gives 9 * 4 + 1 = 37. Lower digits are dropped,
    // so 3,659 s would encode just like 3,600 s.
    const Case cases[] = {
        {10, 0, "a0"},
        {5, 45, "5A"},        // m 4, e 1: position 37
        {200, 3600, ".2kt"},  // 200 = 2 * 90 + 20; one hour: m 3, e 3, position 30
        {7, 7, "7Z"},         // 63
        {89, 999'999'999, ";;"},
        {90, 10, ".10a"},
        {8099, 1, ".;;9"},
        // What the format cannot hold is clamped, so no record ever loses a symbol.
        {5, -3, "50"},  // clock set back
        {-1, 0, "00"},
        {8100, 0, ".;;0"},
        {1'000'000, 0, ".;;0"},
        {5, 1'000'000'000, "5;"},  // 10^9 s reads as 999,999,999 s
        {5, INT64_MAX, "5;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " after " << c.gap);
        EXPECT_EQ(PlayHstory::encodeRecord(c.points, c.gap), c.record);
    }
    for (int g = 1; g <= 9; ++g)
        EXPECT_EQ(PlayHstory::encodeRecord(0, g), std::string("0") + PlayHstory::numDigs[9 * g]) << g;
}

TEST_F(PlayHstoryTest, StringsDecodeToTriples) {
    struct Case {
        const char* text;
        Triples triples;
    };
    // A triple is m, e, points, though the text has the points first. The place is split by 9 with
    // rounding down, so an unknown gap symbol at -1 gives m -1 and e 8, as 9 * -1 + 8 = -1. The
    // text ".2" lacks its low digit and its gap, and reads as 2 * 90 + 0 = 180.
    const Case cases[] = {
        {"", {}},
        {"a0", {0, 0, 10}},
        {"5A", {4, 1, 5}},
        {".2kt", {3, 1, 200}},  // the hour (30) comes back as 28: m 3, e 1
        {"t0", {0, 0, 28}},     // 30 points read back as 28
        {"T0", {0, 0, 55}},     // and 57 as 55
        {"a05A", {0, 0, 10, 4, 1, 5}},
        {"9", {0, 0, 9}},  // a symbol past the end counts as 0
        {".2", {0, 0, 180}},
        {"\"0", {0, 0, -1}},  // a symbol outside the alphabet counts as -1
        {"5\"", {-1, 8, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlayHstory::decode(c.text), c.triples);
    }
    // Places 9 to 81 in steps of 9 miss both 30 and 57, so these gaps survive the trip unchanged.
    for (int g = 1; g <= 9; ++g)
        EXPECT_EQ(PlayHstory::decode(PlayHstory::encodeRecord(3, g)), (Triples{g, 0, 3}));
}

// 30 and 57 have no symbol of their own: they come back as 28 and 55.
int readBack(int v) {
    return v == 30 ? 28 : (v == 57 ? 55 : v);
}

TEST_F(PlayHstoryTest, RepresentableRecordsRoundTrip) {
    std::mt19937_64 rng(11);
    std::string text;
    Triples expected;
    for (int i = 0; i < 800; ++i) {
        // Both draws stay within what the format can hold, so clamping plays no part in the
        // comparison.
        const int points = static_cast<int>(rng() % 8100);
        std::int64_t gap = static_cast<std::int64_t>(rng() % 1'000'000'000);
        // Uniform draws up to 10^9 would hardly ever be short, so every third gap is cut below 100
        // s to cover the small powers of ten.
        if (i % 3 == 0) gap %= 100;
        text += PlayHstory::encodeRecord(points, gap);
        // Works out m and e apart from the encoder: a gap of 45 stops at q = 10 and e = 1, so v is
        // 9 * 4 + 1 = 37.
        int e = 0;
        std::int64_t q = 1;
        while (gap >= 10 * q) q *= 10, ++e;
        const int v = readBack(9 * static_cast<int>(gap / q) + e);
        // The doubled symbols act on each digit separately: 2730 = 30 * 90 + 30 reads back as 28 *
        // 90 + 28 = 2548.
        const int p = points < 90 ? readBack(points) : 90 * readBack(points / 90) + readBack(points % 90);
        expected.insert(expected.end(), {v / 9, v % 9, p});
    }
    EXPECT_EQ(PlayHstory::decode(text), expected);
}

TEST_F(PlayHstoryTest, AFinishedGameIsRecordedInMemoryAndInTheSave) {
    PlayersAccount acc(folder.string());
    PlayHstory history;
    EXPECT_EQ(PlayHstory::history, &history);
    history.init(acc);
    const Triples& list = history.getAllHistory();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(&history.getAllHistory(), &list);  // the list itself, not a copy

    wallMs += 45'000;
    history.fixPlaying(5);
    wallMs += 3600'000;
    history.fixPlaying(200);
    wallMs -= 3'000;  // the clock was set back
    history.fixPlaying(30);
    wallMs += 2'000'000'000'000;
    history.fixPlaying(9000);
    // The list in memory holds clamped values that have not passed through the alphabet: 9000
    // points became 8099 and the negative gap became 0, but the hour is still 3, 3 and 30 is still
    // 30. These two change to 3, 1 and 28 only when the string is decoded again below.
    EXPECT_EQ(list, (Triples{4, 1, 5, 3, 3, 200, 0, 0, 30, 9, 8, 8099}));
    EXPECT_EQ(acc.getHistoryString(), "5A.2ktt0.;;;");
    EXPECT_EQ(acc.getLastPlayedMoment(), wallMs / 1000);

    acc.doFlush();
    PlayersAccount again(folder.string());
    PlayHstory reread;
    reread.init(again);
    EXPECT_EQ(reread.getAllHistory(), (Triples{4, 1, 5, 3, 1, 200, 0, 0, 28, 9, 8, 8099}));
    // The next gap counts from the last record, not from this start-up.
    wallMs += 7'000;
    reread.fixPlaying(1);
    EXPECT_EQ(again.getHistoryString().substr(again.getHistoryString().size() - 2), "1Z");
}

TEST_F(PlayHstoryTest, AStringThatEndsMidRecordIsCompletedBeforeTheNextRecord) {
    struct Case {
        const char* stored;
        const char* written;
        Triples reread;
    };
    // The gap in an unfinished record is filled with the symbol 0 before the new one is appended.
    // Without that, ".2" followed by "7A" would read as one game of 2 * 90 + 7 = 187 points.
    const Case cases[] = {
        {"5A.2", "5A.2007A", {4, 1, 5, 0, 0, 180, 4, 1, 7}},
        {"5A5", "5A507A", {4, 1, 5, 0, 0, 5, 4, 1, 7}},
        {"5A.", "5A.0007A", {4, 1, 5, 0, 0, 0, 4, 1, 7}},
        {"5A", "5A7A", {4, 1, 5, 4, 1, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::filesystem::remove(savePath());
        {
            // This account is gone before the next one opens the same folder, so the broken string
            // really arrives from disk.
            PlayersAccount acc(folder.string());
            acc.appendHistoryString(c.stored);
            acc.doFlush();
        }
        PlayersAccount acc(folder.string());
        PlayHstory history;
        history.init(acc);
        // With a history present, the reopened account keeps the stored moment. The clock has not
        // moved since, so the gap is 45 s and its symbol is A.
        wallMs += 45'000;
        history.fixPlaying(7);
        EXPECT_EQ(acc.getHistoryString(), c.written);
        EXPECT_EQ(history.getAllHistory(), c.reread);
        EXPECT_EQ(PlayHstory::decode(acc.getHistoryString()), c.reread);
    }
}

TEST_F(PlayHstoryTest, TheFirstGapCountsFromTheStartUpOfAnEmptyHistory) {
    PlayersAccount acc(folder.string());
    PlayHstory history;
    history.init(acc);
    wallMs += 7'000;
    history.fixPlaying(0);
    EXPECT_EQ(history.getAllHistory(), (Triples{7, 0, 0}));
}

TEST_F(PlayHstoryTest, MemoryKeepsTheNewestThousandRecordsAndTheStringKeepsAll) {
    std::string text;
    for (int i = 0; i < 1500; ++i) text += PlayHstory::encodeRecord(i % 90, 0);
    const Triples decoded = PlayHstory::decode(text);
    ASSERT_EQ(decoded.size(), 3000u);
    // Index 2 is the points of the oldest triple kept. Of 1500 records the first 500 are dropped,
    // which leaves record 500 in front with 500 % 90 = 50 points.
    EXPECT_EQ(decoded[2], readBack(500 % 90));
    EXPECT_EQ(decoded.back(), readBack(1499 % 90));

    PlayersAccount acc(folder.string());
    acc.appendHistoryString(text);
    PlayHstory history;
    history.init(acc);
    // One more game pushes record 500 out of memory, so record 501 with 51 points moves to the
    // front, while the account's string merely gains two symbols.
    history.fixPlaying(1);
    ASSERT_EQ(history.getAllHistory().size(), 3000u);
    EXPECT_EQ(history.getAllHistory()[2], readBack(501 % 90));
    EXPECT_EQ(history.getAllHistory().back(), 1);
    EXPECT_EQ(acc.getHistoryString().size(), text.size() + 2);
}

TEST_F(PlayHstoryTest, DestroyingTheHistoryClearsItsField) {
    {
        PlayHstory history;
        EXPECT_EQ(PlayHstory::history, &history);
    }
    EXPECT_EQ(PlayHstory::history, nullptr);
}

}  // namespace
