#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/sdl/Geometry.h"

#include <memory>
#include <string>

namespace platform {

class Renderer;
class Sprite;
class Stage;

// A node of the display tree. Whoever creates it owns it; its parent only points at it, and it leaves
// its parent when destroyed. Local transform: translate (x, y), rotate clockwise, scale, minus pivot.
class DisplayObject : public EventDispatcher {
public:
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";

    DisplayObject() = default;
    ~DisplayObject() override;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    void setPosition(double px, double py) { x_ = px, y_ = py; }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double v) { pivotX_ = v; }
    void setPivotY(double v) { pivotY_ = v; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    void setScale(double v) { scaleX_ = scaleY_ = v; }
    // Radians, clockwise on the screen.
    double rotation() const { return rotation_; }
    void setRotation(double v) { rotation_ = v; }
    // Alpha and visibility multiply down the tree.
    double alpha() const { return alpha_; }
    void setAlpha(double v) { alpha_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Size of the bounding box in the parent's space; the setters change the scale to reach it.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    Sprite* parent() const { return parent_; }
    void removeFromParent();
    const DisplayObject* root() const;
    // The stage this object is on, or null.
    Stage* stage() const;

    Matrix localTransform() const;
    // Maps this object's local coordinates into `space` (null: the root's coordinates).
    Matrix transformationTo(const DisplayObject* space) const;
    Rect bounds(const DisplayObject* space) const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // The topmost object under a point given in this object's local space; invisible and untouchable
    // objects are skipped.
    virtual DisplayObject* hitTest(Point local);
    // The bounding box of this subtree under `toSpace` (which maps local coordinates).
    virtual Rect boundsIn(const Matrix& toSpace) const;
    // Draws this subtree; `m` maps local coordinates to the target's pixels.
    virtual void render(Renderer& renderer, const Matrix& m, double alpha) const;

    // A handle that reads null once the object is gone: touches keep their targets through it.
    std::shared_ptr<DisplayObject* const> weakSelf();

protected:
    // The object's own rectangle in local coordinates (empty for plain objects).
    virtual Rect localRect() const { return {}; }
    // Called when the object joins a tree rooted at a stage.
    virtual void dispatchAddedToStage();

private:
    friend class Sprite;

    void scaleToSize(double target, double& scale, double (DisplayObject::*measure)() const);

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    std::string name_;
    Sprite* parent_ = nullptr;
    std::shared_ptr<DisplayObject*> self_;
};

}  // namespace platform
