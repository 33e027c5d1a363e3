#pragma once

#include "Assets.h"
#include "ConstLibrary.h"
#include "ResultEvent.h"
#include "ingame/MapActionReceiver.h"
#include "ingame/MapLayerReceiver.h"
#include "ingame/RuxInterface.h"
#include "platform/core/Clock.h"
#include "platform/core/Timer.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/Stage.h"
#include "platform/sdl/TouchEvent.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Frames of the sizes the baked art has, without pages: layout and hit tests need only the sizes.
struct TestAtlas {
    using Texture = platform::Texture;

    TestAtlas() {
        using A = Assets;
        A::TEX_BGD = &bgd;
        A::TEX_GAMESPEEDCOUNTER_BASE = &clockBase;
        A::TEX_GAMESPEEDCOUNTER_COVER = &clockCover;
        A::TEX_GAMESPEEDCOUNTER_SELECTOR = &clockHand;
        A::TEX_TABHIGHLIGHT = &tabHighlight;
        fill(A::TXS_GAMESPEEDCOUNTER_SUN, sun, 2);
        fill(A::TXS_GAMESPEEDCOUNTER_PLAYSMB, play, 2);
        fill(A::TXS_MAPFRAME, mapFrame, 3);
        fill(A::TXS_TABSBTNS, tabs, 27);
        fill(A::TXS_RUXBUTTONS, ruxButtons, 80);
        fill(A::TXS_INTERFACEBUTTONS, interfaceButtons, 4);
        fill(A::TXS_GAUGE, gauge, 2);
        fill(A::TXS_MYFONT, glyphs, 150);
    }
    ~TestAtlas() {
        using A = Assets;
        A::TEX_BGD = A::TEX_GAMESPEEDCOUNTER_BASE = A::TEX_GAMESPEEDCOUNTER_COVER = nullptr;
        A::TEX_GAMESPEEDCOUNTER_SELECTOR = A::TEX_TABHIGHLIGHT = nullptr;
        for (auto* list :
             {&A::TXS_GAMESPEEDCOUNTER_SUN, &A::TXS_GAMESPEEDCOUNTER_PLAYSMB, &A::TXS_MAPFRAME,
              &A::TXS_TABSBTNS, &A::TXS_RUXBUTTONS, &A::TXS_INTERFACEBUTTONS, &A::TXS_GAUGE, &A::TXS_MYFONT})
            list->clear();
    }
    template <std::size_t N>
    static void fill(Assets::FrameList& list, std::array<Texture, N>& frames, std::size_t n) {
        list.clear();
        for (std::size_t i = 0; i < n && i < N; ++i) list.push_back(&frames[i]);
    }

    Texture bgd{nullptr, 0, 0, 256, 256};
    Texture clockBase{nullptr, 0, 0, 140, 124};
    Texture clockCover{nullptr, 0, 0, 145, 130};
    Texture clockHand{nullptr, 0, 0, 47, 96};
    Texture tabHighlight{nullptr, 0, 0, 96, 96};
    std::array<Texture, 2> sun{{{nullptr, 0, 0, 32, 32}, {nullptr, 0, 0, 32, 32}}};
    std::array<Texture, 2> play{{{nullptr, 0, 0, 32, 32}, {nullptr, 0, 0, 32, 32}}};
    std::array<Texture, 3> mapFrame = make<3>(48, 24);
    std::array<Texture, 27> tabs = make<27>(90, 90);
    std::array<Texture, 80> ruxButtons = make<80>(64, 64);
    std::array<Texture, 4> interfaceButtons = make<4>(56, 56);
    std::array<Texture, 2> gauge = make<2>(96, 12);
    std::array<Texture, 150> glyphs = make<150>(29, 64);

    template <std::size_t N>
    static std::array<Texture, N> make(int w, int h) {
        std::array<Texture, N> a{};
        for (auto& t : a) t = {nullptr, 0, 0, w, h};
        return a;
    }
};

// The map view's layers and the touch controller's action, as the interface calls them.
struct RecordingMap : MapLayerReceiver, MapActionReceiver {
    RecordingMap() {
        MapLayerReceiver::layers = this;
        MapActionReceiver::actions = this;
    }
    ~RecordingMap() override {
        MapLayerReceiver::layers = nullptr;
        MapActionReceiver::actions = nullptr;
    }
    void clearStrategyAndFilteredLayer() override { calls.push_back("clear"); }
    void showStrategyArea(const std::vector<CellPlan>* cells, int projKind) override {
        calls.push_back("area " + std::to_string(projKind) + " " + std::to_string(cells->size()));
    }
    void showArmyRoutes(Country*) override { calls.push_back("routes"); }
    void showFilteredLayer(int layerId) override { calls.push_back("filter " + std::to_string(layerId)); }
    void setStrategyMapAction(int id) override {
        calls.push_back("action " + std::to_string(id));
        action = id;
    }
    std::string joined() const {
        std::string s;
        for (const auto& c : calls) s += (s.empty() ? "" : ", ") + c;
        return s;
    }

    std::vector<std::string> calls;
    int action = -99;
};

// The game page as the interface sees it: a stage of the page's size with a map-sized placeholder
// under the interface. Every touch event is offered to the interface first; what it leaves goes to
// the map. Fingers go in as SDL finger events, and the clock ticks on a test clock.
class InterfaceFixture : public ::testing::Test {
public:
    explicit InterfaceFixture(int gameWidth = 800) : stage(setScreen(gameWidth), 600) {
        platform::Clock::setSource([this] { return now; });
        mapPlaceholder.setWidth(gameWidth);
        mapPlaceholder.setHeight(600);
        stage.addChild(&mapPlaceholder);
        rux = std::make_unique<RuxInterface>();
        stage.addChild(rux.get());
        stage.addEventListener(platform::TouchEvent::TOUCH, [this](const platform::Event& e) {
            const auto& te = static_cast<const platform::TouchEvent&>(e);
            if (!rux->react2TouchEvent(te)) ++mapEvents;
        });
        rux->speedController.addEventListener(SpeedControlButton::MOVE_MADE_FROM_CYCLE,
                                              [this](const platform::Event&) { ++movesAsked; });
    }
    ~InterfaceFixture() override {
        rux.reset();
        platform::Clock::setSource({});
        ConstLibrary::gameWidth = 800;
        ConstLibrary::gameLanguageId = ConstLibrary::LANG_EN;
    }

    static int setScreen(int gameWidth) {
        ConstLibrary::gameWidth = gameWidth;
        ConstLibrary::gameHeight = 600;
        return gameWidth;
    }

    // One finger event at a point of the page; the frame's touch event goes out with endFrame().
    void finger(Uint32 type, double x, double y, SDL_FingerID id = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = static_cast<float>(x / stage.stageWidth());
        e.tfinger.y = static_cast<float>(y / stage.stageHeight());
        stage.touchInput().handleEvent(e);
    }
    void endFrame() { stage.touchInput().dispatchFrame(); }
    void down(double x, double y, SDL_FingerID id = 1) {
        finger(SDL_FINGERDOWN, x, y, id);
        endFrame();
    }
    void move(double x, double y, SDL_FingerID id = 1) {
        finger(SDL_FINGERMOTION, x, y, id);
        endFrame();
    }
    void up(double x, double y, SDL_FingerID id = 1) {
        finger(SDL_FINGERUP, x, y, id);
        endFrame();
    }
    void tap(double x, double y, SDL_FingerID id = 1) {
        down(x, y, id);
        up(x, y, id);
    }
    // One tick of the 60 Hz timers.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            now += 17;
            platform::Timer::tickAll();
        }
    }

    // Page points of the clock: clock-local (lx, ly) from its origin at the bottom right.
    double clockX(double lx) const { return rux->speedController.x() + lx; }
    double clockY(double ly) const { return rux->speedController.y() + ly; }
    // A tab button's centre, and the centre of button i of an open panel of n buttons.
    static double tabY(int i) { return 600.0 / 6 * (i + 0.5); }
    static double actionY(int i, int n) { return 600.0 / n * (i + 0.5); }

    std::int64_t now = 1000;
    TestAtlas atlas;
    platform::Stage stage;
    platform::Image mapPlaceholder{Assets::TEX_BGD};
    RecordingMap mapFake;
    std::unique_ptr<RuxInterface> rux;
    int mapEvents = 0;
    int movesAsked = 0;
};
