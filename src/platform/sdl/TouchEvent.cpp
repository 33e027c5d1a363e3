/*
 * Decides which touches belong to an object by climbing from the touch's target through its
 * parents, so a touch on a child also counts for the containers above it.
 */
#include "platform/sdl/TouchEvent.h"

#include "platform/sdl/DisplayObject.h"
#include "platform/sdl/Sprite.h"

namespace platform {

Point Touch::getLocation(const DisplayObject& space) const {
    return space.globalToLocal(position_);
}

bool Touch::isTouching(const DisplayObject& object) const {
    for (const DisplayObject* node = target(); node != nullptr; node = node->parent())
        if (node == &object) return true;
    return false;
}

// The pointers lead into the event's own list, so they must not be kept after the event is gone.
std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject& object) const {
    std::vector<const Touch*> result;
    for (const Touch& t : touches_)
        if (t.isTouching(object)) result.push_back(&t);
    return result;
}

const Touch* TouchEvent::getTouch(const DisplayObject& object, TouchPhase phase) const {
    for (const Touch& t : touches_)
        if (t.phase() == phase && t.isTouching(object)) return &t;
    return nullptr;
}

}  // namespace platform
