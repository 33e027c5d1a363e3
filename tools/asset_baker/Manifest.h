#pragma once

#include "Image.h"

#include <map>
#include <string>
#include <vector>

namespace baker {

// One frame of a list: an SVG template with its variables, a generated shape, or a blank.
struct FrameSpec {
    std::string svg;                          // template file under assets/art, empty for a blank
    std::map<std::string, std::string> vars;  // ${NAME} substitutions
    std::string gen;                          // generator name, when the baker draws the SVG itself
    std::map<std::string, std::string> params;
    std::string what;  // what the frame shows, for the inventory
    bool blank = true;
};

struct ListSpec {
    std::string name;  // full texture name for a single texture, the prefix of a frame list
    bool single = false;
    int w = 0;
    int h = 0;
    std::string group;  // frames of one group share atlas pages
    std::vector<FrameSpec> frames;
    std::string source;  // manifest file, for messages
};

struct Frame {
    std::string name;
    std::string list;
    int index = 0;
    std::string group;
    Image img;
    bool blank = false;
};

// Reads every assets/lists/*.json (in name order).
bool loadManifests(const std::string& assetsDir, std::vector<ListSpec>& lists, std::string& error);

// Renders every frame of every list.
bool renderFrames(const std::string& assetsDir, const std::vector<ListSpec>& lists,
                  std::vector<Frame>& frames, std::string& error);

// Replaces ${NAME} in text; fails on a name without a value.
bool substitute(const std::string& text, const std::map<std::string, std::string>& vars, std::string& out,
                std::string& error);

std::string frameName(const ListSpec& list, int index);

}  // namespace baker
