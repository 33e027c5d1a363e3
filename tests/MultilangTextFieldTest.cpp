#include "MultilangTextField.h"

#include "Assets.h"
#include "ConstLibrary.h"
#include "ViewRoutines.h"
#include "platform/sdl/Stage.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using platform::MovieClip;

// A glyph atlas of 150 frames: "a" 39 wide, "b" 19, every other glyph 29, so at size 64 (scale 1) the
// advances are 40, 20 and 30. No page: layout needs only the sizes.
class GlyphFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 150; ++i) {
            const int w = i == 10 ? 39 : (i == 11 ? 19 : 29);
            frames[i] = {nullptr, 0, 0, w, 64};
            Assets::TXS_MYFONT.push_back(&frames[i]);
        }
    }
    void TearDown() override {
        Assets::TXS_MYFONT.clear();
        ConstLibrary::gameLanguageId = ConstLibrary::LANG_EN;
    }

    struct Glyph {
        double x, y;
        bool visible;
    };
    static std::vector<Glyph> glyphs(const MultilangTextField& f, int count) {
        std::vector<Glyph> out;
        for (int i = 0; i < count; ++i) {
            const MovieClip& c = *f.letterSprites.at(i);
            out.push_back({c.x(), c.y(), c.visible()});
        }
        return out;
    }
    static void expectGlyphs(const MultilangTextField& f, const std::vector<Glyph>& want) {
        const auto got = glyphs(f, static_cast<int>(want.size()));
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << "glyph " << i;
            EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << "glyph " << i;
            EXPECT_EQ(got[i].visible, want[i].visible) << "glyph " << i;
        }
    }

    std::array<platform::Texture, 150> frames;
};

TEST_F(GlyphFieldTest, LinesAreCentredGlyphByGlyph) {
    struct Case {
        const char* text;
        int wrap;
        std::vector<Glyph> glyphs;
        double width;
    };
    const Case cases[] = {
        {"ab", 1000, {{-30, -36, true}, {10, -36, true}}, 60},
        // The space is an invisible gap as wide as "0".
        {"a b", 1000, {{-45, -36, true}, {-5, -36, false}, {25, -36, true}}, 90},
        // The second line starts with the invisible line break: its letters sit 15 right of centre.
        {"ab\nab",
         1000,
         {{-30, -36, true}, {10, -36, true}, {-45, 36, false}, {-15, 36, true}, {25, 36, true}},
         90},
        // A final line break starts no line, it only widens the line.
        {"ab\n", 1000, {{-45, -36, true}, {-5, -36, true}, {15, -36, false}}, 90},
        // Narrower than one glyph: every glyph on a line of its own.
        {"ab", 10, {{-20, -36, true}, {-10, 36, true}}, 40},
        // A break right after a wrap leaves an empty line.
        {"ab\nb", 60, {{-30, -36, true}, {10, -36, true}, {-25, 108, false}, {5, 108, true}}, 60},
        // Two breaks in a row leave a blank line; characters outside the alphabet are gaps.
        {"a\n\n#", 1000, {{-20, -36, true}, {-15, 36, false}, {-30, 108, false}, {0, 108, false}}, 60},
        // Cyrillic letters are glyphs too.
        {"Ёё", 1000, {{-30, -36, true}, {0, -36, true}}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MultilangTextField f(c.wrap, 100, c.text, Assets::FID_BIG, 64);
        ASSERT_EQ(f.letterSprites.size(), c.glyphs.size());
        expectGlyphs(f, c.glyphs);
        EXPECT_DOUBLE_EQ(f.getTextWidth(), c.width);
    }
}

TEST_F(GlyphFieldTest, GlyphsTakeTheirFramesAndTheFieldTakesNoTouches) {
    MultilangTextField f(1000, 100, "0zЯ|", Assets::FID_SMALL, 64);
    EXPECT_EQ(f.letterSprites[0]->currentFrame(), 0);
    EXPECT_EQ(f.letterSprites[1]->currentFrame(), 35);
    EXPECT_EQ(f.letterSprites[2]->currentFrame(), 127);
    EXPECT_EQ(f.letterSprites[3]->currentFrame(), 149);
    platform::Stage stage(800, 600);
    f.setPosition(400, 300);
    stage.addChild(&f);
    EXPECT_EQ(stage.hitTest({400, 290}), &stage);
}

TEST_F(GlyphFieldTest, SmallerSizesScaleAndRoundHalvesUp) {
    MultilangTextField f(1000, 100, "ab", Assets::FID_BIG, 24);  // scale 0.375
    EXPECT_DOUBLE_EQ(f.letterSprites[0]->scaleX(), 0.375);
    // -36 x 0.375 = -13.5 rounds up to -13; advances 15 and 7.5: b at 15, right end 22.5, shift 11.
    expectGlyphs(f, {{-11, -13, true}, {4, -13, true}});
    EXPECT_DOUBLE_EQ(f.getTextWidth(), 22.5);
}

TEST_F(GlyphFieldTest, ANewSizeLaysTheShownTextOutAgain) {
    MultilangTextField f(100, 100, "abab\nb", Assets::FID_BIG, 64);
    EXPECT_EQ(f.lineCount(), 3);  // "aba", "b" wrapped at 100, then the line after the break
    EXPECT_DOUBLE_EQ(f.textBottom(), -36 + 3 * 72);
    f.setFontSize(32);
    // As if made at that size: the wrap width stays, so more fits on a line.
    MultilangTextField fresh(100, 100, "abab\nb", Assets::FID_BIG, 32);
    ASSERT_EQ(f.letterSprites.size(), fresh.letterSprites.size());
    for (std::size_t i = 0; i < f.letterSprites.size(); ++i) {
        EXPECT_DOUBLE_EQ(f.letterSprites[i]->x(), fresh.letterSprites[i]->x()) << i;
        EXPECT_DOUBLE_EQ(f.letterSprites[i]->y(), fresh.letterSprites[i]->y()) << i;
        EXPECT_DOUBLE_EQ(f.letterSprites[i]->scaleX(), 0.5) << i;
    }
    EXPECT_EQ(f.lineCount(), 2);
    EXPECT_DOUBLE_EQ(f.textBottom(), (-36 + 2 * 72) * 0.5);
    // A phrase shown by id still follows the language after a resize.
    f.showTextId(0);
    f.setFontSize(24);
    ConstLibrary::gameLanguageId = ConstLibrary::LANG_RU;
    f.updateLang();
    EXPECT_EQ(f.prevText, ConstLibrary::allPhrases[0][ConstLibrary::LANG_RU]);
}

TEST_F(GlyphFieldTest, ClipsAreReusedAndEmptyTextChangesNothing) {
    MultilangTextField f(1000, 100, "abab", Assets::FID_BIG, 64);
    const MovieClip* first = f.letterSprites[0].get();
    f.showText("b");
    ASSERT_EQ(f.letterSprites.size(), 4u);
    EXPECT_EQ(f.numChildren(), 4);
    EXPECT_EQ(f.letterSprites[0].get(), first);
    expectGlyphs(f, {{-10, -36, true}});
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(f.letterSprites[i]->visible()) << i;
    f.showText("");
    EXPECT_EQ(f.getTextWidth(), 0);
    EXPECT_EQ(f.prevText, "b");
    EXPECT_TRUE(f.letterSprites[0]->visible());
}

TEST_F(GlyphFieldTest, ColourAppliesToMadeAndLaterClips) {
    MultilangTextField f(1000, 100, "a", Assets::FID_BIG, 64, 0x123456);
    EXPECT_EQ(f.letterSprites[0]->color(), 0x123456u);
    f.setTextColor(0xFFFFFF);
    f.showText("ab");
    EXPECT_EQ(f.letterSprites[0]->color(), 0xFFFFFFu);
    EXPECT_EQ(f.letterSprites[1]->color(), 0xFFFFFFu);
}

TEST_F(GlyphFieldTest, LanguageSwitchRedrawsPhrasesAndKeepsPlainTexts) {
    MultilangTextField phrase(1000, 100, " ", Assets::FID_BIG, 64);
    phrase.showTextId(ConstLibrary::TID_SETTINGS);
    EXPECT_EQ(phrase.prevText, "SETTINGS");
    EXPECT_EQ(phrase.prevTextId, ConstLibrary::TID_SETTINGS);
    MultilangTextField plain(1000, 100, "Turn 5", Assets::FID_BIG, 64);
    MultilangTextField shop(1000, 100, " ", Assets::FID_BIG, 64);
    shop.showTextId(ConstLibrary::TID_SHOP);  // English only
    {
        // A field that is dropped leaves the registry, so the switch below must not reach it.
        MultilangTextField dropped(1000, 100, "x", Assets::FID_BIG, 64);
    }
    ConstLibrary::changeLang(ConstLibrary::LANG_RU);
    EXPECT_EQ(phrase.prevText, "НАСТРОЙКИ");
    EXPECT_EQ(phrase.letterSprites.size(), 9u);
    EXPECT_EQ(plain.prevText, "Turn 5");
    EXPECT_EQ(plain.prevTextId, -1);
    EXPECT_EQ(shop.prevText, "SHOP");  // no Russian form: unchanged, id kept
    EXPECT_EQ(shop.prevTextId, ConstLibrary::TID_SHOP);
    ConstLibrary::changeLang(ConstLibrary::LANG_EN);
    EXPECT_EQ(phrase.prevText, "SETTINGS");
    phrase.showTextId(99);  // not a phrase row: ignored
    EXPECT_EQ(phrase.prevTextId, ConstLibrary::TID_SETTINGS);
}

TEST_F(GlyphFieldTest, FactoryPlacesFieldsInDesignUnits) {
    const int savedWidth = ConstLibrary::gameWidth;
    ConstLibrary::gameWidth = 1000;
    auto f = ViewRoutines::createTextField(400, 150, Assets::FID_BIG, 15, ConstLibrary::TID_INFO);
    EXPECT_DOUBLE_EQ(f->x(), 500);
    EXPECT_DOUBLE_EQ(f->y(), 150);
    EXPECT_EQ(f->textAreaWidth, 1000);
    EXPECT_EQ(f->prevText, "INFO");
    EXPECT_EQ(f->fontSize, 15);
    EXPECT_EQ(f->parent(), nullptr);
    auto blank = ViewRoutines::createTextField(0, 0, Assets::FID_BIG, 20, -1, " ", 120);
    EXPECT_EQ(blank->textAreaWidth, 120);
    EXPECT_EQ(blank->prevText, " ");
    ConstLibrary::gameWidth = savedWidth;
}

}  // namespace
