#pragma once

#include "LangField.h"
#include "platform/sdl/MovieClip.h"
#include "platform/sdl/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The game's text widget: one frame of the glyph atlas per character, side by side, wrapped at a width
// and centred line by line on the origin. Takes no touches. Registered with ConstLibrary while it
// lives, so a language switch redraws it.
class MultilangTextField : public platform::Sprite, public LangField {
public:
    // The glyph order: a character's frame in the glyph atlas is its position here.
    static const std::u32string allSymbols;

    // `height` and `fntId` are accepted and ignored: every field draws from the one glyph atlas.
    MultilangTextField(int w, int height, const std::string& text, int fntId, int fntSz,
                       std::uint32_t cl = 0);
    ~MultilangTextField() override;

    // An empty text changes nothing; otherwise the phrase id is forgotten.
    void showText(const std::string& txt);
    // The phrase of that text id in the game language; an id outside the phrase table is ignored.
    void showTextId(int txtid);
    void updateLang() override;
    void setTextColor(std::uint32_t cl);
    // Lays the shown text out again at another size; the wrap width stays.
    void setFontSize(int sz);
    double getTextWidth() const { return actulaTextWidth; }
    // Lines of the text last shown, wrapped ones included.
    int lineCount() const { return linesShown; }
    // Where the last line's glyphs end, below the field's origin.
    double textBottom() const;

    int fontSize;
    double fontSizeCoef;
    std::uint32_t fontColor;
    int textAreaWidth;
    double actulaTextWidth = 0;
    int linesShown = 0;
    std::string prevText;
    int prevTextId = -1;
    // One clip per character position, reused by later texts and never removed.
    std::vector<std::unique_ptr<platform::MovieClip>> letterSprites;
};
