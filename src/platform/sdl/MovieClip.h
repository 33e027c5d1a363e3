#pragma once

#include "platform/sdl/Image.h"

#include <vector>

namespace platform {

// An image over a frame list whose shown frame the code sets.
class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<const Texture*> frames);
    // Shares a list that outlives the clip (the asset registry's lists live for the whole run), so
    // thousands of glyph clips do not each copy it.
    explicit MovieClip(const std::vector<const Texture*>* sharedFrames);

    int numFrames() const { return static_cast<int>(frames().size()); }
    int currentFrame() const { return currentFrame_; }
    // A frame outside the list is ignored.
    void setCurrentFrame(int frame);

private:
    const std::vector<const Texture*>& frames() const { return shared_ ? *shared_ : frames_; }

    std::vector<const Texture*> frames_;
    const std::vector<const Texture*>* shared_ = nullptr;
    int currentFrame_ = 0;
};

}  // namespace platform
