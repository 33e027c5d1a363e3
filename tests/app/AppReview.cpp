// Plays the app through every page on the real main loop and saves a PNG of each, for a look under
// Xvfb: app_review <output folder>. The window takes the screen's size, so run it on screens of the
// sizes to look at.
#include "AppDriver.h"
#include "ConstLibrary.h"
#include "Main.h"
#include "screens/GameScreen.h"

#include <cstdio>
#include <filesystem>

namespace {

double dx(double x) {
    return x * ConstLibrary::gameWidth / 800;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: app_review <output folder>\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    const std::filesystem::path save = out / "save";
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    {
        testsupport::AppDriver d(save.string(), testsupport::AppDriver::dataFolder(), false);
        auto shot = [&](const char* name) {
            const bool ok = d.shoot((out / (std::string(name) + ".png")).string());
            std::printf("%s %s\n", ok ? "saved" : "FAILED", name);
        };
        d.frames(3);
        shot("00_preloader");
        if (!d.loaded()) {
            std::fprintf(stderr, "the app did not load\n");
            return 1;
        }
        d.frames(2);
        shot("01_start");
        d.tap(dx(500), 542);  // settings
        d.frames(10);
        shot("02_mid_slide");
        d.settled();
        shot("03_settings_from_start");
        d.key(SDLK_AC_BACK);
        d.settled();
        d.tap(dx(300), 542);  // info
        d.settled();
        shot("04_info");
        d.key(SDLK_AC_BACK);
        d.settled();
        d.tap(dx(200), 390);  // classic
        d.settled();
        shot("05_map_settings");
        d.tap(dx(400), 550);  // start
        d.settled();
        d.frames(5);
        shot("06_game_classic");
        for (int i = 0; i < 5; ++i) d.key(SDLK_SPACE);
        d.frames(5);
        shot("07_game_classic_moves");
        d.tap(ConstLibrary::gameWidth - 20, 50);  // settings in the game
        d.settled();
        shot("08_settings_from_game");
        d.key(SDLK_AC_BACK);
        d.settled();
        d.key(SDLK_AC_BACK);  // pause again, then exit
        d.settled();
        d.tap(0.2 * ConstLibrary::gameWidth, 0.8 * 600);
        d.settled();
        d.tap(dx(600), 390);  // war-only
        d.settled();
        d.tap(dx(400), 550);
        d.settled();
        d.frames(5);
        shot("09_game_war");
        for (int i = 0; i < 5; ++i) d.key(SDLK_SPACE);
        d.frames(5);
        shot("10_game_war_moves");
        // No route leads to these two; shown directly for a look.
        d.root().showNewPage(StarApp::PAGE_DEFEAT);
        d.settled();
        shot("11_game_over");
        d.root().showNewPage(StarApp::PAGE_SHOP);
        d.settled();
        shot("12_shop");
    }
    return 0;
}
