#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Bitmap.h"

namespace platform {

// Fractal gradient noise in grey levels 0..255: octaves of doubling frequency and halving amplitude,
// summed (not turbulence). The same arguments always give the same field.
class FractalNoise {
public:
    // baseX, baseY: the period of the first octave in pixels (any positive real, also below one pixel).
    // With stitch the field repeats every width x height pixels, so the image tiles without a seam;
    // each axis then uses the nearest whole number of periods across the image.
    // Bad input (non-positive or non-finite periods or sizes, octaves below 1) makes an invalid field.
    FractalNoise(int width, int height, double baseX, double baseY, int octaves, int seed, bool stitch);

    bool valid() const { return !octaves_.empty(); }
    // The grey level at pixel coordinates (pixel (i, j) is sampled at x = i, y = j); 0 when invalid.
    double sample(double x, double y) const;

    // Fills the whole bitmap with grey noise of its own size; leaves it as it is on bad input.
    static void fill(Bitmap& bitmap, double baseX, double baseY, int octaves, int seed, bool stitch);
    // The same field, set only where wanted (a byte per pixel, row by row) is not 0: the other pixels
    // keep what they held. A mask of another size than the bitmap leaves it as it is.
    static void fill(Bitmap& bitmap, double baseX, double baseY, int octaves, int seed, bool stitch,
                     const std::vector<std::uint8_t>& wanted);

private:
    struct Octave {
        double frequencyX;  // lattice cells per pixel
        double frequencyY;
        double periodX;  // lattice cells before the field repeats; 0 for no repeat
        double periodY;
        double offsetX;  // keeps pixel centres off the lattice points, where gradient noise is 0
        double offsetY;
        double amplitude;
        std::uint32_t salt;
    };

    double gradientNoise(const Octave& octave, double u, double v) const;
    // wanted as in fill, or nullptr for every pixel.
    void fillPixels(Bitmap& bitmap, const std::uint8_t* wanted) const;

    std::vector<Octave> octaves_;
    double amplitudeSum_ = 0;
};

}  // namespace platform
