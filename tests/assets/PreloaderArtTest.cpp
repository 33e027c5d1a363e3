/*
 * Checks that the three built-in pictures decode with stb_image from their byte arrays and that
 * each has at least one fully opaque pixel.
 */
#include "PreloaderArt.h"

#include <gtest/gtest.h>
#include <stb_image.h>

namespace {

TEST(PreloaderArt, BuiltInPicturesDecodeAsPng) {
    struct Pic {
        const unsigned char* data;
        std::size_t size;
    };
    for (const Pic p : {Pic{redBGD_init_png, redBGD_init_png_size}, Pic{logo_init_png, logo_init_png_size},
                        Pic{gauge_init_png, gauge_init_png_size}}) {
        int w = 0, h = 0, n = 0;
        // The last argument forces four channels, so alpha stands at i * 4 + 3 whatever the file
        // stores.
        unsigned char* px = stbi_load_from_memory(p.data, static_cast<int>(p.size), &w, &h, &n, 4);
        ASSERT_NE(px, nullptr);
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
        // Not an empty picture: something is opaque.
        bool opaque = false;
        for (int i = 0; i < w * h; ++i) opaque = opaque || px[i * 4 + 3] == 255;
        EXPECT_TRUE(opaque);
        stbi_image_free(px);
    }
}

}  // namespace
