/*
 * Calls the logging operations of StatsWrapper and reads the resulting events back from the
 * JSON-lines file in the test folder. Two hand-set clocks are involved: wallMs is the time stamped
 * on events, while nowMs measures how long a play session lasts. Events reach the file only after
 * init() has been given the folder.
 */
#include "StatsWrapper.h"

#include "AppServicesFixture.h"
#include "PlayersAccount.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using Json = nlohmann::json;

class StatsWrapperTest : public AppServicesFixture {
protected:
    // Reads the whole file again on each call, so the last element is the newest event. Exceptions
    // are turned off in the parser: a malformed line becomes a discarded value that still counts
    // as an event.
    std::vector<Json> events() const {
        std::vector<Json> out;
        std::istringstream in(readFile(folder / "analytics_RS-STRATEGY-1.jsonl"));
        for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line, nullptr, false));
        return out;
    }
};

TEST_F(StatsWrapperTest, EachOperationSendsItsActionLabelAndValue) {
    // The account is not handed to the wrapper, yet the category of each event must equal its
    // playerUID().
    const PlayersAccount acc(folder.string());
    StatsWrapper stats;
    EXPECT_EQ(StatsWrapper::stats, &stats);
    stats.init(folder.string());
    // A null JSON value, which differs from an empty text: an empty history must send "" as its
    // label, while a play start sends null.
    const Json none;
    struct Case {
        std::function<void()> call;
        const char* action;
        Json label;
        Json value;
    };
    const std::string h400(400, 'a');
    // The odd character is at the front, so the expected h400 shows that a history that is too
    // long keeps its last 400 characters.
    const std::string h401 = "b" + h400;
    const Case cases[] = {
        {[&] { stats.logPlayStart(); }, "/Start/", none, none},
        {[&] { stats.logScreenOpened("pageGame"); }, "/Screen/", "pageGame", none},
        {[&] { stats.logText("Classic started"); }, "Classic started", none, none},
        {[&] { stats.logPlayResult(42); }, "/PlayResult/", "42", 42},
        {[&] { stats.logPlayRounds(0); }, "/GamoverRounds/", "0", 0},
        {[&] { stats.logPlayHistory(h400); }, "/History/", h400, none},
        {[&] { stats.logPlayHistory(h401); }, "/History/", h400, none},
        {[&] { stats.logPlayHistory(""); }, "/History/", "", none},
        {[&] { stats.logAdsShown(1, 4, 0); }, "/Ads/", "4", 1},
        {[&] { stats.logIncentShown(4, 2); }, "/Incent/", "2", 1},
        {[&] { stats.logRubiesChanged(-5); }, "/RubiesDecreased/", "5", 5},
        {[&] { stats.logRubiesChanged(0); }, "/RubiesChange/", "0", 0},
        {[&] { stats.logRubiesChanged(12); }, "/RubiesChange/", "12", 12},
        {[&] { stats.logRubiesChanged(std::numeric_limits<int>::min()); }, "/RubiesDecreased/", "2147483648",
         2147483648ll},
        {[&] { stats.logPurchase(3); }, "/Purchase/", "3", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Moving the clock before each call gives the new event a stamp that the earlier ones do
        // not have.
        wallMs += 10;
        const std::size_t before = events().size();
        c.call();
        const std::vector<Json> after = events();
        ASSERT_EQ(after.size(), before + 1);
        const Json& e = after.back();
        EXPECT_EQ(e["time"], wallMs);
        EXPECT_EQ(e["category"], acc.playerUID());
        EXPECT_EQ(e["action"], c.action);
        EXPECT_EQ(e["label"], c.label);
        EXPECT_EQ(e["value"], c.value);
    }
}

TEST_F(StatsWrapperTest, ASessionLastsFromItsStartLessTheLastAbsenceAfterIt) {
    const PlayersAccount acc(folder.string());
    StatsWrapper stats;
    stats.init(folder.string());
    struct Step {
        std::int64_t atMs;
        char what;  // S start, D deactivation, A activation, E end
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::int64_t seconds;
    };
    // Sessions are counted in whole seconds: 62,999 - 1,000 ms gives 61. With one absence, 100 -
    // (40 - 10) = 70. With two, only the later one is taken off: 90 - 5 = 85, and the 20 seconds
    // of the first stay in.
    const Case cases[] = {
        {"no absence", {{1000, 'S'}, {62'999, 'E'}}, 61},
        {"one absence", {{0, 'S'}, {10'000, 'D'}, {40'000, 'A'}, {100'000, 'E'}}, 70},
        {"only the last absence",
         {{0, 'S'}, {1000, 'D'}, {21'000, 'A'}, {30'000, 'D'}, {35'000, 'A'}, {90'000, 'E'}},
         85},
        {"an absence before the start is forgotten", {{0, 'D'}, {5000, 'A'}, {6000, 'S'}, {16'000, 'E'}}, 10},
        {"times past 32 bits", {{0, 'S'}, {5'000'000'000ll, 'E'}}, 5'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Steps are relative to this base because one wrapper serves all the cases; a start must
        // therefore also forget the absence left by the case before.
        const std::int64_t base = nowMs;
        for (const Step& s : c.steps) {
            nowMs = base + s.atMs;
            if (s.what == 'S') stats.logPlayStart();
            if (s.what == 'D') stats.react2Deactivation();
            if (s.what == 'A') stats.react2Activation();
            if (s.what == 'E') stats.logPlayEnd();
        }
        const Json e = events().back();
        EXPECT_EQ(e["action"], "/PlaySession/");
        EXPECT_EQ(e["value"], c.seconds);
        EXPECT_EQ(e["label"], std::to_string(c.seconds));
        nowMs += 1'000'000;
    }
}

TEST_F(StatsWrapperTest, EventsBeforeInitAreDroppedAndDestroyingClearsTheField) {
    {
        // The inner scope destroys the wrapper before the static field is checked.
        StatsWrapper stats;
        stats.logText("early");
        EXPECT_FALSE(std::filesystem::exists(folder / "analytics_RS-STRATEGY-1.jsonl"));
    }
    EXPECT_EQ(StatsWrapper::stats, nullptr);
}

}  // namespace
