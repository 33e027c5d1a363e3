#include "platform/sdl/BitmapFont.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Stage.h"
#include "platform/sdl/TextField.h"

#include "platform/sdl/SoftwareCanvas.h"

#include <gtest/gtest.h>

namespace {

using platform::BitmapFont;
using platform::TextField;

// A font of size 32 on a white page: "A" advances 20, "B" 10, the space 5; "AB" kerns by -4.
class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = std::make_unique<BitmapFont>(
            32, 40, 30, testsupport::pageOf(canvas.renderer(), testsupport::makeSurface(32, 32, 0xFFFFFFFF)));
        font->addGlyph(U'A', 0, 0, 20, 20, 0, 10, 20);
        font->addGlyph(U'B', 0, 0, 10, 20, 0, 10, 10);
        font->addGlyph(U' ', 0, 0, 0, 0, 0, 0, 5);
        font->addKerning(U'A', U'B', -4);
        BitmapFont::registerFont("Test", font.get());
    }
    void TearDown() override { BitmapFont::unregisterFont("Test", font.get()); }

    testsupport::SoftwareCanvas canvas{200, 100};
    std::unique_ptr<BitmapFont> font;
};

TEST_F(TextFieldTest, MeasuresKernsAndWrapsAtWordGaps) {
    struct Case {
        const char* text;
        int boxWidth;
        double fontSize;
        double width;
        int lines;
    };
    const Case cases[] = {
        {"AB", 200, 32, 26, 1},     // 20 + 10 - 4
        {"AB", 200, 64, 52, 1},     // twice the size
        {"A A", 200, 32, 45, 1},    // 20 + 5 + 20
        {"A A", 30, 32, 20, 2},     // the second word does not fit
        {"AAAA B", 30, 32, 80, 2},  // a long word keeps its line
        {"A\nB", 200, 32, 20, 2},  {"", 200, 32, 0, 1},
    };
    for (const Case& c : cases) {
        TextField f(c.boxWidth, 100, c.text, "Test", c.fontSize);
        EXPECT_DOUBLE_EQ(f.textWidth(), c.width) << c.text;
        EXPECT_EQ(f.numLines(), c.lines) << c.text;
    }
    TextField missing(100, 100, "AB", "NoSuchFont", 32);
    EXPECT_EQ(missing.textWidth(), 0);
}

TEST_F(TextFieldTest, TextIsCentredInItsBoxAndTinted) {
    platform::Renderer renderer(canvas.renderer());
    platform::Stage stage(200, 100);
    TextField f(200, 100, "A", "Test", 32, 0x00FF00);
    stage.addChild(&f);
    renderer.renderStage(stage);
    // One line 40 high centred: top at 30, glyph from y 40 to 60; x from 90 to 110.
    EXPECT_EQ(canvas.pixel(100, 50), 0xFF00FF00u);
    EXPECT_EQ(canvas.pixel(88, 50), 0xFF000000u);
    EXPECT_EQ(canvas.pixel(100, 38), 0xFF000000u);
    f.setText("B");
    renderer.renderStage(stage);
    EXPECT_EQ(canvas.pixel(93, 50), 0xFF000000u);  // "B" is 10 wide: 95..105
    EXPECT_EQ(canvas.pixel(100, 50), 0xFF00FF00u);
}

}  // namespace
