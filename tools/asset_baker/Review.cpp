/*
 * Draws pictures for checking the baked art by eye: a contact sheet of the lists, a mock
 * interface, a preloader screen, and map patches at several scales. Apart from the preloader
 * picture, which uses frames held in memory, each writer first loads the atlas into a Baked, which
 * cuts frames out of the pages, tints them and caches them as cairo surfaces. Drawing goes through
 * Baked::draw with a position, pivot, turn and scale. At the end the cairo surface is converted
 * back to a straight-alpha Image and saved as a PNG.
 */
#include "Review.h"

#include "Fonts.h"
#include "Image.h"

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace baker {

namespace {

// Used for the contact sheet's captions only; the text in the other pictures is drawn from the
// baked glyph frames.
const char* const kLabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The atlas in memory, with frames found by name. It owns the surfaces in cache and frees them in
// its destructor, so pass it by reference: a copy would free them a second time.
struct Baked {
    std::vector<Image> pages;
    struct Rect {
        int page, x, y, w, h;
    };
    std::map<std::string, Rect> frames;
    // Keyed by frame name and tint, since a tint is baked into the surface's pixels.
    std::map<std::string, cairo_surface_t*> cache;

    ~Baked() {
        for (auto& [k, s] : cache) cairo_surface_destroy(s);
    }

    // A missing atlas.json reads as empty text, which does not parse, so it ends in the same
    // message as a malformed one.
    bool load(const std::string& dir, std::string& error) {
        std::ifstream in(std::filesystem::path(dir) / "atlas.json");
        std::stringstream ss;
        ss << in.rdbuf();
        const auto j = nlohmann::json::parse(ss.str(), nullptr, false);
        if (j.is_discarded()) {
            error = "review: cannot read atlas.json";
            return false;
        }
        for (const auto& p : j["pages"]) {
            Image img;
            if (!readPng((std::filesystem::path(dir) / p.get<std::string>()).string(), img)) {
                error = "review: cannot read page";
                return false;
            }
            // Page order matters: a frame's page number is an index into this vector.
            pages.push_back(std::move(img));
        }
        for (auto it = j["frames"].begin(); it != j["frames"].end(); ++it) {
            const auto& f = it.value();
            frames[it.key()] = {f["page"], f["x"], f["y"], f["w"], f["h"]};
        }
        return true;
    }

    // The frame as a premultiplied cairo surface, multiplied by a 0xRRGGBB tint like the renderer does.
    cairo_surface_t* surface(const std::string& name, uint32_t tint = 0xFFFFFF) {
        // Untinted frames get keys such as "Army4atl0000#16777215", the tint written in decimal.
        const std::string key = name + "#" + std::to_string(tint);
        auto c = cache.find(key);
        if (c != cache.end()) return c->second;
        auto it = frames.find(name);
        // An unknown name gives null, and draw then skips it, so a misspelt frame shows up as a
        // gap in the picture and not as an error.
        if (it == frames.end()) return nullptr;
        const Rect r = it->second;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.w, r.h);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        const Image& pg = pages[r.page];
        const uint32_t tr = (tint >> 16) & 255, tg = (tint >> 8) & 255, tb = tint & 255;
        for (int y = 0; y < r.h; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < r.w; ++x) {
                const uint8_t* p = pg.at(r.x + x, r.y + y);
                const uint32_t a = p[3];
                // Tint first, then alpha, both rounding down: 200 under tint 128 gives 100, and
                // alpha 128 makes that 50. Rounding down keeps each channel at or below alpha, as
                // premultiplied pixels require.
                const uint32_t cr = p[0] * tr / 255 * a / 255, cg = p[1] * tg / 255 * a / 255,
                               cb = p[2] * tb / 255 * a / 255;
                row[x] = (a << 24) | (cr << 16) | (cg << 8) | cb;
            }
        }
        // Cairo has to be told that the pixels were written behind its back before the surface is
        // used as a source.
        cairo_surface_mark_dirty(s);
        cache[key] = s;
        return s;
    }

    // Draws a frame: local transform translate, rotate, scale, minus pivot (as the display tree does).
    void draw(cairo_t* cr, const std::string& name, double x, double y, double px, double py, double rot = 0,
              double sx = 1, double sy = 1, uint32_t tint = 0xFFFFFF, double alpha = 1) {
        cairo_surface_t* s = surface(name, tint);
        if (!s) return;
        cairo_save(cr);
        // Cairo applies the last transform to the points first: pivot, scale, turn, then position.
        // The pivot is therefore in unscaled frame pixels and lands exactly on (x, y). With pivot
        // (87, 100) and scale 0.5, the frame's corner falls at (x - 43.5, y - 50).
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rot);
        cairo_scale(cr, sx, sy);
        cairo_translate(cr, -px, -py);
        // Set after the transforms, because cairo ties a source to the coordinate system in force
        // when it is set. The filter belongs to the new source pattern and so must follow it.
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }
    // Gives 0 x 0 for an unknown frame.
    std::pair<int, int> size(const std::string& name) const {
        auto it = frames.find(name);
        return it == frames.end() ? std::make_pair(0, 0) : std::make_pair(it->second.w, it->second.h);
    }
};

// The same numbering as frameName, for callers that have a list's name but no ListSpec.
std::string fname(const std::string& list, int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", i);
    return list + buf;
}

// Undoes the premultiplication, rounding down. Fully transparent pixels keep the zero colour of
// the new Image, which also avoids dividing by zero.
Image fromCairo(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            uint8_t* o = img.at(x, y);
            if (a) {
                o[0] = static_cast<uint8_t>(((p >> 16) & 255) * 255 / a);
                o[1] = static_cast<uint8_t>(((p >> 8) & 255) * 255 / a);
                o[2] = static_cast<uint8_t>((p & 255) * 255 / a);
            }
            o[3] = static_cast<uint8_t>(a);
        }
    }
    return img;
}

// Ends drawing: the surface's pixels as an image; the context and the surface are freed.
Image takeImage(cairo_t* cr, cairo_surface_t* s) {
    cairo_destroy(cr);
    // The pixels belong to the surface, so they are copied out before it is released.
    Image img = fromCairo(s);
    cairo_surface_destroy(s);
    return img;
}

bool savePng(const Image& img, const std::string& path, std::string& error) {
    if (writePng(img, path)) return true;
    error = "cannot write " + path;
    return false;
}

}  // namespace

// Works in two rounds: the first places a block for each list, which yields the sheet's height,
// and the second draws into a surface of that size. Captions come last, on the finished image.
bool writeContactSheet(const std::string& dataDir, const std::vector<ListSpec>& lists,
                       const std::string& path, std::string& error) {
    Baked b;
    if (!b.load(dataDir, error)) return false;
    struct Entry {
        std::string list;
        std::vector<std::string> names;
        bool single;
    };
    std::vector<Entry> entries;
    for (const auto& l : lists) {
        // Lists in this group are left off the sheet.
        if (l.group == "builtin") continue;
        Entry e{l.name, {}, l.single};
        for (size_t i = 0; i < l.frames.size(); ++i) e.names.push_back(frameName(l, static_cast<int>(i)));
        entries.push_back(e);
    }
    // The glyph frames are made by bakeGlyphAtlas and not by a manifest list, so their entry is
    // built by hand; the 150 must match the number it bakes.
    Entry font{"Font4atl", {}, false};
    for (int i = 0; i < 150; ++i) font.names.push_back(fname("Font4atl", i));
    entries.push_back(font);

    const int sheetW = 2400, cell = 120, label = 16;
    // The first frame's size stands for the whole list. Large frames shrink to fit 120 x 120 and a
    // cell is never under 24 either way: 300 x 100 gives a scale of 0.4 and a cell of 120 x 40.
    auto cellSize = [&](const Entry& e) {
        auto [w, h] = b.size(e.names[0]);
        const double s = std::min(1.0, std::min(double(cell) / w, double(cell) / h));
        return std::make_pair(std::max(24, int(w * s)), std::max(24, int(h * s)));
    };
    // Each list is a block; blocks flow left to right and wrap, so small lists share a row.
    struct Block {
        int x, y, w, h, perRow;
    };
    std::vector<Block> blocks;
    int bx = 0, by = 0, rowH = 0;
    for (const auto& e : entries) {
        auto [cw, ch] = cellSize(e);
        const int n = static_cast<int>(e.names.size());
        // Cells 120 wide allow 2380 / 128 = 18 in a row, so 40 frames take (40 + 17) / 18 = 3
        // rows.
        const int perRow = std::max(1, std::min(n, (sheetW - 20) / (cw + 8)));
        const int rows = (n + perRow - 1) / perRow;
        // The minimum width of 430 leaves room for the heading of a list with few or narrow
        // frames. The height is made up of the heading, the rows with their number captions, and a
        // gap.
        const int w = std::max(perRow * (cw + 8), 430), h = 24 + rows * (ch + label + 6) + 8;
        // A block's cells take at most 2380, so one that starts a new row always fits and cannot
        // wrap twice.
        if (bx + w > sheetW - 10) {
            bx = 0;
            by += rowH;
            rowH = 0;
        }
        blocks.push_back({10 + bx, by, w, h, perRow});
        bx += w + 16;
        // The tallest block sets the distance to the next row, and for the last row the bottom of
        // the sheet.
        rowH = std::max(rowH, h);
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetW, by + rowH);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.36, 0.40, 0.44);
    cairo_paint(cr);
    // Captions are gathered here because drawLabel writes to an Image, which exists only once the
    // cairo drawing is over. The last value is the grey level.
    std::vector<std::tuple<std::string, int, int, uint8_t>> labels;
    for (size_t k = 0; k < entries.size(); ++k) {
        // entries and blocks run in parallel, one block per entry in the same order.
        const Entry& e = entries[k];
        const Block& bl = blocks[k];
        auto [cw, ch] = cellSize(e);
        auto [fw, fh] = b.size(e.names[0]);
        labels.emplace_back(e.list + "  (" + std::to_string(fw) + "x" + std::to_string(fh) + ", " +
                                std::to_string(e.names.size()) + (e.single ? " texture)" : " frames)"),
                            bl.x, bl.y + 18, 255);
        for (size_t i = 0; i < e.names.size(); ++i) {
            // With 18 in a row, frame 20 goes to column 2 of row 1.
            const int cx = bl.x + static_cast<int>(i % bl.perRow) * (cw + 8);
            const int cy = bl.y + 24 + static_cast<int>(i / bl.perRow) * (ch + label + 6);
            // A darker cell behind each frame shows its full extent.
            cairo_set_source_rgb(cr, 0.28, 0.31, 0.35);
            cairo_rectangle(cr, cx, cy, cw, ch);
            cairo_fill(cr);
            // Worked out from the cell and not taken from cellSize, so frames smaller than the
            // minimum cell are enlarged: an 8 x 8 frame fills its 24 x 24 cell at scale 3.
            const double sc = std::min(double(cw) / fw, double(ch) / fh);
            b.draw(cr, e.names[i], cx + (cw - fw * sc) / 2, cy + (ch - fh * sc) / 2, 0, 0, 0, sc, sc);
            if (!e.single) labels.emplace_back(std::to_string(i), cx, cy + ch + label - 2, 220);
        }
    }
    Image img = takeImage(cr, s);
    for (auto& [text, lx, ly, c] : labels) drawLabel(kLabelFont, 13, text, img, lx, ly, c, c, c);
    return savePng(img, path, error);
}

namespace {

// Size of the sample map. The tables below are indexed [row][column], and odd rows are shifted
// half a hex to the right.
const int kCols = 6, kRows = 5;
// Land type frame, overlay bits (2 river, 4 hills, 8 mountains, 16 forest, 32 jungle) and province.
const int kLand[kRows][kCols] = {
    {0, 1, 2, 3, 3, 4}, {1, 2, 3, 3, 4, 5}, {2, 3, 3, 9, 5, 5}, {2, 3, 6, 6, 4, 5}, {1, 2, 6, 6, 3, 3}};
// Bits add up: 20 is hills (4) with forest (16).
const int kOver[kRows][kCols] = {
    {0, 0, 0, 0, 4, 0}, {0, 0, 0, 16, 8, 0}, {0, 2, 2, 0, 4, 0}, {0, 32, 0, 8, 20, 0}, {0, 0, 16, 4, 0, 0}};
// 0 is land without an owner; other values index kProvCountry.
const int kProv[kRows][kCols] = {
    {0, 0, 0, 2, 2, 0}, {0, 0, 1, 2, 2, 3}, {0, 1, 1, 2, 3, 3}, {0, 1, 4, 4, 3, 3}, {0, 0, 4, 4, 4, 0}};
// Provinces 1 and 2 both belong to country 0, which gives the patch a border inside one country.
// Entry 0 is -1, no valid colour index, so province 0 has to be ruled out before looking up a
// colour.
const int kProvCountry[5] = {-1, 0, 0, 1, 2};
const uint32_t kCountryColour[3] = {0xD23C3C, 0x3C6ED2, 0xE8B428};
// The outer border ring takes the colour of the country named here and the inner ring the owner's,
// so the colony shows blue outside and yellow inside.
const int kCountryMetro[3] = {0, 1, 1};  // country 2 is a colony of country 1

// Directions run clockwise on screen from west: 0 west, 1 north-west, 2 north-east, 3 east, 4
// south-east, 5 south-west. Turning a west-facing frame by d * 60 degrees therefore points it at
// neighbour d. The column step for slanted directions depends on the row's parity: from (2, 1),
// direction 1 leads to (2, 0). A false result means the cell is off the map, and nc and nr must
// not be used as indices.
bool neighbour(int c, int r, int d, int& nc, int& nr) {
    const bool odd = r % 2 == 1;
    static const int dcEven[6] = {-1, -1, 0, 1, 0, -1}, dcOdd[6] = {-1, 0, 1, 1, 1, 0};
    static const int dr[6] = {0, -1, -1, 0, 1, 1};
    nc = c + (odd ? dcOdd[d] : dcEven[d]);
    nr = r + dr[d];
    return nc >= 0 && nr >= 0 && nc < kCols && nr < kRows;
}

// Hexes are 174 apart in a row and rows 150 apart; cell (2, 1) is centred at (87 + 348 + 87, 250)
// = (522, 250).
std::pair<double, double> centre(int c, int r) {
    return {87.0 + c * 174 + (r % 2 ? 87 : 0), 100.0 + r * 150};
}

// Paints the sample map in layers: land, overlays, river, ownership, buildings. Each layer covers
// the whole grid before the next begins, so a neighbour's land cannot hide art that reaches over a
// cell's edge. Without detailed, borders give way to one mark per owned cell. The transform is
// restored at the end, so the caller's coordinates are unchanged.
void drawPatch(Baked& b, cairo_t* cr, double ox, double oy, double scale, bool detailed) {
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, scale, scale);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            auto [x, y] = centre(c, r);
            b.draw(cr, fname("HexTiles4atl", kLand[r][c]), x, y, 87, 100);
        }
    // A river from the lake running west to the shore.
    struct RiverPiece {
        int c, r, dir;
        double flow;
    };
    // Each cell gets two pieces, one towards the west (0) and one towards the east (3), so the
    // river passes through its centre.
    const RiverPiece river[] = {{2, 2, 0, 1}, {2, 2, 3, 1}, {1, 2, 0, 2}, {1, 2, 3, 1}};
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            auto [x, y] = centre(c, r);
            const int o = kOver[r][c];
            const bool relief = o & 12;
            if (o & 4) b.draw(cr, fname("HexOverlay4atl", 1), x, y, 87, 100);
            if (o & 8) b.draw(cr, fname("HexOverlay4atl", 2), x, y, 87, 100);
            // Forest or jungle shrinks to 0.6 on hills or mountains, so the relief drawn before it
            // still shows round the edge.
            const double fs = relief ? 0.6 : 1;
            if (o & 16) b.draw(cr, fname("HexOverlay4atl", 4), x, y, 87, 100, 0, fs, fs);
            if (o & 32) b.draw(cr, fname("HexOverlay4atl", 5), x, y, 87, 100, 0, fs, fs);
        }
    for (const auto& p : river) {
        auto [x, y] = centre(p.c, p.r);
        // The stretch is applied before the turn, so it stays on the frame's own y axis in
        // whatever direction the piece points. A flow of 2 gives a factor of 1.41.
        b.draw(cr, fname("HexOverlay4atl", 0), x, y, 87, 100, p.dir * M_PI / 3, 1, std::sqrt(p.flow));
    }
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            const int prov = kProv[r][c];
            if (!prov) continue;
            auto [x, y] = centre(c, r);
            const int k = kProvCountry[prov];
            const uint32_t inner = kCountryColour[k], outer = kCountryColour[kCountryMetro[k]];
            // A single half-transparent mark in the owner's colour, enlarged four times, replaces
            // the borders.
            if (!detailed) {
                b.draw(cr, "TilesOwnerMarks4atl0000", x, y, b.size("TilesOwnerMarks4atl0000").first / 2.0,
                       b.size("TilesOwnerMarks4atl0000").second / 2.0, 0, 4, 4, inner, 0.5);
                continue;
            }
            auto ofProv = [&](int d) {
                int nc, nr;
                return neighbour(c, r, d, nc, nr) && kProv[nr][nc] == prov;
            };
            // True for the cell's own province too, so the code below tests ofProv as well where
            // the difference matters.
            auto ofCountry = [&](int d) {
                int nc, nr;
                return neighbour(c, r, d, nc, nr) && kProv[nr][nc] && kProvCountry[kProv[nr][nc]] == k;
            };
            for (int d = 0; d < 6; ++d) {
                // Sides inside a province have no border. Cells off the map count as foreign, so
                // the outline closes at the map's edge.
                if (ofProv(d)) continue;
                // The neighbour clockwise of d, which shares the corner where the border piece may
                // have to go on.
                const int bd = (d + 1) % 6;
                // Builds the code that borderPiece reads: 4 for a side between provinces of one
                // country, 1 or 2 when the band goes on round the corner. Cell (3, 1) is in
                // province 2. Its west neighbour is province 1 of the same country, which adds 4;
                // the north-west one is province 2 again, which adds 1, and the two together add
                // 2. The frame is 7.
                const int frame = (ofProv(bd) ? 1 : 0) + (ofCountry(d) ? 4 : 0) +
                                  (((ofCountry(bd) && !ofProv(bd)) || (ofProv(bd) && ofCountry(d))) ? 2 : 0);
                b.draw(cr, fname("CountryBorders4atl", frame), x, y, 129.9, 97, d * M_PI / 3, 1, 1, outer);
                // The inner ring's frames follow the outer ones at an offset of 9. Both share the
                // pivot at the hex centre, so one turn suits both.
                b.draw(cr, fname("CountryBorders4atl", frame + 9), x, y, 129.9, 97, d * M_PI / 3, 1, 1,
                       inner);
            }
        }
    // Buildings: cities, a colony city and land buildings, tinted with the owner's colour.
    struct Bld {
        int c, r, frame;
    };
    const Bld blds[] = {{3, 0, 0}, {1, 2, 0}, {4, 2, 0},  {3, 4, 1}, {2, 1, 6},
                        {4, 1, 9}, {1, 3, 5}, {2, 3, 11}, {5, 3, 8}, {2, 4, 7}};
    for (const auto& bl : blds) {
        auto [x, y] = centre(bl.c, bl.r);
        const int prov = kProv[bl.r][bl.c];
        // White leaves the art as drawn, for a building placed on an unowned cell.
        const uint32_t tint = prov ? kCountryColour[kProvCountry[prov]] : 0xFFFFFF;
        auto [w, h] = b.size(fname("MapOverlays4atl", bl.frame));
        b.draw(cr, fname("MapOverlays4atl", bl.frame), x, y, w / 2.0, h / 2.0, 0, 1, 1, tint);
    }
    cairo_restore(cr);
}

}  // namespace

namespace {

// Lays out a line of glyph frames the way the glyph text field does: advance (frame width + 1) x size/64,
// the line centred on x, its top 36 x size/64 above y; characters outside the alphabet leave a gap.
void glyphText(Baked& b, cairo_t* cr, const std::string& text, double x, double y, int size, uint32_t tint) {
    // Decoded once and kept. A character's position in the alphabet is also its frame number in
    // Font4atl, so the two orders must agree.
    static const std::vector<char32_t> alphabet = decodeUtf8(kGlyphAlphabet);
    const double coef = size / 64.0;
    std::vector<std::pair<int, bool>> glyphs;
    for (char32_t c : decodeUtf8(text)) {
        auto it = std::find(alphabet.begin(), alphabet.end(), c);
        // An unknown character borrows the width of frame 0 but is marked as not shown, which is
        // what leaves the gap.
        glyphs.emplace_back(it == alphabet.end() ? 0 : static_cast<int>(it - alphabet.begin()),
                            it != alphabet.end());
    }
    double width = 0;
    for (auto& g : glyphs) width += (b.size(fname("Font4atl", g.first)).first + 1) * coef;
    // Rounds the start to a whole unit: a width of 45 starts at -22. The widths are summed first
    // because centring needs the total.
    double pen = std::floor(-width / 2 + 0.5);
    for (auto& [frame, shown] : glyphs) {
        // At size 16 the scale is 0.25, so the glyph's top lies 9 above y.
        if (shown) b.draw(cr, fname("Font4atl", frame), x + pen, y - 36 * coef, 0, 0, 0, coef, coef, tint);
        pen += (b.size(fname("Font4atl", frame)).first + 1) * coef;
    }
}

// Stacks the clock from back to front: base, count, pause symbol, sun, cover, selector. The cover
// must follow the sun so that it can hide part of its path. frame matters only when paused, and
// progress runs from 0 to 1.
void drawClock(Baked& b, cairo_t* cr, double x, double y, double angle, double progress, bool paused,
               int frame) {
    b.draw(cr, "GameSpeedButtonBase4atl0000", x, y, 70, 124);
    glyphText(b, cr, "128", x, y - 40, 36, 0xFFFFFF);
    if (paused) b.draw(cr, fname("PlayStartSmb4atl", frame), x + 5, y - 67, 16, 16);
    const double p = progress;
    // The sun follows a parabola: at progress 0 it is at (x - 49, y + 4), half-way at its highest
    // point (x - 1, y - 74), and at 1 it is at (x + 47, y + 4).
    b.draw(cr, fname("Sun4atl", paused ? 1 : 0), x - 49 + 96 * p, y + 4 * 78 * (p - 0.5) * (p - 0.5) - 74, 16,
           16);
    b.draw(cr, "GameSpeedCover4atl0000", x, y, 72.35, 122.45);
    b.draw(cr, "GameSpeedSelector4atl0000", x, y - 54, 23.6, 81, angle);
}

// Frames a box of aw x ah. One corner frame is turned to serve all four corners, and each side
// between them is filled with ten stretched segments alternating between two frames.
void drawMapFrame(Baked& b, cairo_t* cr, double ox, double oy, double aw, double ah) {
    const std::string f0 = fname("MapFrame4atl", 0);
    b.draw(cr, f0, ox, oy, 0, 0);
    b.draw(cr, f0, ox + aw, oy, 0, 0, M_PI / 2);
    b.draw(cr, f0, ox, oy + ah, 0, 0, -M_PI / 2);
    b.draw(cr, f0, ox + aw, oy + ah, 0, 0, M_PI);
    // The corners take 24 at each end. A box 300 wide leaves 252, so a segment is 25.2 long and a
    // 48-unit frame is scaled by 0.525.
    double sgt = (aw - 48) / 10;
    for (int i = 0; i < 10; ++i) {
        b.draw(cr, fname("MapFrame4atl", 1 + i % 2), ox + 24 + sgt * i, oy, 0, 0, 0, sgt / 48, 1);
        // Starts with the other frame, so facing segments on opposite sides differ. The offset of
        // 6 puts the strip inside the box.
        b.draw(cr, fname("MapFrame4atl", 1 + (i + 1) % 2), ox + 24 + sgt * i, oy + ah - 6, 0, 0, 0, sgt / 48,
               1);
    }
    sgt = (ah - 48) / 10;
    for (int i = 0; i < 10; ++i) {
        // After a quarter turn the strip runs downwards and its thickness extends to the left, so
        // the left side starts at ox + 6 and the right side at ox + aw; both then lie within the
        // box.
        b.draw(cr, fname("MapFrame4atl", 1 + i % 2), ox + 6, oy + 24 + sgt * i, 0, 0, M_PI / 2, sgt / 48, 1);
        b.draw(cr, fname("MapFrame4atl", 1 + (i + 1) % 2), ox + aw, oy + 24 + sgt * i, 0, 0, M_PI / 2,
               sgt / 48, 1);
    }
}

}  // namespace

// Composes a mock screen from baked frames at fixed positions. Painting order is stacking order,
// so backgrounds come before what lies on them.
bool writeInterfacePreview(const std::string& dataDir, const std::string& path, std::string& error) {
    Baked b;
    if (!b.load(dataDir, error)) return false;
    const int W = 1200, H = 900;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.2, 0.3, 0.4);
    cairo_paint(cr);
    // The page background: paper stretched and tinted the interface's wood colour.
    b.draw(cr, "Bgd4atl0000", 0, 0, 0, 0, 0, W / 256.0, H / 256.0, 0xD98F36);
    // Planning tabs with their value texts; the second is selected.
    for (int i = 0; i < 6; ++i) {
        // Centres at 50, 150 and so on to 550, one tab every 100.
        const double cy = 50 + 100 * i;
        b.draw(cr, fname("InterfaceTabs4atl", i), 50, cy, 45, 45);
        if (i == 1) b.draw(cr, "BtnHighlightSymbol4atl0000", 50, cy, 48, 48);
        if (i < 5) glyphText(b, cr, i == 1 ? "124.5" : "7.0", 50, cy + 35, 24, 0xFFFF00);
    }
    // The Build panel tinted plum, seven buttons scaled 6/7.
    b.draw(cr, "Bgd4atl0000", 100, 0, 0, 0, 0, 100 / 256.0, 600 / 256.0, 0x660033);
    // Frame numbers in InterfaceTabs4atl, from top to bottom. Seven buttons share a height of 600,
    // so they are 85.7 apart and the first is centred at 42.9.
    const int build[7] = {11, 12, 10, 14, 26, 13, 7};
    for (int i = 0; i < 7; ++i)
        b.draw(cr, fname("InterfaceTabs4atl", build[i]), 150, 600.0 / 7 * (i + 0.5), 45, 45, 0, 6.0 / 7,
               6.0 / 7);
    // Move clocks: step mode paused, and running at speed 4.
    drawClock(b, cr, 330, 600, -M_PI / 2, 0.0, true, 0);
    // This clock is running, so its last argument has no visible effect; at progress 0.3 the sun
    // stands at (x - 20.2, y - 61.5).
    drawClock(b, cr, 500, 600, M_PI / 6, 0.3, false, 1);
    // Map patch behind markers.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            b.draw(cr, fname("HexTiles4atl", 3 + (r + c) % 3), 330 + c * 174 * 0.5 + (r % 2) * 43.5,
                   120 + r * 75, 87, 100, 0, 0.5, 0.5);
    // City label: plank sized to the name, population on the right end.
    {
        const double x = 360, y = 120, coef = 16 / 64.0;
        const std::string name = "Novgorod";
        // The glyph cells share one size, so frame 0 gives the advance for the whole name and w
        // matches the width glyphText computes. size() counts bytes, which equals characters only
        // for plain ASCII names.
        const double w = name.size() * (b.size(fname("Font4atl", 0)).first + 1) * coef;
        b.draw(cr, "CityPlankLeft4atl0000", x - 5 - w / 2, y + 20, 12, 14);
        // The middle plank is 20 wide at scale 1, so w / 20 stretches it exactly from the left end
        // to the right one.
        b.draw(cr, "CityPlankMiddle4atl0000", x - 5 - w / 2, y + 20, 0, 14, 0, w / 20, 1);
        b.draw(cr, "CityPlankRight4atl0000", x - 5 + w / 2, y + 20, 0, 14);
        glyphText(b, cr, name, x - 5, y + 20, 16, 0x000000);
        glyphText(b, cr, "12", x - 5 + w / 2 + 9, y + 20, 16, 0x000000);
        auto [cw, ch] = b.size(fname("MapOverlays4atl", 0));
        b.draw(cr, fname("MapOverlays4atl", 0), x, y, cw / 2.0, ch / 2.0, 0, 0.5, 0.5, 0xD23C3C);
    }
    // Army marker at scale 0.5: status icon, ring, flag, figure, strength text.
    {
        const double x = 520, y = 200, sc = 0.5;
        // Painted first, so the ring, flag and figure lie over the status icon. Offsets below are
        // multiplied by sc because they are given in the marker's unscaled units.
        b.draw(cr, fname("ArmyIcons4atl", 1), x, y, 0, 24, M_PI + M_PI / 3, sc, sc);
        b.draw(cr, "ArmyRing4atl0000", x, y, 60, 30, 0, sc, sc, 0x3C6ED2);
        b.draw(cr, "ArmyFlag4atl0000", x - 20 * sc, y - 155 * sc, 64, 22, 0, sc, sc, 0x3C6ED2);
        b.draw(cr, "Army4atl0000", x, y - 100 * sc, 48, 56, 0, sc, sc);
        glyphText(b, cr, "3.3/5.0", x, y - 20, 18, 0xFFFFFF);
    }
    // Project marker: a land building with its small icon and the gauge at 40 %.
    {
        const double x = 420, y = 330, sc = 0.5;
        b.draw(cr, fname("MapOverlays4atl", 14), x, y, 64, 64, 0, sc, sc);
        // Half the building's own scale, with its centre 25 up and to the left of the marker's.
        b.draw(cr, fname("MapOverlays4atl", 6), x - 50 * sc, y - 50 * sc, 64, 64, 0, 0.5 * sc, 0.5 * sc);
        b.draw(cr, fname("Gauge4atl", 1), x - 48, y + 10, 0, 6, 0, 1, 1, 0x0000FF);
        // The gauge is the same frame drawn twice: a blue track at full length, then a white bar
        // scaled to the filled share. With its pivot on the left edge it grows to the right.
        b.draw(cr, fname("Gauge4atl", 1), x - 48, y + 10, 0, 6, 0, 0.4, 1, 0xFFFFFF, 0.9);
    }
    // War arrow 160 long, tinted red, and a short one showing the ring.
    {
        const double x = 640, y = 420, L = 160;
        const double bh = b.size("ArrowBody4atl0000").second;
        // The body is stretched to the arrow's length but widened only by the square root, so long
        // arrows do not become as thick as they are long: four times the length gives twice the
        // width.
        const double sy = L / bh, sx = std::sqrt(sy);
        // The pivot is the tail end of the upright body. A quarter turn makes it run to the right,
        // and the extra 0.5 halves it to 80 on the sheet.
        b.draw(cr, "ArrowBody4atl0000", x, y, 16, bh, M_PI / 2, sx * 0.5, sy * 0.5, 0xD23C3C, 0.8);
        // Sits where the body ends and uses sx on both axes, so the head widens with the body but
        // keeps its proportions.
        b.draw(cr, "ArrowPoint4atl0000", x + L * 0.5, y, 36, 47, M_PI / 2, sx * 0.5, sx * 0.5, 0xD23C3C, 0.8);
        b.draw(cr, "ZeroArrow4atl0000", x + 260, y, 42, 82.4, 0.3, 2, 2, 0xD23C3C, 0.8);
    }
    // Message box: paper, frame, text, accept button.
    {
        const double x = 640, y = 40;
        b.draw(cr, "Bgd4atl0000", x, y, 0, 0, 0, 300 / 256.0, 200 / 256.0, 0xFFFFFF, 0.8);
        drawMapFrame(b, cr, x, y, 300, 200);
        glyphText(b, cr, "Город взят!", x + 150, y + 28, 24, 0x000000);
        glyphText(b, cr, "City captured", x + 150, y + 70, 24, 0x000000);
        // Centred on the box's lower edge, so half of the button hangs below the frame and it must
        // be drawn after it.
        b.draw(cr, fname("InterfaceButtons4atl", 0), x + 150, y + 200, 28, 28);
    }
    // City panel row: wood background, frame, icon, gauge, cancel button, level.
    {
        const double x = 960, y = 300;
        b.draw(cr, "Bgd4atl0000", x, y, 0, 0, 0, 200 / 256.0, 66 / 256.0, 0xD98F36, 0.8);
        drawMapFrame(b, cr, x, y, 200, 66);
        b.draw(cr, fname("RuxButtons4atl", 54), x + 50, y + 33, 32, 32);
        b.draw(cr, fname("Gauge4atl", 1), x + 100, y + 59.4, 0, 6, 0, 1, 1, 0x0000FF);
        b.draw(cr, fname("Gauge4atl", 1), x + 100, y + 59.4, 0, 6, 0, 0.7, 1, 0xFFFFFF, 0.9);
        b.draw(cr, fname("InterfaceButtons4atl", 1), x + 150, y + 33, 28, 28);
        glyphText(b, cr, "3", x + 100, y + 33, 16, 0x000000);
    }
    // Page buttons and the title.
    {
        b.draw(cr, fname("GameCaption4atl", 0), 900, 560, 300, 90, 0, 0.8, 0.8);
        const int icons[4] = {0, 7, 8, 12};
        for (int i = 0; i < 4; ++i)
            b.draw(cr, fname("ButtonsIcons4atl", icons[i]), 660 + i * 120, 650, 55, 55, 0, 0.7, 0.7);
        // Lands on the fourth button, at x = 1020.
        glyphText(b, cr, "EN", 660 + 3 * 120, 650, 24, 0xDDFAEF);
    }
    // Glyph text at the sizes the game uses, dark on paper and white on the map's blue.
    {
        double y = 712;
        for (int size : {16, 18, 24, 36, 60, 96}) {
            // glyphText centres on its y, hence the half size. Line pitch grows with the text:
            // 20.8 after size 16.
            glyphText(b, cr, "Разведка: 12.5 | Scout (+1 food)", 300, y + size * 0.5, size, 0x1A1A1A);
            y += size * 1.05 + 4;
        }
        b.draw(cr, fname("HexTiles4atl", 1), 900, 800, 87, 100, 0, 1.6, 1);
        glyphText(b, cr, "1.5 Ёж 7, 3", 900, 780, 18, 0xFFFFFF);
        glyphText(b, cr, "pop:12/40:cap", 900, 820, 24, 0xFFFFFF);
    }
    Image img = takeImage(cr, s);
    return savePng(img, path, error);
}

// Takes its pictures straight from rendered frames, so it needs no atlas on disk.
bool writePreloaderPreview(const std::vector<Frame>& builtins, const std::string& path, std::string& error) {
    // Matches on the list's name and returns the first hit. The pointer refers into builtins and
    // is good only while that vector is unchanged.
    auto find = [&](const std::string& name) -> const Image* {
        for (const auto& f : builtins)
            if (f.list == name) return &f.img;
        return nullptr;
    };
    const Image* bgd = find("redBGD_init_png");
    const Image* logo = find("logo_init_png");
    const Image* gauge = find("gauge_init_png");
    // Checked before any cairo object exists, so this return has nothing to free.
    if (!bgd || !logo || !gauge) {
        error = "review: a preloader picture is missing";
        return false;
    }
    // A 16:9 screen: 1067 x 600 game units; the gauge at 60 % loaded.
    const int W = 1067, H = 600;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(s);
    // Converts the image to a premultiplied surface for this one call, because cairo cannot take
    // straight alpha in this format.
    auto paint = [&](const Image& img, double x, double y, double sx, double sy) {
        cairo_surface_t* src = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.w, img.h);
        unsigned char* d = cairo_image_surface_get_data(src);
        const int stride = cairo_image_surface_get_stride(src);
        for (int yy = 0; yy < img.h; ++yy)
            for (int xx = 0; xx < img.w; ++xx) {
                const uint8_t* p = img.at(xx, yy);
                const uint32_t a = p[3];
                reinterpret_cast<uint32_t*>(d + yy * stride)[xx] =
                    (a << 24) | (p[0] * a / 255 << 16) | (p[1] * a / 255 << 8) | (p[2] * a / 255);
            }
        cairo_surface_mark_dirty(src);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, sx, sy);
        cairo_set_source_surface(cr, src, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(src);
    };
    // Stretched separately in each direction to fill the screen, whatever the picture's own
    // proportions.
    paint(*bgd, 0, 0, double(W) / bgd->w, double(H) / bgd->h);
    // Centred across the screen, with its middle 30 % of the way down, at 180.
    paint(*logo, W / 2.0 - logo->w / 2.0, 0.3 * H - logo->h / 2.0, 1, 1);
    // The full bar spans 90 % of the width, 960.3 from x = 53.35; at 60 % it is 576.2 long.
    // Dividing by the picture's width turns that length into a scale.
    paint(*gauge, 0.05 * W, 0.95 * H, W * 0.9 * 0.6 / gauge->w, 1);
    Image img = takeImage(cr, s);
    return savePng(img, path, error);
}

// Shows the patch at scale 0.6 with cell marks, a route, project markers and city labels over it.
// The marks are drawn in map units under a transform; markers and labels are placed in sheet units
// by hand.
bool writeMapMarks(const std::string& dataDir, const std::string& path, std::string& error) {
    Baked b;
    if (!b.load(dataDir, error)) return false;
    const double sc = 0.6;
    // Six columns plus the half-hex shift of odd rows make 1131 map units; with 800 in height, the
    // sheet is 698 x 500 including a margin of 10 all round.
    const int W = static_cast<int>((87 * 2 * kCols + 87) * sc) + 20,
              H = static_cast<int>((150 * kRows + 50) * sc) + 20;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.85, 0.56, 0.21);
    cairo_paint(cr);
    drawPatch(b, cr, 10, 10, sc, true);
    // drawPatch has undone its own transform, so the same offset and scale are set again for the
    // marks to line up with the cells.
    cairo_save(cr);
    cairo_translate(cr, 10, 10);
    cairo_scale(cr, sc, sc);
    auto at = [&](int c, int r, const std::string& frame, double rot = 0) {
        auto [x, y] = centre(c, r);
        auto [w, h] = b.size(frame);
        b.draw(cr, frame, x, y, w / 2.0, h / 2.0, rot);
    };
    // Candidates of an expansion, a painted exploration zone, a building plan.
    for (auto [c, r] : {std::pair{5, 0}, {5, 1}, {4, 0}}) at(c, r, fname("CellHighlight4atl", 0));
    at(0, 2, fname("CellHighlight4atl", 1));
    at(0, 3, fname("CellHighlight4atl", 1));
    at(1, 3, fname("CellHighlight4atl", 4));
    // An army route: start, then steps turned by the direction they go (west is 0).
    at(2, 3, fname("CellHighlight4atl", 14));
    // The turns use the direction numbers of neighbour: 3 leads east from (2, 3) to here, and 1
    // leads north-west from here to (3, 2).
    at(3, 3, fname("CellHighlight4atl", 13), 3 * M_PI / 3);
    at(3, 2, fname("CellHighlight4atl", 13), 1 * M_PI / 3);
    cairo_restore(cr);
    // Unscaled objects at the map scale: project markers, a war arrow.
    auto [px, py] = centre(5, 2);
    // The map transform is gone, so the cell centre is scaled and shifted by hand, and sc is
    // passed as the frame's own scale.
    b.draw(cr, fname("MapOverlays4atl", 23), 10 + px * sc, 10 + py * sc, 64, 64, 0, sc, sc);
    auto [ex, ey] = centre(4, 4);
    b.draw(cr, fname("MapOverlays4atl", 13), 10 + ex * sc, 10 + ey * sc, 64, 64, 4 * M_PI / 3, sc, sc);
    // City labels keep their size at every zoom.
    for (auto [c, r, name, pop] :
         {std::tuple{3, 0, "Velikograd", "7"}, {1, 2, "Asterhold", "12"}, {4, 2, "Brennmark", "3"}}) {
        auto [x, y] = centre(c, r);
        // Only the position follows the map scale; the plank and text sizes leave sc out.
        const double cx = 10 + x * sc, cy = 10 + y * sc, coef = 16 / 64.0;
        const double w = std::string(name).size() * (b.size(fname("Font4atl", 0)).first + 1) * coef;
        b.draw(cr, "CityPlankLeft4atl0000", cx - 5 - w / 2, cy + 20, 12, 14);
        b.draw(cr, "CityPlankMiddle4atl0000", cx - 5 - w / 2, cy + 20, 0, 14, 0, w / 20, 1);
        b.draw(cr, "CityPlankRight4atl0000", cx - 5 + w / 2, cy + 20, 0, 14);
        glyphText(b, cr, name, cx - 5, cy + 20, 16, 0x000000);
        glyphText(b, cr, pop, cx - 5 + w / 2 + 9, cy + 20, 16, 0x000000);
    }
    return savePng(takeImage(cr, s), path, error);
}

// Draws the patch at full size, then at 0.25, 0.2 and 0.15 in a row beneath, and last an enlarged
// copy of the smallest.
bool writeHexPatch(const std::string& dataDir, const std::string& path, std::string& error) {
    Baked b;
    if (!b.load(dataDir, error)) return false;
    const int fullW = 87 * 2 * kCols + 87, fullH = 150 * kRows + 50;
    // 1151 x 1420: the full patch (800), the row of small ones (200) and the enlargement (360),
    // each followed by a gap of 20, with the total height leaving the 10 at the top out of the
    // last gap.
    const int W = fullW + 20, H = fullH + 20 + int(fullH * 0.25) + 20 + int(fullH * 0.15 * 3) + 20;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.85, 0.56, 0.21);  // the page behind the map
    cairo_paint(cr);
    drawPatch(b, cr, 10, 10, 1.0, true);
    const double y2 = 10 + fullH + 20;
    drawPatch(b, cr, 10, y2, 0.25, true);
    drawPatch(b, cr, 10 + fullW * 0.25 + 20, y2, 0.2, true);
    // Starts at 0.45 of the width because the two patches before it take 0.25 and 0.2; the 40 is
    // their two gaps.
    drawPatch(b, cr, 10 + fullW * 0.45 + 40, y2, 0.15, false);
    cairo_destroy(cr);
    // The smallest zoom, magnified 3x with nearest sampling, to see every seam pixel.
    Image img = fromCairo(s);
    cairo_surface_destroy(s);
    const int sx0 = static_cast<int>(10 + fullW * 0.45 + 40), sy0 = static_cast<int>(y2);
    // The extra 2 makes up for the fractions cut off here and in the start position, so the last
    // column and row are not lost.
    const int sw = static_cast<int>(fullW * 0.15) + 2, sh = static_cast<int>(fullH * 0.15) + 2;
    const int dy0 = static_cast<int>(y2 + fullH * 0.25 + 20);
    for (int y = 0; y < sh * 3; ++y)
        for (int x = 0; x < sw * 3 && 10 + x < img.w; ++x) {
            if (dy0 + y >= img.h) continue;
            // Dividing by 3 repeats each pixel in a 3 x 3 block. Source and target are the same
            // image, which works because the source rows end at 952 and the copy starts at 1050.
            std::memcpy(img.at(10 + x, dy0 + y), img.at(sx0 + x / 3, sy0 + y / 3), 4);
        }
    return savePng(img, path, error);
}

}  // namespace baker
