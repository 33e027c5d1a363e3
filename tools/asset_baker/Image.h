#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace baker {

// Straight (non-premultiplied) RGBA, row-major, 4 bytes a pixel.
struct Image {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> px;

    Image() = default;
    Image(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height * 4, 0) {}
    uint8_t* at(int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

// Renders SVG text into a w x h image (the viewBox is fitted to the frame). Empty on error, with a message.
bool renderSvg(const std::string& svg, int w, int h, Image& out, std::string& error);

// Copies src into dst at (x, y); pixels outside dst are dropped.
void blit(const Image& src, Image& dst, int x, int y);

// Copies src into dst at (x, y) and repeats its edge pixels `pad` pixels outward, so that filtering
// at a frame's edge samples the frame and not its neighbour on the page.
void blitExtruded(const Image& src, Image& dst, int x, int y, int pad);

// Gives fully transparent pixels the colour of a nearby visible pixel (alpha stays 0), so that
// scaled art has no dark fringe when the renderer filters straight alpha.
void bleedColour(Image& img, int passes);

bool writePng(const Image& img, const std::string& path);
std::vector<uint8_t> encodePng(const Image& img);
bool readPng(const std::string& path, Image& out);

}  // namespace baker
