#pragma once

#include "platform/sdl/Image.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/Texture.h"

#include <memory>
#include <string>

struct GameSettings;
class GeneralScreen;
class GameScreen;
class StartScreen;
class ShopScreen;
class DefeatScreen;
class PauseScreen;
class SettingsScreen;
class InfoScreen;
class MapCreationScreen;
class ScreensChanger;

// The root of the display tree: shows the preloader, creates the services, loads the asset folder,
// then builds the pages and routes between them.
class StarApp : public platform::Sprite {
public:
    static constexpr const char* PAGE_START = "pageStart";
    static constexpr const char* PAGE_GAME = "pageGame";
    static constexpr const char* PAGE_SHOP = "pageShop";
    static constexpr const char* PAGE_DEFEAT = "pageDefeat";
    static constexpr const char* PAGE_PAUSE = "pagePause";
    static constexpr const char* PAGE_TUTDEFEAT = "pageTutdefeat";
    static constexpr const char* PAGE_INCENT = "pageIncent";
    static constexpr const char* PAGE_SETTINGS = "pageSettings";
    static constexpr const char* PAGE_INFO = "pageInfo";
    static constexpr const char* PAGE_PRESTART = "pagePrestart";
    static constexpr const char* GAME_RESUME = "gameResume";
    static constexpr const char* GAME_PAUSE = "gamePause";
    static constexpr const char* DIR_UP = "dirUp";
    static constexpr const char* DIR_DOWN = "dirDown";

    static inline StarApp* app = nullptr;

    StarApp();
    StarApp(const StarApp&) = delete;
    StarApp& operator=(const StarApp&) = delete;
    ~StarApp() override;

    // The loaded share of the asset folder, 0 to 1; start-up goes on at 1.
    void loadAseetsCallback(double ratio);
    void react2SpacePressed();
    void redrawMap();
    GameSettings& getGameSettings();

    // Switches to a page by id; ignored while a change runs. Every change runs up, whatever `dir` says.
    void showNewPage(const std::string& pg, const std::string& dir = DIR_UP, int param = 0);
    void setTopScreen(GeneralScreen* pg);
    // The device back key; true when handled (its default action is then suppressed).
    bool handleBack();
    // Opens the manual in the browser, in the game language.
    void showManual();

    // False while the preloader shows.
    bool isReady() const { return currentTopScreen != nullptr; }
    GeneralScreen* topScreen() const { return currentTopScreen; }
    ScreensChanger* screensChanger() const { return changer_.get(); }

    GameScreen* gameScreen() const { return game_.get(); }
    StartScreen* startScreen() const { return start_.get(); }
    ShopScreen* shopScreen() const { return shop_.get(); }
    DefeatScreen* defeatScreen() const { return defeat_.get(); }
    PauseScreen* pauseScreen() const { return pause_.get(); }
    SettingsScreen* settingsScreen() const { return settings_.get(); }
    InfoScreen* infoScreen() const { return info_.get(); }
    MapCreationScreen* mapCreationScreen() const { return mapCreation_.get(); }

    const platform::Image* gauge() const { return preloader_ ? &preloader_->gauge : nullptr; }

private:
    struct Preloader {
        platform::Sprite root;
        std::unique_ptr<platform::TexturePage> bgdPage, logoPage, gaugePage;
        platform::Texture bgdTex, logoTex, gaugeTex;
        platform::Image bgd, logo, gauge;
    };

    void continueLoading();
    void loadingFailed(const std::string& message);

    std::unique_ptr<Preloader> preloader_;
    std::unique_ptr<ScreensChanger> changer_;
    std::unique_ptr<GameScreen> game_;
    std::unique_ptr<StartScreen> start_;
    std::unique_ptr<ShopScreen> shop_;
    std::unique_ptr<DefeatScreen> defeat_;
    std::unique_ptr<PauseScreen> pause_;
    std::unique_ptr<SettingsScreen> settings_;
    std::unique_ptr<InfoScreen> info_;
    std::unique_ptr<MapCreationScreen> mapCreation_;
    GeneralScreen* currentTopScreen = nullptr;
    bool loaded_ = false;
};
