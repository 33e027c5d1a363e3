/*
 * Builds the parts of a game once and reuses them for each session. A session start sizes the
 * maps, generates worlds until the player can be seated, then shows the result and centres the
 * view on the player's land. After that, touches are offered to the buttons, the interface and the
 * map in turn. Each finished move starts a timer whose callback asks the model for the next one,
 * until the model says to stop.
 */
#include "screens/GameScreen.h"

#include "AdsWrapper.h"
#include "ConstLibrary.h"
#include "Main.h"
#include "PlayHstory.h"
#include "PlayersAccount.h"
#include "StarApp.h"
#include "StatsWrapper.h"
#include "ingame/CityNamesGenerator.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/GameSettings.h"
#include "ingame/MapBorderSprite.h"
#include "ingame/Project.h"
#include "ingame/Province.h"
#include "ingame/RuxInterface.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "ingame/core/MapController.h"
#include "ingame/core/MovesHistory.h"
#include "ingame/core/VisualHexMap.h"
#include "platform/core/Log.h"
#include "platform/sdl/KeyboardEvent.h"

namespace {

// Read again at each use, so a change of the mode takes effect at the next touch; without a Main
// it counts as off.
bool experimental() {
    return Main::self != nullptr && Main::self->isExperimentalMode;
}

}  // namespace

GameScreen::GameScreen()
    : settingsButton(SETTINGS_FRAME, ConstLibrary::gameWidth, 50), helpButton(HELP_FRAME, 0, 50) {
    addChild(&objectLayer);
    addChild(&interfaceLayer);
    addChild(&settingsButton);
    addChild(&helpButton);
    addEventListener(platform::TouchEvent::TOUCH, [this](const platform::Event& e) {
        onTouch(static_cast<const platform::TouchEvent&>(e));
    });

    gameHistory = std::make_unique<MovesHistory>();
    namesGenerator = std::make_unique<CityNamesGenerator>();
    // The order matters from here: the model takes a pointer to the generator, the view takes
    // both, and the controller takes the view.
    generatedMap = std::make_unique<GeneratedHexMap>(0, 0);
    gameMap = std::make_unique<GameHexMap>(generatedMap.get());
    visualMap = std::make_unique<VisualHexMap>(generatedMap.get(), gameMap.get());
    objectLayer.addChild(visualMap.get());
    mapController = std::make_unique<MapController>(visualMap.get());

    visualMap->registerUnscaledLayer(this);
    mapFrame = std::make_unique<MapBorderSprite>(ConstLibrary::gameWidth, ConstLibrary::gameHeight);
    addChild(mapFrame.get());
    gameInterface = std::make_unique<RuxInterface>();
    addChild(gameInterface.get());

    // Runs once. It removes itself on the first arrival on the stage, so coming back to the page
    // does not add a second key listener to Main.
    addedListener_ =
        addEventListener(platform::DisplayObject::ADDED_TO_STAGE, [this](const platform::Event&) {
            removeEventListener(addedListener_);
            addedListener_ = 0;
            if (Main::self != nullptr)
                spaceListener_ = Main::self->addEventListener(
                    platform::KeyboardEvent::KEY_DOWN, [this](const platform::Event& e) { onKeyDown(e); });
        });
    gameMap->addEventListener("MoveMade", [this](const platform::Event&) { onMoveMade(); });
    // The map is tested because the callback belongs to the timer, a member with a life apart from
    // the map's.
    nextMoveTimer.setCallback([this] {
        if (gameMap) gameMap->makeAMove(true);
    });
}

GameScreen::~GameScreen() {
    // This listener sits on Main but captures the page, so it has to go before the page does; an
    // id of 0 means it was never added.
    if (spaceListener_ != 0 && Main::self != nullptr) Main::self->removeEventListener(spaceListener_);
    // Stopped while the model still exists, since its callback makes a move on it.
    nextMoveTimer.stop();
    // The view and the interface go before the model they point at.
    removeChildren();
    gameInterface.reset();
    mapFrame.reset();
    mapController.reset();
    visualMap.reset();
    gameMap.reset();
    generatedMap.reset();
    namesGenerator.reset();
    gameHistory.reset();
}

bool GameScreen::startSession(int) {
    const bool war = experimental();
    helpButton.setVisible(war);
    const GameSettings& gs = StarApp::app->getGameSettings();
    // The player takes one of the seats: playersNum of 4 leaves 3 for the AIs.
    const int numAIs = gs.playersNum - 1;
    // The generator gets its new sides first, then the model and the view built on it are told to
    // update theirs.
    generatedMap->setMapSides(gs.mapWidth, gs.mapHeight);
    gameMap->updateSides();
    visualMap->updateSides();
    // Seeding can fail on a world with too little land to seat the player; another world usually has room.
    bool seated = false;
    // Ends at the first world that seats the player, so a good first world costs one generation.
    for (int attempt = 0; attempt < WORLD_ATTEMPTS && !seated; ++attempt) {
        if (attempt > 0) {
            // A second set-up frees the last game's records, which the view still shows and fogs
            // for: it lets go of them before the model makes new ones.
            visualMap->reset();
            visualMap->showVisibility2Country(nullptr);
        }
        generatedMap->regenerateMap(gs.landmassType, gs.waterPercent);
        seated = gameMap->initGame(numAIs);
    }
    if (!seated) {
        platform::Log::write("startSession: no world of " + std::to_string(WORLD_ATTEMPTS) +
                             " could seat the player; the game is not started");
        // Leaves before the score and the mode are set, so both keep the values of the previous
        // session.
        return false;
    }
    // Needed even when the first attempt worked: the view has to be rebuilt on the world and
    // records just made.
    visualMap->reset();
    // The first country is the player's, and the view is limited to what it sees; in experimental
    // mode null ties the view to no country.
    visualMap->showVisibility2Country(war ? nullptr : gameMap->countries.front().get());
    // Plain pointers for the view to show; the model goes on owning the projects.
    std::vector<Project*> projects;
    projects.reserve(gameMap->projects.size());
    for (const auto& p : gameMap->projects) projects.push_back(p.get());
    visualMap->showInitialProjects(projects);
    gameInterface->reset();
    const Country& player = *gameMap->countries.front();
    // A player with no province or an empty one is tolerated: the view then stays where its reset
    // left it.
    if (!player.provsList.empty() && !player.provsList.front()->cellsList.empty()) {
        const GameHexCell& first = *player.provsList.front()->cellsList.front();
        mapController->centerViewOnCell(first.coordX, first.coordY);
    }
    currentScore = 0;
    gameMode = 1;
    if (StatsWrapper::stats != nullptr) StatsWrapper::stats->logPlayStart();
    if (war) gameInterface->showMessage(ConstLibrary::GetTranslation(HELP_TEXT));
    return true;
}

void GameScreen::setPaused(bool b) {
    if (b) gameInterface->PauseMakingMoves();
}

void GameScreen::launchGamover() {
    gameMode = 2;
    // Results are stored before the page change, because the game-over page reads the last score,
    // the best score and the history when it is brought up to date.
    if (PlayersAccount::account != nullptr) PlayersAccount::account->fixGameResults(currentScore, 0, 0);
    if (PlayHstory::history != nullptr) PlayHstory::history->fixPlaying(currentScore);
    StarApp::app->showNewPage(StarApp::PAGE_DEFEAT, StarApp::DIR_UP);
    // Statistics, like the account, the history and the adverts, may be absent; the game-over page
    // is shown regardless.
    if (StatsWrapper* s = StatsWrapper::stats) {
        s->logPlayEnd();
        s->logPlayResult(currentScore);
        s->logPlayRounds(0);
        s->logPlayHistory(PlayersAccount::account != nullptr ? PlayersAccount::account->getHistoryString()
                                                             : "");
    }
    if (AdsWrapper::ads != nullptr) AdsWrapper::ads->try2ShowInterlevel();
}

bool GameScreen::beganOn(const platform::TouchEvent& e, const PicInterfaceButton& b) const {
    // The test goes by place, so a hidden button would still catch touches without this check. The
    // help button is hidden in sessions outside experimental mode.
    if (!b.visible()) return false;
    for (const platform::Touch* t : e.getTouches(*this)) {
        if (t->phase() != platform::TouchPhase::Began) continue;
        // The bounds are taken with no reference object, to be compared with the touch's stage
        // position.
        if (b.bounds(nullptr).contains(t->globalX(), t->globalY())) return true;
    }
    return false;
}

void GameScreen::onTouch(const platform::TouchEvent& e) {
    // Holds pointers into an event that is gone by now, so it is emptied before any of the early
    // returns.
    touches_.clear();
    if (beganOn(e, settingsButton)) {
        StarApp::app->showNewPage(StarApp::PAGE_SETTINGS, StarApp::DIR_UP, 1);
        return;
    }
    if (beganOn(e, helpButton)) {
        gameInterface->showMessage(ConstLibrary::GetTranslation(HELP_TEXT));
        return;
    }
    // The interface lies over the map and gets the event first; when it reports the event as used,
    // the map must not react to it as well.
    if (gameInterface->react2TouchEvent(e)) return;
    for (const platform::Touch* t : e.getTouches(*this)) touches_.push_back(t);
    if (experimental())
        mapController->react2WarTouches(touches_);
    else
        mapController->react2Touches(touches_);
}

void GameScreen::onMoveMade() {
    gameInterface->updateOpenCityProjectsProgress();
    gameInterface->updateCityInfluences();
    // Each move rearms the timer for one more, so the game runs on by itself until need2StopMoving
    // breaks the chain. Going through the timer also lets the current move return before the next
    // begins.
    if (!gameMap->need2StopMoving) {
        nextMoveTimer.reset();
        nextMoveTimer.start();
    }
}

void GameScreen::onKeyDown(const platform::Event& e) {
    // 32 is the key code of the space bar, which asks the interface for the next turn.
    if (static_cast<const platform::KeyboardEvent&>(e).keyCode() == 32) gameInterface->doNextTurn(false);
}
