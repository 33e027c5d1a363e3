/*
 * Collects SDL events as changes to a list of finger records, and once a frame turns that list
 * into one touch event. Presses, moves and lifts only update records; the dispatch then finds the
 * target of each new finger, derives the phases, drops ended fingers and sends the event up the
 * display tree. A finger is reported as begun in one dispatch before a move or lift of it is
 * reported in a later one.
 */
#include "platform/sdl/TouchInput.h"

#include "platform/sdl/Stage.h"
#include "platform/sdl/TouchEvent.h"

#include <algorithm>

namespace platform {

TouchInput::TouchInput(Stage& stage) : stage_(stage) {}

void TouchInput::setWindowSize(int width, int height) {
    windowWidth_ = width;
    windowHeight_ = height;
}

// Lifted records are passed over, so a finger that goes down again before its lift is sent gets a
// record and an id of its own. Device and finger ids are compared for real fingers alone; the
// mouse and its mirror have one live record each at most.
TouchInput::Finger* TouchInput::find(Source source, SDL_TouchID device, SDL_FingerID finger) {
    for (Finger& f : fingers_)
        if (f.source == source && !f.lifted &&
            (source != Source::Finger || (f.device == device && f.finger == finger)))
            return &f;
    return nullptr;
}

void TouchInput::press(Source source, SDL_TouchID device, SDL_FingerID finger, Point position) {
    // A repeated press of a finger that is still down is ignored, which keeps one live record per
    // finger and makes repeated Shift key-downs harmless.
    if (find(source, device, finger) != nullptr) return;
    fingers_.push_back({nextId_++, source, device, finger, position, position, position, nullptr});
}

void TouchInput::moveTo(Finger* f, Point position) {
    if (f == nullptr) return;
    if (f->position.x == position.x && f->position.y == position.y) return;
    f->position = position;
    f->moved = true;
}

void TouchInput::lift(Finger* f, Point position) {
    if (f == nullptr) return;
    f->position = position;
    f->lifted = true;
}

// The renderer's letterbox, read backwards: a point of the window to the stage.
Point TouchInput::windowPoint(double x, double y) const {
    // Until a window size is set there is no letterbox to undo, so the point is passed through as
    // it is.
    if (windowWidth_ <= 0 || windowHeight_ <= 0) return {x, y};
    return Letterbox::fit(stage_.stageWidth(), stage_.stageHeight(), windowWidth_, windowHeight_)
        .toStage(x, y);
}

Point TouchInput::mousePoint(int x, int y) const {
    return windowPoint(x, y);
}

// Reflects both axes through the stage centre: on a stage of 800 x 600, (100, 50) becomes (700,
// 550).
Point TouchInput::mirrored(Point p) const {
    return {stage_.stageWidth() - p.x, stage_.stageHeight() - p.y};
}

void TouchInput::handleEvent(const SDL_Event& event) {
    const double w = stage_.stageWidth(), h = stage_.stageHeight();
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& t = event.tfinger;
            if (t.touchId == SDL_MOUSE_TOUCHID) return;
            // Fingers come as shares of the window.
            const Point p = windowWidth_ > 0 && windowHeight_ > 0
                                ? windowPoint(t.x * windowWidth_, t.y * windowHeight_)
                                : Point{t.x * w, t.y * h};
            if (event.type == SDL_FINGERDOWN)
                press(Source::Finger, t.touchId, t.fingerId, p);
            else if (event.type == SDL_FINGERMOTION)
                moveTo(find(Source::Finger, t.touchId, t.fingerId), p);
            else
                lift(find(Source::Finger, t.touchId, t.fingerId), p);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
            const Point p = mousePoint(b.x, b.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                press(Source::Mouse, 0, 0, p);
                if (shiftHeld_) press(Source::Mirror, 0, 0, mirrored(p));
            } else {
                lift(find(Source::Mouse), p);
                // Tried whatever Shift is doing now; without a mirror finger find gives null and
                // lift does nothing.
                lift(find(Source::Mirror), mirrored(p));
            }
            return;
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID) return;
            const Point p = mousePoint(m.x, m.y);
            moveTo(find(Source::Mouse), p);
            moveTo(find(Source::Mirror), mirrored(p));
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key != SDLK_LSHIFT && key != SDLK_RSHIFT) return;
            // Remembered even with no mouse button down, so that a later press knows to add the
            // mirror finger.
            shiftHeld_ = event.type == SDL_KEYDOWN;
            Finger* mouse = find(Source::Mouse);
            if (mouse == nullptr) return;
            if (shiftHeld_)
                press(Source::Mirror, 0, 0, mirrored(mouse->position));
            else
                lift(find(Source::Mirror), mirrored(mouse->position));
            return;
        }
        default:
            return;
    }
}

void TouchInput::dispatchFrame() {
    const bool changed = std::any_of(fingers_.begin(), fingers_.end(),
                                     [](const Finger& f) { return !f.delivered || f.moved || f.lifted; });
    // Fingers that merely rest on the stage send nothing; once another finger changes, they travel
    // along as Stationary.
    if (!changed) return;

    std::vector<Touch> touches;
    touches.reserve(fingers_.size());
    for (Finger& f : fingers_) {
        if (!f.delivered) {
            // A finger begins where it went down, whatever it did later in that frame; a move or a lift
            // that followed comes with the next frame.
            DisplayObject* hit = stage_.hitTest(f.downAt);
            // A finger that hits nothing belongs to the stage. The weak handle reads as null after
            // its object is destroyed, so later frames can test the target instead of following a
            // dead pointer.
            f.target = (hit != nullptr ? hit : &stage_)->weakSelf();
            f.delivered = true;
            // Down at (10, 10) and dragged to (14, 10) within one frame gives Began at (10, 10)
            // now and Moved from there to (14, 10) next time. A lifted finger needs no move flag,
            // because its Ended touch carries the final position.
            f.moved = !f.lifted && (f.position.x != f.downAt.x || f.position.y != f.downAt.y);
            touches.emplace_back(f.id, TouchPhase::Began, f.downAt, f.downAt, f.target);
            f.previous = f.downAt;
            continue;
        }
        TouchPhase phase = TouchPhase::Stationary;
        if (f.lifted)
            phase = TouchPhase::Ended;
        else if (f.moved)
            phase = TouchPhase::Moved;
        touches.emplace_back(f.id, phase, f.position, f.previous, f.target);
        f.previous = f.position;
        f.moved = false;
    }
    // Goes by the Ended touches and not by the lifted flag: a finger pressed and lifted in the
    // same frame has only begun so far, and must stay in the list to end in the next one.
    std::erase_if(fingers_, [&](const Finger& f) {
        return std::any_of(touches.begin(), touches.end(),
                           [&](const Touch& t) { return t.id() == f.id && t.phase() == TouchPhase::Ended; });
    });

    // Every target and its ancestors, each once, deepest first along each finger's chain.
    std::vector<std::shared_ptr<DisplayObject* const>> chain;
    std::vector<const DisplayObject*> seen;
    for (const Touch& t : touches) {
        // A touch whose target was destroyed still reaches the stage, so a lift is never lost.
        DisplayObject* start = t.target() != nullptr ? t.target() : &stage_;
        for (DisplayObject* node = start; node != nullptr; node = node->parent()) {
            // An object already seen had its ancestors added with it, so the climb can stop. With
            // targets A and B both inside P, the order is A, P, stage, B.
            if (std::find(seen.begin(), seen.end(), node) != seen.end()) break;
            seen.push_back(node);
            chain.push_back(node->weakSelf());
        }
    }
    const TouchEvent event(std::move(touches));
    // The chain was fixed before the first listener runs. A listener may destroy objects further
    // along it, so each handle is tested again just before use.
    for (const auto& handle : chain)
        if (*handle != nullptr) (*handle)->dispatchEvent(event);
}

}  // namespace platform
