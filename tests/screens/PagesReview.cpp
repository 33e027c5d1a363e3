// Draws every menu, game-over and shop page with the baked art into PNG files, for looking at them:
//   pages_review DATA_FOLDER OUT_FOLDER WIDTH HEIGHT
// The pages stand on the stage the game would make for a WIDTH x HEIGHT screen, in both languages, with
// a history of six games so the graph shows.
#include "Assets.h"
#include "ConstLibrary.h"
#include "PlayHstory.h"
#include "PlayersAccount.h"
#include "platform/core/Clock.h"
#include "platform/sdl/AssetManager.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "platform/sdl/Stage.h"
#include "screens/DefeatScreen.h"
#include "screens/InfoScreen.h"
#include "screens/MapCreationScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/ShopScreen.h"
#include "screens/StartScreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Exits with 2 on a wrong argument count and 1 when SDL, the art or a picture file fails. A
// picture that can't be saved doesn't stop the run: the rest are still drawn.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: pages_review DATA_FOLDER OUT_FOLDER WIDTH HEIGHT\n");
        return 2;
    }
    const std::string data = argv[1], out = argv[2];
    const int w = std::atoi(argv[3]), h = std::atoi(argv[4]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    int status = 0;
    {
        // Declared first in the block, so destroyed last: the manager and the stage renderer below
        // both work through this canvas's renderer. The block ends before SDL_Quit for the same
        // reason.
        testsupport::SoftwareCanvas canvas(w, h);
        platform::AssetManager manager(canvas.renderer());
        if (!manager.loadNow(data)) {
            std::fprintf(stderr, "pages_review: %s\n", manager.error().c_str());
            return 1;
        }
        Assets::manager = &manager;
        Assets::setVariables();
        ConstLibrary::setupScales(w, h, w, h, false);

        std::int64_t wall = 1798545600000;
        // The clock reads the local variable by reference, so adding to wall moves the time it
        // reports.
        platform::Clock::setWallSource([&] { return wall; });
        PlayersAccount account("");
        PlayHstory history;
        history.init(account);
        // Each row is a time step in thousands of clock units, then the result recorded. {300, 12}
        // moves the clock on by 300000 and records 12.
        const int games[][2] = {{40, 30}, {300, 12}, {7, 55}, {5000, 140}, {90, 96}, {20, 60}};
        for (const auto& g : games) {
            wall += g[0] * 1000;
            history.fixPlaying(g[1]);
            account.fixGameResults(g[1], 0, 0);
        }

        platform::Stage stage(ConstLibrary::gameWidth, ConstLibrary::gameHeight);
        platform::Renderer renderer(canvas.renderer());
        // Removes the page again after saving, so the next picture shows one page alone and the
        // stage keeps no pointer to a page about to be destroyed.
        auto shoot = [&](GeneralScreen& page, const std::string& name) {
            stage.addChild(&page);
            page.enableControls(true);
            renderer.renderStage(stage);
            const std::string file =
                out + "/" + name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
            if (IMG_SavePNG(canvas.surface(), file.c_str()) != 0) status = 1;
            stage.removeChild(&page);
        };
        // Pages are built anew after each language change, while the account and the history serve
        // both passes.
        for (const int lang : {ConstLibrary::LANG_EN, ConstLibrary::LANG_RU}) {
            ConstLibrary::changeLang(lang);
            const std::string l = ConstLibrary::gameLangsList[lang];
            StartScreen start;
            start.updateViewBeforeTransition();
            shoot(start, "start_" + l);
            MapCreationScreen mapSettings;
            shoot(mapSettings, "mapsettings_" + l);
            SettingsScreen settings;
            settings.showInterface(0);
            shoot(settings, "settings_" + l);
            settings.showInterface(1);
            account.setMute(true);
            settings.updateViewBeforeTransition();
            shoot(settings, "settings_fromgame_muted_" + l);
            // The account outlives this pass, so a mute left on would reach the pictures that
            // follow.
            account.setMute(false);
            InfoScreen info;
            info.idLine->showText(account.playerUID());
            shoot(info, "info_" + l);
            DefeatScreen defeat;
            defeat.updateViewBeforeTransition();
            shoot(defeat, "defeat_" + l);
            ShopScreen shop;
            shoot(shop, "shop_" + l);
        }
        // The manager and wall die with this block, so the globals that refer to them are cleared
        // first.
        Assets::manager = nullptr;
        platform::Clock::setWallSource({});
    }
    SDL_Quit();
    return status;
}
