/*
 * Feeds an Application made-up SDL events and checks what listeners on its stage hear and when its
 * main loop ends. Events take one of two routes: handleEvent delivers one at once, while
 * SDL_PushEvent leaves it in SDL's process-wide queue for a later runFrame to pick up. runFrame
 * returns false once the application is to leave. The fixture opens a window, empties the queue
 * and records key codes; the System tests at the end need no application.
 */
#include "platform/sdl/Application.h"

#include "platform/core/Timer.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/KeyboardEvent.h"
#include "platform/sdl/System.h"
#include "platform/sdl/TouchEvent.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <vector>

namespace {

using platform::Application;
using platform::KeyboardEvent;

SDL_Event keyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

// The main loop on SDL's dummy video driver.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.ready()) << app.error();
        ASSERT_TRUE(app.open("test", 800, 600)) << app.error();
        // The queue outlives an application: drop what an earlier test left in it (a queued quit).
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        app.stage().addEventListener(KeyboardEvent::KEY_DOWN, [this](const platform::Event& e) {
            const auto& key = static_cast<const KeyboardEvent&>(e);
            keys.push_back(key.keyCode());
            if (key.keyCode() == KeyboardEvent::BACK && handleBack) key.preventDefault();
        });
    }

    Application app;
    std::vector<int> keys;
    bool handleBack = false;
};

TEST_F(ApplicationTest, KeysReachTheStageWithTheGamesCodes) {
    // F1 has no game code (keyCodeOf gives -1) and so adds nothing: these five keys leave four
    // entries, and Escape below adds the second BACK. Letters arrive as upper-case codes, SDLK_a
    // (97) as 65.
    for (SDL_Keycode k : {SDLK_SPACE, SDLK_a, SDLK_z, SDLK_F1, SDLK_AC_BACK}) app.handleEvent(keyDown(k));
    handleBack = true;
    app.handleEvent(keyDown(SDLK_ESCAPE));
    EXPECT_EQ(keys, (std::vector<int>{32, 65, 90, KeyboardEvent::BACK, KeyboardEvent::BACK}));
    EXPECT_EQ(platform::System::keyCodeOf(SDLK_F1), -1);
}

TEST_F(ApplicationTest, AnUnhandledBackKeyIsLeftToTheSystemAndAHandledOneIsNot) {
    handleBack = true;
    SDL_Event back = keyDown(SDLK_AC_BACK);
    // SDL copies the event into its queue, so the same struct can be pushed again below.
    SDL_PushEvent(&back);
    EXPECT_TRUE(app.runFrame());
    handleBack = false;
    SDL_PushEvent(&back);
    app.runFrame();  // the system's back action (leaving) is queued
    EXPECT_FALSE(app.runFrame());
}

TEST_F(ApplicationTest, GoingToTheBackgroundAndBackIsAnnounced) {
    std::vector<std::string> seen;
    for (const char* type : {Application::ACTIVATE, Application::DEACTIVATE})
        app.stage().addEventListener(type,
                                     [&seen, type](const platform::Event&) { seen.emplace_back(type); });
    auto send = [&](Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        app.handleEvent(e);
    };
    // A phone reports going away both as an app event and as its window being minimised: the game
    // hears it once, and once again when it comes back.
    send(SDL_APP_WILLENTERBACKGROUND);
    send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    send(SDL_APP_DIDENTERFOREGROUND);
    send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    // The first minimising and the foreground event repeat a state already announced, so five
    // events give three entries.
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate", "deactivate"}));
}

TEST_F(ApplicationTest, EachIterationTicksTimersOnceAndSendsFramesAndTouches) {
    platform::Timer t(0, 0);
    int ticks = 0, frames = 0, touches = 0;
    // Expected to fire on each timer pass: three frames give three ticks, where two passes in a
    // frame would give six.
    t.setCallback([&] { ++ticks; });
    t.start();
    app.stage().addEventListener(platform::Stage::ENTER_FRAME, [&](const platform::Event&) { ++frames; });
    app.stage().addEventListener(platform::TouchEvent::TOUCH, [&](const platform::Event&) { ++touches; });
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.touchId = 1;
    // SDL gives finger positions as fractions of the window, so this is its middle.
    down.tfinger.x = 0.5f;
    down.tfinger.y = 0.5f;
    SDL_PushEvent(&down);
    // Timers, frame events and touches must keep running while nothing is drawn.
    app.setRendering(false);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(app.runFrame());
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(touches, 1);
    app.setRendering(true);
    EXPECT_TRUE(app.runFrame());
}

// Every way of leaving tells the game first, as a phone's going to the background does, and only once
// when it was in the background already.
TEST_F(ApplicationTest, LeavingDeactivatesFirst) {
    struct Case {
        const char* how;
        std::function<void()> leave;
        bool inBackground;
    };
    // Returns a function instead of pushing at once, since the event has to enter the queue after
    // the case's own application is open and the queue is flushed.
    auto push = [](Uint32 type) {
        return [type] {
            SDL_Event e{};
            e.type = type;
            SDL_PushEvent(&e);
        };
    };
    const Case cases[] = {
        {"window closed", push(SDL_QUIT), false},
        {"system ends the app", push(SDL_APP_TERMINATING), false},
        {"SIGTERM", [] { std::raise(SIGTERM); }, false},
        {"back key left to the system",
         [] {
             SDL_Event e = keyDown(SDLK_AC_BACK);
             SDL_PushEvent(&e);
         },
         false},
        {"closed while in the background", push(SDL_QUIT), true},
    };
    for (const Case& c : cases) {
        // The fixture's app is still alive beside this one but is not run, so the shared queue is
        // read by a's loop.
        Application a;
        ASSERT_TRUE(a.open("leave", 800, 600)) << a.error();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        int deactivations = 0;
        a.stage().addEventListener(Application::DEACTIVATE, [&](const platform::Event&) { ++deactivations; });
        if (c.inBackground) {
            SDL_Event bg{};
            bg.type = SDL_APP_WILLENTERBACKGROUND;
            // Handled before leaving, so the one deactivation counted below comes from here and
            // the quit must not add a second.
            a.handleEvent(bg);
        }
        // For SIGTERM, raise returns after the signal's handler has run; with no handler in place
        // the signal would end the test process itself.
        c.leave();
        // Bounds the loop: an unhandled back key takes one frame to queue the quit and another to
        // see it, while five true results mean that the application did not leave.
        int frames = 0;
        while (a.runFrame() && frames < 5) ++frames;
        EXPECT_LT(frames, 5) << c.how;
        EXPECT_EQ(deactivations, 1) << c.how;
    }
}

TEST(System, WindowChoiceTable) {
    using platform::System;
    struct Case {
        bool mobile;
        System::Size screen, usable;
        System::WindowChoice want;
    };
    // Full screen takes the whole screen (1280 x 719, not 690); a window takes the usable part, or
    // the screen when the usable size is zero. On the portrait monitor the height is 1080 * 9 / 16
    // = 607.5, cut to 607.
    const Case cases[] = {
        {true, {2340, 1080}, {2340, 1080}, {true, 2340, 1080}},    // a phone
        {true, {2048, 1536}, {2048, 1536}, {true, 2048, 1536}},    // a tablet
        {false, {1280, 719}, {1280, 690}, {true, 1280, 719}},      // phone-sized display
        {false, {1280, 720}, {1280, 690}, {false, 1280, 690}},     // just above it: a window
        {false, {1920, 1080}, {1920, 1040}, {false, 1920, 1040}},  // a desktop: window over the usable part
        {false, {1920, 1080}, {0, 0}, {false, 1920, 1080}},        // no usable bounds known
        {false, {1080, 1920}, {1080, 1880}, {false, 1080, 607}},   // portrait monitor: a landscape window
    };
    for (const Case& c : cases) {
        const auto got = System::chooseWindow(c.mobile, c.screen, c.usable);
        EXPECT_EQ(got.fullScreen, c.want.fullScreen) << c.screen.width << "x" << c.screen.height;
        EXPECT_EQ(got.width, c.want.width) << c.screen.width << "x" << c.screen.height;
        EXPECT_EQ(got.height, c.want.height) << c.screen.width << "x" << c.screen.height;
    }
}

TEST(System, DeviceLanguageIsALowerCaseCode) {
    const std::string lang = platform::System::deviceLanguage();
    ASSERT_FALSE(lang.empty());
    for (char c : lang) EXPECT_FALSE(c >= 'A' && c <= 'Z') << lang;
    EXPECT_FALSE(platform::System::openUrl(""));
}

}  // namespace
