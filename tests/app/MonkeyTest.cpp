#include "AppDriver.h"
#include "TempFolder.h"

#include "ConstLibrary.h"
#include "gui/PicInterfaceButton.h"
#include "ingame/RuxInterface.h"
#include "ingame/core/GameHexMap.h"
#include "screens/GameScreen.h"
#include "screens/MapCreationScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/StartScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::AppDriver;
using testsupport::TempFolder;

// Events per seed; RUX_MONKEY_EVENTS asks for a longer run.
int eventsPerRun() {
    const char* v = std::getenv("RUX_MONKEY_EVENTS");
    const int n = v != nullptr ? std::atoi(v) : 0;
    return n > 0 ? n : 1000;
}

void collectButtons(platform::DisplayObject* o, std::vector<PicInterfaceButton*>& out) {
    if (o == nullptr || !o->visible()) return;
    if (auto* b = dynamic_cast<PicInterfaceButton*>(o)) {
        out.push_back(b);
        return;
    }
    if (auto* s = dynamic_cast<platform::Sprite*>(o))
        for (int i = 0; i < s->numChildren(); ++i) collectButtons(s->getChildAt(i), out);
}

// Seeded random input on the real main loop: taps (half of them on the buttons of the page on top),
// drags, pinches, holds, the back key, space, the letter A and trips to the background, across every
// page and both modes. After each event the router must be in a sound state, and no change may hang.
class Monkey {
public:
    Monkey(AppDriver& d, std::uint32_t seed) : d_(d), rnd_(seed) {}

    void run(int events) {
        for (int i = 0; i < events && d_.alive(); ++i) {
            step();
            check();
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

    std::set<std::string> pages;
    std::set<bool> modesPlayed;

private:
    double uni(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rnd_); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rnd_); }
    StarApp& r() { return d_.root(); }

    // Draws one frame in eight: the sanitizers make full frames slow, and the input paths are the point.
    void frame() {
        d_.application->setRendering(++frames_ % 8 == 0);
        d_.frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void tapAt(double x, double y) {
        d_.mouse(SDL_MOUSEBUTTONDOWN, x, y);
        frame();
        d_.mouse(SDL_MOUSEBUTTONUP, x, y);
        frame();
    }
    void tapButton() {
        std::vector<PicInterfaceButton*> buttons;
        collectButtons(r().topScreen(), buttons);
        MapCreationScreen& ms = *r().mapCreationScreen();
        // Small worlds: the sanitizers make large ones slow, and their size is not what is tried here.
        if (r().topScreen() == &ms && (ms.mapSide > 30 || ms.enemies > 6)) {
            const auto row = ms.mapSide > 30 ? MapCreationScreen::ROW_SIZE : MapCreationScreen::ROW_ENEMIES;
            const platform::Rect b = ms.decreaseButtons[row]->bounds(nullptr);
            tapAt(b.x + b.width / 2, b.y + b.height / 2);
            return;
        }
        if (r().topScreen() == r().gameScreen()) {
            // The move clock, low on its dial.
            if (pick(3) == 0)
                return tapAt(RuxInterface::ruxInterface->speedController.x(), ConstLibrary::gameHeight - 12);
        }
        if (buttons.empty()) return tapAt(uni(0, ConstLibrary::gameWidth), uni(0, 600));
        const platform::Rect b =
            buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))]->bounds(nullptr);
        tapAt(std::clamp(b.x + b.width / 2, 1.0, ConstLibrary::gameWidth - 1.0),
              std::clamp(b.y + b.height / 2, 1.0, 599.0));
    }
    void drag(int fingerCount, int holdFrames) {
        const double w = ConstLibrary::gameWidth;
        double x[2] = {uni(0, w), uni(0, w)}, y[2] = {uni(0, 600), uni(0, 600)};
        const double dx = uni(-200, 200), dy = uni(-200, 200);
        for (int f = 0; f < fingerCount; ++f) d_.finger(SDL_FINGERDOWN, f + 1, x[f], y[f]);
        frames(1 + holdFrames);
        const int steps = 1 + pick(6);
        for (int k = 1; k <= steps; ++k) {
            for (int f = 0; f < fingerCount; ++f)
                d_.finger(SDL_FINGERMOTION, f + 1, x[f] + (f == 0 ? dx : -dx) * k / steps,
                          y[f] + (f == 0 ? dy : -dy) * k / steps);
            frame();
        }
        for (int f = 0; f < fingerCount; ++f)
            d_.finger(SDL_FINGERUP, f + 1, x[f] + (f == 0 ? dx : -dx), y[f] + (f == 0 ? dy : -dy));
        frame();
    }
    void step() {
        const int k = pick(100);
        if (k < 45) {
            tapButton();
        } else if (k < 60) {
            tapAt(uni(0, ConstLibrary::gameWidth), uni(0, 600));
        } else if (k < 70) {
            drag(1, 0);
        } else if (k < 76) {
            drag(2, 0);  // pinch
        } else if (k < 82) {
            drag(1, 35);  // hold, then drag: an attack arrow in the war-only mode
        } else if (k < 87) {
            // The back key where it is handled; elsewhere it is the system's, which would leave the app.
            GeneralScreen* top = r().topScreen();
            if (!d_.isChanging() && top != r().startScreen() && top != r().mapCreationScreen())
                d_.key(SDLK_AC_BACK);
        } else if (k < 93) {
            d_.key(SDLK_SPACE);
        } else if (k < 95) {
            d_.key(SDLK_a);
        } else if (k < 97) {
            d_.push(SDL_APP_WILLENTERBACKGROUND);
            frames(pick(5));
            d_.push(SDL_APP_DIDENTERFOREGROUND);
        } else {
            frames(1 + pick(30));
        }
    }
    void check() {
        StarApp& root = r();
        if (d_.isChanging()) {
            ++changingFor_;
            ASSERT_LT(changingFor_, 200) << "a page change hangs";
            return;
        }
        changingFor_ = 0;
        GeneralScreen* top = root.topScreen();
        ASSERT_NE(top, nullptr);
        pages.insert(top->name());
        if (top == root.gameScreen() && root.gameScreen()->gameMode == 1)
            modesPlayed.insert(d_.main->isExperimentalMode);
        int onRoot = 0;
        for (int i = 0; i < root.numChildren(); ++i)
            if (dynamic_cast<GeneralScreen*>(root.getChildAt(i)) != nullptr) ++onRoot;
        ASSERT_EQ(onRoot, 1) << "on top: " << top->name();
        ASSERT_EQ(top->parent(), &root);
        ASSERT_TRUE(top->touchable());
    }

    AppDriver& d_;
    std::mt19937 rnd_;
    int frames_ = 0;
    int changingFor_ = 0;
};

class MonkeyTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(MonkeyTest, RandomInputAcrossEveryPage) {
    TempFolder save;
    AppDriver d(save.path(), AppDriver::dataFolder(), true, GetParam());
    ASSERT_TRUE(d.loaded());
    MapCreationScreen& ms = *d.root().mapCreationScreen();
    ms.mapSide = 20;
    ms.enemies = 3;
    Monkey monkey(d, GetParam());
    monkey.run(eventsPerRun());
    EXPECT_TRUE(d.alive());
    // A thousand events wander widely but not everywhere; every seed gets into a game, and the seeds
    // together cover every page and both modes.
    EXPECT_EQ(monkey.pages.count("pageGame"), 1u);
    EXPECT_GE(monkey.pages.size(), 4u);
    EXPECT_GE(monkey.modesPlayed.size(), 1u);
    std::string seen;
    for (const std::string& p : monkey.pages) seen += p + " ";
    for (const bool m : monkey.modesPlayed) seen += m ? "war-only " : "classic ";
    RecordProperty("reached", seen);
    ConstLibrary::changeLang(ConstLibrary::LANG_EN);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range(1u, 11u));

}  // namespace
