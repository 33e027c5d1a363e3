/*
 * Makes the stage the fallback hit target, unless it is hidden or untouchable.
 */
#include "platform/sdl/Stage.h"

namespace platform {

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    DisplayObject* hit = Sprite::hitTest(local);
    return hit != nullptr ? hit : this;
}

}  // namespace platform
