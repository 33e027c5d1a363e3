/*
 * Lays text out into centred glyph rectangles and draws them as quads. layout() does the work on
 * demand and keeps the result in placed_, textWidth_ and lines_; textWidth(), numLines() and
 * render() call it first, and setText() marks it stale. The rectangles are in local coordinates,
 * so a new transform or alpha needs no new layout.
 */
#include "platform/sdl/TextField.h"

#include "platform/sdl/BitmapFont.h"
#include "platform/sdl/Renderer.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace platform {

TextField::TextField(int width, int height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color)
    : width_(width),
      height_(height),
      text_(std::move(text)),
      fontName_(std::move(fontName)),
      fontSize_(fontSize),
      color_(color & 0xFFFFFFu) {}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

double TextField::textWidth() const {
    layout();
    return textWidth_;
}

int TextField::numLines() const {
    layout();
    return lines_;
}

const BitmapFont* TextField::layout() const {
    const BitmapFont* font = BitmapFont::find(fontName_);
    // The font is looked up on each call, so a different font under the same name also causes a
    // new layout.
    if (!dirty_ && font == laidOutWith_) return font;
    dirty_ = false;
    laidOutWith_ = font;
    placed_.clear();
    textWidth_ = 0;
    lines_ = 0;
    if (font == nullptr || font->size() <= 0) return font;

    const double s = fontSize_ / font->size();
    auto advance = [&](char32_t cp) {
        const Glyph* g = font->glyph(cp);
        return g ? g->xAdvance : 0;
    };
    // Lines as code point runs: words move to the next line when they would pass the box width.
    std::vector<std::vector<char32_t>> lines(1);
    std::vector<double> widths(1, 0.0);
    auto wordWidth = [&](const std::vector<char32_t>& word) {
        double w = 0;
        for (std::size_t i = 0; i < word.size(); ++i) {
            w += advance(word[i]);
            if (i + 1 < word.size()) w += font->kerning(word[i], word[i + 1]);
        }
        return w * s;
    };
    auto place = [&](const std::vector<char32_t>& word) {
        // Runs of spaces give empty words, which are dropped here, so they shrink to one gap.
        if (word.empty()) return;
        const double ww = wordWidth(word);
        const double gap = lines.back().empty() ? 0 : advance(U' ') * s;
        // In a box of 100, words of 60 and 50 with a gap of 10 need 120 and wrap. A word wider
        // than the box stays whole on a line of its own.
        if (!lines.back().empty() && widths.back() + gap + ww > width_) {
            lines.emplace_back();
            widths.push_back(0);
        } else if (!lines.back().empty()) {
            lines.back().push_back(U' ');
            widths.back() += gap;
        }
        lines.back().insert(lines.back().end(), word.begin(), word.end());
        widths.back() += ww;
    };
    std::vector<char32_t> word;
    for (char32_t cp : decodeUtf8(text_)) {
        if (cp == U'\n') {
            place(word);
            word.clear();
            // Each newline opens a line even when nothing follows, so blank lines count in the
            // height.
            lines.emplace_back();
            widths.push_back(0);
        } else if (cp == U' ') {
            place(word);
            word.clear();
        } else {
            word.push_back(cp);
        }
    }
    place(word);

    lines_ = static_cast<int>(lines.size());
    const double lineHeight = font->lineHeight() * s;
    // Three lines of 20 in a height of 100 start at 20; text taller than the box starts above it
    // and spills evenly.
    double y = (height_ - lineHeight * lines_) / 2;
    for (std::size_t li = 0; li < lines.size(); ++li, y += lineHeight) {
        textWidth_ = std::max(textWidth_, widths[li]);
        double pen = (width_ - widths[li]) / 2;
        const auto& line = lines[li];
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (const Glyph* g = font->glyph(line[i])) {
                // Glyphs without a picture get no quad but still move the pen.
                if (g->texture.width > 0 && g->texture.height > 0)
                    placed_.push_back({line[i],
                                       {pen + g->xOffset * s, y + g->yOffset * s, g->texture.width * s,
                                        g->texture.height * s}});
                pen += g->xAdvance * s;
            }
            if (i + 1 < line.size()) pen += font->kerning(line[i], line[i + 1]) * s;
        }
    }
    return font;
}

void TextField::render(Renderer& renderer, const Matrix& m, double alpha) const {
    // layout() returns the font the rectangles were made with, so glyphs and places match.
    const BitmapFont* font = layout();
    if (font == nullptr) return;
    for (const Placed& p : placed_)
        if (const Glyph* g = font->glyph(p.codePoint)) renderer.addQuad(g->texture, m, p.rect, color_, alpha);
}

}  // namespace platform
