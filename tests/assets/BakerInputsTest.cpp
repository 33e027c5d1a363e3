// The baker refuses broken art sources with a message instead of baking a folder with holes in it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// ${C} is a placeholder that a frame's "vars" must fill. A frame that leaves C out is how the
// "novar" case provokes its message.
const char* const kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><rect width="16" height="16" fill="${C}"/></svg>)";
const char* const kClicks = R"({ "sounds": [ { "name": "button0", "ms": 30, "freq": 1000, "peak": 0.5 } ] })";

struct BakeResult {
    // This is the raw status from pclose, not a plain exit code, so the tests only compare it with
    // zero.
    int status;
    std::string output;
};

// Each test process bakes in folders of its own, so parallel runs never share one.
fs::path bakeRoot(const std::string& name) {
    // The path depends only on the name and the process, so a test can call this again after
    // bake() to find what was written.
    return fs::temp_directory_path() / ("baker_inputs_" + name + "_" + std::to_string(::getpid()));
}

// A fresh assets folder with one manifest and one SVG template, baked into its own data folder.
BakeResult bake(const std::string& name, const std::string& manifest, const std::string& svg = kSvg) {
    const fs::path root = bakeRoot(name);
    // Leftovers must go first: an old atlas.json would make a refused bake look as if it had
    // produced output.
    fs::remove_all(root);
    fs::create_directories(root / "assets" / "lists");
    fs::create_directories(root / "assets" / "art");
    fs::create_directories(root / "assets" / "sounds");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before the baker starts.
    std::ofstream(root / "assets" / "lists" / "a.json") << manifest;
    std::ofstream(root / "assets" / "art" / "square.svg") << svg;
    std::ofstream(root / "assets" / "sounds" / "clicks.json") << kClicks;
    // popen reads only standard output, so 2>&1 is needed for the baker's error messages to reach
    // r.output.
    const std::string cmd = std::string(ASSET_BAKER) + " --assets " + (root / "assets").string() + " --out " +
                            (root / "data").string() + " 2>&1";
    // If popen fails, the status stays -1 and the output empty, so a baker that could not be
    // started fails both tests.
    BakeResult r{-1, ""};
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p)) r.output += buf;
        // pclose waits for the baker to end, so callers may look at the data folder as soon as
        // bake() returns.
        r.status = pclose(p);
    }
    return r;
}

// The count is fixed at 3 whatever frames are given, so an index without an entry becomes a blank
// frame. With only "1" given, 0 and 2 are blank.
std::string list(const std::string& frames) {
    return R"({ "lists": [ { "name": "Square4atl", "w": 16, "h": 16, "svg": "square.svg", "count": 3, "frames": )" +
           frames + " } ] }";
}

TEST(BakerInputs, AGoodListBakesWithBlankFramesKeepingTheIndices) {
    const BakeResult r =
        bake("good", list(R"({ "1": { "what": "red square", "vars": { "C": "#FF0000" } } })"));
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(bakeRoot("good") / "data" / "atlas.json");
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // reports as a plain failure.
    const auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    // Blank frames keep their full 16 pixel width and their place in the numbering, so a later
    // frame never moves down to a lower index.
    for (const char* n : {"Square4atl0000", "Square4atl0001", "Square4atl0002"}) {
        ASSERT_TRUE(j["frames"].contains(n)) << n;
        EXPECT_EQ(j["frames"][n]["w"], 16);
    }
    // The manifest names no font, so this frame must come from the baker itself.
    EXPECT_TRUE(j["frames"].contains("Font4atl0149"));
}

TEST(BakerInputs, BrokenSourcesFailWithAMessage) {
    struct Case {
        const char* name;
        std::string manifest;
        const char* message;
    };
    // Each case carries one fault and the part of the message that must name it. In "nofile" the
    // frame's own "svg" replaces the one given for the list.
    const Case cases[] = {
        {"novar", list(R"({ "0": { "what": "square", "vars": {} } })"), "no value for ${C}"},
        {"nowhat", list(R"({ "0": { "vars": { "C": "#FFFFFF" } } })"), "says nothing of what it shows"},
        {"nofile", list(R"({ "0": { "what": "square", "svg": "missing.svg" } })"),
         "cannot read art/missing.svg"},
        {"badjson", "{ \"lists\": [ ", "malformed manifest"},
        {"twice",
         R"({ "lists": [ { "name": "A4atl0000", "single": true, "w": 16, "h": 16, "svg": "square.svg",
                       "frames": { "0": { "what": "a", "vars": { "C": "#FFFFFF" } } } },
                     { "name": "A4atl0000", "single": true, "w": 16, "h": 16, "svg": "square.svg",
                       "frames": { "0": { "what": "b", "vars": { "C": "#FFFFFF" } } } } ] })",
         "frame name given twice"},
        {"badsvg", list(R"({ "0": { "what": "square", "vars": { "C": "#FFFFFF" } } })"), "Square4atl0000"},
    };
    // "badsvg" has a good manifest, so its fault is put in the template instead: an unfinished
    // tag, which must be reported under the name of the frame being drawn.
    for (const auto& c : cases) {
        const BakeResult r =
            c.name == std::string("badsvg") ? bake(c.name, c.manifest, "<svg") : bake(c.name, c.manifest);
        EXPECT_NE(r.status, 0) << c.name;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.name << ": " << r.output;
        EXPECT_FALSE(fs::exists(bakeRoot(c.name) / "data" / "atlas.json")) << c.name;
    }
}

}  // namespace
