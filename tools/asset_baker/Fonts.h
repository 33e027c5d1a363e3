#pragma once

#include "Image.h"
#include "Manifest.h"

#include <string>
#include <vector>

namespace baker {

// The 150 frames of the glyph list "Font4atl", in the text field's alphabet order: white glyphs with
// coverage in alpha, drawn for size 64 in cells of one size, 72 high (the line pitch).
bool bakeGlyphAtlas(const std::string& fontFile, std::vector<Frame>& frames, std::string& error);

// A bitmap font (JSON description + PNG) for the toolkit's text fields.
bool bakeBitmapFont(const std::string& fontFile, const std::string& face, int pixelSize,
                    const std::string& outDir, std::string& error);

// Code points of a UTF-8 string.
std::vector<char32_t> decodeUtf8(const std::string& s);

// Draws text with a font into img (white, alpha coverage blended over what is there), for review sheets.
void drawLabel(const std::string& fontFile, int pixelSize, const std::string& text, Image& img, int x,
               int baseline, uint8_t r, uint8_t g, uint8_t b);

extern const char* const kGlyphAlphabet;

}  // namespace baker
