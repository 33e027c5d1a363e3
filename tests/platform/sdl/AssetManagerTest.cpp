/*
 * Runs AssetManager against small folders written to disk, both whole ones and ones broken in a
 * single way. loadNow does the work in one call, while load advances as Timer::tickAll is called,
 * so the tick tests replace the clock and move it by hand. Progress and failure callbacks are
 * recorded and compared with error(), isLoading() and the captured log. The folder, clock source
 * and log sink are set up per test, and the last two are global, so they must be put back before
 * the variables they refer to go away.
 */
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Timer.h"
#include "platform/sdl/AssetManager.h"

#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/SoftwareCanvas.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using platform::AssetManager;
using testsupport::AssetFolder;

// The Hex4atl frames stand out of name order here: a prefix lookup that kept this order would
// begin with x = 32 and not with x = 0.
const char* kAtlas = R"({
  "version": 1,
  "pages": ["atlas0.png", "atlas1.png"],
  "frames": {
    "Hex4atl0002": { "page": 0, "x": 32, "y": 0, "w": 16, "h": 16 },
    "Hex4atl0000": { "page": 0, "x": 0, "y": 0, "w": 16, "h": 16 },
    "Bgd4atl0000": { "page": 1, "x": 0, "y": 0, "w": 64, "h": 32 },
    "Hex4atl0001": { "page": 0, "x": 16, "y": 0, "w": 16, "h": 16 },
    "myruxen1":    { "page": 1, "x": 0, "y": 32, "w": 8, "h": 8 }
  }
})";

// Id 1025 is U+0401, the letter Ё, which takes the lookup beyond ASCII; the kerning pair joins it
// to A (65).
const char* kFont = R"({ "face": "Tiny", "size": 32, "lineHeight": 38, "base": 30, "image": "Tiny.png",
  "chars": [ { "id": 65, "x": 0, "y": 0, "w": 20, "h": 24, "xoffset": 1, "yoffset": 6, "xadvance": 22 },
             { "id": 1025, "x": 20, "y": 0, "w": 20, "h": 24, "xoffset": 0, "yoffset": 2, "xadvance": 21 },
             { "id": 32, "x": 0, "y": 0, "w": 0, "h": 0, "xoffset": 0, "yoffset": 0, "xadvance": 9 } ],
  "kernings": [ { "first": 65, "second": 1025, "amount": -2 } ] })";

// The complete tiny folder: two pages, one font, two sounds.
void writeTinyFolder(const AssetFolder& f) {
    f.write("atlas.json", kAtlas);
    // The page sizes fit the index exactly: three 16-pixel frames fill a width of 48, and on the
    // second page a 32-high frame with an 8-high one below it fills 40.
    f.png("atlas0.png", 48, 16, 0xFFFFFFFF);
    f.png("atlas1.png", 64, 40, 0xFF0000FF);
    f.write("fonts/Tiny.json", kFont);
    // The white area covers the two glyphs side by side, 2 * 20 wide and 24 high.
    f.png("fonts/Tiny.png", 64, 32, 0x00000000, {{0, 0, 40, 24, 0xFFFFFFFF}});
    f.wav("sounds/button0.wav", 2000);
    f.wav("sounds/button1.wav", 1000);
}

// Rewrites the size in a written PNG's header; the pixels stay as they were.
void forgeSize(const AssetFolder& f, const std::string& relative, std::uint32_t w, std::uint32_t h) {
    const std::string path = f.path() + "/" + relative;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A PNG starts with an 8-byte signature, a 4-byte length and the 4-byte name IHDR, so the
    // width lies at byte 16 and the height at byte 20, and 24 bytes are needed to reach both.
    ASSERT_GE(bytes.size(), 24u);
    for (int i = 0; i < 4; ++i) {
        // PNG numbers are stored high byte first: 40000 is 0x9C40 and becomes 00 00 9C 40. The
        // chunk's checksum is left alone and no longer matches, so getting the "larger than"
        // message shows that the size is judged before the image is decoded.
        bytes[16 + i] = static_cast<char>((w >> (24 - 8 * i)) & 0xFF);
        bytes[20 + i] = static_cast<char>((h >> (24 - 8 * i)) & 0xFF);
    }
    f.write(relative, bytes);
}

// A 70-byte bitmap header that claims 65,535 x 65,535 pixels of 32 bits.
std::string hugeBitmapHeader() {
    // The pixel data is said to begin at byte 70, which is where the string ends, so no pixels
    // follow. At 4 bytes each, the claimed image would need about 17 GB.
    std::string d(70, '\0');
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) d[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    d[0] = 'B';
    d[1] = 'M';
    put32(2, 70);
    put32(10, 70);
    put32(14, 40);
    put32(18, 65535);
    put32(22, 65535);
    d[26] = 1;
    d[28] = 32;
    return d;
}

class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink holds a pointer to this fixture, so it must be removed in TearDown before the
        // fixture is destroyed.
        platform::Log::setSink([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override { platform::Log::setSink({}); }

    // The managers are locals of the test bodies and so are destroyed before the canvas whose
    // renderer they were given.
    testsupport::SoftwareCanvas canvas{8, 8};
    std::vector<std::string> log;
};

TEST_F(AssetManagerTest, LoadsATinyFolderAndAnswersByNameAndPrefix) {
    AssetFolder folder("tiny");
    writeTinyFolder(folder);
    AssetManager manager(canvas.renderer());
    std::vector<double> progress;
    ASSERT_TRUE(manager.loadNow(folder.path(), [&](double r) { progress.push_back(r); })) << manager.error();

    // Index, two pages, one font, two sounds: six steps, rising, with a single final 1.
    ASSERT_EQ(progress.size(), 6u);
    // Strictly rising values that end in 1.0 also rule out an earlier 1.0.
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_LT(progress[i - 1], progress[i]);
    EXPECT_GT(progress.front(), 0);
    EXPECT_EQ(progress.back(), 1.0);

    const auto hexes = manager.getTextures("Hex4atl");
    ASSERT_EQ(hexes.size(), 3u);
    EXPECT_EQ(hexes[0]->x, 0);  // name order, not the order of the index
    EXPECT_EQ(hexes[1]->x, 16);
    EXPECT_EQ(hexes[2]->x, 32);
    const platform::Texture* bgd = manager.getTexture("Bgd4atl0000");
    ASSERT_NE(bgd, nullptr);
    EXPECT_EQ(bgd->width, 64);
    EXPECT_EQ(bgd->height, 32);
    EXPECT_NE(bgd->page, hexes[0]->page);
    EXPECT_EQ(hexes[0]->page, hexes[2]->page);
    ASSERT_NE(manager.getTexture("myruxen1"), nullptr);
    EXPECT_EQ(manager.getTexture("myruxen1")->y, 32);
    EXPECT_EQ(manager.getTexture("Hex4atl"), nullptr);  // a prefix is no name
    EXPECT_TRUE(manager.getTextures("Nothing4atl").empty());

    const platform::BitmapFont* font = platform::BitmapFont::find("Tiny");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font, manager.getFont("Tiny"));
    EXPECT_EQ(font->lineHeight(), 38);
    ASSERT_NE(font->glyph(U'Ё'), nullptr);
    EXPECT_EQ(font->glyph(U'Ё')->xAdvance, 21);
    EXPECT_EQ(font->kerning(U'A', U'Ё'), -2);

    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns 0 when no audio device is open; the sounds are then not checked, so
    // the test also passes on a machine without audio.
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        EXPECT_TRUE(manager.hasSound("button0"));
        EXPECT_TRUE(manager.playSound("button1"));
    }
    // No such file was written, so this must fail with or without a device.
    EXPECT_FALSE(manager.playSound("button2"));
}

TEST_F(AssetManagerTest, LoadsOnePiecePerMainLoopTick) {
    AssetFolder folder("ticks");
    writeTinyFolder(folder);
    std::int64_t now = 0;
    // The source reads now by reference and has to be reset before this function returns.
    platform::Clock::setSource([&] { return now; });
    std::vector<double> progress;
    {
        // The inner scope destroys the manager before the font lookup at the end of the test.
        AssetManager manager(canvas.renderer());
        manager.load(folder.path(), [&](double r) { progress.push_back(r); });
        EXPECT_TRUE(manager.isLoading());
        for (int tick = 1; tick <= 10; ++tick) {
            now += 16;
            platform::Timer::tickAll();
            // Ticks 1 to 6 add one report each; ticks 7 to 10 must add none.
            EXPECT_EQ(progress.size(), static_cast<std::size_t>(std::min(tick, 6)));
        }
        EXPECT_FALSE(manager.isLoading());
        EXPECT_EQ(manager.getTextures("Hex4atl").size(), 3u);
    }
    platform::Clock::setSource({});
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0), 1);
    // Fonts go with their manager.
    EXPECT_EQ(platform::BitmapFont::find("Tiny"), nullptr);
}

TEST_F(AssetManagerTest, BrokenFoldersEndWithAClearErrorAndNoFinalOne) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*breakIt)(const AssetFolder&);
        const char* words;  // expected in the message
    };
    const Case cases[] = {
        {"no atlas index", [](const AssetFolder& f) { std::filesystem::remove(f.path() + "/atlas.json"); },
         "missing"},
        {"index not JSON",
         [](const AssetFolder& f) { f.write("atlas.json", "{ \"version\": 1, \"pages\": ["); },
         "not valid JSON"},
        {"unknown version",
         [](const AssetFolder& f) { f.write("atlas.json", R"({"version": 2, "pages": [], "frames": {}})"); },
         "version"},
        {"frame outside its page",
         [](const AssetFolder& f) {
             // The frame ends at x = 40 + 16 = 56, beyond the page's width of 48.
             f.write(
                 "atlas.json",
                 R"({"version":1,"pages":["atlas0.png"],"frames":{"A4atl0000":{"page":0,"x":40,"y":0,"w":16,"h":16}}})");
         },
         "outside"},
        {"frame on a missing page",
         [](const AssetFolder& f) {
             // Page 3 is asked for where the list has just page 0.
             f.write(
                 "atlas.json",
                 R"({"version":1,"pages":["atlas0.png"],"frames":{"A4atl0000":{"page":3,"x":0,"y":0,"w":1,"h":1}}})");
         },
         "missing page"},
        {"frame with a huge number",
         [](const AssetFolder& f) {
             // The x value does not fit in 32 bits, whose signed maximum is 2147483647.
             f.write(
                 "atlas.json",
                 R"({"version":1,"pages":["atlas0.png"],"frames":{"A4atl0000":{"page":0,"x":99999999999,"y":0,"w":1,"h":1}}})");
         },
         "malformed"},
        {"page outside the folder",
         [](const AssetFolder& f) {
             f.write("atlas.json", R"({"version":1,"pages":["../atlas0.png"],"frames":{}})");
         },
         "page"},
        {"page that does not decode", [](const AssetFolder& f) { f.write("atlas1.png", "not a png at all"); },
         "does not decode"},
        // Forged headers are refused before any pixel memory is taken: a PNG whose header claims
        // 65,535 x 65,535 and a small file of another format claiming the same.
        {"page claiming a huge size", [](const AssetFolder& f) { forgeSize(f, "atlas1.png", 65535, 65535); },
         "larger than"},
        {"page claiming 40,000 wide", [](const AssetFolder& f) { forgeSize(f, "atlas0.png", 40000, 16); },
         "larger than"},
        {"font page claiming a huge size",
         [](const AssetFolder& f) { forgeSize(f, "fonts/Tiny.png", 64, 40000); }, "larger than"},
        {"page of another format", [](const AssetFolder& f) { f.write("atlas1.png", hugeBitmapHeader()); },
         "not a PNG"},
        {"font not JSON", [](const AssetFolder& f) { f.write("fonts/Tiny.json", "[1, 2"); }, "font"},
        {"glyph outside the font page",
         [](const AssetFolder& f) {
             // The glyph ends at x = 60 + 20 = 80, beyond the font page's width of 64.
             f.write(
                 "fonts/Tiny.json",
                 R"({"size":32,"lineHeight":38,"base":30,"image":"Tiny.png","chars":[{"id":65,"x":60,"y":0,"w":20,"h":24,"xoffset":0,"yoffset":0,"xadvance":20}]})");
         },
         "outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetFolder folder("broken");
        writeTinyFolder(folder);
        // Must follow writeTinyFolder, which would otherwise overwrite the damage with good files.
        c.breakIt(folder);
        // Drops the lines of the case before, so that log.back() below belongs to this one.
        log.clear();
        AssetManager manager(canvas.renderer());
        std::vector<double> progress;
        std::vector<std::string> failures;
        EXPECT_FALSE(manager.loadNow(
            folder.path(), [&](double r) { progress.push_back(r); },
            [&](const std::string& m) { failures.push_back(m); }));
        // Steps before the broken piece may have reported progress; just the final 1 must not
        // appear.
        EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0), 0);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find(c.words), std::string::npos) << failures[0];
        // The callback, error() and the last log line must all carry the same message.
        EXPECT_EQ(manager.error(), failures[0]);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), failures[0]);
        EXPECT_FALSE(manager.isLoading());
        EXPECT_TRUE(manager.getTextures("").empty());  // nothing half-loaded stays behind
    }
}

// A load started from a callback of the load that is ending runs to its end like any other.
TEST_F(AssetManagerTest, ALoadStartedFromAnEndingLoadsCallbackFinishes) {
    AssetFolder good("again");
    writeTinyFolder(good);
    std::int64_t now = 0;
    platform::Clock::setSource([&] { return now; });
    const auto tickUntilIdle = [&](AssetManager& m) {
        // The cap keeps a load that never ends from hanging the test. Two whole loads of the tiny
        // folder take 6 + 6 = 12 ticks and fit within 20.
        for (int i = 0; i < 20 && m.isLoading(); ++i) {
            now += 16;
            platform::Timer::tickAll();
        }
    };
    {
        SCOPED_TRACE("from the failure callback");
        AssetManager manager(canvas.renderer());
        std::vector<double> second;
        // The second load begins while the first is still reporting its failure. If the manager
        // cleared its loading state after the callback returned, it would wipe out the new load
        // and second would stay empty.
        manager.load(
            "/nonexistent/ruxassets/data", [](double) {},
            [&](const std::string&) { manager.load(good.path(), [&](double r) { second.push_back(r); }); });
        tickUntilIdle(manager);
        EXPECT_FALSE(manager.isLoading());
        ASSERT_FALSE(second.empty());
        EXPECT_EQ(second.back(), 1.0);
        EXPECT_EQ(manager.getTextures("Hex4atl").size(), 3u);
    }
    {
        SCOPED_TRACE("from the progress callback at the final 1");
        AssetManager manager(canvas.renderer());
        int firstEnds = 0;
        std::vector<double> second;
        manager.load(good.path(), [&](double r) {
            // The callback runs for every step, and 1.0 marks the last; without this test each
            // step would start a new load.
            if (r != 1.0) return;
            ++firstEnds;
            manager.load(good.path(), [&](double r2) { second.push_back(r2); });
        });
        tickUntilIdle(manager);
        // The second load reports to its own callback, so the outer one must see a single end.
        EXPECT_EQ(firstEnds, 1);
        EXPECT_FALSE(manager.isLoading());
        ASSERT_FALSE(second.empty());
        EXPECT_EQ(second.back(), 1.0);
        EXPECT_NE(manager.getTexture("myruxen1"), nullptr);
    }
    platform::Clock::setSource({});
}

TEST_F(AssetManagerTest, AMissingFolderIsAnErrorAlsoWhenLoadingOnTicks) {
    AssetManager manager(canvas.renderer());
    std::string failure;
    // The missing folder is reported through the failure callback, which must have run by the end
    // of the first tick.
    manager.load(
        "/nonexistent/ruxassets/data", [](double) { ADD_FAILURE() << "no progress expected"; },
        [&](const std::string& m) { failure = m; });
    platform::Timer::tickAll();
    EXPECT_NE(failure.find("not found"), std::string::npos) << failure;
    EXPECT_FALSE(manager.isLoading());
    platform::Timer::tickAll();  // nothing more happens
}

}  // namespace

namespace {

TEST_F(AssetManagerTest, ASoundThatDoesNotDecodeIsAnError) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // SDL_mixer cannot load a sound before its device is open, so without one this test has
    // nothing to check.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) GTEST_SKIP() << "no audio device";
    AssetFolder folder("badsound");
    writeTinyFolder(folder);
    // Begins like a WAV file but holds no valid chunks, so the decoding itself has to fail.
    folder.write("sounds/button2.wav", "RIFF junk");
    AssetManager manager(canvas.renderer());
    EXPECT_FALSE(manager.loadNow(folder.path()));
    // The message must name the sound at fault, as the folder also holds two good ones.
    EXPECT_NE(manager.error().find("button2"), std::string::npos) << manager.error();
}

}  // namespace
