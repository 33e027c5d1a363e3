#pragma once

#include "platform/sdl/Sprite.h"
#include "platform/sdl/TouchInput.h"

namespace platform {

// The root of the display tree: a logical screen of stageWidth x stageHeight units that the renderer
// stretches over the window.
class Stage : public Sprite {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";

    Stage(int width, int height) : width_(width), height_(height), touchInput_(*this) {}

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    TouchInput& touchInput() { return touchInput_; }

    // A point on no child hits the stage itself.
    DisplayObject* hitTest(Point local) override;

private:
    int width_;
    int height_;
    TouchInput touchInput_;
};

}  // namespace platform
