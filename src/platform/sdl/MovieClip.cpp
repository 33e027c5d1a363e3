/*
 * Picks which texture of an owned or shared frame list the image base shows.
 */
#include "platform/sdl/MovieClip.h"

namespace platform {

// The base is initialised before frames_, so front() is read before the list is moved.
MovieClip::MovieClip(std::vector<const Texture*> frames)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)) {}

MovieClip::MovieClip(const std::vector<const Texture*>* sharedFrames)
    : Image(sharedFrames == nullptr || sharedFrames->empty() ? nullptr : sharedFrames->front()),
      shared_(sharedFrames) {}

void MovieClip::setCurrentFrame(int frame) {
    if (frame < 0 || frame >= numFrames()) return;
    currentFrame_ = frame;
    setTexture(frames()[frame]);
}

}  // namespace platform
