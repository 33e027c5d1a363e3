#pragma once

#include "platform/sdl/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace platform {

struct Glyph {
    Texture texture;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
};

// A bitmap font: one page of white glyphs with coverage in alpha, metrics in pixels at `size`.
// Text fields find fonts by name in a process-wide registry that the asset manager fills.
class BitmapFont {
public:
    BitmapFont(int size, int lineHeight, int base, std::unique_ptr<TexturePage> page);

    int size() const { return size_; }
    int lineHeight() const { return lineHeight_; }
    int base() const { return base_; }
    const TexturePage* page() const { return page_.get(); }

    // Glyph rectangles are on the font's page.
    void addGlyph(char32_t codePoint, int x, int y, int w, int h, int xOffset, int yOffset, int xAdvance);
    void addKerning(char32_t first, char32_t second, int amount);
    const Glyph* glyph(char32_t codePoint) const;
    int kerning(char32_t first, char32_t second) const;

    static void registerFont(const std::string& name, const BitmapFont* font);
    // Only removes the entry when it still points at `font`.
    static void unregisterFont(const std::string& name, const BitmapFont* font);
    static const BitmapFont* find(const std::string& name);

private:
    int size_;
    int lineHeight_;
    int base_;
    std::unique_ptr<TexturePage> page_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, int> kernings_;
};

}  // namespace platform
