/*
 * Checks the animated change between two screens by stepping the clock by hand and comparing
 * positions with a formula at each tick. Two pages of different solid colours write their hook
 * calls to one shared log, so the tests can check both the order of the calls and which page a
 * snapshot shows. While the change runs, images of the pages stand on the root in place of the
 * pages themselves.
 */
#include "ScreensChanger.h"

#include "ConstLibrary.h"
#include "platform/core/Clock.h"
#include "platform/core/Timer.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "platform/sdl/Stage.h"
#include "screens/GeneralScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using platform::Clock;
using platform::Timer;

// A page of one solid colour that notes its hooks.
class ColourPage : public GeneralScreen {
public:
    // The fill takes the game size held by ConstLibrary at construction. The fixture's pages are
    // members, so they are built before SetUp() sets 200 by 150. The log is kept by reference and
    // must outlive the page.
    ColourPage(SDL_Renderer* r, std::uint32_t argb, std::vector<std::string>& log, std::string name)
        : page_(testsupport::pageOf(r, testsupport::makeSurface(8, 8, argb))), log_(log) {
        setName(std::move(name));
        tex_ = {page_.get(), 0, 0, 8, 8};
        fill_.setTexture(&tex_);
        fill_.setWidth(ConstLibrary::gameWidth);
        fill_.setHeight(ConstLibrary::gameHeight);
        addChild(&fill_);
    }
    // Passes the call on after noting it, because the base class does the real switching that the
    // touchable() checks rely on.
    void enableControls(bool b) override {
        log_.push_back(name() + (b ? " enable" : " disable"));
        GeneralScreen::enableControls(b);
    }
    void startAfterChangeAnimations() override { log_.push_back(name() + " after"); }
    void updateViewBeforeTransition() override { log_.push_back(name() + " before"); }

private:
    // fill_ points to tex_, and tex_ points to page_. Members are destroyed in reverse order, so
    // each one goes before what it points to.
    std::unique_ptr<platform::TexturePage> page_;
    platform::Texture tex_;
    platform::Image fill_;
    std::vector<std::string>& log_;
};

class ScreensChangerTest : public ::testing::Test {
protected:
    static constexpr int W = 200, H = 150;

    void SetUp() override {
        ConstLibrary::gameWidth = W;
        ConstLibrary::gameHeight = H;
        Clock::setSource([this] { return now; });
        stage.addChild(&root);
        root.addChild(&a);
        a.enableControls(true);
        // Forgets the "a enable" just logged, so the tests see only the calls made by the change.
        log.clear();
    }
    void TearDown() override {
        // The clock source captures this fixture, so it must be dropped before the fixture is
        // gone.
        Clock::setSource({});
        ConstLibrary::gameWidth = 800;
        ConstLibrary::gameHeight = 600;
    }
    void tick() {
        now += 17;
        Timer::tickAll();
    }
    // 0xAARRGGBB of a render texture's pixel.
    std::uint32_t texel(const platform::Image& img, int x, int y) {
        // The pixel is read from the renderer's current target, so the texture is made the target
        // for the read and the former target is put back afterwards.
        SDL_Texture* t = img.texture()->page->sdl();
        SDL_Texture* saved = SDL_GetRenderTarget(canvas.renderer());
        SDL_SetRenderTarget(canvas.renderer(), t);
        const std::uint32_t v = canvas.pixel(x, y);
        SDL_SetRenderTarget(canvas.renderer(), saved);
        return v;
    }

    // Declaration order matters from here on: the canvas supplies the SDL renderer that the pages
    // are built with, the log exists before the pages that refer to it, and the changer comes last
    // because it is given the root and the renderer.
    std::int64_t now = 0;
    testsupport::SoftwareCanvas canvas{W, H};
    platform::Renderer renderer{canvas.renderer()};
    platform::Stage stage{W, H};
    platform::Sprite root;
    std::vector<std::string> log;
    ColourPage a{canvas.renderer(), 0xFFFF0000, log, "a"};
    ColourPage b{canvas.renderer(), 0xFF0000FF, log, "b"};
    ScreensChanger changer{root, renderer};
};

// Twenty ticks of slide along (k/20)^2, then the bounce in eleven ticks: y rises by 100 x 4t(1 - t) with
// the bottom edge kept; no page is on the root until the very end.
TEST_F(ScreensChangerTest, SlideThenBounceTickByTick) {
    changer.startAnimatingChange(&a, &b);
    EXPECT_TRUE(changer.isChanging);
    // The new page is prepared before the old one loses its controls.
    EXPECT_EQ(log, (std::vector<std::string>{"b before", "a disable"}));
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), nullptr);
    EXPECT_EQ(changer.oldImage().parent(), &root);
    EXPECT_EQ(changer.cover().parent(), &root);
    EXPECT_EQ(root.getChildIndex(&changer.cover()), root.numChildren() - 1);
    EXPECT_DOUBLE_EQ(changer.cover().y(), H);

    for (int k = 1; k <= 20; ++k) {
        tick();
        // Halfway, at k = 10, the share is 0.25: the cover stands at 150 - 37.5 = 112.5 and the
        // old image at -37.5.
        const double share = (k / 20.0) * (k / 20.0);
        EXPECT_NEAR(changer.cover().y(), H - H * share, 1e-9) << "tick " << k;
        EXPECT_NEAR(changer.oldImage().y(), -H * share, 1e-9) << "tick " << k;
        EXPECT_TRUE(changer.isChanging);
    }
    for (int k = 1; k <= 11; ++k) {
        EXPECT_TRUE(changer.isChanging) << "tick " << 20 + k;
        EXPECT_EQ(b.parent(), nullptr);
        tick();
        // Ten steps of 0.1 summed in floating point fall just short of 1, so the bounce needs an
        // eleventh tick, and t is capped at 1 for it. At k = 5 the rise is 100: y is -100 and the
        // height 250, which keeps the bottom edge at 150.
        const double t = std::min(1.0, k / 10.0);
        const double rise = 100 * 4 * t * (1 - t);
        const platform::Image& img = changer.newImage();
        EXPECT_NEAR(img.y(), -rise, 1e-6) << "tick " << 20 + k;
        EXPECT_NEAR(img.y() + img.height(), H, 1e-6) << "tick " << 20 + k;
    }
    EXPECT_FALSE(changer.isChanging);
    EXPECT_EQ(b.parent(), &root);
    EXPECT_DOUBLE_EQ(b.y(), 0);
    EXPECT_EQ(changer.cover().parent(), nullptr);
    EXPECT_DOUBLE_EQ(changer.newImage().y(), 0);
    EXPECT_DOUBLE_EQ(changer.newImage().height(), H);
    EXPECT_EQ(log, (std::vector<std::string>{"b before", "a disable", "b after", "b enable"}));
    EXPECT_TRUE(b.touchable());
    EXPECT_FALSE(a.touchable());
}

TEST_F(ScreensChangerTest, SnapshotsShowBothPagesAndTheTexturesAreReused) {
    changer.startAnimatingChange(&a, &b);
    EXPECT_EQ(texel(changer.oldImage(), 5, 5), 0xFFFF0000u);
    EXPECT_EQ(texel(changer.newImage(), W - 5, H - 5), 0xFF0000FFu);
    const platform::Texture* oldTex = changer.oldImage().texture();
    // Twenty ticks of slide and eleven of bounce finish the first change, so the second starts
    // from rest.
    for (int i = 0; i < 31; ++i) tick();
    changer.startAnimatingChange(&b, &a);
    // The same texture object now holds the other page: it showed red before and must show blue
    // here.
    EXPECT_EQ(changer.oldImage().texture(), oldTex);
    EXPECT_EQ(texel(changer.oldImage(), 5, 5), 0xFF0000FFu);
    EXPECT_EQ(texel(changer.newImage(), 5, 5), 0xFFFF0000u);
}

// The signs are mirrored: the cover comes in from -H, above the stage, and pushes the old image
// down to H. The twenty ticks end with the slide, before the bounce.
TEST_F(ScreensChangerTest, DownSlidesTheOtherWay) {
    changer.startAnimatingChange(&a, &b, "dirDown");
    EXPECT_DOUBLE_EQ(changer.cover().y(), -H);
    for (int i = 0; i < 20; ++i) tick();
    EXPECT_DOUBLE_EQ(changer.oldImage().y(), H);
    EXPECT_DOUBLE_EQ(changer.cover().y(), 0);
}

}  // namespace
