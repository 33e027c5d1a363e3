#include "AppDriver.h"
#include "TempFolder.h"

#include "ConstLibrary.h"
#include "PlayHstory.h"
#include "PlayersAccount.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/Province.h"
#include "ingame/RuxInterface.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/VisualHexMap.h"
#include "platform/core/LocalStore.h"
#include "screens/DefeatScreen.h"
#include "screens/GameScreen.h"
#include "screens/MapCreationScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/StartScreen.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using testsupport::AppDriver;
using testsupport::TempFolder;

struct StagePoint {
    double x, y;
};

// A point of the stage, away from the interface's corners, over a cell that `pick` accepts.
std::optional<StagePoint> findCell(platform::Stage& stage,
                                   const std::function<bool(const GameHexCell&)>& pick) {
    const GameHexMap& m = *GameHexMap::map;
    for (double y = 150; y < 450; y += 7) {
        for (double x = 200; x < ConstLibrary::gameWidth - 200; x += 7) {
            CellPoint c;
            VisualHexMap::map->getCellCoordsAt(x, y, c);
            const GameHexCell* cl = m.getCellAt(c.x, c.y);
            // Not under the interface, the frame or the page's buttons, which lie above the map.
            const platform::DisplayObject* hit = stage.hitTest({x, y});
            if (hit == nullptr || !VisualHexMap::map->contains(hit)) continue;
            if (cl != nullptr && pick(*cl)) return StagePoint{x, y};
        }
    }
    return std::nullopt;
}

// A whole session by taps, keys and fingers on the real main loop: start, classic, map settings, a
// game, the move clock, settings and back, then war-only with an attack arrow, moves, the end of a
// game and back to the start page; the analytics of a classic start and the save after a trip to the
// background.
TEST(AppSession, ClassicThenWarOnlyThenGameOver) {
    TempFolder save;
    AppDriver d(save.path());
    ASSERT_TRUE(d.loaded());
    StarApp& r = d.root();

    // Classic start and the map settings, made small.
    d.tapOn(r.startScreen()->classicButton);
    ASSERT_TRUE(d.settled());
    ASSERT_EQ(r.topScreen(), r.mapCreationScreen());
    EXPECT_FALSE(d.main->isExperimentalMode);
    MapCreationScreen& ms = *r.mapCreationScreen();
    for (int i = 0; i < 10; ++i) d.tapOn(*ms.decreaseButtons[MapCreationScreen::ROW_SIZE]);
    for (int i = 0; i < 7; ++i) d.tapOn(*ms.decreaseButtons[MapCreationScreen::ROW_ENEMIES]);
    d.tapOn(ms.startButton);
    ASSERT_TRUE(d.settled());
    ASSERT_EQ(r.topScreen(), r.gameScreen());
    GameHexMap& m = *GameHexMap::map;
    EXPECT_EQ(m.cells.size(), 20u);
    EXPECT_EQ(r.getGameSettings().playersNum, 4);
    EXPECT_GE(m.countries.size(), 1u);
    EXPECT_FALSE(r.gameScreen()->helpButton.visible());
    EXPECT_TRUE(r.gameScreen()->listensForSpace());
    const std::vector<std::string> classicStart = {"/Screen/ pagePrestart", "Classic started", "/Start/",
                                                   "/Screen/ pageGame"};
    EXPECT_EQ(d.events(), classicStart);

    // The clock in step mode: a tap asks for one move.
    SpeedControlButton& clock = RuxInterface::ruxInterface->speedController;
    // Low on the dial: its middle is the speed hand's.
    d.tap(clock.x(), ConstLibrary::gameHeight - 12);
    d.frames(15);
    EXPECT_EQ(m.currentTurn, 1);

    // Settings and resume: the same game, the clock still paused.
    d.tapOn(r.gameScreen()->settingsButton);
    ASSERT_TRUE(d.settled());
    ASSERT_EQ(r.topScreen(), r.settingsScreen());
    EXPECT_TRUE(r.settingsScreen()->resumeButton.visible());
    d.tapOn(r.settingsScreen()->resumeButton);
    ASSERT_TRUE(d.settled());
    EXPECT_EQ(r.topScreen(), r.gameScreen());
    EXPECT_EQ(m.currentTurn, 1);
    EXPECT_TRUE(clock.isPaused);

    // The back key, then the language and the exit.
    d.key(SDLK_AC_BACK);
    ASSERT_TRUE(d.settled());
    ASSERT_EQ(r.topScreen(), r.settingsScreen());
    d.tapOn(*r.settingsScreen()->langButtons.at(1));
    EXPECT_EQ(ConstLibrary::gameLanguageId, ConstLibrary::LANG_RU);
    d.tapOn(r.settingsScreen()->exitButton);
    ASSERT_TRUE(d.settled());
    ASSERT_EQ(r.topScreen(), r.startScreen());

    // A trip to the background keeps the language on disk.
    d.push(SDL_APP_WILLENTERBACKGROUND);
    d.push(SDL_APP_DIDENTERFOREGROUND);
    {
        const platform::LocalStore stored(save.path(), PlayersAccount::STORE_NAME);
        EXPECT_EQ(stored.get(PlayersAccount::KEY_INFO)[PlayersAccount::SLOT_LANG], 1);
    }

    // War-only, the same small map settings.
    d.tapOn(r.startScreen()->experimentButton);
    ASSERT_TRUE(d.settled());
    EXPECT_TRUE(d.main->isExperimentalMode);
    d.tapOn(ms.startButton);
    ASSERT_TRUE(d.settled());
    ASSERT_EQ(r.topScreen(), r.gameScreen());
    EXPECT_TRUE(r.gameScreen()->helpButton.visible());
    EXPECT_EQ(m.currentTurn, 0);

    // An attack arrow: held on the player's land, dragged onto a rival's, released.
    const auto own = findCell(d.stage(), [](const GameHexCell& c) {
        return c.getOwnerCountry() == GameHexMap::map->countries[0].get();
    });
    const auto rival = findCell(d.stage(), [](const GameHexCell& c) {
        const Country* o = c.getOwnerCountry();
        return o != nullptr && o != GameHexMap::map->countries[0].get();
    });
    ASSERT_TRUE(own && rival);
    const auto& arrows = m.countries[0]->controller.warOrders.arrows;
    const std::size_t arrowsBefore = arrows.size();
    d.finger(SDL_FINGERDOWN, 1, own->x, own->y);
    d.frames(40);  // past the hold
    EXPECT_EQ(VisualHexMap::map->strategyArrows.size(), 1u);
    for (int k = 1; k <= 5; ++k) {
        d.finger(SDL_FINGERMOTION, 1, own->x + (rival->x - own->x) * k / 5,
                 own->y + (rival->y - own->y) * k / 5);
        d.frame();
    }
    d.finger(SDL_FINGERUP, 1, rival->x, rival->y);
    d.frames(3);
    EXPECT_EQ(arrows.size(), arrowsBefore + 1);
    EXPECT_FALSE(VisualHexMap::map->strategyArrows.empty());

    // Moves by the space key: the clock's tap and the game page's move.
    d.key(SDLK_SPACE);
    d.frames(10);
    EXPECT_EQ(m.currentTurn, 2);

    // The end of a game, then back.
    const int history = static_cast<int>(PlayHstory::history->getAllHistory().size());
    r.gameScreen()->launchGamover();
    ASSERT_TRUE(d.settled());
    EXPECT_EQ(r.topScreen(), r.defeatScreen());
    EXPECT_EQ(r.gameScreen()->gameMode, 2);
    EXPECT_EQ(static_cast<int>(PlayHstory::history->getAllHistory().size()), history + 3);
    d.tapOn(r.defeatScreen()->backButton);
    ASSERT_TRUE(d.settled());
    EXPECT_EQ(r.topScreen(), r.startScreen());
    ConstLibrary::changeLang(ConstLibrary::LANG_EN);
}

}  // namespace
