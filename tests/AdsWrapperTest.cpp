/*
 * Calls try2ShowInterlevel at times set by hand and judges the outcome by the captured log lines,
 * the count of ads shown and the readiness flag. The desktop mode is tested first; the other tests
 * switch it off to reach the pacing, which wants both 120 000 ms and a third call.
 */
#include "AdsWrapper.h"

#include "AppServicesFixture.h"
#include "PlayersAccount.h"
#include "StatsWrapper.h"

#include <gtest/gtest.h>

namespace {

class AdsWrapperTest : public AppServicesFixture {
protected:
    int interstitialsLogged() const {
        int n = 0;
        // Matches the start of the line, so the "try2ShowInterlevel" line that each attempt logs
        // is not counted.
        for (const std::string& line : logLines) n += line.starts_with("showInterlevel") ? 1 : 0;
        return n;
    }
};

TEST_F(AdsWrapperTest, TheDesktopBuildTriesNothingAndLogsNothing) {
    AdsWrapper ads;
    EXPECT_EQ(AdsWrapper::ads, &ads);
    ads.interstitialReady = true;
    // Time, calls and readiness would all be enough for an ad outside the desktop mode, so only
    // that mode holds it back here.
    nowMs += 1'000'000;
    for (int i = 0; i < 5; ++i) ads.try2ShowInterlevel();
    EXPECT_TRUE(logLines.empty());
    EXPECT_EQ(ads.numAdsShown, 0);
    EXPECT_TRUE(ads.interstitialReady);
    EXPECT_FALSE(ads.canShowIncent());
}

TEST_F(AdsWrapperTest, InterstitialsArePacedByTimeRoundsAndReadiness) {
    struct Case {
        const char* name;
        // Counted from the wrapper's construction at 1000, not from the second call: 120'000 puts
        // the third call at 121 000.
        std::int64_t thirdCallAtMs;
        bool ready;
        int provider;
        bool shown;
    };
    const Case cases[] = {
        {"due and ready", 120'000, true, 1, true},
        {"too early", 119'999, true, 1, false},
        {"nothing ready", 500'000, false, 1, false},
        {"another provider never has one", 500'000, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logLines.clear();
        // Set before the wrapper is built, because the pacing is measured from that moment.
        nowMs = 1000;
        AdsWrapper ads;
        ads.isDESKTOPmode = false;
        ads.providerId = c.provider;
        ads.interstitialReady = c.ready;
        ads.try2ShowInterlevel();
        nowMs += 200'000;
        ads.try2ShowInterlevel();  // time enough, but the rounds are not
        EXPECT_EQ(interstitialsLogged(), 0);
        nowMs = 1000 + c.thirdCallAtMs;
        ads.try2ShowInterlevel();
        EXPECT_EQ(interstitialsLogged(), c.shown ? 1 : 0);
        EXPECT_EQ(ads.numAdsShown, c.shown ? 1 : 0);
        // Showing an ad uses up the readiness; a refused attempt leaves the flag as it was.
        EXPECT_EQ(ads.interstitialReady, c.ready && !c.shown);
        ASSERT_GE(logLines.size(), 2u);
        EXPECT_EQ(logLines[0], "try2ShowInterlevel");
        EXPECT_EQ(logLines[1], "0 120000 2");
    }
}

TEST_F(AdsWrapperTest, AShownInterstitialIsReportedAndRestartsBothCounts) {
    const PlayersAccount acc(folder.string());
    StatsWrapper stats;
    stats.init(folder.string());
    AdsWrapper ads;
    ads.isDESKTOPmode = false;
    ads.interstitialReady = true;
    nowMs = 120'000;
    // The wrapper was built at 0, so the time is just enough for all three calls, and only the
    // third has the rounds too.
    for (int i = 0; i < 3; ++i) ads.try2ShowInterlevel();
    ASSERT_EQ(ads.numAdsShown, 1);
    EXPECT_NE(readFile(folder / "analytics_RS-STRATEGY-1.jsonl").find("\"/Ads/\""), std::string::npos);
    // Ready again at once: three more rounds and two more minutes are still needed.
    ads.interstitialReady = true;
    // One millisecond short of two minutes since the ad. The three calls use up the rounds, so the
    // single call after the last millisecond is enough.
    nowMs += 119'999;
    for (int i = 0; i < 3; ++i) ads.try2ShowInterlevel();
    EXPECT_EQ(ads.numAdsShown, 1);
    nowMs += 1;
    ads.try2ShowInterlevel();  // the rounds count stays at 0 or below
    EXPECT_EQ(ads.numAdsShown, 2);
    EXPECT_EQ(logLines.back(), "showInterlevel 1");
}

}  // namespace
