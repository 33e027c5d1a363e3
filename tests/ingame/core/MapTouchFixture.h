#pragma once

// One world for everything a finger touches on the map: a small hand-made world with the player and
// one rival, the model and pool, the real map view on a page with a background, the touch
// controller, a recording fake of the interface, SDL events fed through the stage's TouchInput, and a
// test clock that drives the timers. Gestures are written as scripts of steps.

#include "Assets.h"
#include "WarWorld.h"
#include "gui/HiglightMark.h"
#include "gui/MapArrow.h"
#include "ingame/PlanningActionIds.h"
#include "ingame/VisualHexCell.h"
#include "ingame/core/MapController.h"
#include "ingame/core/MapControllerReceiver.h"
#include "ingame/core/VisualHexMap.h"
#include "platform/core/Clock.h"
#include "platform/core/Timer.h"
#include "platform/sdl/AssetManager.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/Stage.h"
#include "platform/sdl/TouchEvent.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace touchfixture {

constexpr int kStageW = 800;
constexpr int kStageH = 600;

// The baked art, loaded once per test binary on a software canvas of the stage's size, so pieces
// have their real sizes (touch targets) and the stage can be drawn to a PNG.
struct BakedArt {
    testsupport::SoftwareCanvas* canvas = nullptr;
    platform::AssetManager* manager = nullptr;
    bool loaded = false;

    static BakedArt& get() {
        // Kept for the whole run: the textures belong to this renderer.
        static BakedArt art = [] {
            BakedArt a;
            a.canvas = new testsupport::SoftwareCanvas(kStageW, kStageH);
            a.manager = new platform::AssetManager(a.canvas->renderer());
            a.loaded = a.manager->loadNow(BAKED_DATA_DIR);
            if (a.loaded) {
                Assets::manager = a.manager;
                Assets::setVariables();
            }
            return a;
        }();
        return art;
    }
};

// The interface as the controller sees it: every call recorded in order, and the open tab.
struct RecordingMapInterface : MapControllerReceiver {
    std::vector<std::string> calls;
    int openTab = -1;
    bool paused = false;

    RecordingMapInterface() { ruxInterface = this; }
    ~RecordingMapInterface() override {
        if (ruxInterface == this) ruxInterface = nullptr;
    }

    void tempoparilyPause() override {
        paused = true;
        calls.push_back("pause");
    }
    void releaseTempoparyPause() override {
        paused = false;
        calls.push_back("release");
    }
    void logCityInfluencesAndIdeas(GameHexCell* cl) override {
        calls.push_back("log " + std::to_string(cl->coordX) + "," + std::to_string(cl->coordY));
    }
    void openCityDialogue(bool, CellBuilding* city) override {
        calls.push_back("open " + std::to_string(city->baseCell->coordX) + "," +
                        std::to_string(city->baseCell->coordY));
    }
    int selectedTabId() const override { return openTab; }

    // The calls other than the clock's pause and release.
    std::vector<std::string> orders() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c != "pause" && c != "release") out.push_back(c);
        return out;
    }
};

// One step of a gesture. Each step but Wait ends with the frame's touch event.
struct Step {
    enum Kind {
        Swallow,    // the interface takes the next frame's event: the map never sees it
        Down,       // the mouse goes down at (x, y)
        Move,       // the mouse moves to (x, y)
        Up,         // the mouse lifts at (x, y)
        Wait,       // x milliseconds pass, then the timers tick
        ShiftDown,  // a mirrored second finger while the mouse is down
        ShiftUp,
        F2Down,  // a real second finger (SDL finger events) at (x, y)
        F2Move,
        F2Up,
    };
    Kind kind;
    // A stage point, or an offset from the centre of cell (cx, cy) when cx >= 0.
    double x = 0;
    double y = 0;
    int cx = -1;
    int cy = -1;
};

inline Step down(double x, double y) {
    return {Step::Down, x, y};
}
inline Step move(double x, double y) {
    return {Step::Move, x, y};
}
inline Step up(double x, double y) {
    return {Step::Up, x, y};
}
inline Step wait(double ms) {
    return {Step::Wait, ms, 0};
}
// The same at a cell's centre, moved by (dx, dy).
inline Step downAt(int cx, int cy, double dx = 0, double dy = 0) {
    return {Step::Down, dx, dy, cx, cy};
}
inline Step moveAt(int cx, int cy, double dx = 0, double dy = 0) {
    return {Step::Move, dx, dy, cx, cy};
}
inline Step upAt(int cx, int cy, double dx = 0, double dy = 0) {
    return {Step::Up, dx, dy, cx, cy};
}

// The world: 14 x 10 grassland; the player's city at (4, 4), a rival's at (8, 4), both seeing the
// whole map. Tests reshape cells before `begin` and change what they need after it.
class MapTouchFixture : public ::testing::Test {
public:
    static constexpr int kW = 14;
    static constexpr int kH = 10;

    MapTouchFixture() : world(kW, kH) {
        art = &BakedArt::get();
        now = 100000;
        platform::Clock::setSource([this] { return now; });
        GameHexMap::experimentalModeSource = [this] { return experimental; };
        stage.touchInput().setWindowSize(kStageW, kStageH);
        background.setTexture(&kBackground);
        page.addChild(&background);
        page.addChild(&view);
        view.registerUnscaledLayer(&page);
        stage.addChild(&page);
        view.openTabSource = [this] { return ui.openTab; };
        page.addEventListener(platform::TouchEvent::TOUCH, [this](const platform::Event& e) {
            const auto& te = static_cast<const platform::TouchEvent&>(e);
            const std::vector<const platform::Touch*> touches = te.getTouches(page);
            if (swallowNext) {
                swallowNext = false;
                return;
            }
            if (experimental)
                controller.react2WarTouches(touches);
            else
                controller.react2Touches(touches);
        });
    }
    ~MapTouchFixture() override {
        platform::Clock::setSource({});
        GameHexMap::experimentalModeSource = {};
    }

    // Seats the two countries and sets the view up as a game start does.
    void begin() {
        player = world.country();
        world.province(player, 4, 4);
        rival = world.country();
        world.province(rival, 8, 4);
        world.seeAll(player);
        view.updateSides();
        view.reset();
        view.showVisibility2Country(nullptr);
    }

    // Zoom to scale s about the stage centre.
    void zoomTo(double s) { view.getScaledBy(s, view.scl, 0, 0); }

    // The stage point of a cell's centre.
    platform::Point at(int cx, int cy) const {
        const VisualHexCell* v = view.getVisCell(cx, cy);
        return {view.x() + v->x * view.scl, view.y() + v->y * view.scl};
    }

    void play(const std::vector<Step>& steps) {
        for (const Step& s : steps) apply(s);
    }
    void apply(Step s) {
        if (s.cx >= 0) {
            const platform::Point p = at(s.cx, s.cy);
            s.x += p.x;
            s.y += p.y;
        }
        switch (s.kind) {
            case Step::Swallow:
                swallowNext = true;
                return;
            case Step::Down:
                mouseButton(SDL_MOUSEBUTTONDOWN, s.x, s.y);
                break;
            case Step::Move:
                mouseMove(s.x, s.y);
                break;
            case Step::Up:
                mouseButton(SDL_MOUSEBUTTONUP, s.x, s.y);
                break;
            case Step::Wait:
                now += static_cast<std::int64_t>(s.x);
                platform::Timer::tickAll();
                return;
            case Step::ShiftDown:
                key(SDL_KEYDOWN);
                break;
            case Step::ShiftUp:
                key(SDL_KEYUP);
                break;
            case Step::F2Down:
                finger(SDL_FINGERDOWN, s.x, s.y);
                break;
            case Step::F2Move:
                finger(SDL_FINGERMOTION, s.x, s.y);
                break;
            case Step::F2Up:
                finger(SDL_FINGERUP, s.x, s.y);
                break;
        }
        stage.touchInput().dispatchFrame();
    }

    // The mouse in window units; the window may be larger than the stage.
    void setWindow(int w, int h) {
        windowW = w;
        windowH = h;
        stage.touchInput().setWindowSize(w, h);
    }

    void mouseButton(Uint32 type, double x, double y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = toWindowX(x);
        e.button.y = toWindowY(y);
        stage.touchInput().handleEvent(e);
    }
    void mouseMove(double x, double y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = toWindowX(x);
        e.motion.y = toWindowY(y);
        stage.touchInput().handleEvent(e);
    }
    void key(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = SDLK_LSHIFT;
        stage.touchInput().handleEvent(e);
    }
    // Use positions that are exact binary fractions of the stage (multiples of 25 units).
    void finger(Uint32 type, double x, double y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 7;
        e.tfinger.x = static_cast<float>(x / kStageW);
        e.tfinger.y = static_cast<float>(y / kStageH);
        stage.touchInput().handleEvent(e);
    }
    int toWindowX(double x) const { return static_cast<int>(std::lround(x * windowW / kStageW)); }
    int toWindowY(double y) const { return static_cast<int>(std::lround(y * windowH / kStageH)); }

    // Plan marks on a cell, and the strategy-mark entries naming one mark.
    int marksOn(int cx, int cy) const {
        int n = 0;
        for (const HiglightMark* m : view.strategyMarks) n += m->cellX == cx && m->cellY == cy ? 1 : 0;
        return n;
    }
    // Whether a plan of zone kind sits on the cell.
    bool planned(int kind, int cx, int cy) {
        const std::vector<CellPlan>* plans = player->controller.getStrategyCells4ProjectTab(kind);
        if (plans == nullptr) return false;
        for (const CellPlan& p : *plans)
            if (p.cell != nullptr && p.cell->coordX == cx && p.cell->coordY == cy) return true;
        return false;
    }

    static inline const platform::Texture kBackground{nullptr, 0, 0, kStageW, kStageH};

    BakedArt* art = nullptr;
    std::int64_t now = 0;
    bool experimental = false;
    bool swallowNext = false;
    int windowW = kStageW;
    int windowH = kStageH;
    WarWorld world;
    Country* player = nullptr;
    Country* rival = nullptr;
    RecordingMapInterface ui;
    platform::Stage stage{kStageW, kStageH};
    platform::Sprite page;
    platform::Image background;
    VisualHexMap view{&world.gen, world.model.get()};
    MapController controller{&view};
};

}  // namespace touchfixture
