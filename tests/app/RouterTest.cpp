#include "AppDriver.h"
#include "TempFolder.h"

#include "ConstLibrary.h"
#include "ingame/GameSettings.h"
#include "ingame/RuxInterface.h"
#include "ingame/core/GameHexMap.h"
#include "screens/DefeatScreen.h"
#include "screens/GameScreen.h"
#include "screens/InfoScreen.h"
#include "screens/MapCreationScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/ShopScreen.h"
#include "screens/StartScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::AppDriver;
using testsupport::TempFolder;

// One app for the whole suite: loading the data folder under the sanitizers is the slow part.
class RouterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        save = new TempFolder;
        d = new AppDriver(save->path());
        ASSERT_TRUE(d->loaded());
        // The routes, not the pixels: frames are not drawn (snapshots still are).
        d->application->setRendering(false);
    }
    static void TearDownTestSuite() {
        delete d;
        delete save;
        d = nullptr;
        save = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(d->settled());
        // Small quick worlds.
        r().getGameSettings() = GameSettings{0.5, 0, 3, 20, 20};
        go(StarApp::PAGE_START);
    }
    static StarApp& r() { return d->root(); }
    // A request, then the change to its end.
    static void go(const std::string& pg, int param = 0) {
        r().showNewPage(pg, StarApp::DIR_UP, param);
        d->settled();
    }
    static bool back() {
        const bool handled = r().handleBack();
        d->settled();
        return handled;
    }
    static SpeedControlButton& clock() { return RuxInterface::ruxInterface->speedController; }
    static bool resumeShown() { return r().settingsScreen()->resumeButton.visible(); }

    static inline TempFolder* save = nullptr;
    static inline AppDriver* d = nullptr;
};

// Every route: from a top page, a request or the back key, to a page, with the label of its "/Screen/"
// event and its side effects.
TEST_F(RouterTest, RouteTable) {
    struct Route {
        const char* name;
        std::vector<std::pair<std::string, int>> reach;
        std::string request;  // "back" for the back key
        int param;
        std::function<const GeneralScreen*()> want;
        bool handled;
        const char* label;  // null: no change, no event
        std::function<void()> check;
    };
    auto page = [](auto getter) { return [getter] { return (r().*getter)(); }; };
    auto gameWithPause = std::vector<std::pair<std::string, int>>{{StarApp::PAGE_GAME, 0}};
    auto fromGame =
        std::vector<std::pair<std::string, int>>{{StarApp::PAGE_GAME, 0}, {StarApp::GAME_PAUSE, 1}};
    const Route routes[] = {
        {"start, back: the system's", {}, "back", 0, page(&StarApp::startScreen), false, nullptr, {}},
        {"map settings, back: the system's",
         {{StarApp::PAGE_PRESTART, 0}},
         "back",
         0,
         page(&StarApp::mapCreationScreen),
         false,
         nullptr,
         {}},
        {"game, back: settings with resume", gameWithPause, "back", 0, page(&StarApp::settingsScreen), true,
         "pageSettings",
         [] {
             EXPECT_TRUE(resumeShown());
             EXPECT_TRUE(r().settingsScreen()->isCalledFromGame);
             EXPECT_TRUE(clock().isPaused);
         }},
        {"game, settings button request", gameWithPause, StarApp::PAGE_SETTINGS, 1,
         page(&StarApp::settingsScreen), true, "pageSettings", [] { EXPECT_TRUE(resumeShown()); }},
        {"settings from the game, back: the same game", fromGame, "back", 0, page(&StarApp::gameScreen), true,
         "pageGame",
         [] {
             EXPECT_EQ(r().gameScreen()->gameMode, 1);
             EXPECT_TRUE(clock().isPaused);
         }},
        {"settings from the game, resume", fromGame, StarApp::GAME_RESUME, 0, page(&StarApp::gameScreen),
         true, "pageGame", [] { EXPECT_TRUE(clock().isPaused); }},
        {"settings from the game, exit",
         fromGame,
         StarApp::PAGE_START,
         0,
         page(&StarApp::startScreen),
         true,
         "pageStart",
         {}},
        {"settings from start, back",
         {{StarApp::PAGE_SETTINGS, 0}},
         "back",
         0,
         page(&StarApp::startScreen),
         true,
         "pageStart",
         {}},
        {"start, settings: no resume",
         {},
         StarApp::PAGE_SETTINGS,
         0,
         page(&StarApp::settingsScreen),
         true,
         "pageSettings",
         [] {
             EXPECT_FALSE(resumeShown());
             EXPECT_FALSE(r().settingsScreen()->isCalledFromGame);
         }},
        {"info, back",
         {{StarApp::PAGE_INFO, 0}},
         "back",
         0,
         page(&StarApp::startScreen),
         true,
         "pageStart",
         {}},
        {"shop, back",
         {{StarApp::PAGE_SHOP, 0}},
         "back",
         0,
         page(&StarApp::startScreen),
         true,
         "pageStart",
         {}},
        {"game over, back: a new game",
         {{StarApp::PAGE_DEFEAT, 0}},
         "back",
         0,
         page(&StarApp::gameScreen),
         true,
         "pageGame",
         [] { EXPECT_EQ(GameHexMap::map->currentTurn, 0); }},
        {"start, info", {}, StarApp::PAGE_INFO, 0, page(&StarApp::infoScreen), true, "pageInfo", {}},
        {"start, classic or war-only",
         {},
         StarApp::PAGE_PRESTART,
         0,
         page(&StarApp::mapCreationScreen),
         true,
         "pagePrestart",
         {}},
        {"map settings, start",
         {{StarApp::PAGE_PRESTART, 0}},
         StarApp::PAGE_GAME,
         0,
         page(&StarApp::gameScreen),
         true,
         "pageGame",
         [] { EXPECT_EQ(GameHexMap::map->countries.size(), 3u); }},
        {"no case: pagePause", {}, StarApp::PAGE_PAUSE, 0, page(&StarApp::startScreen), true, nullptr, {}},
        {"no case: pageTutdefeat",
         {},
         StarApp::PAGE_TUTDEFEAT,
         0,
         page(&StarApp::startScreen),
         true,
         nullptr,
         {}},
        {"no case: pageIncent", {}, StarApp::PAGE_INCENT, 0, page(&StarApp::startScreen), true, nullptr, {}},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        go(StarApp::PAGE_START);
        for (const auto& [pg, param] : route.reach) go(pg, param);
        if (r().topScreen() == r().gameScreen()) clock().setPaused(false);
        const std::size_t eventsBefore = d->screens().size();
        const std::size_t logBefore = d->log.size();
        if (route.request == "back")
            EXPECT_EQ(back(), route.handled);
        else
            go(route.request, route.param);
        EXPECT_EQ(r().topScreen(), route.want());
        EXPECT_EQ(route.want()->parent(), &r());
        EXPECT_TRUE(route.want()->touchable());
        const auto screens = d->screens();
        if (route.label == nullptr) {
            EXPECT_EQ(screens.size(), eventsBefore);
        } else {
            ASSERT_EQ(screens.size(), eventsBefore + 1);
            EXPECT_EQ(screens.back(), route.label);
        }
        if (route.check) route.check();
        if (route.label == nullptr && route.request != "back") {
            const bool logged =
                std::any_of(d->log.begin() + static_cast<long>(logBefore), d->log.end(),
                            [&](const std::string& l) { return l.find(route.request) != std::string::npos; });
            EXPECT_TRUE(logged);
        }
    }
}

// A world with no cells seats nobody: a few worlds are tried, then the router stays where it was and
// says why, with no "/Screen/" event and no session.
// The classic game before it leaves the map view with a fog country, which the repeated set-ups free.
TEST_F(RouterTest, AWorldThatSeatsNobodyLeavesThePageAsItWas) {
    d->main->isExperimentalMode = false;
    go(StarApp::PAGE_GAME);
    ASSERT_EQ(r().topScreen(), r().gameScreen());
    go(StarApp::PAGE_SETTINGS, 1);
    go(StarApp::PAGE_START);
    go(StarApp::PAGE_PRESTART);
    const std::size_t before = d->screens().size();
    r().getGameSettings() = GameSettings{0.5, 0, 3, 0, 0};
    go(StarApp::PAGE_GAME);
    EXPECT_EQ(r().topScreen(), r().mapCreationScreen());
    EXPECT_TRUE(r().mapCreationScreen()->touchable());
    EXPECT_EQ(d->screens().size(), before);
    EXPECT_TRUE(d->logged("could seat the player"));
    // With land again, the same request starts a game.
    r().getGameSettings() = GameSettings{0.5, 0, 3, 20, 20};
    go(StarApp::PAGE_GAME);
    EXPECT_EQ(r().topScreen(), r().gameScreen());
    EXPECT_FALSE(GameHexMap::map->countries.empty());
}

// Opened from the game and left by its exit button, the settings page opened later from the start page
// has no resume, and its back key leads to the start page, not into the abandoned game.
TEST_F(RouterTest, ExitFromTheGameForgetsTheGame) {
    go(StarApp::PAGE_GAME);
    go(StarApp::PAGE_SETTINGS, 1);
    go(StarApp::PAGE_START);
    go(StarApp::PAGE_SETTINGS, 0);
    EXPECT_FALSE(resumeShown());
    EXPECT_TRUE(back());
    EXPECT_EQ(r().topScreen(), r().startScreen());
}

// A change takes 31 ticks: requests and the back key during it are dropped and no page takes a touch.
TEST_F(RouterTest, ChangeRunsThirtyOneTicksAndDropsWhatComesMeanwhile) {
    const std::size_t before = d->screens().size();
    r().showNewPage(StarApp::PAGE_INFO);
    int ticks = 0;
    while (d->isChanging() && ticks < 100) {
        if (ticks == 5) {
            r().showNewPage(StarApp::PAGE_SETTINGS);
            EXPECT_FALSE(r().handleBack());
            EXPECT_EQ(r().startScreen()->parent(), nullptr);
            EXPECT_EQ(r().infoScreen()->parent(), nullptr);
        }
        if (ticks == 10) {
            // Where the start page's settings button was, and the info page's back button will be.
            d->mouse(SDL_MOUSEBUTTONDOWN, r().startScreen()->settingsButton.x(),
                     r().startScreen()->settingsButton.y());
        }
        if (ticks == 11)
            d->mouse(SDL_MOUSEBUTTONUP, r().startScreen()->settingsButton.x(),
                     r().startScreen()->settingsButton.y());
        d->frame();
        ++ticks;
    }
    EXPECT_EQ(ticks, 31);
    d->frames(3);
    EXPECT_EQ(r().topScreen(), r().infoScreen());
    EXPECT_EQ(d->screens().size(), before + 1);
}

}  // namespace
