#pragma once

#include <map>
#include <string>

namespace baker {

// Draws the SVG of a frame whose shape the baker computes (border pieces), by generator name.
bool generateSvg(const std::string& gen, const std::map<std::string, std::string>& params, int w, int h,
                 std::string& svg, std::string& error);

}  // namespace baker
