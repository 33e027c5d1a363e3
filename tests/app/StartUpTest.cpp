#include "AppDriver.h"
#include "TempFolder.h"

#include "ConstLibrary.h"
#include "PlayHstory.h"
#include "PlayersAccount.h"
#include "StatsWrapper.h"
#include "platform/core/LocalStore.h"
#include "platform/sdl/System.h"
#include "screens/DefeatScreen.h"
#include "screens/GameScreen.h"
#include "screens/InfoScreen.h"
#include "screens/MapCreationScreen.h"
#include "screens/PauseScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/ShopScreen.h"
#include "screens/StartScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using testsupport::AppDriver;
using testsupport::TempFolder;

bool hasScreenEvent(const std::vector<std::string>& events) {
    return std::any_of(events.begin(), events.end(),
                       [](const std::string& e) { return e.rfind("/Screen/", 0) == 0; });
}

// The save as it stands on disk.
nlohmann::json savedInfo(const std::string& folder) {
    const platform::LocalStore store(folder, PlayersAccount::STORE_NAME);
    return store.get(PlayersAccount::KEY_INFO);
}

TEST(AppStartUp, PreloaderGaugeThenTheStartPageWithoutAScreenEvent) {
    TempFolder save;
    AppDriver d(save.path());
    ASSERT_TRUE(d.main->started());
    // The services exist before the first frame, in place for the pages.
    EXPECT_NE(PlayersAccount::account, nullptr);
    EXPECT_NE(StatsWrapper::stats, nullptr);
    EXPECT_NE(PlayHstory::history, nullptr);
    EXPECT_FALSE(d.root().isReady());
    std::vector<double> shares;
    while (!d.root().isReady() && d.frame() && shares.size() < 500)
        if (const platform::Image* g = d.root().gauge())
            shares.push_back(g->width() / (0.9 * ConstLibrary::gameWidth));
    ASSERT_TRUE(d.root().isReady());
    ASSERT_FALSE(shares.empty());
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_GE(shares.front(), 0);
    EXPECT_LT(shares.back(), 1);  // a full gauge goes with the preloader in the same callback
    EXPECT_EQ(d.root().gauge(), nullptr);

    StarApp& r = d.root();
    EXPECT_EQ(r.topScreen(), r.startScreen());
    EXPECT_EQ(r.startScreen()->parent(), &r);
    EXPECT_TRUE(r.startScreen()->touchable());
    EXPECT_EQ(r.numChildren(), 1);
    const std::map<std::string, const GeneralScreen*> names = {
        {"pageGame", r.gameScreen()},   {"pageStart", r.startScreen()},
        {"pageShop", r.shopScreen()},   {"pageDefeat", r.defeatScreen()},
        {"pagePause", r.pauseScreen()}, {"pageSettings", r.settingsScreen()},
        {"pageInfo", r.infoScreen()},   {"pagePrestart", r.mapCreationScreen()}};
    for (const auto& [name, page] : names) {
        ASSERT_NE(page, nullptr) << name;
        EXPECT_EQ(page->name(), name);
    }
    // The player's identifier of the save is what analytics reports under.
    d.frames(2);
    EXPECT_FALSE(hasScreenEvent(d.events()));
    EXPECT_TRUE(PlayersAccount::isPlayerUID(PlayersAccount::account->playerUID()));
}

// The stored language wins; with none stored, the device's language if it is one of the game's.
TEST(AppStartUp, LanguageFromTheSaveOrTheDevice) {
    const std::string device = platform::System::deviceLanguage().substr(0, 2);
    const int deviceId = device == "ru" ? ConstLibrary::LANG_RU : ConstLibrary::LANG_EN;
    struct Case {
        int stored;
        int want;
    };
    for (const Case c :
         {Case{1, ConstLibrary::LANG_RU}, Case{0, ConstLibrary::LANG_EN}, Case{-1, deviceId}}) {
        TempFolder save;
        {
            PlayersAccount before(save.path());
            before.setLangId(c.stored);
            ASSERT_TRUE(before.doFlush());
        }
        AppDriver d(save.path());
        EXPECT_EQ(ConstLibrary::gameLanguageId, c.want) << "stored " << c.stored;
        ConstLibrary::gameLanguageId = ConstLibrary::LANG_EN;
    }
}

// Keys and trips to the background while the preloader shows: nothing reads what is not built yet;
// the back key is the system's, which leaves the app, and leaving flushes the save.
TEST(AppStartUp, KeysAndBackgroundWhileLoading) {
    TempFolder save;
    AppDriver d(save.path());
    d.frame();
    ASSERT_FALSE(d.root().isReady());
    d.key(SDLK_SPACE);
    d.key(SDLK_a);
    d.push(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_FALSE(d.main->isActive());
    EXPECT_FALSE(d.application->rendering());
    d.push(SDL_APP_DIDENTERFOREGROUND);
    EXPECT_TRUE(d.main->isActive());
    EXPECT_TRUE(d.application->rendering());
    ASSERT_FALSE(d.root().isReady());
    PlayersAccount::account->setMute(true);
    d.key(SDLK_AC_BACK);
    d.frames(2);
    EXPECT_FALSE(d.alive());
    EXPECT_TRUE(d.logged("backDown"));
    EXPECT_EQ(savedInfo(save.path())[PlayersAccount::SLOT_MUTE], 1);
}

// After a trip to the background the same page is on top with the same settings; the save was
// flushed on the way out and not again on the way back.
TEST(AppStartUp, DeactivateFlushesOnceAndActivateRestores) {
    TempFolder save;
    AppDriver d(save.path());
    ASSERT_TRUE(d.loaded());
    d.root().showNewPage(StarApp::PAGE_SETTINGS);
    ASSERT_TRUE(d.settled());
    PlayersAccount::account->setLangId(1);
    d.push(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_EQ(savedInfo(save.path())[PlayersAccount::SLOT_LANG], 1);
    PlayersAccount::account->setMute(true);
    d.push(SDL_WINDOWEVENT);  // not a trip: nothing
    d.push(SDL_APP_DIDENTERFOREGROUND);
    EXPECT_EQ(savedInfo(save.path())[PlayersAccount::SLOT_MUTE], 0);
    EXPECT_EQ(d.root().topScreen(), d.root().settingsScreen());
    EXPECT_TRUE(d.root().settingsScreen()->touchable());
    const std::vector<std::string> want = {"onDeactivate", "activate"};
    std::vector<std::string> trips;
    for (const std::string& l : d.log)
        if (l == "onDeactivate" || l == "activate") trips.push_back(l);
    EXPECT_EQ(trips, want);
}

// A missing data folder says so in a system message box and the log and ends the app with a failure.
TEST(AppStartUp, MissingDataFolderEndsWithAMessage) {
    TempFolder save, empty;
    std::vector<std::string> boxes;
    StarApp::systemMessage = [&](const std::string& m) { boxes.push_back(m); };
    {
        AppDriver d(save.path(), empty.path());
        d.runUntil([&] { return !d.alive(); }, 100);
        EXPECT_FALSE(d.alive());
        EXPECT_NE(d.main->exitCode(), 0);
        EXPECT_FALSE(d.root().isReady());
        EXPECT_TRUE(d.logged("could not be loaded"));
    }
    StarApp::systemMessage = nullptr;
    ASSERT_EQ(boxes.size(), 1u);
}

}  // namespace
