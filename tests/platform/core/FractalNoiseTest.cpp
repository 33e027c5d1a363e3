/*
 * Pins down the pixel rules of Bitmap and the noise that FractalNoise writes into it. The noise is
 * reached in two ways: the static fill() writes grey pixels straight into a bitmap, while an
 * object built from the same size, periods, octaves, seed and stitch flag gives single values
 * through sample(). The tests compare the two, and also compare fills with each other, so a change
 * to one path has to be matched in the other. With stitching on, the field must repeat over the
 * image size; without it, a seam is expected.
 */
#include "platform/core/FractalNoise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <set>
#include <vector>

#include "platform/core/Bitmap.h"

namespace {

using platform::Bitmap;
using platform::FractalNoise;

// The low byte is enough because a noise fill writes the same value to all three colour bytes.
int grey(const Bitmap& b, int x, int y) {
    return static_cast<int>(b.getPixel(x, y) & 0xFF);
}

TEST(Bitmap, PixelsStartBlackAndReadsOutsideAreZero) {
    Bitmap b(3, 2);
    EXPECT_EQ(b.width(), 3);
    EXPECT_EQ(b.height(), 2);
    EXPECT_EQ(b.getPixel(2, 1), 0u);
    b.setPixel(2, 1, 0xFF123456);  // the alpha byte is not part of the colour
    EXPECT_EQ(b.getPixel(2, 1), 0x123456u);
    b.setPixel(3, 0, 0xFFFFFF);
    b.setPixel(-1, 0, 0xFFFFFF);
    EXPECT_EQ(b.getPixel(3, 0), 0u);
    EXPECT_EQ(b.getPixel(0, 2), 0u);
    EXPECT_EQ(b.getPixel(0, 0), 0u);
    // One negative side empties the whole bitmap: the valid height of 5 is reported as 0 too.
    Bitmap empty(-4, 5);
    EXPECT_EQ(empty.width(), 0);
    EXPECT_EQ(empty.height(), 0);
    EXPECT_EQ(empty.getPixel(0, 0), 0u);
}

TEST(FractalNoise, FillIsGreyWithinRangeAndUsesMuchOfIt) {
    Bitmap b(80, 60);
    FractalNoise::fill(b, 16.0, 12.0, 3, 77, true);
    int lo = 255, hi = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const std::uint32_t p = b.getPixel(x, y);
            const int g = static_cast<int>(p & 0xFF);
            // Multiplying by 0x010101 copies the grey into three bytes, 0x40 giving 0x404040, so
            // this also proves that the top byte is zero.
            ASSERT_EQ(p, static_cast<std::uint32_t>(g) * 0x010101u) << x << "," << y;
            lo = std::min(lo, g);
            hi = std::max(hi, g);
        }
    }
    // Three octaves over twenty periods spread well beyond a narrow band around the middle.
    EXPECT_LT(lo, 90);
    EXPECT_GT(hi, 165);
}

TEST(FractalNoise, SameSeedSameFieldOtherSeedOtherField) {
    Bitmap a(40, 30), b(40, 30), c(40, 30);
    FractalNoise::fill(a, 7.5, 3.25, 3, 12, true);
    FractalNoise::fill(b, 7.5, 3.25, 3, 12, true);
    FractalNoise::fill(c, 7.5, 3.25, 3, 13, true);
    int differing = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(a.getPixel(x, y), b.getPixel(x, y));
            if (a.getPixel(x, y) != c.getPixel(x, y)) ++differing;
        }
    }
    // More than 600 of the 1200 pixels must change; a few may agree by chance, as there are only
    // 256 greys.
    EXPECT_GT(differing, 40 * 30 / 2);
}

TEST(FractalNoise, StitchedFieldRepeatsOverTheImageSize) {
    // Periods that do not divide the size: stitching rounds to whole periods across the image.
    const int w = 50, h = 36;
    const FractalNoise noise(w, h, 7.3, 5.9, 3, 201, true);
    ASSERT_TRUE(noise.valid());
    for (double y : {0.0, 3.0, 17.5, 35.0}) {
        for (double x : {0.0, 1.0, 12.25, 49.0}) {
            const double v = noise.sample(x, y);
            EXPECT_NEAR(noise.sample(x + w, y), v, 1e-9) << x << "," << y;
            EXPECT_NEAR(noise.sample(x, y + h), v, 1e-9) << x << "," << y;
            // Going back by a full image reaches negative coordinates, which must wrap like
            // positive ones.
            EXPECT_NEAR(noise.sample(x - w, y - h), v, 1e-9) << x << "," << y;
        }
    }
}

// The step across the image edge, against the largest step between neighbours inside it.
struct SeamSteps {
    int seam = 0;
    int inside = 0;
};

// Takes the largest grey step in both directions. The last column is set against the first and the
// last row against the first, as they would meet if the image were tiled.
SeamSteps seamSteps(const Bitmap& b) {
    SeamSteps s;
    for (int y = 0; y < b.height(); ++y) {
        s.seam = std::max(s.seam, std::abs(grey(b, b.width() - 1, y) - grey(b, 0, y)));
        for (int x = 0; x + 1 < b.width(); ++x)
            s.inside = std::max(s.inside, std::abs(grey(b, x + 1, y) - grey(b, x, y)));
    }
    for (int x = 0; x < b.width(); ++x) {
        s.seam = std::max(s.seam, std::abs(grey(b, x, b.height() - 1) - grey(b, x, 0)));
        for (int y = 0; y + 1 < b.height(); ++y)
            s.inside = std::max(s.inside, std::abs(grey(b, x, y + 1) - grey(b, x, y)));
    }
    return s;
}

TEST(FractalNoise, StitchedImageTilesWithoutASeamUnstitchedDoesNot) {
    Bitmap stitched(64, 48), plain(64, 48);
    FractalNoise::fill(stitched, 16.0, 12.0, 3, 5, true);
    FractalNoise::fill(plain, 16.0, 12.0, 3, 5, false);
    const SeamSteps s = seamSteps(stitched);
    // A seam no larger than the steps already found inside the image cannot be told from ordinary
    // noise; the unstitched fill with the same seed must exceed them.
    EXPECT_LE(s.seam, s.inside);
    const SeamSteps p = seamSteps(plain);
    EXPECT_GT(p.seam, p.inside);
}

// At a base period of 1 pixel, neighbouring pixels lie a whole period apart and so fall on the
// same phase of the pattern, which could flatten the image to a few greys. More than 20 distinct
// values among 400 pixels rules that out.
TEST(FractalNoise, PeriodsOfOnePixelOrLessStillVary) {
    struct Case {
        double base;
        bool stitch;
    };
    for (const Case c : {Case{1.0, true}, Case{1.0, false}, Case{0.5, true}, Case{0.5, false},
                         Case{0.25, true}, Case{0.1, false}}) {
        Bitmap b(20, 20);
        FractalNoise::fill(b, c.base, c.base, 3, 9, c.stitch);
        std::set<int> values;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) values.insert(grey(b, x, y));
        EXPECT_GT(values.size(), 20u) << "base " << c.base << " stitch " << c.stitch;
    }
}

TEST(FractalNoise, BadArgumentsLeaveTheBitmapUntouched) {
    struct Case {
        double baseX, baseY;
        int octaves;
    };
    for (const Case c :
         {Case{0, 4, 3}, Case{4, -1, 3}, Case{NAN, 4, 3}, Case{4, INFINITY, 3}, Case{4, 4, 0}}) {
        Bitmap b(4, 4);
        b.setPixel(1, 1, 0x404040);
        FractalNoise::fill(b, c.baseX, c.baseY, c.octaves, 1, true);
        // One pixel was set and the other is still black, so neither a fill nor a clearing of the
        // bitmap would pass.
        EXPECT_EQ(b.getPixel(1, 1), 0x404040u);
        EXPECT_EQ(b.getPixel(2, 2), 0u);
    }
    Bitmap empty(0, 0);
    FractalNoise::fill(empty, 4, 4, 3, 1, true);  // nothing to fill, nothing to crash
    EXPECT_FALSE(FractalNoise(0, 5, 4, 4, 3, 1, true).valid());
}

// The fill works out per row and column what sample() works out per pixel; the greys must agree exactly.
TEST(FractalNoise, FillGivesTheGreyOfSampleAtEveryPixel) {
    struct Case {
        int w, h;
        double baseX, baseY;
        int octaves, seed;
        bool stitch;
    };
    // The sizes and periods cover whole and broken ratios: 333 / 16.65 and 211 / 10.55 are both 20
    // periods, while 50 / 7.3 is no whole number. Periods below a pixel, 30 octaves, a negative
    // seed and a single pixel are the extremes.
    for (const Case c : {Case{200, 200, 10, 10, 3, 17, true}, Case{200, 200, 40, 40, 3, 250, true},
                         Case{333, 211, 16.65, 10.55, 3, 0, true}, Case{50, 36, 7.3, 5.9, 5, 201, false},
                         Case{20, 20, 0.25, 0.5, 3, 9, true}, Case{17, 9, 0.1, 3, 30, -4, false},
                         Case{1, 1, 2, 2, 1, 3, true}}) {
        Bitmap b(c.w, c.h);
        FractalNoise::fill(b, c.baseX, c.baseY, c.octaves, c.seed, c.stitch);
        const FractalNoise noise(c.w, c.h, c.baseX, c.baseY, c.octaves, c.seed, c.stitch);
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                // The grey is the sample rounded down, not to the nearest: 127.9 gives 127. The
                // cap keeps the result within one byte.
                const auto g = static_cast<std::uint32_t>(std::min(255.0, std::floor(noise.sample(x, y))));
                ASSERT_EQ(b.getPixel(x, y), g * 0x010101u) << c.w << "x" << c.h << " at " << x << "," << y;
            }
        }
    }
}

// A masked fill gives every wanted pixel the grey of the whole fill and leaves the others as they were:
// lone pixels, runs cut at a pixel's edge, rows without one, all and none.
TEST(FractalNoise, MaskedFillSetsTheWantedPixelsOnly) {
    constexpr int w = 61;
    constexpr int h = 23;
    // The three bytes differ, so this colour can never be mistaken for a grey the fill wrote.
    constexpr std::uint32_t before = 0x123456;
    // An ellipse around (30, 11): row 11 has one run from x = 13 to 47, since 17 * 17 = 289 is
    // below 300 and 18 * 18 is not. Its runs change length from row to row.
    const auto blob = [](int x, int y) { return (x - 30) * (x - 30) + 4 * (y - 11) * (y - 11) < 300; };
    // Picks one pixel in every 11 along a row, such as x = 0, 11, 22 in row 0, so no two wanted
    // pixels touch sideways.
    const auto lone = [](int x, int y) { return (x * 7 + y * 3) % 11 == 0; };
    // Rows 2, 7, 12, 17 and 22 stay empty; the others want the first and last column and x = 4,
    // 13, 22 and so on up to 58.
    const auto edges = [](int x, int y) { return y % 5 != 2 && (x == 0 || x == w - 1 || x % 9 == 4); };
    const auto all = [](int, int) { return true; };
    const auto none = [](int, int) { return false; };
    const std::function<bool(int, int)> masks[] = {blob, lone, edges, all, none};
    for (const bool stitch : {true, false}) {
        Bitmap whole(w, h);
        FractalNoise::fill(whole, 6.1, 4.6, 3, 77, stitch);
        for (std::size_t m = 0; m < std::size(masks); ++m) {
            // The mask holds one byte per pixel, row after row, with pixel (x, y) at y * w + x.
            std::vector<std::uint8_t> wanted(static_cast<std::size_t>(w * h));
            Bitmap b(w, h);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    wanted[static_cast<std::size_t>(y * w + x)] = masks[m](x, y) ? 1 : 0;
                    b.setPixel(x, y, before);
                }
            }
            FractalNoise::fill(b, 6.1, 4.6, 3, 77, stitch, wanted);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const std::uint32_t expected = masks[m](x, y) ? whole.getPixel(x, y) : before;
                    ASSERT_EQ(b.getPixel(x, y), expected) << "mask " << m << " at " << x << "," << y;
                }
            }
        }
    }
    // A mask that does not match the bitmap's size sets nothing.
    Bitmap b(4, 3);
    // 11 entries for 12 pixels: one short is enough for the fill to be refused as a whole.
    FractalNoise::fill(b, 2, 2, 3, 5, true, std::vector<std::uint8_t>(11, 1));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(b.getPixel(x, y), 0u);
    }
}

TEST(FractalNoise, ManyOctavesStayFiniteAndInRange) {
    // The samples run along the diagonal from (0, 31) to (31, 0). Even with 1000 octaves they must
    // neither overflow nor leave the range of a grey.
    const FractalNoise noise(32, 32, 8, 8, 1000, 3, true);
    for (int i = 0; i < 32; ++i) {
        const double v = noise.sample(i, 31 - i);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 255.0);
    }
}

}  // namespace
