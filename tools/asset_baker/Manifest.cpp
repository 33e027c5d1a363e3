/*
 * Reads the JSON manifests that describe texture lists and turns their entries into rendered
 * frames. Loading checks each list and fills in defaults, so that rendering finds complete frame
 * specs. Rendering then takes the SVG text from a generator or from a template with its
 * placeholders replaced, and rasterises it at the list's size. Failures return false with a
 * message naming the manifest, list or file, and the first one stops the run.
 */
#include "Manifest.h"

#include "Generators.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace baker {

namespace fs = std::filesystem;
using nlohmann::json;

// Binary mode keeps the bytes as they are, with no newline translation.
static bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Values that are not strings are kept as their JSON text, so a manifest may write 12 or true and
// the template receives "12" or "true". Anything but an object gives an empty map.
static std::map<std::string, std::string> stringMap(const json& j) {
    std::map<std::string, std::string> m;
    if (!j.is_object()) return m;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.value().is_string())
            m[it.key()] = it.value().get<std::string>();
        else
            m[it.key()] = it.value().dump();
    }
    return m;
}

// Index 7 of a list named "HexTiles4atl" gives "HexTiles4atl0007"; a single texture keeps its bare
// name. fname in Review.cpp builds the same form, so the two must change together.
std::string frameName(const ListSpec& list, int index) {
    if (list.single) return list.name;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", index);
    return list.name + buf;
}

// The list's svg and vars are defaults for its frames. Frames are keyed by index, so a manifest
// need not name every index; those left out stay blank.
static bool parseList(const json& jl, const std::string& source, ListSpec& out, std::string& error) {
    if (!jl.is_object() || !jl.contains("name") || !jl.contains("w") || !jl.contains("h")) {
        error = source + ": a list needs name, w and h";
        return false;
    }
    out.name = jl["name"].get<std::string>();
    out.single = jl.value("single", false);
    out.w = jl["w"].get<int>();
    out.h = jl["h"].get<int>();
    out.group = jl.value("group", "ui");
    out.source = source;
    const std::string listSvg = jl.value("svg", "");
    const auto listVars = stringMap(jl.value("vars", json::object()));
    const json frames = jl.value("frames", json::object());
    int count = jl.value("count", 0);
    for (auto it = frames.begin(); it != frames.end(); ++it) {
        const int idx = std::stoi(it.key());
        // The list grows to hold its highest index: count 4 with keys "0" and "6" gives 7 frames,
        // of which 1 to 5 are blank.
        count = std::max(count, idx + 1);
    }
    if (out.single) count = 1;
    out.frames.assign(count, FrameSpec{});
    for (auto& f : out.frames) f.what = "blank (unused index)";
    for (auto it = frames.begin(); it != frames.end(); ++it) {
        const int idx = std::stoi(it.key());
        const json& jf = it.value();
        FrameSpec& f = out.frames[idx];
        // A FrameSpec starts out blank; being named in the manifest is what makes it a drawn
        // frame.
        f.blank = false;
        f.svg = jf.value("svg", listSvg);
        f.vars = listVars;
        // Applied after the list's vars, so a frame's own value wins where both define a name.
        for (auto& [k, v] : stringMap(jf.value("vars", json::object()))) f.vars[k] = v;
        f.gen = jf.value("gen", "");
        f.params = stringMap(jf.value("params", json::object()));
        f.what = jf.value("what", "");
        if (f.what.empty()) {
            error = source + ": " + out.name + " frame " + it.key() + " says nothing of what it shows";
            return false;
        }
        // With a list-wide svg, a frame naming a generator ends up with both; renderFrames then
        // uses the generator.
        if (f.svg.empty() && f.gen.empty()) {
            error = source + ": " + out.name + " frame " + it.key() + " has neither svg nor gen";
            return false;
        }
    }
    return true;
}

// Appends to lists in file order, then in the order inside each file; renderFrames keeps that
// order in its output.
bool loadManifests(const std::string& assetsDir, std::vector<ListSpec>& lists, std::string& error) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(assetsDir) / "lists")) {
        if (e.path().extension() == ".json") files.push_back(e.path());
    }
    // Directory iteration has no defined order; sorting makes the result the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& p : files) {
        std::string text;
        if (!readText(p.string(), text)) {
            error = "cannot read " + p.string();
            return false;
        }
        // The last argument turns parse exceptions off, so bad JSON comes back as a discarded
        // value and is reported below.
        const json j = json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("lists")) {
            error = p.string() + ": malformed manifest";
            return false;
        }
        for (const auto& jl : j["lists"]) {
            ListSpec l;
            if (!parseList(jl, p.filename().string(), l, error)) return false;
            lists.push_back(std::move(l));
        }
    }
    return true;
}

// Makes one pass: text that comes from a value is copied as it is and not searched again. out is
// cleared before text is read, so the two must be different strings.
bool substitute(const std::string& text, const std::map<std::string, std::string>& vars, std::string& out,
                std::string& error) {
    out.clear();
    size_t pos = 0;
    while (true) {
        const size_t start = text.find("${", pos);
        if (start == std::string::npos) {
            out.append(text, pos, std::string::npos);
            return true;
        }
        const size_t end = text.find('}', start);
        if (end == std::string::npos) {
            error = "unterminated ${";
            return false;
        }
        out.append(text, pos, start - pos);
        // In "${ab}" at position 0 the brace is at 4, so the key is the 2 characters from position
        // 2.
        const std::string key = text.substr(start + 2, end - start - 2);
        const auto it = vars.find(key);
        if (it == vars.end()) {
            error = "no value for ${" + key + "}";
            return false;
        }
        out += it->second;
        pos = end + 1;
    }
}

// Appends one Frame per index, blanks included, so a frame's position in its list equals its
// index. On failure the frames finished earlier remain in the vector.
bool renderFrames(const std::string& assetsDir, const std::vector<ListSpec>& lists,
                  std::vector<Frame>& frames, std::string& error) {
    // Template text by file name, kept across lists so that a file shared by many frames is read
    // once.
    std::map<std::string, std::string> templates;
    for (const auto& l : lists) {
        for (size_t i = 0; i < l.frames.size(); ++i) {
            const FrameSpec& f = l.frames[i];
            Frame out;
            out.name = frameName(l, static_cast<int>(i));
            out.list = l.name;
            out.index = static_cast<int>(i);
            out.group = l.group;
            out.blank = f.blank;
            const std::string where = l.source + ": " + out.name;
            if (f.blank) {
                // A blank is a fully transparent image of the list's size, so it still has real
                // dimensions.
                out.img = Image(l.w, l.h);
                frames.push_back(std::move(out));
                continue;
            }
            std::string svg;
            if (!f.gen.empty()) {
                if (!generateSvg(f.gen, f.params, l.w, l.h, svg, error)) {
                    error = where + ": " + error;
                    return false;
                }
            } else {
                auto it = templates.find(f.svg);
                if (it == templates.end()) {
                    std::string text;
                    if (!readText((fs::path(assetsDir) / "art" / f.svg).string(), text)) {
                        error = where + ": cannot read art/" + f.svg;
                        return false;
                    }
                    it = templates.emplace(f.svg, text).first;
                }
                // A value "@file" stands for the text of that art file (a shared symbol); values may
                // hold placeholders of their own, so substitute until none is left.
                std::map<std::string, std::string> vars = f.vars;
                // Works on a copy because the lists are const. Files are loaded before
                // substitution starts, so placeholders inside them are resolved by the passes
                // below.
                for (auto& [k, v] : vars) {
                    if (v.empty() || v[0] != '@') continue;
                    std::string text;
                    if (!readText((fs::path(assetsDir) / "art" / v.substr(1)).string(), text)) {
                        error = where + ": cannot read art/" + v.substr(1);
                        return false;
                    }
                    v = text;
                }
                svg = it->second;
                // If the template holds ${A}, A is "x${B}" and B is "5", the first pass gives
                // "x${B}" and the second "x5", which ends the loop. The limit of four stops values
                // that refer to themselves from looping for ever.
                for (int pass = 0; pass < 4 && svg.find("${") != std::string::npos; ++pass) {
                    std::string next;
                    if (!substitute(svg, vars, next, error)) {
                        error = where + " (" + f.svg + "): " + error;
                        return false;
                    }
                    svg.swap(next);
                }
            }
            if (!renderSvg(svg, l.w, l.h, out.img, error)) {
                error = where + ": " + error;
                return false;
            }
            frames.push_back(std::move(out));
        }
    }
    return true;
}

}  // namespace baker
