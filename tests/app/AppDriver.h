#pragma once

#include "Main.h"
#include "ScreensChanger.h"
#include "StarApp.h"
#include "WebAddresses.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/Stage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The whole app on the real main loop: the baked data folder, a save folder of its own, a clock that
// advances one 17 ms tick per loop iteration, and input pushed as SDL events in stage units.
class AppDriver {
public:
    static std::string dataFolder() { return RUX_DATA_DIR; }

    explicit AppDriver(std::string saveFolder, std::string data = dataFolder(), bool keepLog = true,
                       std::uint64_t seed = 1)
        : save_(std::move(saveFolder)) {
        // Worlds, names and rivals all draw from the one source: a seeded run is repeatable.
        platform::Random::seed(seed);
        // No browser opens: the addresses are kept.
        WebAddresses::opener = [this](const std::string& address) {
            opened.push_back(address);
            return true;
        };
        platform::Clock::setSource([this] { return now; });
        if (keepLog) platform::Log::setSink([this](std::string_view line) { log.emplace_back(line); });
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        application = std::make_unique<platform::Application>();
        application->setFramePacing(false);
        application->setFrameDrawnHook([this] { onFrameDrawn(); });
        main = std::make_unique<Main>(*application, Main::Folders{std::move(data), save_});
    }
    ~AppDriver() {
        main.reset();
        application.reset();
        platform::Clock::setSource({});
        platform::Log::setSink({});
        WebAddresses::opener = nullptr;
    }
    AppDriver(const AppDriver&) = delete;
    AppDriver& operator=(const AppDriver&) = delete;

    StarApp& root() const { return *main->root(); }
    platform::Stage& stage() const { return application->stage(); }

    // One main-loop iteration; false once the app has ended.
    bool frame() {
        now += 17;
        alive_ = alive_ && application->runFrame();
        return alive_;
    }
    void frames(int n) {
        for (int i = 0; i < n && frame(); ++i) {
        }
    }
    // Iterations until pred holds (checked before each), at most maxFrames; true when it held.
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            if (!frame()) return pred();
        }
        return pred();
    }
    bool loaded() {
        return runUntil([this] { return main->root() != nullptr && root().isReady(); });
    }
    // Until no page change runs.
    bool settled() {
        return runUntil([this] { return root().screensChanger() == nullptr || !isChanging(); }, 200);
    }
    bool isChanging() const {
        return root().screensChanger() != nullptr && root().screensChanger()->isChanging;
    }
    bool alive() const { return alive_; }

    // A point of the stage in the window's mouse units.
    SDL_Point toWindow(double sx, double sy) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(application->window(), &ww, &wh);
        const auto box = platform::Letterbox::fit(stage().stageWidth(), stage().stageHeight(), ww, wh);
        const platform::Point p = box.toOutput().apply(sx, sy);
        return {static_cast<int>(p.x + 0.5), static_cast<int>(p.y + 0.5)};
    }
    void mouse(Uint32 type, double sx, double sy) {
        const SDL_Point p = toWindow(sx, sy);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = p.x;
            e.motion.y = p.y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = p.x;
            e.button.y = p.y;
        }
        SDL_PushEvent(&e);
    }
    // A finger, positions in stage units.
    void finger(Uint32 type, SDL_FingerID id, double sx, double sy) {
        const SDL_Point p = toWindow(sx, sy);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(application->window(), &ww, &wh);
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = static_cast<float>(p.x) / static_cast<float>(ww);
        e.tfinger.y = static_cast<float>(p.y) / static_cast<float>(wh);
        SDL_PushEvent(&e);
    }
    void tap(double sx, double sy) {
        mouse(SDL_MOUSEBUTTONDOWN, sx, sy);
        frame();
        mouse(SDL_MOUSEBUTTONUP, sx, sy);
        frame();
    }
    // A tap on the middle of the part of an object that lies on the stage.
    void tapOn(const platform::DisplayObject& object) {
        const platform::Rect r = object.bounds(nullptr);
        const double x0 = std::max(r.x, 0.0), y0 = std::max(r.y, 0.0);
        const double x1 = std::min(r.x + r.width, static_cast<double>(stage().stageWidth()));
        const double y1 = std::min(r.y + r.height, static_cast<double>(stage().stageHeight()));
        tap((x0 + x1) / 2, (y0 + y1) / 2);
    }
    void key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
        frame();
    }
    void push(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
        frame();
    }

    // The analytics events so far, "action label" each (just "action" without a label).
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        std::ifstream in(std::filesystem::path(save_) / "analytics_RS-STRATEGY-1.jsonl");
        std::string line;
        while (std::getline(in, line)) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded()) continue;
            std::string e = j.value("action", "");
            if (j.contains("label") && j["label"].is_string()) {
                e += ' ';
                e += j["label"].get<std::string>();
            }
            out.push_back(e);
        }
        return out;
    }
    bool logged(const std::string& part) const {
        for (const std::string& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    const std::string& saveFolder() const { return save_; }
    // The labels of the "/Screen/" events so far.
    std::vector<std::string> screens() const {
        std::vector<std::string> out;
        for (const std::string& e : events())
            if (e.rfind("/Screen/ ", 0) == 0) out.push_back(e.substr(9));
        return out;
    }

    // Saves the next drawn frame as PNG.
    void shootNextFrame(std::string path) { shotPath_ = std::move(path); }
    bool shoot(const std::string& path) {
        shootNextFrame(path);
        frame();
        return shotOk_;
    }

    std::int64_t now = 0;
    std::vector<std::string> log;
    // The web addresses the app asked to open.
    std::vector<std::string> opened;
    std::unique_ptr<platform::Application> application;
    std::unique_ptr<Main> main;

private:
    void onFrameDrawn() {
        if (shotPath_.empty()) return;
        SDL_Renderer* r = application->renderer().sdl();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        shotOk_ = s != nullptr &&
                  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
                  IMG_SavePNG(s, shotPath_.c_str()) == 0;
        if (s != nullptr) SDL_FreeSurface(s);
        shotPath_.clear();
    }

    std::string save_;
    bool alive_ = true;
    std::string shotPath_;
    bool shotOk_ = false;
};

}  // namespace testsupport