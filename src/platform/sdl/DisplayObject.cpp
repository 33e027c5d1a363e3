/*
 * Turns each node's position, pivot, scale and rotation into a matrix and chains these up the
 * parents to convert points and boxes between spaces. Nothing is cached, so a changed property
 * shows in the next call. Sizes are measured through the same matrices, which is why the size
 * setters work by changing the scale.
 */
#include "platform/sdl/DisplayObject.h"

#include "platform/sdl/Sprite.h"
#include "platform/sdl/Stage.h"

#include <cmath>

namespace platform {

DisplayObject::~DisplayObject() {
    // Handles are nulled first, so none leads to an object being destroyed.
    if (self_) *self_ = nullptr;
    removeFromParent();
}

std::shared_ptr<DisplayObject* const> DisplayObject::weakSelf() {
    if (!self_) self_ = std::make_shared<DisplayObject*>(this);
    return self_;
}

void DisplayObject::removeFromParent() {
    if (parent_ != nullptr) parent_->removeChild(this);
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* node = this;
    while (node->parent_ != nullptr) node = node->parent_;
    return node;
}

Stage* DisplayObject::stage() const {
    // Null when the topmost node is not a Stage, as in a detached tree.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root()));
}

Matrix DisplayObject::localTransform() const {
    // Most objects are not turned: spare them the trigonometry.
    const double cs = rotation_ == 0 ? 1.0 : std::cos(rotation_);
    const double sn = rotation_ == 0 ? 0.0 : std::sin(rotation_);
    Matrix m{cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, 0, 0};
    // Places the pivot at (x, y): with scale 2, pivot 10 and x 100, tx is 80, and local 10 maps to
    // 2 * 10 + 80 = 100.
    m.tx = x_ - (m.a * pivotX_ + m.c * pivotY_);
    m.ty = y_ - (m.b * pivotX_ + m.d * pivotY_);
    return m;
}

namespace {

Matrix toRoot(const DisplayObject* node) {
    Matrix m;
    // Each parent multiplies from the left, so the node's own transform applies first.
    for (; node != nullptr; node = node->parent()) m = node->localTransform() * m;
    return m;
}

}  // namespace

Matrix DisplayObject::transformationTo(const DisplayObject* space) const {
    const Matrix mine = toRoot(this);
    if (space == nullptr) return mine;
    Matrix inverse;
    // A space scaled to zero has no inverse; the result is then in root coordinates.
    if (!toRoot(space).invert(inverse)) return mine;
    return inverse * mine;
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    return boundsIn(transformationTo(space));
}

Point DisplayObject::localToGlobal(Point p) const {
    return toRoot(this).apply(p.x, p.y);
}

Point DisplayObject::globalToLocal(Point p) const {
    Matrix inverse;
    if (!toRoot(this).invert(inverse)) return {};
    return inverse.apply(p.x, p.y);
}

double DisplayObject::width() const {
    return parent_ ? bounds(parent_).width : boundsIn(localTransform()).width;
}

double DisplayObject::height() const {
    return parent_ ? bounds(parent_).height : boundsIn(localTransform()).height;
}

// `scale` refers to the member that `measure` reads. At scale 1 and width 50, a target of 100
// gives scale 2.
void DisplayObject::scaleToSize(double target, double& scale, double (DisplayObject::*measure)() const) {
    const double current = (this->*measure)();
    if (std::fabs(current) > 1e-9) {
        scale *= target / current;
        return;
    }
    // A zero scale hides the natural size: measure it at scale 1.
    const double saved = scale;
    // Must be written to the member before measuring. An object with no natural size gets its old
    // scale back.
    scale = 1;
    const double natural = (this->*measure)();
    scale = std::fabs(natural) > 1e-9 ? target / natural : saved;
}

void DisplayObject::setWidth(double w) {
    scaleToSize(w, scaleX_, &DisplayObject::width);
}

void DisplayObject::setHeight(double h) {
    scaleToSize(h, scaleY_, &DisplayObject::height);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    return localRect().contains(local.x, local.y) ? this : nullptr;
}

Rect DisplayObject::boundsIn(const Matrix& toSpace) const {
    return transformRect(toSpace, localRect());
}

void DisplayObject::render(Renderer&, const Matrix&, double) const {}

void DisplayObject::dispatchAddedToStage() {
    dispatchEvent(Event(ADDED_TO_STAGE));
}

}  // namespace platform
