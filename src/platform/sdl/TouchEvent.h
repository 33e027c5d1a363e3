#pragma once

#include "platform/core/Event.h"
#include "platform/sdl/Geometry.h"

#include <memory>
#include <vector>

namespace platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger in one frame: positions in stage units, the target fixed at touch-down.
class Touch {
public:
    Touch(int id, TouchPhase phase, Point position, Point previous,
          std::shared_ptr<DisplayObject* const> target)
        : id_(id), phase_(phase), position_(position), previous_(previous), target_(std::move(target)) {}

    int id() const { return id_; }
    TouchPhase phase() const { return phase_; }
    double globalX() const { return position_.x; }
    double globalY() const { return position_.y; }
    double previousGlobalX() const { return previous_.x; }
    double previousGlobalY() const { return previous_.y; }
    // Null once the target is destroyed.
    DisplayObject* target() const { return target_ ? *target_ : nullptr; }
    // The position in the local coordinates of `space`.
    Point getLocation(const DisplayObject& space) const;
    // True when the target is `object` or lies inside it.
    bool isTouching(const DisplayObject& object) const;

private:
    int id_;
    TouchPhase phase_;
    Point position_;
    Point previous_;
    std::shared_ptr<DisplayObject* const> target_;
};

// Sent once per frame in which some finger went down, moved or lifted; it carries every current touch.
// It is dispatched on the target of each touch and then on each of its ancestors, every object once.
class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH = "touch";

    explicit TouchEvent(std::vector<Touch> touches) : Event(TOUCH, true), touches_(std::move(touches)) {}

    const std::vector<Touch>& touches() const { return touches_; }
    // The touches whose target lies inside `object`, in finger order.
    std::vector<const Touch*> getTouches(const DisplayObject& object) const;
    // The first touch inside `object` in that phase, or null.
    const Touch* getTouch(const DisplayObject& object, TouchPhase phase) const;

private:
    std::vector<Touch> touches_;
};

}  // namespace platform
