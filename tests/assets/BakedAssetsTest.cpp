// Checks the data folder that the build bakes: what the asset registry and the widgets look up must be
// there, whole, in one size per list, in page bounds, and drawn the way the game uses it.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kData = BAKED_DATA_DIR;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Page {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
};

struct Rect {
    int page, x, y, w, h;
};

// Loaded once: the index and every page.
struct Baked {
    nlohmann::json index;
    std::vector<Page> pages;
    std::map<std::string, Rect> frames;
    std::string error;

    Baked() {
        index = nlohmann::json::parse(readFile(kData + "/atlas.json"), nullptr, false);
        if (index.is_discarded() || !index.contains("pages") || !index.contains("frames")) {
            error = "atlas.json missing or malformed";
            return;
        }
        for (const auto& p : index["pages"]) {
            Page pg;
            int n = 0;
            unsigned char* d = stbi_load((kData + "/" + p.get<std::string>()).c_str(), &pg.w, &pg.h, &n, 4);
            if (!d) {
                error = "page does not decode: " + p.get<std::string>();
                return;
            }
            pg.px.assign(d, d + static_cast<size_t>(pg.w) * pg.h * 4);
            stbi_image_free(d);
            pages.push_back(std::move(pg));
        }
        for (auto it = index["frames"].begin(); it != index["frames"].end(); ++it) {
            const auto& f = it.value();
            frames[it.key()] = {f["page"], f["x"], f["y"], f["w"], f["h"]};
        }
    }
    const unsigned char* pixel(const Rect& r, int x, int y) const {
        const Page& p = pages[r.page];
        return &p.px[(static_cast<size_t>(r.y + y) * p.w + r.x + x) * 4];
    }
    // Frames of a list in index order, or the failure that makes it no list.
    std::vector<std::string> list(const std::string& prefix) const {
        std::vector<std::string> out;
        for (auto it = frames.lower_bound(prefix); it != frames.end(); ++it) {
            if (it->first.compare(0, prefix.size(), prefix) != 0) break;
            out.push_back(it->first);
        }
        return out;
    }
};

const Baked& baked() {
    static const Baked b;
    return b;
}

std::string frame(const std::string& prefix, int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", i);
    return prefix + buf;
}

struct ListCase {
    const char* prefix;
    std::vector<int> used;  // every frame index a widget or the map shows
    int w, h;               // 0 where the game fixes no size
};

// Frame lists the registry fills, with the indices the game draws.
const std::vector<ListCase> kLists = {
    {"CellHighlight4atl", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 174, 200},
    {"ButtonsIcons4atl", {0, 2, 3, 5, 7, 8, 10, 11, 12, 13, 16, 17}, 0, 0},
    {"RingEffect4atl", {0, 1}, 0, 0},
    {"FingetTrack4atl", {0, 1}, 0, 0},
    {"GraphLine4atl", {0}, 0, 0},
    {"GraphNode4atl", {0}, 0, 0},
    {"HexTiles4atl", {0, 1, 2, 3, 4, 5, 6, 9}, 174, 200},
    {"HexOverlay4atl", {0, 1, 2, 4, 5}, 174, 200},
    {"CountryBorders4atl", {0, 1, 2, 4, 6, 7, 9, 10, 11, 13, 15, 16}, 0, 0},
    {"MapOverlays4atl", {0, 1, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 20, 23, 25, 26, 27, 29}, 0, 0},
    {"MapFrame4atl", {0, 1, 2}, 0, 0},
    {"PojectSymbols4atl", {}, 0, 0},
    {"RuxButtons4atl", {0, 50, 51, 52, 54, 56, 58, 61, 62, 65, 66, 68, 70}, 0, 0},
    {"InterfaceButtons4atl", {0, 1, 2}, 0, 0},
    {"Gauge4atl", {1}, 0, 0},
    {"BGDPics4newatl", {}, 0, 0},
    {"GameCaption4atl", {0, 1}, 0, 0},
    {"InterfaceTabs4atl",
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 24, 25, 26},
     0,
     0},
    {"Army4atl", {0}, 0, 0},
    {"ArmyIcons4atl", {0, 1, 2, 3}, 0, 0},
    {"ArmyRing4atl", {0}, 0, 0},
    {"ArmyFlag4atl", {0}, 0, 0},
    {"Sun4atl", {0, 1}, 0, 0},
    {"PlayStartSmb4atl", {0, 1}, 0, 0},
    {"Font4atl", {}, 0, 72},
    {"CellTriangles4atl", {}, 0, 0},
};

const std::vector<std::string> kTextures = {
    "Bgd4atl0000",
    "ProjExplanation4atl0000",
    "CityPlankLeft4atl0000",
    "CityPlankMiddle4atl0000",
    "CityPlankRight4atl0000",
    "Arrow4atl0000",
    "ArrowBody4atl0000",
    "ArrowPoint4atl0000",
    "ZeroArrow4atl0000",
    "myruxen1",
    "BtnHighlightSymbol4atl0000",
    "GameSpeedButtonBase4atl0000",
    "GameSpeedCover4atl0000",
    "GameSpeedSelector4atl0000",
    "TilesOwnerMarks4atl0000",
};

bool isBlank(const Baked& b, const Rect& r) {
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            if (b.pixel(r, x, y)[3] > 8) return false;
    return true;
}

TEST(BakedAtlas, PagesDecodeWithinLimitAndFramesLieInsideThem) {
    const Baked& b = baked();
    ASSERT_EQ(b.error, "");
    EXPECT_EQ(b.index["version"], 1);
    ASSERT_FALSE(b.pages.empty());
    for (const auto& p : b.pages) {
        EXPECT_LE(p.w, 2048);
        EXPECT_LE(p.h, 2048);
    }
    for (const auto& [name, r] : b.frames) {
        ASSERT_GE(r.page, 0) << name;
        ASSERT_LT(r.page, static_cast<int>(b.pages.size())) << name;
        EXPECT_GT(r.w, 0) << name;
        EXPECT_GT(r.h, 0) << name;
        EXPECT_GE(r.x, 0) << name;
        EXPECT_GE(r.y, 0) << name;
        EXPECT_LE(r.x + r.w, b.pages[r.page].w) << name;
        EXPECT_LE(r.y + r.h, b.pages[r.page].h) << name;
    }
}

TEST(BakedAtlas, FramesShareARectangleOnlyWhenTheyAreTheSamePicture) {
    const Baked& b = baked();
    ASSERT_EQ(b.error, "");
    std::vector<std::pair<std::string, Rect>> all(b.frames.begin(), b.frames.end());
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            const Rect& p = all[i].second;
            const Rect& q = all[j].second;
            if (p.page != q.page) continue;
            const bool same = p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
            const bool apart = p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y;
            EXPECT_TRUE(same || apart) << all[i].first << " overlaps " << all[j].first;
        }
}

TEST(BakedAtlas, InventoryListsEveryFrame) {
    const Baked& b = baked();
    ASSERT_EQ(b.error, "");
    const std::string readme = readFile(ASSETS_README);
    ASSERT_FALSE(readme.empty());
    for (const auto& [name, r] : b.frames) {
        // "| Name | - |" for a single texture, "| List | index |" for a frame of a list.
        bool listed = readme.find("| " + name + " | - |") != std::string::npos;
        const size_t n = name.size();
        if (!listed && n > 4 && name.find_first_not_of("0123456789", n - 4) == std::string::npos) {
            const std::string line =
                "| " + name.substr(0, n - 4) + " | " + std::to_string(std::stoi(name.substr(n - 4))) + " |";
            listed = readme.find(line) != std::string::npos;
        }
        EXPECT_TRUE(listed) << name << " is not in assets/README.md";
    }
}

TEST(BakedAtlas, EverySingleTextureExistsAndShowsSomething) {
    const Baked& b = baked();
    ASSERT_EQ(b.error, "");
    for (const auto& name : kTextures) {
        auto it = b.frames.find(name);
        ASSERT_NE(it, b.frames.end()) << name;
        // A texture that nothing reads may be plain, but those the game shows must not be blank.
        if (name != "ProjExplanation4atl0000" && name != "Arrow4atl0000") {
            EXPECT_FALSE(isBlank(b, it->second)) << name;
        }
    }
}

TEST(BakedAtlas, FrameListsAreWholeOfOneSizeAndDrawnWhereUsed) {
    const Baked& b = baked();
    ASSERT_EQ(b.error, "");
    for (const auto& c : kLists) {
        SCOPED_TRACE(c.prefix);
        const auto names = b.list(c.prefix);
        ASSERT_FALSE(names.empty());
        // Frame i is the name with index i: no gaps, no stray names under the prefix.
        for (size_t i = 0; i < names.size(); ++i) ASSERT_EQ(names[i], frame(c.prefix, static_cast<int>(i)));
        const Rect first = b.frames.at(names[0]);
        for (const auto& n : names) {
            EXPECT_EQ(b.frames.at(n).w, first.w) << n;
            EXPECT_EQ(b.frames.at(n).h, first.h) << n;
        }
        if (c.w) {
            EXPECT_EQ(first.w, c.w);
        }
        if (c.h) {
            EXPECT_EQ(first.h, c.h);
        }
        for (int i : c.used) {
            ASSERT_LT(i, static_cast<int>(names.size())) << "index " << i;
            EXPECT_FALSE(isBlank(b, b.frames.at(names[i]))) << "index " << i << " is blank";
        }
    }
    EXPECT_EQ(b.list("Font4atl").size(), 150u);
}

TEST(BakedAtlas, RuxButtonsHoldTwoFramesForEveryButtonId) {
    // Frame 2 x id and 2 x id + 1 for the ids up to 39.
    EXPECT_GE(baked().list("RuxButtons4atl").size(), 80u);
}

// Mean brightness of the visible pixels of a frame, weighted by alpha.
double lightness(const Baked& b, const Rect& r) {
    double sum = 0, wsum = 0;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            const unsigned char* p = b.pixel(r, x, y);
            sum += p[3] * (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]);
            wsum += p[3];
        }
    return wsum > 0 ? sum / wsum : 255;
}

TEST(BakedAtlas, TintedArtIsDrawnLight) {
    const Baked& b = baked();
    ASSERT_EQ(b.error, "");
    // The game multiplies these by a country or interface colour, so they must be white or light grey.
    std::vector<std::string> tinted = {"TilesOwnerMarks4atl0000", "ArrowBody4atl0000", "ArrowPoint4atl0000",
                                       "ZeroArrow4atl0000",       "ArmyRing4atl0000",  "ArmyFlag4atl0000",
                                       "Gauge4atl0001",           "Bgd4atl0000"};
    for (int i : {0, 1, 2, 4, 6, 7, 9, 10, 11, 13, 15, 16}) tinted.push_back(frame("CountryBorders4atl", i));
    for (int i : {0, 1, 5, 6, 7, 8, 9, 11}) tinted.push_back(frame("MapOverlays4atl", i));
    for (const auto& n : tinted) {
        ASSERT_TRUE(b.frames.count(n)) << n;
        EXPECT_GT(lightness(b, b.frames.at(n)), 170) << n;
    }
    // Glyphs are pure white; only their alpha varies.
    for (int i = 0; i < 150; ++i) {
        const Rect r = b.frames.at(frame("Font4atl", i));
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                const unsigned char* p = b.pixel(r, x, y);
                if (p[3] > 0) {
                    ASSERT_TRUE(p[0] == 255 && p[1] == 255 && p[2] == 255) << i;
                }
            }
    }
}

TEST(BakedAtlas, GlyphsFitTheirCellsUncut) {
    const Baked& b = baked();
    ASSERT_EQ(b.error, "");
    // Ink that reaches a cell's edge was cut off there (accents of capitals, descenders, wide letters).
    for (int i = 0; i < 150; ++i) {
        const Rect r = b.frames.at(frame("Font4atl", i));
        int inkTop = r.h, inkBottom = -1;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                if (b.pixel(r, x, y)[3] == 0) continue;
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
                EXPECT_TRUE(x > 0 && x < r.w - 1 && y > 0 && y < r.h - 1)
                    << "glyph " << i << " touches its cell's edge";
            }
        ASSERT_GE(inkBottom, inkTop) << "glyph " << i << " is empty";
    }
    // Digits are big enough to read: at least half the line pitch tall.
    const Rect zero = b.frames.at(frame("Font4atl", 0));
    int rows = 0;
    for (int y = 0; y < zero.h; ++y)
        for (int x = 0; x < zero.w; ++x)
            if (b.pixel(zero, x, y)[3] > 128) {
                ++rows;
                break;
            }
    EXPECT_GE(rows, 36);
}

// Coverage of a patch of one tile frame laid out like the map: columns 174 apart, rows 150 apart,
// odd rows shifted by 87. Any pixel of the inner area left uncovered is a seam.
int seamPixels(const Baked& b, const Rect& r, int& overlapping) {
    const int cols = 4, rows = 4, W = 174 * cols + 87, H = 150 * rows + 50;
    std::vector<double> cover(static_cast<size_t>(W) * H, 0.0);
    std::vector<int> count(static_cast<size_t>(W) * H, 0);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const int ox = col * 174 + (row % 2 ? 87 : 0), oy = row * 150;
            for (int y = 0; y < r.h; ++y)
                for (int x = 0; x < r.w; ++x) {
                    const double a = b.pixel(r, x, y)[3] / 255.0;
                    double& c = cover[static_cast<size_t>(oy + y) * W + ox + x];
                    c = a + c * (1 - a);
                    if (a > 0.99) ++count[static_cast<size_t>(oy + y) * W + ox + x];
                }
        }
    int seams = 0;
    overlapping = 0;
    // The inner area: away from the patch's ragged outline.
    for (int y = 200; y < H - 200; ++y)
        for (int x = 261; x < W - 261; ++x) {
            if (cover[static_cast<size_t>(y) * W + x] < 0.98) ++seams;
            if (count[static_cast<size_t>(y) * W + x] > 1) ++overlapping;
        }
    return seams;
}

TEST(BakedAtlas, HexTilesCloseWithoutSeamsAndOverlapOnlyAlongTheirSides) {
    const Baked& b = baked();
    ASSERT_EQ(b.error, "");
    for (int i : {0, 1, 2, 3, 4, 5, 6, 9}) {
        const Rect r = b.frames.at(frame("HexTiles4atl", i));
        int overlapping = 0;
        EXPECT_EQ(seamPixels(b, r, overlapping), 0) << "tile " << i;
        // The bleed past the slanted sides is a pixel or two wide, never a visible band.
        EXPECT_LT(overlapping, 2 * 4 * 120 * 3) << "tile " << i;
        // The corners of the frame lie outside the hex and stay clear.
        EXPECT_LT(b.pixel(r, 2, 2)[3], 8) << "tile " << i;
        EXPECT_LT(b.pixel(r, r.w - 3, r.h - 3)[3], 8) << "tile " << i;
        EXPECT_EQ(b.pixel(r, r.w / 2, r.h / 2)[3], 255) << "tile " << i;
    }
}

// Height of the visible part of one pixel column of a frame.
int columnExtent(const Baked& b, const Rect& r, int x) {
    int n = 0;
    for (int y = 0; y < r.h; ++y) n += b.pixel(r, x, y)[3] > 128;
    return n;
}

TEST(BakedAtlas, PointingArtFacesTheWayTheGameTurnsIt) {
    const Baked& b = baked();
    ASSERT_EQ(b.error, "");
    // The head of an arrow is taller than its tail: the head column must show more than the tail column.
    struct Case {
        std::string name;
        double head, tail;  // columns as shares of the frame's width
    };
    const std::vector<Case> cases = {
        {frame("CellHighlight4atl", 13), 0.35, 0.7},  // route step: west at rotation 0
        {frame("MapOverlays4atl", 13), 0.35, 0.75},   // expansion: west, toward the country turned later
        {frame("ArmyIcons4atl", 1), 0.75, 0.2},       // marching: east, the game adds half a turn
    };
    for (const auto& c : cases) {
        const Rect r = b.frames.at(c.name);
        EXPECT_GT(columnExtent(b, r, static_cast<int>(c.head * r.w)),
                  columnExtent(b, r, static_cast<int>(c.tail * r.w)))
            << c.name;
    }
    // A river piece runs from the centre to the west side only.
    const Rect river = b.frames.at(frame("HexOverlay4atl", 0));
    EXPECT_GT(b.pixel(river, 2, river.h / 2)[3], 200);
    EXPECT_GT(b.pixel(river, river.w / 2 - 2, river.h / 2)[3], 200);
    EXPECT_EQ(columnExtent(b, river, river.w * 3 / 4), 0);
}

TEST(BakedAtlas, PiecesSitWhereTheirPivotsPutThem) {
    const Baked& b = baked();
    ASSERT_EQ(b.error, "");
    // A border piece turns about the hex centre at (129.9, 97): its band lies inside the west side,
    // which is 87 left of the centre (column 42.9), and nothing lies beyond that side.
    for (int f : {0, 1, 2, 4, 6, 7}) {
        const Rect r = b.frames.at(frame("CountryBorders4atl", f));
        EXPECT_GT(b.pixel(r, 44, 97)[3], 128) << f;
        for (int y = 0; y < r.h; ++y) EXPECT_LT(b.pixel(r, 41, y)[3], 40) << f << " row " << y;
    }
    // The inner ring lies further in than the outer one.
    EXPECT_LT(b.pixel(b.frames.at(frame("CountryBorders4atl", 9)), 44, 97)[3], 40);
    EXPECT_GT(b.pixel(b.frames.at(frame("CountryBorders4atl", 9)), 52, 97)[3], 60);
    // Frame pieces: the edge band is the top 6 rows, the corner the top-left 24 x 24.
    for (int f : {1, 2}) {
        const Rect r = b.frames.at(frame("MapFrame4atl", f));
        EXPECT_EQ(r.w, 48);
        for (int x = 0; x < r.w; ++x) {
            EXPECT_GT(b.pixel(r, x, 3)[3], 128) << f;
            for (int y = 6; y < r.h; ++y) EXPECT_EQ(b.pixel(r, x, y)[3], 0) << f;
        }
    }
    const Rect corner = b.frames.at(frame("MapFrame4atl", 0));
    for (int y = 0; y < corner.h; ++y)
        for (int x = 24; x < corner.w; ++x) EXPECT_EQ(b.pixel(corner, x, y)[3], 0);
    // The tile mark covers a whole hex at four times its size: 43.5 x 50 units of hex in a 44 x 50 frame.
    const Rect mark = b.frames.at("TilesOwnerMarks4atl0000");
    EXPECT_EQ(mark.w, 44);
    EXPECT_EQ(mark.h, 50);
    EXPECT_EQ(b.pixel(mark, 22, 25)[3], 255);
    EXPECT_GT(b.pixel(mark, 1, 25)[3], 128);
    EXPECT_LT(b.pixel(mark, 1, 1)[3], 8);
}

TEST(BakedFonts, BothFontsCoverLatinCyrillicAndDigitsInsideTheirPage) {
    for (const std::string face : {"BloggerSansBold", "BSLight_0"}) {
        SCOPED_TRACE(face);
        const auto j = nlohmann::json::parse(readFile(kData + "/fonts/" + face + ".json"), nullptr, false);
        ASSERT_FALSE(j.is_discarded());
        EXPECT_EQ(j["face"], face);
        EXPECT_GT(j["lineHeight"].get<int>(), 0);
        EXPECT_GT(j["base"].get<int>(), 0);
        EXPECT_LE(j["base"].get<int>(), j["lineHeight"].get<int>());
        int w = 0, h = 0, n = 0;
        unsigned char* d =
            stbi_load((kData + "/fonts/" + j["image"].get<std::string>()).c_str(), &w, &h, &n, 4);
        ASSERT_NE(d, nullptr);
        stbi_image_free(d);
        std::set<int> ids;
        for (const auto& c : j["chars"]) {
            ids.insert(c["id"].get<int>());
            EXPECT_LE(c["x"].get<int>() + c["w"].get<int>(), w);
            EXPECT_LE(c["y"].get<int>() + c["h"].get<int>(), h);
            EXPECT_GT(c["xadvance"].get<int>(), 0);
        }
        std::vector<int> needed = {' ', '0', '9', 'A', 'Z', 'a', 'z', '.', ':', 0x401, 0x451};
        for (int c = 0x410; c <= 0x44F; ++c) needed.push_back(c);
        for (int c : needed) EXPECT_TRUE(ids.count(c)) << "code point " << c;
    }
}

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

bool readWav(const std::string& path, Wav& w) {
    const std::string s = readFile(path);
    if (s.size() < 44 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) return false;
    auto u16 = [&](size_t o) {
        return static_cast<int>(static_cast<unsigned char>(s[o]) |
                                (static_cast<unsigned char>(s[o + 1]) << 8));
    };
    auto u32 = [&](size_t o) {
        return static_cast<uint32_t>(u16(o)) | (static_cast<uint32_t>(u16(o + 2)) << 16);
    };
    for (size_t o = 12; o + 8 <= s.size();) {
        const std::string id = s.substr(o, 4);
        const uint32_t len = u32(o + 4);
        if (id == "fmt ") {
            w.format = u16(o + 8), w.channels = u16(o + 10), w.rate = static_cast<int>(u32(o + 12)),
            w.bits = u16(o + 22);
        } else if (id == "data") {
            if (o + 8 + len > s.size()) return false;
            w.samples.resize(len / 2);
            std::memcpy(w.samples.data(), s.data() + o + 8, len / 2 * 2);
        }
        o += 8 + len + (len & 1);
    }
    return true;
}

TEST(BakedSounds, ThreeShortSoftClicksWithoutClipping) {
    for (const char* name : {"button0", "button1", "button2"}) {
        SCOPED_TRACE(name);
        Wav w;
        ASSERT_TRUE(readWav(kData + "/sounds/" + name + ".wav", w));
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.rate, 44100);
        EXPECT_EQ(w.bits, 16);
        ASSERT_FALSE(w.samples.empty());
        EXPECT_LT(w.samples.size() * 1000.0 / 44100, 80.0);
        int peak = 0;
        for (int16_t v : w.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_LT(peak, 32000);  // headroom: no sample at full scale
        EXPECT_GT(peak, 3000);   // and audible
        // Starts and ends near silence, so the click has no pop of its own.
        EXPECT_LT(std::abs(w.samples.front()), 2000);
        EXPECT_LT(std::abs(w.samples.back()), 2000);
    }
}

}  // namespace
