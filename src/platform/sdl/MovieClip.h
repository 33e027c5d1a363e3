#pragma once

#include "platform/sdl/Image.h"

#include <vector>

namespace platform {

// An image over a frame list whose shown frame the code sets.
class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<const Texture*> frames);

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return currentFrame_; }
    // A frame outside the list is ignored.
    void setCurrentFrame(int frame);

private:
    std::vector<const Texture*> frames_;
    int currentFrame_ = 0;
};

}  // namespace platform
