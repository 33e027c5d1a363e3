/*
 * Keeps a font's glyphs and kerning pairs for lookup by code point, and a process-wide table from
 * names to fonts. The table does not own its fonts, so the owner must unregister one before
 * destroying it.
 */
#include "platform/sdl/BitmapFont.h"

namespace platform {
namespace {

// Built on first use, so it is ready even for calls during static initialization.
std::unordered_map<std::string, const BitmapFont*>& registry() {
    static std::unordered_map<std::string, const BitmapFont*> fonts;
    return fonts;
}

}  // namespace

BitmapFont::BitmapFont(int size, int lineHeight, int base, std::unique_ptr<TexturePage> page)
    : size_(size), lineHeight_(lineHeight), base_(base), page_(std::move(page)) {}

void BitmapFont::addGlyph(char32_t codePoint, int x, int y, int w, int h, int xOffset, int yOffset,
                          int xAdvance) {
    // The texture points at this font's page and dies with it. A repeated code point replaces the
    // earlier glyph.
    glyphs_[codePoint] = {{page_.get(), x, y, w, h}, xOffset, yOffset, xAdvance};
}

void BitmapFont::addKerning(char32_t first, char32_t second, int amount) {
    kernings_[{first, second}] = amount;
}

const Glyph* BitmapFont::glyph(char32_t codePoint) const {
    const auto it = glyphs_.find(codePoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// Order matters: (A, V) and (V, A) are separate pairs.
int BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto it = kernings_.find({first, second});
    return it == kernings_.end() ? 0 : it->second;
}

void BitmapFont::registerFont(const std::string& name, const BitmapFont* font) {
    registry()[name] = font;
}

void BitmapFont::unregisterFont(const std::string& name, const BitmapFont* font) {
    const auto it = registry().find(name);
    if (it != registry().end() && it->second == font) registry().erase(it);
}

const BitmapFont* BitmapFont::find(const std::string& name) {
    const auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

}  // namespace platform
