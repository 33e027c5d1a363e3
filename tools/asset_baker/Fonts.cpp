/*
 * Renders characters with FreeType for three uses: equal cells for the shared atlas, a
 * proportional font with its own page and JSON metrics, and text drawn straight into an image. All
 * of them open a Face, load one character at a time and blend it with put. FreeType keeps a single
 * glyph slot per face, so each glyph must be drawn or copied before the next load overwrites it.
 */
#include "Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb_rect_pack.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace baker {

// A character's position here becomes its frame index: '0' is 0, 'a' is 10, 'A' is 36, the first
// Cyrillic letter is 62 and '.' is 128. Inserting or moving a character renumbers those after it.
const char* const kGlyphAlphabet =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    ".,;:!?/_+-=()[]{}<>%@|";

// Takes the sequence length from the top bits of the first byte, then adds six bits per following
// byte. D0 B1 gives 0x10, then 0x10 << 6 | 0x31 = 0x431. Expects valid UTF-8; a sequence cut off
// by the end of the string stops there without reading past it.
std::vector<char32_t> decodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

namespace {

// Owns the library and the face, and releases the face first because it belongs to the library.
// Open it once per object, as a second call would overwrite the handles.
struct Face {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
    bool open(const std::string& file, int px, std::string& error) {
        // The second call runs only if the first succeeded. If the font fails to open, the
        // destructor still frees the library.
        if (FT_Init_FreeType(&lib) || FT_New_Face(lib, file.c_str(), 0, &face)) {
            error = "cannot open font " + file;
            return false;
        }
        FT_Set_Pixel_Sizes(face, 0, px);
        return true;
    }
    bool load(char32_t cp) { return FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0; }
};

// Coverage of the rendered glyph into a white image at pen (x, baseline).
void put(const FT_GlyphSlot g, Image& img, int x, int baseline, uint8_t r = 255, uint8_t gr = 255,
         uint8_t b = 255) {
    // bitmap_top counts upwards from the baseline while image rows count downwards, hence the
    // subtraction: baseline 50 and top 40 start the glyph at row 10.
    const FT_Bitmap& bm = g->bitmap;
    for (unsigned row = 0; row < bm.rows; ++row) {
        for (unsigned col = 0; col < bm.width; ++col) {
            const int px = x + g->bitmap_left + static_cast<int>(col);
            const int py = baseline - g->bitmap_top + static_cast<int>(row);
            // Ink outside the image is clipped.
            if (px < 0 || py < 0 || px >= img.w || py >= img.h) continue;
            const uint8_t a = bm.buffer[row * bm.pitch + col];
            uint8_t* o = img.at(px, py);
            // "over" with straight alpha
            const int outA = a + o[3] * (255 - a) / 255;
            // Nothing to draw where both layers are transparent, and the divisions below need a
            // nonzero alpha.
            if (outA == 0) continue;
            // Colours are weighted by their alpha. White at coverage 128 over opaque black gives
            // outA 255 and a channel of 255 * 128 / 255 = 128.
            o[0] = static_cast<uint8_t>((r * a + o[0] * o[3] * (255 - a) / 255) / outA);
            o[1] = static_cast<uint8_t>((gr * a + o[1] * o[3] * (255 - a) / 255) / outA);
            o[2] = static_cast<uint8_t>((b * a + o[2] * o[3] * (255 - a) / 255) / outA);
            o[3] = static_cast<uint8_t>(outA);
        }
    }
}

}  // namespace

// Works in two passes: the first finds the pixel size and the measures shared by all cells, the
// second draws each character into a cell of that common size. Frames are appended, and a failure
// midway leaves those already added.
bool bakeGlyphAtlas(const std::string& fontFile, std::vector<Frame>& frames, std::string& error) {
    const std::vector<char32_t> alphabet = decodeUtf8(kGlyphAlphabet);
    if (alphabet.size() != 150) {
        error = "glyph alphabet must hold 150 characters";
        return false;
    }
    const int cellH = 72;
    // The largest pixel size at which every glyph's ink fits the 72-unit line with a pixel to spare.
    int px = 64, top = 0, bottom = 0, cellW = 0, baseline = 0;
    for (; px > 40; --px) {
        Face f;
        if (!f.open(fontFile, px, error)) return false;
        // These are maxima over the alphabet at one size, so each attempt starts from zero; values
        // left from a larger size would keep the band too tall.
        top = 0, bottom = 0, cellW = 0;
        for (char32_t cp : alphabet) {
            if (!f.load(cp)) continue;
            top = std::max(top, f.face->glyph->bitmap_top);
            bottom =
                std::max(bottom, static_cast<int>(f.face->glyph->bitmap.rows) - f.face->glyph->bitmap_top);
            // FreeType advances are in 1/64 pixel, so 1856 becomes 29.
            cellW = std::max(cellW, static_cast<int>(f.face->glyph->advance.x >> 6));
            cellW = std::max(cellW, static_cast<int>(f.face->glyph->bitmap.width) + 2);
        }
        // With top 50 and bottom 14, 66 fits in 72. The baseline becomes 1 + 50 + (72 - 2 - 64) /
        // 2 = 54, which leaves four free rows above and below the ink.
        if (top + bottom + 2 <= cellH) break;
    }
    // Centre the ink band vertically so the line's glyphs sit in the middle of the 72 pitch.
    baseline = 1 + top + (cellH - 2 - top - bottom) / 2;
    Face f;
    if (!f.open(fontFile, px, error)) return false;
    for (size_t i = 0; i < alphabet.size(); ++i) {
        Frame fr;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d", static_cast<int>(i));
        fr.name = std::string("Font4atl") + buf;
        fr.list = "Font4atl";
        fr.index = static_cast<int>(i);
        fr.group = "ui";
        fr.img = Image(cellW, cellH);
        if (!f.load(alphabet[i])) {
            error = "font lacks a glyph of the alphabet";
            return false;
        }
        const int adv = static_cast<int>(f.face->glyph->advance.x >> 6);
        // Centres the advance, not the ink: a cell of 40 and an advance of 30 put the pen at 5.
        int pen = (cellW - adv) / 2;
        // Keep wide ink inside the cell.
        const int inkL = pen + f.face->glyph->bitmap_left;
        const int inkR = inkL + static_cast<int>(f.face->glyph->bitmap.width);
        // An ink edge at -3 moves the pen right by 3. The cell is at least two pixels wider than
        // the widest measured bitmap, so at most one of these shifts applies.
        if (inkL < 0) pen -= inkL;
        if (inkR > cellW) pen -= inkR - cellW;
        put(f.face->glyph, fr.img, pen, baseline);
        frames.push_back(std::move(fr));
    }
    return true;
}

// Writes faceName.png and faceName.json into an existing folder. Characters the font lacks are
// left out of the list rather than treated as an error.
bool bakeBitmapFont(const std::string& fontFile, const std::string& faceName, int pixelSize,
                    const std::string& outDir, std::string& error) {
    Face f;
    if (!f.open(fontFile, pixelSize, error)) return false;
    std::vector<char32_t> cps;
    for (char32_t c = 32; c < 127; ++c) cps.push_back(c);
    for (char32_t c = 0x410; c <= 0x44F; ++c) cps.push_back(c);
    // The letters 0x401 and 0x451 lie outside the Cyrillic range above; the rest are quotes,
    // dashes, the ellipsis and a few signs.
    for (char32_t c : {0x401, 0x451, 0xAB, 0xBB, 0x2013, 0x2014, 0x2026, 0x2116, 0xA9, 0xB0})
        cps.push_back(c);
    struct G {
        char32_t cp;
        Image img;
        int left, top, adv;
    };
    std::vector<G> glyphs;
    for (char32_t cp : cps) {
        // The index test is needed because FT_Load_Char succeeds for an unmapped character and
        // draws the font's missing-glyph shape.
        if (FT_Get_Char_Index(f.face, cp) == 0 || !f.load(cp)) continue;
        const FT_GlyphSlot g = f.face->glyph;
        // A space has no ink but still needs an entry for its advance, so its image is at least 1
        // x 1.
        G gl{cp, Image(std::max(1u, g->bitmap.width), std::max(1u, g->bitmap.rows)), g->bitmap_left,
             g->bitmap_top, static_cast<int>(g->advance.x >> 6)};
        // Zeroed offsets make put draw from the image's corner; the real ones are kept in G. The
        // copy shares the slot's pixel buffer, so it is valid only until the next load.
        FT_GlyphSlotRec copy = *g;
        copy.bitmap_left = 0;
        copy.bitmap_top = 0;
        put(&copy, gl.img, 0, 0);
        glyphs.push_back(std::move(gl));
    }
    const int pageW = 512;
    int pageH = 512;
    std::vector<stbrp_rect> rects(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = glyphs[i].img.w + 2;
        rects[i].h = glyphs[i].img.h + 2;
    }
    // Repacks everything from scratch at heights 512, 1024 and 2048 until all the glyphs fit, then
    // gives up. The packer returns nonzero only when every rectangle was placed.
    for (;; pageH *= 2) {
        std::vector<stbrp_node> nodes(pageW);
        stbrp_context ctx;
        stbrp_init_target(&ctx, pageW, pageH, nodes.data(), pageW);
        if (stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) break;
        if (pageH >= 2048) {
            error = "font page overflow";
            return false;
        }
    }
    int usedH = 1;
    for (const auto& r : rects) usedH = std::max(usedH, r.y + r.h);
    Image page(pageW, usedH);
    // Adding 63 before the shift rounds up to whole pixels: 1856 gives 29 and 1857 gives 30.
    const int lineHeight = static_cast<int>((f.face->size->metrics.height + 63) >> 6);
    const int base = static_cast<int>((f.face->size->metrics.ascender + 63) >> 6);
    nlohmann::ordered_json j;
    j["face"] = faceName;
    j["size"] = pixelSize;
    j["lineHeight"] = lineHeight;
    j["base"] = base;
    j["image"] = faceName + ".png";
    j["chars"] = nlohmann::ordered_json::array();
    for (const auto& r : rects) {
        const G& g = glyphs[r.id];
        blit(g.img, page, r.x + 1, r.y + 1);
        // yoffset runs from the top of the line down to the glyph's first row: base 30 and top 22
        // give 8.
        j["chars"].push_back({{"id", static_cast<uint32_t>(g.cp)},
                              {"x", r.x + 1},
                              {"y", r.y + 1},
                              {"w", g.img.w},
                              {"h", g.img.h},
                              {"xoffset", g.left},
                              {"yoffset", base - g.top},
                              {"xadvance", g.adv}});
    }
    j["kernings"] = nlohmann::ordered_json::array();
    if (FT_HAS_KERNING(f.face)) {
        // Both orders of a pair are tried, since kerning depends on which glyph comes first. Pairs
        // that come to zero pixels are omitted.
        for (const auto& a : glyphs) {
            for (const auto& b : glyphs) {
                FT_Vector k;
                if (FT_Get_Kerning(f.face, FT_Get_Char_Index(f.face, a.cp), FT_Get_Char_Index(f.face, b.cp),
                                   FT_KERNING_DEFAULT, &k) == 0 &&
                    (k.x >> 6) != 0) {
                    j["kernings"].push_back({{"first", static_cast<uint32_t>(a.cp)},
                                             {"second", static_cast<uint32_t>(b.cp)},
                                             {"amount", static_cast<int>(k.x >> 6)}});
                }
            }
        }
    }
    bleedColour(page, 2);
    const auto dir = std::filesystem::path(outDir);
    if (!writePng(page, (dir / (faceName + ".png")).string())) {
        error = "cannot write font page";
        return false;
    }
    std::ofstream out(dir / (faceName + ".json"));
    out << j.dump(1) << "\n";
    return static_cast<bool>(out);
}

// Draws from pen position x on the given baseline, without kerning or line breaks. If the font
// can't be opened, the image stays unchanged and the caller is not told.
void drawLabel(const std::string& fontFile, int pixelSize, const std::string& text, Image& img, int x,
               int baseline, uint8_t r, uint8_t g, uint8_t b) {
    Face f;
    std::string error;
    if (!f.open(fontFile, pixelSize, error)) return;
    int pen = x;
    for (char32_t cp : decodeUtf8(text)) {
        if (!f.load(cp)) continue;
        put(f.face->glyph, img, pen, baseline, r, g, b);
        pen += static_cast<int>(f.face->glyph->advance.x >> 6);
    }
}

}  // namespace baker
