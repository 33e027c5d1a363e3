#pragma once

#include "platform/sdl/DisplayObject.h"

#include <vector>

namespace platform {

// A container with ordered children, the last on top. It points at its children and owns none.
class Sprite : public DisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;

    // Adding a child that is already here moves it to the top. Adding an ancestor (or itself) is
    // refused, since it would make a cycle.
    void addChild(DisplayObject* child);
    void addChildAt(DisplayObject* child, int index);
    void removeChild(DisplayObject* child);
    void removeChildAt(int index);
    void removeChildren();
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    // -1 when it is not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    // True for the object itself and every descendant.
    bool contains(const DisplayObject* object) const;

    // A touch group is hit as a whole: a touch on any of its children has the group as its target.
    bool touchGroup() const { return touchGroup_; }
    void setTouchGroup(bool v) { touchGroup_ = v; }

    DisplayObject* hitTest(Point local) override;
    Rect boundsIn(const Matrix& toSpace) const override;
    void render(Renderer& renderer, const Matrix& m, double alpha) const override;

protected:
    void dispatchAddedToStage() override;

private:
    std::vector<DisplayObject*> children_;
    bool touchGroup_ = false;
};

}  // namespace platform
