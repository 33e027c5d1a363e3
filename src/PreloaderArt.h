#pragma once

#include <cstddef>

// The preloader's pictures as PNG bytes, baked from the art sources and built into the program, since
// they show before the data folder is loaded.
extern const unsigned char redBGD_init_png[];
extern const std::size_t redBGD_init_png_size;
extern const unsigned char logo_init_png[];
extern const std::size_t logo_init_png_size;
extern const unsigned char gauge_init_png[];
extern const std::size_t gauge_init_png_size;
