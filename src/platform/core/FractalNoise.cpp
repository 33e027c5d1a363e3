#include "platform/core/FractalNoise.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace platform {
namespace {

// Beyond this many octaves the amplitudes fall below anything an 8-bit grey can show.
constexpr int kMaxOctaves = 24;
// Keeps lattice indices well inside 64-bit integers for any period.
constexpr double kLatticeWrap = 1099511627776.0;  // 2^40
// The largest value 2D gradient noise with unit gradients can reach.
constexpr double kNoiseMax = 0.70711;

std::uint32_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    return static_cast<std::uint32_t>(x >> 32);
}

double fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// Eight unit directions: a fixed table keeps the field the same on every machine.
constexpr double kDiagonal = 0.70710678118654752;
constexpr double kGradX[8] = {1, -1, 0, 0, kDiagonal, -kDiagonal, kDiagonal, -kDiagonal};
constexpr double kGradY[8] = {0, 0, 1, -1, kDiagonal, kDiagonal, -kDiagonal, -kDiagonal};

std::int64_t wrapIndex(double cell, double period) {
    double wrapped = period > 0 ? cell - std::floor(cell / period) * period : std::fmod(cell, kLatticeWrap);
    if (period > 0 && wrapped >= period) wrapped -= period;  // rounding at the top edge
    return static_cast<std::int64_t>(wrapped);
}

double dotGradient(std::uint32_t salt, std::int64_t i, std::int64_t j, double dx, double dy) {
    const std::uint32_t h =
        mix(static_cast<std::uint64_t>(i) * 0x100000001B3ull ^
            mix(static_cast<std::uint64_t>(j) ^ (static_cast<std::uint64_t>(salt) << 32)));
    return kGradX[h & 7] * dx + kGradY[h & 7] * dy;
}

}  // namespace

FractalNoise::FractalNoise(int width, int height, double baseX, double baseY, int octaves, int seed,
                           bool stitch) {
    if (width <= 0 || height <= 0 || octaves < 1) return;
    if (!std::isfinite(baseX) || !std::isfinite(baseY) || baseX <= 0 || baseY <= 0) return;
    const int count = std::min(octaves, kMaxOctaves);
    // Whole periods across the image when stitching; capped so the lattice stays addressable.
    const double cellsX = std::clamp(std::round(width / baseX), 1.0, 1073741824.0);
    const double cellsY = std::clamp(std::round(height / baseY), 1.0, 1073741824.0);
    double scale = 1;
    double amplitude = 1;
    for (int k = 0; k < count; ++k) {
        Octave o{};
        o.salt = mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) << 8 |
                     static_cast<std::uint64_t>(k));
        if (stitch) {
            o.periodX = cellsX * scale;
            o.periodY = cellsY * scale;
            o.frequencyX = o.periodX / width;
            o.frequencyY = o.periodY / height;
        } else {
            o.frequencyX = scale / baseX;
            o.frequencyY = scale / baseY;
        }
        // Offsets in 0.2..0.8 of a cell, so even one lattice cell per pixel gives varied values.
        const std::uint32_t h = mix(o.salt);
        o.offsetX = 0.2 + 0.6 * static_cast<double>(h & 0xFFFF) / 65536.0;
        o.offsetY = 0.2 + 0.6 * static_cast<double>(h >> 16) / 65536.0;
        o.amplitude = amplitude;
        amplitudeSum_ += amplitude;
        octaves_.push_back(o);
        scale *= 2;
        amplitude *= 0.5;
    }
}

double FractalNoise::gradientNoise(const Octave& o, double u, double v) const {
    const double cellU = std::floor(u);
    const double cellV = std::floor(v);
    const double fu = u - cellU;
    const double fv = v - cellV;
    const std::int64_t i0 = wrapIndex(cellU, o.periodX);
    const std::int64_t j0 = wrapIndex(cellV, o.periodY);
    const std::int64_t i1 = wrapIndex(cellU + 1, o.periodX);
    const std::int64_t j1 = wrapIndex(cellV + 1, o.periodY);
    const double n00 = dotGradient(o.salt, i0, j0, fu, fv);
    const double n10 = dotGradient(o.salt, i1, j0, fu - 1, fv);
    const double n01 = dotGradient(o.salt, i0, j1, fu, fv - 1);
    const double n11 = dotGradient(o.salt, i1, j1, fu - 1, fv - 1);
    const double su = fade(fu);
    return lerp(lerp(n00, n10, su), lerp(n01, n11, su), fade(fv));
}

double FractalNoise::sample(double x, double y) const {
    if (!valid()) return 0;
    double sum = 0;
    for (const Octave& o : octaves_) {
        const double u = (x + 0.5) * o.frequencyX + o.offsetX;
        const double v = (y + 0.5) * o.frequencyY + o.offsetY;
        sum += o.amplitude * gradientNoise(o, u, v);
    }
    const double grey = 127.5 + 127.5 * sum / (kNoiseMax * amplitudeSum_);
    return std::clamp(grey, 0.0, 255.0);
}

void FractalNoise::fill(Bitmap& bitmap, double baseX, double baseY, int octaves, int seed, bool stitch) {
    const FractalNoise noise(bitmap.width(), bitmap.height(), baseX, baseY, octaves, seed, stitch);
    if (!noise.valid()) return;
    noise.fillPixels(bitmap, nullptr);
}

void FractalNoise::fill(Bitmap& bitmap, double baseX, double baseY, int octaves, int seed, bool stitch,
                        const std::vector<std::uint8_t>& wanted) {
    if (wanted.size() != static_cast<std::size_t>(std::max(bitmap.width(), 0)) *
                             static_cast<std::size_t>(std::max(bitmap.height(), 0)))
        return;
    const FractalNoise noise(bitmap.width(), bitmap.height(), baseX, baseY, octaves, seed, stitch);
    if (!noise.valid()) return;
    noise.fillPixels(bitmap, wanted.data());
}

// The same sums as sample() at every pixel, in the same order, so the field is bit for bit the one
// sample() gives. What depends on one axis only (lattice cell, fraction, fade) is worked out once per
// column and once per row, and a gradient once per lattice corner met along a row, not per pixel.
// With a mask, a row without a wanted pixel and a run without one are passed over.
void FractalNoise::fillPixels(Bitmap& bitmap, const std::uint8_t* wanted) const {
    const int width = bitmap.width();
    const int height = bitmap.height();
    struct Axis {
        std::int64_t lo;  // lattice index below, and above
        std::int64_t hi;
        double f;  // fraction within the lattice cell
        double fade;
    };
    const auto axis = [](double t, double period) {
        const double cell = std::floor(t);
        const double f = t - cell;
        return Axis{wrapIndex(cell, period), wrapIndex(cell + 1, period), f, fade(f)};
    };
    std::vector<Axis> columns(static_cast<std::size_t>(width) * octaves_.size());
    for (std::size_t k = 0; k < octaves_.size(); ++k) {
        const Octave& o = octaves_[k];
        for (int x = 0; x < width; ++x) {
            const double u = (static_cast<double>(x) + 0.5) * o.frequencyX + o.offsetX;
            columns[k * width + x] = axis(u, o.periodX);
        }
    }
    // Each octave's lattice columns in the order the pixels meet them, and each pixel's two of them.
    struct ColumnSlots {
        std::uint32_t lo, hi;
    };
    std::vector<ColumnSlots> columnSlots(columns.size());
    std::vector<std::int64_t> slotLattice;
    std::vector<std::size_t> slotStart{0};
    for (std::size_t k = 0; k < octaves_.size(); ++k) {
        const std::size_t first = slotLattice.size();
        const auto slotOf = [&](std::int64_t i) {
            const std::size_t n = slotLattice.size() - first;
            if (n >= 1 && slotLattice.back() == i) return static_cast<std::uint32_t>(n - 1);
            if (n >= 2 && slotLattice[slotLattice.size() - 2] == i) return static_cast<std::uint32_t>(n - 2);
            slotLattice.push_back(i);
            return static_cast<std::uint32_t>(n);
        };
        for (int x = 0; x < width; ++x) {
            const Axis& col = columns[k * width + x];
            ColumnSlots& cs = columnSlots[k * width + x];
            cs.lo = slotOf(col.lo);
            cs.hi = slotOf(col.hi);
        }
        slotStart.push_back(slotLattice.size());
    }
    // Runs of pixels that share both lattice columns: their corner gradients are the same, so the
    // products of a gradient with the row's fraction are worked out once per run (the same products).
    struct Run {
        int begin, end;
        std::uint32_t lo, hi;
    };
    std::vector<Run> runs;
    std::vector<std::size_t> runStart{0};
    std::vector<double> fraction(columns.size()), fractionBelow(columns.size()), fadeOf(columns.size());
    for (std::size_t k = 0; k < octaves_.size(); ++k) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = k * width + x;
            const ColumnSlots& cs = columnSlots[at];
            if (x == 0 || runs.back().lo != cs.lo || runs.back().hi != cs.hi)
                runs.push_back({x, x, cs.lo, cs.hi});
            runs.back().end = x + 1;
            fraction[at] = columns[at].f;
            fractionBelow[at] = columns[at].f - 1;
            fadeOf[at] = columns[at].fade;
        }
        runStart.push_back(runs.size());
    }
    // Each octave's corner gradients for the lattice rows last met: rows within one lattice row share
    // them, so they are hashed again only when the row's lattice rows change.
    std::vector<std::uint8_t> slotLo(slotLattice.size()), slotHi(slotLattice.size());
    struct LatticeRows {
        std::int64_t lo, hi;
        bool hashed;
    };
    std::vector<LatticeRows> hashedFor(octaves_.size(), LatticeRows{0, 0, false});
    std::vector<double> sums(static_cast<std::size_t>(width));
    // Wanted pixels of the row before each pixel, so a run's share is a difference.
    std::vector<int> wantedBefore(static_cast<std::size_t>(width) + 1, 0);
    const auto wantedIn = [&](const Run& run) { return wantedBefore[run.end] != wantedBefore[run.begin]; };
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* rowWanted =
            wanted != nullptr ? wanted + static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                              : nullptr;
        if (rowWanted != nullptr) {
            for (int x = 0; x < width; ++x) wantedBefore[x + 1] = wantedBefore[x] + (rowWanted[x] != 0);
            if (wantedBefore[width] == 0) continue;
        }
        std::fill(sums.begin(), sums.end(), 0.0);
        for (std::size_t k = 0; k < octaves_.size(); ++k) {
            const Octave& o = octaves_[k];
            const Axis row = axis((static_cast<double>(y) + 0.5) * o.frequencyY + o.offsetY, o.periodY);
            const auto gradient = [](std::int64_t i, std::uint32_t rowMix) {
                return mix(static_cast<std::uint64_t>(i) * 0x100000001B3ull ^ rowMix) & 7;
            };
            // Gradient directions of the corners: hashed once per lattice column of the lattice rows.
            const std::size_t firstSlot = slotStart[k];
            const std::size_t slotCount = slotStart[k + 1] - firstSlot;
            LatticeRows& hashed = hashedFor[k];
            if (!hashed.hashed || hashed.lo != row.lo || hashed.hi != row.hi) {
                const std::uint32_t rowLo =
                    mix(static_cast<std::uint64_t>(row.lo) ^ (static_cast<std::uint64_t>(o.salt) << 32));
                const std::uint32_t rowHi =
                    mix(static_cast<std::uint64_t>(row.hi) ^ (static_cast<std::uint64_t>(o.salt) << 32));
                for (std::size_t j = 0; j < slotCount; ++j) {
                    const std::int64_t i = slotLattice[firstSlot + j];
                    slotLo[firstSlot + j] = static_cast<std::uint8_t>(gradient(i, rowLo));
                    slotHi[firstSlot + j] = static_cast<std::uint8_t>(gradient(i, rowHi));
                }
                hashed = LatticeRows{row.lo, row.hi, true};
            }
            const std::uint8_t* octaveLo = slotLo.data() + firstSlot;
            const std::uint8_t* octaveHi = slotHi.data() + firstSlot;
            const double fv = row.f;
            const double fv1 = fv - 1;
            const double sv = row.fade;
            const double amplitude = o.amplitude;
            const double* fu = &fraction[k * width];
            const double* fu1 = &fractionBelow[k * width];
            const double* su = &fadeOf[k * width];
            double* out = sums.data();
            for (std::size_t r = runStart[k]; r < runStart[k + 1]; ++r) {
                const Run& run = runs[r];
                if (rowWanted != nullptr && !wantedIn(run)) continue;
                const std::uint8_t g00 = octaveLo[run.lo], g01 = octaveHi[run.lo];
                const std::uint8_t g10 = octaveLo[run.hi], g11 = octaveHi[run.hi];
                const double x00 = kGradX[g00], y00 = kGradY[g00] * fv;
                const double x10 = kGradX[g10], y10 = kGradY[g10] * fv;
                const double x01 = kGradX[g01], y01 = kGradY[g01] * fv1;
                const double x11 = kGradX[g11], y11 = kGradY[g11] * fv1;
                for (int x = run.begin; x < run.end; ++x) {
                    const double n00 = x00 * fu[x] + y00;
                    const double n10 = x10 * fu1[x] + y10;
                    const double n01 = x01 * fu[x] + y01;
                    const double n11 = x11 * fu1[x] + y11;
                    out[x] += amplitude * lerp(lerp(n00, n10, su[x]), lerp(n01, n11, su[x]), sv);
                }
            }
        }
        for (int x = 0; x < width; ++x) {
            if (rowWanted != nullptr && rowWanted[x] == 0) continue;
            const double grey = std::clamp(
                127.5 + 127.5 * sums[static_cast<std::size_t>(x)] / (kNoiseMax * amplitudeSum_), 0.0, 255.0);
            // The floor, capped at 255: below 255 the grey is not negative, so truncation is the floor
            // (and costs no call); 255 and NaN give 255.
            const std::uint32_t g = grey < 255 ? static_cast<std::uint32_t>(grey) : 255u;
            bitmap.setPixel(x, y, g << 16 | g << 8 | g);
        }
    }
}

}  // namespace platform
