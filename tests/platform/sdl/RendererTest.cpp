/*
 * Draws small scenes into a 200 x 150 memory canvas and checks the renderer by its counters and by
 * pixels read back. A test hangs display objects on the fixture's stage, calls frame(), then asks
 * stats() or pixel(). The counters are expected to describe the latest frame alone, so one test
 * can render several scenes in a row. Objects on the stage belong to the test, not to the stage,
 * which outlives them.
 */
#include "platform/sdl/Image.h"
#include "platform/sdl/RenderTexture.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/Stage.h"

#include "platform/sdl/SoftwareCanvas.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

namespace {

using platform::Image;
using platform::Renderer;
using platform::Sprite;
using platform::Stage;
using platform::Texture;
using testsupport::SoftwareCanvas;

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;

// A 64 x 64 page: white 16 x 16 square at (0, 0), green at (16, 0), the rest transparent.
class RendererTest : public ::testing::Test {
protected:
    RendererTest() : canvas(200, 150), renderer(canvas.renderer()) {
        SDL_Surface* s = testsupport::makeSurface(64, 64, 0);
        testsupport::fillRect(s, 0, 0, 16, 16, kWhite);
        testsupport::fillRect(s, 16, 0, 16, 16, 0xFF00FF00);
        pageA = testsupport::pageOf(canvas.renderer(), s);
        pageB = testsupport::pageOf(canvas.renderer(), testsupport::makeSurface(64, 64, kWhite));
        // white and green are cut from one page, so going from one to the other costs no page
        // change. otherPage looks just like white but lies on pageB: the difference shows in the
        // counters, not in the pixels.
        white = {pageA.get(), 0, 0, 16, 16};
        green = {pageA.get(), 16, 0, 16, 16};
        otherPage = {pageB.get(), 0, 0, 16, 16};
    }

    // Renders a stage as large as the canvas.
    void frame() { renderer.renderStage(stage); }

    // The order matters: the renderer is built from the canvas and needs it first. Members die in
    // reverse, so the pages are gone before the canvas destroys the SDL renderer they were made
    // with.
    SoftwareCanvas canvas;
    Renderer renderer;
    Stage stage{200, 150};
    std::unique_ptr<platform::TexturePage> pageA, pageB;
    Texture white, green, otherPage;
};

TEST_F(RendererTest, QuadsOfOnePageAreOneDrawCall) {
    std::vector<std::unique_ptr<Image>> images;
    Sprite layer;
    stage.addChild(&layer);
    for (int i = 0; i < 100; ++i) {
        images.push_back(std::make_unique<Image>(i % 2 ? &white : &green));
        // Ten columns 18 apart and ten rows 14 apart: the last quad ends at (178, 142), still
        // inside the canvas, so none is culled and the count is the full 100.
        images.back()->setPosition(i % 10 * 18, i / 10 * 14);
        layer.addChild(images.back().get());
    }
    frame();
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    EXPECT_EQ(renderer.stats().quads, 100);
}

TEST_F(RendererTest, PageChangesSplitBatchesAndHiddenOrOffScreenQuadsAreNotDrawn) {
    struct Case {
        const char* pages;  // one letter per image, in order
        int drawCalls;
    };
    // Batches follow the drawing order and are not sorted by page: AABB changes page once and
    // needs 2 calls, ABAB needs 4. The 0 for the empty string also shows that the layers of
    // earlier passes left the stage when they were destroyed.
    for (const Case c : {Case{"AABB", 2}, Case{"ABAB", 4}, Case{"A", 1}, Case{"", 0}}) {
        std::vector<std::unique_ptr<Image>> images;
        Sprite layer;
        stage.addChild(&layer);
        for (const char* p = c.pages; *p != 0; ++p) {
            images.push_back(std::make_unique<Image>(*p == 'A' ? &white : &otherPage));
            layer.addChild(images.back().get());
        }
        frame();
        EXPECT_EQ(renderer.stats().drawCalls, c.drawCalls) << c.pages;
    }
    Image onScreen(&white), partly(&white), offRight(&white), offAbove(&white), hidden(&white);
    // At (-8, -8) a quarter of the square still shows, so it counts as a quad. x = 201 is past the
    // 200 wide stage and y = -17 ends at -1: these two are culled. The hidden image enters neither
    // count.
    partly.setPosition(-8, -8);
    offRight.setX(201);
    offAbove.setY(-17);
    hidden.setVisible(false);
    for (Image* i : {&onScreen, &partly, &offRight, &offAbove, &hidden}) stage.addChild(i);
    frame();
    EXPECT_EQ(renderer.stats().quads, 2);
    EXPECT_EQ(renderer.stats().culled, 2);
}

TEST_F(RendererTest, WithoutSubmittingFramesAreBatchedAndCountedButNothingIsDrawn) {
    Image a(&white), b(&otherPage);
    b.setX(50);
    stage.addChild(&a);
    stage.addChild(&b);
    frame();
    ASSERT_EQ(canvas.pixel(4, 4), kWhite);
    // A changed scene rendered without submitting leaves the last drawn pixels alone.
    a.setX(100);
    renderer.setSubmit(false);
    frame();
    EXPECT_EQ(renderer.stats().drawCalls, 2);
    EXPECT_EQ(renderer.stats().quads, 2);
    EXPECT_EQ(canvas.pixel(4, 4), kWhite);
    EXPECT_EQ(canvas.pixel(104, 4), kBlack);
    renderer.setSubmit(true);
    frame();
    EXPECT_EQ(canvas.pixel(4, 4), kBlack);
    EXPECT_EQ(canvas.pixel(104, 4), kWhite);
}

TEST_F(RendererTest, NeighbouringQuadsAtFractionalPlacesLeaveNoGap) {
    // Two squares side by side, stretched to 9.7 wide, at several fractional starts: every pixel
    // between their outer edges is drawn.
    for (const double x0 : {10.3, 10.6, 10.9, 11.1}) {
        Image a(&white), b(&white);
        for (Image* i : {&a, &b}) {
            i->setScaleX(9.7 / 16);
            stage.addChild(i);
        }
        a.setPosition(x0, 2);
        b.setPosition(x0 + 9.7, 2);
        frame();
        // For x0 = 10.3 the pair spans 10.3 to 29.7: pixels 11 to 28 are checked, and the partly
        // covered ones at the outer ends are left out.
        for (int x = static_cast<int>(x0) + 1; x < static_cast<int>(x0 + 19.4); ++x)
            EXPECT_EQ(canvas.pixel(x, 8), kWhite) << "start " << x0 << ", pixel " << x;
        stage.removeChildren();
    }
}

TEST_F(RendererTest, TintAlphaAndVisibilityReachThePixels) {
    Image red(&white);
    red.setColor(0x12FF0000);  // the top byte is ignored
    red.setPosition(10, 10);
    Sprite faded;
    // Set on the parent only; grey has to inherit it. Half of 255 is 127.5, hence 128 with a
    // tolerance of 2 below.
    faded.setAlpha(0.5);
    Image grey(&white);
    grey.setPosition(40, 10);
    faded.addChild(&grey);
    Sprite hiddenBox;
    hiddenBox.setVisible(false);
    Image ghost(&white);
    ghost.setPosition(70, 10);
    hiddenBox.addChild(&ghost);
    stage.addChild(&red);
    stage.addChild(&faded);
    stage.addChild(&hiddenBox);
    frame();
    EXPECT_EQ(canvas.pixel(15, 15), 0xFFFF0000u);
    const std::uint32_t half = canvas.pixel(45, 15);  // white at half alpha over black
    EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), 128, 2);
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 128, 2);
    EXPECT_EQ(canvas.pixel(75, 15), kBlack);
    EXPECT_EQ(canvas.pixel(5, 5), kBlack);
}

TEST_F(RendererTest, RotationAndPivotPlaceTheQuad) {
    Image bar(&white);
    bar.setScaleX(2);  // 32 x 16, centred on (100, 50), a quarter turn clockwise: 16 wide, 32 high
    // The pivot is in unscaled units, so 8 is the middle of the 16 wide image even at double
    // width. Turned, the bar covers x 92 to 108 and y 34 to 66, which the five pixels probe.
    bar.setPivotX(8);
    bar.setPivotY(8);
    bar.setPosition(100, 50);
    bar.setRotation(std::numbers::pi / 2);
    stage.addChild(&bar);
    frame();
    EXPECT_EQ(canvas.pixel(100, 36), kWhite);
    EXPECT_EQ(canvas.pixel(100, 63), kWhite);
    EXPECT_EQ(canvas.pixel(106, 50), kWhite);
    EXPECT_EQ(canvas.pixel(112, 50), kBlack);  // the unturned bar would reach x = 116
    EXPECT_EQ(canvas.pixel(100, 70), kBlack);
}

TEST_F(RendererTest, StageIsStretchedFromItsLogicalSize) {
    // The factor is 200 / 100 = 2, so the image at 10..26 lands on 20..52.
    Stage small(100, 75);  // half the canvas each way
    Image img(&white);
    img.setPosition(10, 10);
    small.addChild(&img);
    renderer.renderStage(small);
    EXPECT_EQ(canvas.pixel(21, 21), kWhite);
    EXPECT_EQ(canvas.pixel(51, 51), kWhite);  // (25.5, 25.5) in stage units is inside 10..26
    EXPECT_EQ(canvas.pixel(55, 55), kBlack);
}

TEST_F(RendererTest, RenderTextureDrawsASubtreeThatIsNotOnStage) {
    platform::RenderTexture target(renderer, 64, 32);
    ASSERT_TRUE(target.valid());
    Sprite page;  // never added to the stage
    // The root's own offset counts in the target: a covers x 4 to 20 and b 20 to 36, which leaves
    // x = 2 empty.
    page.setPosition(4, 0);
    Image a(&white), b(&green);
    b.setX(16);
    page.addChild(&a);
    page.addChild(&b);
    target.draw(page);
    // pixel() reads the current render target, so the texture becomes the target for these reads
    // and the canvas is put back afterwards.
    SDL_SetRenderTarget(canvas.renderer(), target.texture().page->sdl());
    EXPECT_EQ(canvas.pixel(2, 2), 0u);  // transparent where nothing was drawn
    EXPECT_EQ(canvas.pixel(6, 2), kWhite);
    EXPECT_EQ(canvas.pixel(24, 8), 0xFF00FF00u);
    SDL_SetRenderTarget(canvas.renderer(), nullptr);

    Image shot(&target.texture());
    shot.setPosition(100, 100);
    stage.addChild(&shot);
    frame();
    EXPECT_EQ(canvas.pixel(106, 102), kWhite);
    EXPECT_EQ(canvas.pixel(124, 108), 0xFF00FF00u);
    EXPECT_EQ(canvas.pixel(102, 102), kBlack);

    target.clear();
    frame();
    EXPECT_EQ(canvas.pixel(106, 102), kBlack);
}

}  // namespace

namespace {

TEST_F(RendererTest, PagesComeFromImageBytesBuiltIntoTheProgram) {
    // Encode a 4 x 2 red PNG in memory, as the build would embed one.
    SDL_Surface* s = testsupport::makeSurface(4, 2, 0xFFFF0000);
    std::vector<unsigned char> bytes(4096);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_EQ(IMG_SavePNG_RW(s, out, 0), 0);
    // The stream's position after saving is the length of the PNG; the 0 passed above keeps the
    // stream open so that it can still be asked.
    const auto size = static_cast<std::size_t>(SDL_RWtell(out));
    SDL_RWclose(out);
    SDL_FreeSurface(s);
    auto page = platform::TexturePage::fromMemory(canvas.renderer(), bytes.data(), size);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->width(), 4);
    EXPECT_EQ(page->height(), 2);
    const unsigned char junk[] = {1, 2, 3, 4};
    EXPECT_EQ(platform::TexturePage::fromMemory(canvas.renderer(), junk, sizeof junk), nullptr);
    EXPECT_EQ(platform::TexturePage::fromMemory(canvas.renderer(), nullptr, 10), nullptr);
}

}  // namespace
