#pragma once

#include "PlayHstory.h"
#include "PlayersAccount.h"
#include "StatsWrapper.h"
#include "platform/sdl/Stage.h"
#include "screens/GeneralScreen.h"
#include "screens/PageRequests.h"
#include "screens/PageTestKit.h"

#include <SDL.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// A page on a stage of its own, enabled as the page changer leaves it, with the services it reads (a
// save kept in memory, the play history, analytics into a scratch folder) and every request it makes of
// the router recorded. Taps go through the stage's touch input as mouse presses, so they hit what a
// finger would.
class PageBench : public PageTestKit {
protected:
    struct Request {
        std::string page;
        int param;
        bool operator==(const Request&) const = default;
    };

    void SetUp() override {
        PageTestKit::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("rux_pages_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        account = std::make_unique<PlayersAccount>("");
        stats = std::make_unique<StatsWrapper>();
        stats->init(folder.string());
        history = std::make_unique<PlayHstory>();
        history->init(*account);
        stage.touchInput().setWindowSize(kStageW, kStageH);
        // The router names each page it shows in analytics, as the root does.
        PageRequests::showPage = [this](const std::string& pg, int param) {
            requests.push_back({pg, param});
            StatsWrapper::stats->logScreenOpened(pg);
        };
        PageRequests::showManual = [this] { requests.push_back({"manual", 0}); };
        PageRequests::setExperimentalMode = [this](bool experimental) {
            requests.push_back({experimental ? "war-only mode" : "classic mode", 0});
        };
    }
    void TearDown() override {
        PageRequests::showPage = {};
        PageRequests::showManual = {};
        PageRequests::setExperimentalMode = {};
        ConstLibrary::langIdStore = {};
        history.reset();
        stats.reset();
        account.reset();
        std::filesystem::remove_all(folder);
        PageTestKit::TearDown();
    }

    // Installs the page as the page changer does at the end of a change.
    void show(GeneralScreen& page) {
        stage.addChild(&page);
        page.enableControls(true);
    }
    void tap(double x, double y) {
        press(SDL_MOUSEBUTTONDOWN, x, y);
        stage.touchInput().dispatchFrame();
        press(SDL_MOUSEBUTTONUP, x, y);
        stage.touchInput().dispatchFrame();
    }
    void tapOn(const platform::DisplayObject& object) {
        const platform::Rect r = object.bounds(nullptr);
        tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    // The actions of the analytics events so far, in order.
    std::vector<std::string> analyticsActions() const {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                const auto at = line.find("\"action\":\"");
                if (at == std::string::npos) continue;
                const auto from = at + 10;
                out.push_back(line.substr(from, line.find('"', from) - from));
            }
        }
        return out;
    }

    platform::Stage stage{kStageW, kStageH};
    std::filesystem::path folder;
    std::unique_ptr<PlayersAccount> account;
    std::unique_ptr<StatsWrapper> stats;
    std::unique_ptr<PlayHstory> history;
    std::vector<Request> requests;

private:
    void press(Uint32 type, double x, double y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(x);
        e.button.y = static_cast<int>(y);
        stage.touchInput().handleEvent(e);
    }
};

}  // namespace testsupport
