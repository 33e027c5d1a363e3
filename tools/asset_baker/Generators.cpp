#include "Generators.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace baker {

namespace {

struct Pt {
    double x, y;
};

std::string polygon(const std::vector<Pt>& pts, double ox, double oy, const std::string& attrs) {
    std::string d = "<path d=\"";
    char buf[64];
    for (size_t i = 0; i < pts.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%c%.3f,%.3f ", i == 0 ? 'M' : 'L', pts[i].x + ox, pts[i].y + oy);
        d += buf;
    }
    d += "Z\" " + attrs + "/>";
    return d;
}

// A border piece lies on the west side of a hex centred at the piece's pivot (129.9, 97); the game turns
// it to the other sides, so its ends are cut on the lines through the centre and meet the next piece.
// Bit 1 or 2 of the code: the border goes on round the top corner along the side between the two
// neighbours there, so the band reaches over the corner into the next cell's wedge instead of stopping.
// Bit 4: a side between two provinces of one country, drawn thinner and fainter.
bool borderPiece(const std::map<std::string, std::string>& params, int w, int h, std::string& svg,
                 std::string& error) {
    const auto ring = params.find("ring");
    const auto codeIt = params.find("code");
    if (ring == params.end() || codeIt == params.end()) {
        error = "border needs ring and code";
        return false;
    }
    const int code = std::stoi(codeIt->second);
    const bool outer = ring->second == "outer";
    const bool provinceSide = (code & 4) != 0;
    const bool extended = (code & 3) != 0;
    // Offsets of the band from the side, inward, in map units.
    double d0, d1, alpha;
    if (provinceSide) {
        d0 = outer ? 0.0 : 3.0;
        d1 = outer ? 3.0 : 6.5;
        alpha = outer ? 0.85 : 0.35;
    } else {
        d0 = outer ? 0.0 : 6.0;
        d1 = outer ? 6.0 : 14.0;
        alpha = outer ? 1.0 : 0.5;
    }
    const double apothem = 87.0;
    const double halfSide = apothem * std::tan(M_PI / 6.0);  // 50.23
    const double k = std::tan(M_PI / 6.0);                   // 0.577
    const double vy = -halfSide;                             // top corner of the west side
    std::vector<Pt> pts;
    pts.push_back({-apothem + d0, halfSide * (apothem - d0) / apothem});
    pts.push_back({-apothem + d1, halfSide * (apothem - d1) / apothem});
    if (extended) {
        pts.push_back({-apothem + d1, vy - k * d1});
        pts.push_back({-apothem, vy - 2 * k * d1});
        pts.push_back({-apothem, vy - 2 * k * d0});
        pts.push_back({-apothem + d0, vy - k * d0});
    } else {
        pts.push_back({-apothem + d1, vy + k * d1});
        pts.push_back({-apothem + d0, vy + k * d0});
    }
    char head[200];
    std::snprintf(
        head, sizeof head,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">", w, h,
        w, h);
    char fill[80];
    std::snprintf(fill, sizeof fill, "fill=\"#ffffff\" fill-opacity=\"%.2f\"", alpha);
    svg = std::string(head) + polygon(pts, 129.9, 97.0, fill) + "</svg>";
    return true;
}

}  // namespace

bool generateSvg(const std::string& gen, const std::map<std::string, std::string>& params, int w, int h,
                 std::string& svg, std::string& error) {
    if (gen == "border") return borderPiece(params, w, h, svg, error);
    error = "unknown generator " + gen;
    return false;
}

}  // namespace baker
