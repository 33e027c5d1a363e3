/*
 * Checks the player's save, a JSON object with a UserInfo array of 17 slots, an identifier and a
 * history string. Constructing a PlayersAccount on a folder loads or creates the file and flushes
 * it at once; later changes stay in memory until doFlush or safeStore. Many tests therefore
 * prepare a file, open an account on it and compare both the getters and the file read back. They
 * share the fixture's folder, its wallMs clock and its logLines. Unusable content must cost no
 * more than the parts that cannot be read, and a file that cannot be parsed is replaced by a new
 * save.
 */
#include "PlayersAccount.h"

#include "AppServicesFixture.h"
#include "ConstLibrary.h"
#include "StatsWrapper.h"

#include <gtest/gtest.h>

#include <limits>
#include <regex>

namespace {

using Json = nlohmann::json;

class PlayersAccountTest : public AppServicesFixture {
protected:
    // The clock runs in milliseconds, while slot 5 and the moment getters count whole seconds.
    std::int64_t nowSeconds() const { return wallMs / 1000; }
    // The new values with slot 5 at the given moment.
    static Json newValuesAt(std::int64_t seconds) {
        // Slot 14 is the language, with -1 for none chosen yet. Slot 16 is a JSON boolean, unlike
        // the numbers around it.
        Json info = Json::parse("[0,0,0,0,0,0,0,0,0,0,0,0,0,1,-1,0,false]");
        info[5] = seconds;
        return info;
    }
};

TEST_F(PlayersAccountTest, ANewSaveHoldsTheNewValuesAndIsFlushedAtOnce) {
    {
        PlayersAccount acc(folder.string());
        EXPECT_EQ(PlayersAccount::account, &acc);
        // Nothing has called doFlush yet, so this file can only come from the constructor.
        const Json saved = savedJson();
        ASSERT_TRUE(saved.is_object());
        EXPECT_EQ(saved["UserInfo"], newValuesAt(nowSeconds()));
        EXPECT_TRUE(saved["UserInfo"][16].is_boolean());
        EXPECT_EQ(saved["playerHistory"], "");
        EXPECT_EQ(saved["playerUID"], acc.playerUID());
        EXPECT_TRUE(std::regex_match(acc.playerUID(), std::regex("PL_[0-9]{10}_[0-9]{3}")));
        EXPECT_EQ(acc.getLangId(), -1);
        EXPECT_FALSE(acc.isMute());
        EXPECT_FALSE(acc.wasPreviouslyIn());
        EXPECT_EQ(acc.getBestScore(0), 0);
        EXPECT_EQ(acc.getLastScore(), 0);
        EXPECT_EQ(acc.getLastPlayedMoment(), nowSeconds());
        EXPECT_EQ(acc.getHistoryString(), "");
    }
    // A pointer left set would refer to a destroyed account, so the static has to be cleared
    // together with it.
    EXPECT_EQ(PlayersAccount::account, nullptr);
    EXPECT_FALSE(ConstLibrary::langIdStore);
}

TEST_F(PlayersAccountTest, TheIdentifierCountsMillisecondsFromItsEpochModulo2To32) {
    struct Case {
        std::int64_t wall;
        const char* timePart;
    };
    // The time part is the distance from the epoch modulo 4,294,967,296, padded to ten digits. For
    // the start moment that is 378,453,600,000 - 88 * 4,294,967,296 = 496,477,952. One millisecond
    // before the epoch wraps to the largest value instead of printing a minus sign.
    const Case cases[] = {
        {PlayersAccount::UID_EPOCH_MS, "0000000000"},
        {PlayersAccount::UID_EPOCH_MS + 1234567, "0001234567"},
        {PlayersAccount::UID_EPOCH_MS + 4294967295, "4294967295"},
        {PlayersAccount::UID_EPOCH_MS + 4294967296 + 5, "0000000005"},
        {PlayersAccount::UID_EPOCH_MS - 1, "4294967295"},  // a clock set before the epoch wraps too
        {kStartWallMs, "0496477952"},                      // 2026-12-29 noon: 378,453,600,000 ms, reduced
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        // An existing save would keep its identifier, so each case has to start without one.
        std::filesystem::remove(savePath());
        wallMs = c.wall;
        // Seeding twice with the same number lets the test see the draw that the constructor is
        // about to make. This works only while the identifier uses the first draw after seeding;
        // another draw ahead of it would break the match.
        platform::Random::seed(3);
        const double draw = platform::Random::next();
        platform::Random::seed(3);
        const PlayersAccount acc(folder.string());
        char rnd[8];
        // The suffix is the draw in thousandths, cut and padded to three digits: 0.0425 would
        // print as 042.
        std::snprintf(rnd, sizeof rnd, "%03d", static_cast<int>(draw * 1000));
        EXPECT_EQ(acc.playerUID(), std::string("PL_") + c.timePart + "_" + rnd);
        EXPECT_EQ(acc.playerUID().size(), 17u);
    }
}

TEST_F(PlayersAccountTest, ASecondStartUpKeepsEverythingAndRefreshesTheMomentOnlyWhileTheHistoryIsEmpty) {
    std::string uid;
    {
        PlayersAccount acc(folder.string());
        uid = acc.playerUID();
        acc.setLangId(1);
        acc.setMute(true);
        acc.setWasPreviouslyIn(true);
        EXPECT_TRUE(acc.fixGameResults(120, 40, 300));
        EXPECT_TRUE(acc.changeDiamonds(7));
        acc.doFlush();
    }
    wallMs += 3600 * 1000;
    {
        PlayersAccount acc(folder.string());
        EXPECT_EQ(acc.playerUID(), uid);
        EXPECT_EQ(acc.getLangId(), 1);
        EXPECT_TRUE(acc.isMute());
        EXPECT_TRUE(acc.wasPreviouslyIn());
        EXPECT_EQ(acc.getBestScore(0), 120);
        // The last score belongs to the run, not to the save.
        EXPECT_EQ(acc.getLastScore(), 0);
        // An hour has passed and no game is in the history, so slot 5 is expected at this second
        // start-up and not at the first.
        Json expected = newValuesAt(nowSeconds());
        expected[0] = 1;
        expected[1] = 40;
        expected[2] = 120;
        expected[3] = 7;
        expected[4] = 300;
        expected[6] = 1;
        expected[12] = 1;
        expected[14] = 1;
        EXPECT_EQ(savedJson()["UserInfo"], expected);
        // With a record in the history, the stored moment is what the next gap is measured from.
        // The third start-up must therefore leave it alone, although another hour goes by.
        acc.appendHistoryString("5A");
        acc.setLastPlayedMoment(nowSeconds());
        acc.doFlush();
    }
    const std::int64_t recorded = nowSeconds();
    wallMs += 3600 * 1000;
    const PlayersAccount acc(folder.string());
    EXPECT_EQ(acc.getHistoryString(), "5A");
    EXPECT_EQ(acc.getLastPlayedMoment(), recorded);
}

TEST_F(PlayersAccountTest, LanguageAndMuteReachTheDiskOnlyAtTheNextFlush) {
    PlayersAccount acc(folder.string());
    const std::string opened = readFile(savePath());
    // The language is changed through ConstLibrary, not through acc, and still has to arrive in
    // the account.
    ConstLibrary::changeLang(ConstLibrary::LANG_RU);
    acc.setMute(true);
    EXPECT_EQ(acc.getLangId(), ConstLibrary::LANG_RU);
    EXPECT_TRUE(acc.isMute());
    // Comparing the whole file shows that neither change wrote anything.
    EXPECT_EQ(readFile(savePath()), opened);
    PlayersAccount::safeStore();
    EXPECT_EQ(savedJson()["UserInfo"][14], 1);
    EXPECT_EQ(savedJson()["UserInfo"][12], 1);
    acc.setMute(false);
    ConstLibrary::changeLang(ConstLibrary::LANG_EN);
    PlayersAccount::safeStore();
    EXPECT_EQ(savedJson()["UserInfo"][14], 0);
    EXPECT_EQ(savedJson()["UserInfo"][12], 0);
}

TEST_F(PlayersAccountTest, ScoresCountersAndDiamonds) {
    StatsWrapper stats;
    PlayersAccount acc(folder.string());
    // The events land in a file in this folder, which the diamond checks below read back.
    stats.init(folder.string());
    EXPECT_FALSE(acc.fixTopScore(0, 0));  // a tie with the new best of 0
    EXPECT_TRUE(acc.fixTopScore(50, 0));
    EXPECT_FALSE(acc.fixTopScore(50, 0));
    EXPECT_EQ(acc.getBestScore(0), 50);
    EXPECT_FALSE(acc.fixTopScore(500, 1));  // only mode 0 keeps a best score
    EXPECT_EQ(acc.getBestScore(1), 0);

    // 30 is below the best score of 50, so the result is false, yet it still becomes the last
    // score.
    EXPECT_FALSE(acc.fixGameResults(30, 5, 10));
    EXPECT_EQ(acc.getLastScore(), 30);
    EXPECT_TRUE(acc.fixGameResults(60, 7, 11));
    acc.fixLevelStart();
    acc.doFlush();
    const Json info = savedJson()["UserInfo"];
    // Two results and one level start make 3 in slot 0. Slot 1 sums 5 + 7 and slot 4 sums 10 + 11,
    // while slot 2 keeps the highest score instead of a sum.
    EXPECT_EQ(info[0], 3);
    EXPECT_EQ(info[1], 12);
    EXPECT_EQ(info[2], 60);
    EXPECT_EQ(info[4], 21);

    const std::filesystem::path events = folder / "analytics_RS-STRATEGY-1.jsonl";
    EXPECT_TRUE(acc.changeDiamonds(5));
    EXPECT_TRUE(acc.changeDiamonds(-5));
    const std::string afterTwo = readFile(events);
    // The balance is back at 0, so taking one more would make it negative. The change is refused
    // as a whole.
    EXPECT_FALSE(acc.changeDiamonds(-1));
    EXPECT_EQ(readFile(events), afterTwo);  // nothing sent for a refused change
    EXPECT_NE(afterTwo.find("/RubiesChange/"), std::string::npos);
    EXPECT_NE(afterTwo.find("/RubiesDecreased/"), std::string::npos);
    acc.doFlush();
    EXPECT_EQ(savedJson()["UserInfo"][3], 0);
}

TEST_F(PlayersAccountTest, CountersSaturateInsteadOfWrapping) {
    const int big = std::numeric_limits<int>::max();
    Json info = newValuesAt(0);
    info[0] = big;
    info[1] = big - 1;
    info[3] = big;
    info[4] = std::numeric_limits<int>::min();
    writeFile(savePath(),
              Json{{"UserInfo", info}, {"playerUID", "PL_0000000001_001"}, {"playerHistory", "a0"}}.dump());
    PlayersAccount acc(folder.string());
    // Signed overflow is undefined behaviour, and each sum here would overflow: max + 1, (max - 1)
    // + 5, min - 5 and, for the diamonds, max + max. Each slot has to stop at the nearer limit.
    acc.fixGameResults(big, 5, -5);
    EXPECT_TRUE(acc.changeDiamonds(big));
    // fixGameResults has already made this score the best one, so it is now a tie.
    EXPECT_FALSE(acc.fixTopScore(big, 0));
    acc.doFlush();
    const Json saved = savedJson()["UserInfo"];
    EXPECT_EQ(saved[0], big);
    EXPECT_EQ(saved[1], big);
    EXPECT_EQ(saved[3], big);
    EXPECT_EQ(saved[4], std::numeric_limits<int>::min());
    EXPECT_EQ(acc.getBestScore(0), big);
}

// What each damaged save keeps: the slots, identifier and history that are still valid.
struct DamagedCase {
    const char* name;
    std::string bytes;
    Json expectedInfo;  // with slot 5 as stored; null: the new values at the start-up moment
    bool keepsUid;
    std::string history;
};

// The identifier and the history are taken as Json, not as strings, so that a case can store a
// number or an array in their place.
std::string validSave(const Json& info, const Json& uid, const Json& history) {
    return Json{{"UserInfo", info}, {"playerUID", uid}, {"playerHistory", history}}.dump();
}

TEST_F(PlayersAccountTest, DamagedSavesNeverCrashAndKeepWhatIsValid) {
    const std::string uid = "PL_0123456789_042";
    Json stored = Json::parse("[1,2,3,4,5,1700000000,1,0,0,0,0,0,1,1,1,0,false]");
    const std::string whole = validSave(stored, uid, "a0");
    // Just three slots are stored. The other fourteen are filled with the new values, so 4, 0 and
    // 9 survive.
    Json shortInfo = Json::parse("[4,0,9]");
    // A slot that takes its new value while the history is not empty still holds the start-up moment.
    Json paddedShort = newValuesAt(nowSeconds());
    paddedShort[0] = 4;
    paddedShort[2] = 9;
    // These slots are expected back exactly as stored: loading does not rewrite a value of an odd
    // type or size, and the getters deal with it when they read.
    Json wrongSlots = stored;
    wrongSlots[2] = "12";
    wrongSlots[12] = true;
    wrongSlots[14] = nullptr;
    Json huge = stored;
    huge[0] = 1e300;
    huge[2] = -1e300;
    huge[3] = 18446744073709551615ull;
    huge[5] = 1e300;
    // deep never closes its arrays and is broken JSON. nested closes all of them and carries a
    // valid identifier and history, yet is expected to be dropped whole because of its depth.
    std::string deep = "{\"UserInfo\":";
    for (int i = 0; i < 200; ++i) deep += "[";
    std::string nested = deep + "1";
    for (int i = 0; i < 200; ++i) nested += "]";
    nested += ",\"playerUID\":\"" + uid + "\",\"playerHistory\":\"a0\"}";

    // A null expectedInfo stands for a complete set of new values. The oversized case holds as
    // many x characters as the file limit allows bytes, so the JSON around them pushes it over.
    const DamagedCase cases[] = {
        {"empty file", "", nullptr, false, ""},
        {"truncated", whole.substr(0, whole.size() / 2), nullptr, false, ""},
        {"no object", "[1,2,3]", nullptr, false, ""},
        {"unterminated arrays", deep, nullptr, false, ""},
        {"deep nesting", nested, nullptr, false, ""},
        {"oversized", "{\"pad\":\"" + std::string(platform::LocalStore::maxFileBytes, 'x') + "\"}", nullptr,
         false, ""},
        {"UserInfo no array", validSave("0,0,0", uid, "a0"), nullptr, true, "a0"},
        {"short UserInfo", validSave(shortInfo, uid, "a0"), paddedShort, true, "a0"},
        {"playerUID a number", validSave(stored, 12345, "a0"), stored, false, "a0"},
        {"playerUID of the wrong form", validSave(stored, "PL_12345", "a0"), stored, false, "a0"},
        {"playerUID with letters", validSave(stored, "PL_01234x6789_042", "a0"), stored, false, "a0"},
        {"playerHistory no string", validSave(stored, uid, Json::array({1})), stored, true, ""},
        {"slots of the wrong type", validSave(wrongSlots, uid, "a0"), wrongSlots, true, "a0"},
        {"huge numbers", validSave(huge, uid, "a0"), huge, true, "a0"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears out whatever the previous case left in the folder, not just its save file.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        writeFile(savePath(), c.bytes);
        PlayersAccount acc(folder.string());
        // The constructor has flushed by now, so this is the repaired save and not the bytes
        // written above.
        const Json saved = savedJson();
        ASSERT_TRUE(saved.is_object());
        const bool historyEmpty = c.history.empty();
        Json info = c.expectedInfo.is_null() ? newValuesAt(nowSeconds()) : c.expectedInfo;
        // An empty history makes start-up refresh slot 5 even where UserInfo was kept: with an
        // array as playerHistory, the stored 1700000000 gives way to the current moment.
        if (historyEmpty) info[5] = nowSeconds();
        EXPECT_EQ(saved["UserInfo"], info);
        EXPECT_EQ(acc.playerUID() == uid, c.keepsUid);
        // Where the stored identifier was refused, a new one of the right form must have taken its
        // place.
        EXPECT_TRUE(PlayersAccount::isPlayerUID(saved["playerUID"]));
        EXPECT_EQ(acc.getHistoryString(), c.history);
        EXPECT_EQ(saved["playerHistory"], c.history);
    }
}

TEST_F(PlayersAccountTest, SlotsReadDefensively) {
    const std::string uid = "PL_0123456789_042";
    Json info = Json::parse("[1,2,3,4,5,1700000000,1,0,0,0,0,0,1,1,1,0,false]");
    struct Case {
        const char* name;
        Json best;
        Json mute;
        Json lang;
        Json moment;
        int expectedBest;
        bool expectedMute;
        int expectedLang;
        // Needs 64 bits: 4102444800 does not fit into a signed 32-bit integer.
        std::int64_t expectedMoment;
    };
    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    // A value that is not a number gives the slot's default: best 0, not muted, language -1,
    // moment 0. A true in the mute slot counts as such a value. Reals lose their fraction, so -0.5
    // reads as language 0, and numbers out of range stop at the limit of the result type. Mute is
    // no general truth test: 1 and 1.0 switch it on, 2 and 1e300 do not.
    const Case cases[] = {
        {"plain", 9, 1, 0, 1700000000, 9, true, 0, 1700000000},
        {"no numbers", "9", true, "ru", nullptr, 0, false, -1, 0},
        {"reals truncate", 9.9, 1.0, -0.5, 1700000000.7, 9, true, 0, 1700000000},
        {"huge", 1e300, 1e300, -1e300, 1e300, big, false, small, std::numeric_limits<std::int64_t>::max()},
        {"beyond 64 bits", 18446744073709551615ull, 2, -9223372036854775807ll - 1, 18446744073709551615ull,
         big, false, small, std::numeric_limits<std::int64_t>::max()},
        {"past 2038", 0, 0, 1, 4102444800ll, 0, false, 1, 4102444800ll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info[2] = c.best;
        info[12] = c.mute;
        info[14] = c.lang;
        info[5] = c.moment;
        // The history must not be empty here; otherwise start-up would replace slot 5 and the
        // moment column would test the clock.
        writeFile(savePath(), validSave(info, uid, "a0"));
        const PlayersAccount acc(folder.string());
        EXPECT_EQ(acc.getBestScore(0), c.expectedBest);
        EXPECT_EQ(acc.isMute(), c.expectedMute);
        EXPECT_EQ(acc.getLangId(), c.expectedLang);
        EXPECT_EQ(acc.getLastPlayedMoment(), c.expectedMoment);
    }
}

TEST_F(PlayersAccountTest, ADamagedSaveIsSetAsideAndLoggedBeforeTheFirstFlushReplacesIt) {
    // The text breaks off inside a string, so parsing fails even though the identifier in it is
    // complete.
    const std::string damaged = "{\"playerUID\":\"PL_0123456789_042\",\"playerHistory\":\"a0a0";
    writeFile(savePath(), damaged);
    const PlayersAccount acc(folder.string());
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("StrategyGame.Saves.json.damaged"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    // The copy must match byte for byte, so it has to be made before the constructor's flush
    // writes the new save.
    EXPECT_EQ(readFile(aside[0]), damaged);
    EXPECT_TRUE(savedJson().is_object());
    bool logged = false;
    // The log has to name the path of the copy, so that the damaged save can be found again.
    for (const std::string& line : logLines)
        logged = logged || line.find(aside[0].string()) != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(PlayersAccountTest, AFailedFlushIsLoggedAndTheValuesWaitForTheNextOne) {
    PlayersAccount acc(folder.string());
    std::filesystem::remove(savePath());
    std::filesystem::create_directories(savePath());  // a folder in the file's place
    acc.setMute(true);
    // Drops earlier lines, so what is found afterwards comes from the failed flush.
    logLines.clear();
    EXPECT_FALSE(acc.doFlush());
    EXPECT_FALSE(logLines.empty());
    std::filesystem::remove(savePath());
    // The mute setting is not made again, so its arrival on disk shows that the failed flush kept
    // the change in memory.
    EXPECT_TRUE(acc.doFlush());
    EXPECT_EQ(savedJson()["UserInfo"][12], 1);
}

TEST_F(PlayersAccountTest, WithoutAFolderTheSaveLivesInMemory) {
    PlayersAccount acc("");
    acc.setLangId(1);
    EXPECT_EQ(acc.getLangId(), 1);
    // With no folder there is nowhere to write: the flush reports failure, while setters and
    // getters go on working.
    EXPECT_FALSE(acc.doFlush());
    EXPECT_TRUE(PlayersAccount::isPlayerUID(acc.playerUID()));
}

}  // namespace
