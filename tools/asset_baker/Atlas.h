#pragma once

#include "Image.h"
#include "Manifest.h"

#include <string>
#include <vector>

namespace baker {

struct Placement {
    int page = 0, x = 0, y = 0;
};

// Packs the frames into pages of at most maxSize square, one group after another (a group never
// shares a page with another, so the renderer batches map art per page). Identical frames share one
// rectangle. Each frame gets `pad` pixels of its own edge colour around it against filtering bleed.
bool packAtlas(const std::vector<Frame>& frames, int maxSize, int pad, std::vector<Image>& pages,
               std::vector<Placement>& placements, std::string& error);

// Writes atlas.json and atlasN.png into dir.
bool writeAtlas(const std::string& dir, const std::vector<Frame>& frames, const std::vector<Image>& pages,
                const std::vector<Placement>& placements, std::string& error);

}  // namespace baker
