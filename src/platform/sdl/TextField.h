#pragma once

#include "platform/sdl/DisplayObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class BitmapFont;

// A box of width x height units showing a text in a named bitmap font, wrapped at word gaps to the
// box width and centred both ways. Lines break at "\n". The font is found by name when drawn, so a
// field may be made before its font is loaded.
class TextField : public DisplayObject {
public:
    TextField(int width, int height, std::string text, std::string fontName, double fontSize,
              std::uint32_t color = 0);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color & 0xFFFFFFu; }
    const std::string& fontName() const { return fontName_; }
    double fontSize() const { return fontSize_; }
    // Width of the widest line in units; 0 when the font is missing.
    double textWidth() const;
    int numLines() const;

    void render(Renderer& renderer, const Matrix& m, double alpha) const override;

protected:
    Rect localRect() const override {
        return {0, 0, static_cast<double>(width_), static_cast<double>(height_)};
    }

private:
    struct Placed {
        char32_t codePoint;
        Rect rect;
    };
    const BitmapFont* layout() const;

    int width_;
    int height_;
    std::string text_;
    std::string fontName_;
    double fontSize_;
    std::uint32_t color_;
    // Laid out again when the text changes or another font is registered under the name.
    mutable bool dirty_ = true;
    mutable const BitmapFont* laidOutWith_ = nullptr;
    mutable std::vector<Placed> placed_;
    mutable double textWidth_ = 0;
    mutable int lines_ = 0;
};

}  // namespace platform
