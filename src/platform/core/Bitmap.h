#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A small in-memory ARGB image, used for the climate fields of the world generator.
class Bitmap {
public:
    // Negative sizes give an empty image. Every pixel starts opaque black.
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // 0xRRGGBB; a grey image has its grey value in every channel. Outside the image: 0. Inline: the
    // world generator reads and writes a pixel per cell.
    std::uint32_t getPixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x] & 0xFFFFFFu;
    }
    // Stores 0xRRGGBB opaque; outside the image it does nothing.
    void setPixel(int x, int y, std::uint32_t rgb) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x] =
            0xFF000000u | (rgb & 0xFFFFFFu);
    }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace platform
