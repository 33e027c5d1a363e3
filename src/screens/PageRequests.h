#pragma once

#include <functional>
#include <string>

// What the menu, game-over and shop pages ask of the root: a page by id ("pageStart", "gameResume",
// ...) with its parameter, the manual, and the game mode chosen on the start page (true the war-only
// mode). The root installs all three when it starts, so the pages need nothing of it but these; a
// request with none installed goes nowhere. Tests record them.
struct PageRequests {
    static inline std::function<void(const std::string& pg, int param)> showPage;
    static inline std::function<void()> showManual;
    static inline std::function<void(bool experimental)> setExperimentalMode;

    static void page(const std::string& pg, int param = 0) {
        if (showPage) showPage(pg, param);
    }
    static void manual() {
        if (showManual) showManual();
    }
    static void mode(bool experimental) {
        if (setExperimentalMode) setExperimentalMode(experimental);
    }
};
