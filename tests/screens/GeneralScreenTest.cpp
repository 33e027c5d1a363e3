/*
 * Checks the common base of the pages: a tinted background stretched over the stage, and controls
 * that start disabled. Pages read the background texture and the stage size from globals, so the
 * fixture sets these before a page is built.
 */
#include "screens/GeneralScreen.h"

#include "Assets.h"
#include "ConstLibrary.h"
#include "platform/sdl/Stage.h"

#include <gtest/gtest.h>

namespace {

// A page whose enableControls would make it touchable: the base constructor must not reach it.
class EagerPage : public GeneralScreen {
public:
    void enableControls(bool b) override {
        ++calls;
        GeneralScreen::enableControls(b);
    }
    int calls = 0;
};

class GeneralScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The globals outlive the test while bgd does not, so TearDown() has to put the old
        // pointer back.
        saved = Assets::TEX_BGD;
        Assets::TEX_BGD = &bgd;
        ConstLibrary::gameWidth = 1300;
        ConstLibrary::gameHeight = 600;
    }
    void TearDown() override {
        Assets::TEX_BGD = saved;
        ConstLibrary::gameWidth = 800;
        ConstLibrary::gameHeight = 600;
    }
    platform::Texture bgd{nullptr, 0, 0, 100, 50};
    const platform::Texture* saved = nullptr;
};

TEST_F(GeneralScreenTest, BackgroundCoversTheStageTinted) {
    const GeneralScreen page;
    const platform::Image& b = page.background();
    EXPECT_EQ(b.texture(), &bgd);
    EXPECT_EQ(page.getChildAt(0), &b);
    EXPECT_DOUBLE_EQ(b.x(), 0);
    EXPECT_DOUBLE_EQ(b.y(), 0);
    // The 100 x 50 texture is stretched by 13 across and 12 down; its proportions are not kept.
    EXPECT_DOUBLE_EQ(b.width(), 1300);
    EXPECT_DOUBLE_EQ(b.height(), 600);
    EXPECT_EQ(b.color(), 0xD98F36u);
}

TEST_F(GeneralScreenTest, BuiltDisabledWithoutCallingTheOverride) {
    EagerPage page;
    EXPECT_EQ(page.calls, 0);
    EXPECT_FALSE(page.touchable());
    EXPECT_TRUE(page.touchGroup());
}

// Enabled, a touch on the background hits the background itself; disabled, nothing on the page is hit.
TEST_F(GeneralScreenTest, EnableControlsDecidesWhatATouchHits) {
    platform::Stage stage(1300, 600);
    EagerPage page;
    stage.addChild(&page);
    page.enableControls(true);
    EXPECT_TRUE(page.touchable());
    EXPECT_FALSE(page.touchGroup());
    // With touchGroup off the hit reports the child itself. Disabled, the page is passed over and
    // the touch falls through to the stage.
    EXPECT_EQ(stage.hitTest({10, 10}), &page.background());
    page.enableControls(false);
    EXPECT_EQ(stage.hitTest({10, 10}), &stage);
}

}  // namespace
