/*
 * Sets an image's size and allocates its pixels in one block.
 */
#include "platform/core/Bitmap.h"

#include <cstddef>

namespace platform {

// One bad side zeroes both: 5 by -1 becomes 0 by 0.
Bitmap::Bitmap(int width, int height)
    : width_(width > 0 && height > 0 ? width : 0),
      height_(width > 0 && height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0xFF000000u) {}

}  // namespace platform
