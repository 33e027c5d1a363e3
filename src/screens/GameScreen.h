#pragma once

#include "gui/PicInterfaceButton.h"
#include "platform/core/Timer.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/TouchEvent.h"
#include "screens/GeneralScreen.h"

#include <memory>
#include <vector>

class CityNamesGenerator;
class GameHexMap;
class GeneratedHexMap;
class MapBorderSprite;
class MapController;
class MovesHistory;
class RuxInterface;
class VisualHexMap;

// The page that hosts a game: it builds the world generator, the model, the map view, its touch
// controller and the in-game interface once, sets up a new game on them at each session start, and
// routes touches to its two buttons, the interface and the map.
class GameScreen : public GeneralScreen {
public:
    static constexpr int SETTINGS_FRAME = 13;
    static constexpr int HELP_FRAME = 17;
    // World generations tried before a session start gives up (a world where nobody can be seated).
    static constexpr int WORLD_ATTEMPTS = 5;
    // The zoom at which the map view's reset shows a new world.
    static constexpr double START_SCALE = 0.25;
    static constexpr const char* HELP_TEXT =
        "1.Touch and Hold to prepare an attack.\n2. Drag the attack arrow to set the direction.\n3.Release "
        "the finger";

    GameScreen();
    ~GameScreen() override;

    // Sets up a new game from the map settings; false (logged) when no world could seat the player,
    // and the page is then not worth showing.
    bool startSession(int mapParams = 0);
    // True pauses the move clock; false leaves it as it is.
    void setPaused(bool b);
    // The end of a game: results to the save and the history, the game-over page, analytics, an advert.
    void launchGamover();

    int currentScore = 0;
    // 0 before the first session, 1 while one runs, 2 after the game-over sequence.
    int gameMode = 0;

    platform::Sprite objectLayer;
    platform::Sprite interfaceLayer;
    PicInterfaceButton settingsButton;
    PicInterfaceButton helpButton;

    std::unique_ptr<MovesHistory> gameHistory;
    std::unique_ptr<CityNamesGenerator> namesGenerator;
    std::unique_ptr<GeneratedHexMap> generatedMap;
    std::unique_ptr<GameHexMap> gameMap;
    std::unique_ptr<VisualHexMap> visualMap;
    std::unique_ptr<MapController> mapController;
    std::unique_ptr<MapBorderSprite> mapFrame;
    std::unique_ptr<RuxInterface> gameInterface;
    platform::Timer nextMoveTimer{100, 1};

    // True once the page has been on the stage and listens for the space key.
    bool listensForSpace() const { return spaceListener_ != 0; }

private:
    void onTouch(const platform::TouchEvent& e);
    void onMoveMade();
    void onKeyDown(const platform::Event& e);
    // A touch of the event that began on the button (by place: the frame and the interface lie above it).
    bool beganOn(const platform::TouchEvent& e, const PicInterfaceButton& b) const;

    std::vector<const platform::Touch*> touches_;
    std::uint64_t addedListener_ = 0;
    std::uint64_t spaceListener_ = 0;
};
