#include "platform/sdl/MovieClip.h"

namespace platform {

MovieClip::MovieClip(std::vector<const Texture*> frames)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)) {}

void MovieClip::setCurrentFrame(int frame) {
    if (frame < 0 || frame >= numFrames()) return;
    currentFrame_ = frame;
    setTexture(frames_[frame]);
}

}  // namespace platform
