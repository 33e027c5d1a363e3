// The game's own asset manager reads the baked folder whole: pages decode, fonts and sounds register.
#include "platform/sdl/AssetManager.h"
#include "platform/sdl/BitmapFont.h"
#include "platform/sdl/SoftwareCanvas.h"

#include <gtest/gtest.h>

namespace {

TEST(BakedFolderLoads, TheAssetManagerTakesEveryPageFontAndSound) {
    // Every check below looks up something that loadNow registered, so a failed load ends the test
    // here with the manager's own error text.
    testsupport::SoftwareCanvas canvas(8, 8);
    platform::AssetManager manager(canvas.renderer());
    ASSERT_TRUE(manager.loadNow(BAKED_DATA_DIR)) << manager.error();
    EXPECT_EQ(manager.getTextures("HexTiles4atl").size(), 10u);
    EXPECT_EQ(manager.getTextures("Font4atl").size(), 150u);
    const platform::Texture* start = manager.getTexture("myruxen1");
    // This has to be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->width, 1024);
    EXPECT_NE(platform::BitmapFont::find("BloggerSansBold"), nullptr);
    EXPECT_NE(platform::BitmapFont::find("BSLight_0"), nullptr);
    // Streaming the name tells which sound is missing, and EXPECT lets the loop go on to the
    // others.
    for (const char* s : {"button0", "button1", "button2"}) EXPECT_TRUE(manager.hasSound(s)) << s;
}

}  // namespace
