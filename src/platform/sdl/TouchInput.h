#pragma once

#include "platform/sdl/Geometry.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace platform {

class DisplayObject;
class Stage;

// Turns SDL finger and mouse events into one touch event per frame on the stage's display tree.
// Window points map to the stage as the renderer letterboxes it. Fingers come normalised to the window; the
// mouse is one more finger, and holding Shift while it is down adds a second finger mirrored through the
// stage centre, so a desktop can pinch. Mouse events that SDL makes up from fingers, and finger events it
// makes up from the mouse, are dropped so no touch is handled twice.
class TouchInput {
public:
    explicit TouchInput(Stage& stage);

    // The window size in the units of SDL's mouse coordinates.
    void setWindowSize(int width, int height);
    // Ignores every event that is not about touch.
    void handleEvent(const SDL_Event& event);
    // Sends the frame's touch event when some finger went down, moved or lifted since the last one.
    void dispatchFrame();
    int numTouches() const { return static_cast<int>(fingers_.size()); }

private:
    enum class Source { Finger, Mouse, Mirror };
    struct Finger {
        int id;
        Source source;
        SDL_TouchID device;
        SDL_FingerID finger;
        Point downAt;
        Point position;
        Point previous;
        std::shared_ptr<DisplayObject* const> target;
        bool delivered = false;
        bool moved = false;
        bool lifted = false;
    };

    Finger* find(Source source, SDL_TouchID device = 0, SDL_FingerID finger = 0);
    void press(Source source, SDL_TouchID device, SDL_FingerID finger, Point position);
    void moveTo(Finger* f, Point position);
    void lift(Finger* f, Point position);
    Point windowPoint(double x, double y) const;
    Point mousePoint(int x, int y) const;
    Point mirrored(Point p) const;

    Stage& stage_;
    std::vector<Finger> fingers_;
    int nextId_ = 0;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    bool shiftHeld_ = false;
};

}  // namespace platform
