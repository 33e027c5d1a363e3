/*
 * Packs named frames into atlas pages and writes those pages with a JSON index. The two steps are
 * joined by position: placement i belongs to frame i, and its page number is an index into the
 * page list. The writer therefore needs the same frames, in the same order, that were packed. Both
 * steps report failure by returning false with a message in error.
 */
#include "Atlas.h"

#include <stb_rect_pack.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string_view>

namespace baker {

// Handles each group in two stages: it finds repeated pictures, then packs the distinct ones in
// rounds, one page per round, until none are left. New pages are appended and numbered from the
// current size of the list, while placements are replaced. After a failure both may hold part of
// the result.
bool packAtlas(const std::vector<Frame>& frames, int maxSize, int pad, std::vector<Image>& pages,
               std::vector<Placement>& placements, std::string& error) {
    placements.assign(frames.size(), Placement{});
    // Groups in the order they first appear, so the map's page comes first.
    std::vector<std::string> groups;
    for (const auto& f : frames) {
        if (std::find(groups.begin(), groups.end(), f.group) == groups.end()) groups.push_back(f.group);
    }
    for (const auto& g : groups) {
        // One rectangle per distinct picture; the others point at it.
        std::vector<int> unique;
        // Index of the first equal frame, or -1. It never points at another duplicate, because
        // only distinct frames enter byHash, so a single copy at the end resolves it.
        std::vector<int> sameAs(frames.size(), -1);
        std::map<size_t, std::vector<int>> byHash;
        for (size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].group != g) continue;
            const Image& img = frames[i].img;
            // The hash only narrows the search. Mixing in the width tends to separate pictures
            // with equal bytes but another shape, such as 2 x 8 and 4 x 4; the full comparison
            // below decides.
            const size_t hsh = std::hash<std::string_view>{}(std::string_view(
                                   reinterpret_cast<const char*>(img.px.data()), img.px.size())) ^
                               (static_cast<size_t>(img.w) << 20);
            int found = -1;
            for (int j : byHash[hsh]) {
                const Image& o = frames[j].img;
                if (o.w == img.w && o.h == img.h && o.px == img.px) {
                    found = j;
                    break;
                }
            }
            if (found >= 0) {
                sameAs[i] = found;
            } else {
                byHash[hsh].push_back(static_cast<int>(i));
                unique.push_back(static_cast<int>(i));
            }
        }
        std::vector<int> todo = unique;
        while (!todo.empty()) {
            std::vector<stbrp_rect> rects(todo.size());
            for (size_t k = 0; k < todo.size(); ++k) {
                const Image& img = frames[todo[k]].img;
                rects[k].id = static_cast<int>(k);
                rects[k].w = img.w + 2 * pad;
                rects[k].h = img.h + 2 * pad;
                // Tested with the padding included: at pad 2 and maxSize 1024, a width of 1020
                // just fits and 1021 fails. Such a frame could not be placed in any round.
                if (rects[k].w > maxSize || rects[k].h > maxSize) {
                    error = frames[todo[k]].name + " does not fit on a page";
                    return false;
                }
            }
            // One node per pixel of width lets stb_rect_pack place rectangles without rounding
            // their widths up.
            std::vector<stbrp_node> nodes(maxSize);
            stbrp_context ctx;
            stbrp_init_target(&ctx, maxSize, maxSize, nodes.data(), static_cast<int>(nodes.size()));
            stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()));
            // The page is trimmed to the far edges of the packed rectangles rather than stored at
            // full maxSize.
            int usedW = 1, usedH = 1;
            std::vector<int> left;
            for (const auto& r : rects) {
                if (r.was_packed) {
                    usedW = std::max(usedW, r.x + r.w);
                    usedH = std::max(usedH, r.y + r.h);
                }
            }
            const int page = static_cast<int>(pages.size());
            Image img(usedW, usedH);
            for (const auto& r : rects) {
                const int fi = todo[r.id];
                if (!r.was_packed) {
                    left.push_back(fi);
                    continue;
                }
                // The placement names the picture's own corner, inside the padding.
                placements[fi] = {page, r.x + pad, r.y + pad};
                blitExtruded(frames[fi].img, img, r.x + pad, r.y + pad, pad);
            }
            // A round that places nothing would repeat forever with the same list.
            if (left.size() == todo.size()) {
                error = "atlas packing made no progress";
                return false;
            }
            pages.push_back(std::move(img));
            todo.swap(left);
        }
        // Runs after all rounds, when every distinct frame of the group has its final placement.
        for (size_t i = 0; i < frames.size(); ++i) {
            if (sameAs[i] >= 0) placements[i] = placements[sameAs[i]];
        }
    }
    return true;
}

// Writes the pages first and the index last, so an index is written only after its pages
// succeeded. The folder must already exist. Frame names are the JSON keys, so a repeated name
// keeps only its last entry.
bool writeAtlas(const std::string& dir, const std::vector<Frame>& frames, const std::vector<Image>& pages,
                const std::vector<Placement>& placements, std::string& error) {
    nlohmann::ordered_json j;
    j["version"] = 1;
    j["pages"] = nlohmann::ordered_json::array();
    for (size_t p = 0; p < pages.size(); ++p) {
        const std::string name = "atlas" + std::to_string(p) + ".png";
        if (!writePng(pages[p], (std::filesystem::path(dir) / name).string())) {
            error = "cannot write " + name;
            return false;
        }
        j["pages"].push_back(name);
    }
    nlohmann::ordered_json fr = nlohmann::ordered_json::object();
    for (size_t i = 0; i < frames.size(); ++i) {
        fr[frames[i].name] = {{"page", placements[i].page},
                              {"x", placements[i].x},
                              {"y", placements[i].y},
                              {"w", frames[i].img.w},
                              {"h", frames[i].img.h}};
    }
    j["frames"] = fr;
    std::ofstream out(std::filesystem::path(dir) / "atlas.json");
    out << j.dump(1) << "\n";
    // One test covers opening and writing, since output to a stream that failed to open fails too.
    if (!out) {
        error = "cannot write atlas.json";
        return false;
    }
    return true;
}

}  // namespace baker
