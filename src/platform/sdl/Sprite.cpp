/*
 * Keeps an ordered child list and passes hit tests, bounds, drawing and stage notices down the
 * tree. children_ and each child's parent_ must agree, so the methods that add or remove a child
 * change both. Drawing walks the list from first to last and hit tests from last to first, so the
 * topmost child is tried first.
 */
#include "platform/sdl/Sprite.h"

#include <algorithm>

namespace platform {

Sprite::~Sprite() {
    // The children are not deleted, only unlinked, so none keeps a parent pointer to a destroyed
    // sprite.
    removeChildren();
}

void Sprite::addChild(DisplayObject* child) {
    addChildAt(child, numChildren());
}

void Sprite::addChildAt(DisplayObject* child, int index) {
    if (child == nullptr) return;
    for (const DisplayObject* node = this; node != nullptr; node = node->parent())
        if (node == child) return;
    if (child->parent_ == this) {
        // A move within the same parent sends no added-to-stage notice.
        setChildIndex(child, index);
        return;
    }
    child->removeFromParent();
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    // Sent after linking, so a listener already finds the child in its parent.
    if (stage() != nullptr) child->dispatchAddedToStage();
}

void Sprite::removeChild(DisplayObject* child) {
    const int index = getChildIndex(child);
    if (index >= 0) removeChildAt(index);
}

void Sprite::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return;
    // Unlinked first, because after the erase this index holds the next child or none.
    children_[index]->parent_ = nullptr;
    children_.erase(children_.begin() + index);
}

void Sprite::removeChildren() {
    for (DisplayObject* child : children_) child->parent_ = nullptr;
    children_.clear();
}

DisplayObject* Sprite::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index] : nullptr;
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    // From the top: pooled marks are added last and freed last-first, so each is found at once.
    for (int i = numChildren() - 1; i >= 0; --i)
        if (children_[i] == child) return i;
    return -1;
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    const int from = getChildIndex(child);
    if (from < 0) return;
    children_.erase(children_.begin() + from);
    // Clamped after the erase, so the index counts without the child: in A, B, C moving A to 3
    // clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
}

bool Sprite::contains(const DisplayObject* object) const {
    for (; object != nullptr; object = object->parent())
        if (object == this) return true;
    return false;
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* child = children_[i];
        if (!child->visible() || !child->touchable()) continue;
        Matrix inverse;
        if (!child->localTransform().invert(inverse)) continue;
        // With nested groups the outermost wins, since each group replaces the hit from below with
        // itself.
        if (DisplayObject* hit = child->hitTest(inverse.apply(local.x, local.y)))
            return touchGroup_ ? this : hit;
    }
    return nullptr;
}

Rect Sprite::boundsIn(const Matrix& toSpace) const {
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const DisplayObject* child : children_) {
        if (!child->visible()) continue;
        const Rect r = child->boundsIn(toSpace * child->localTransform());
        // The first visible child sets the box; starting from the zeros would stretch it to the
        // origin.
        if (!any) {
            minX = r.x, minY = r.y, maxX = r.x + r.width, maxY = r.y + r.height;
            any = true;
            continue;
        }
        minX = std::min(minX, r.x);
        minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.x + r.width);
        maxY = std::max(maxY, r.y + r.height);
    }
    if (!any) return {toSpace.tx, toSpace.ty, 0, 0};
    return {minX, minY, maxX - minX, maxY - minY};
}

void Sprite::render(Renderer& renderer, const Matrix& m, double alpha) const {
    for (const DisplayObject* child : children_) {
        if (!child->visible() || child->alpha() <= 0) continue;
        // A child's transform applies before the parent's, and alphas multiply: 0.5 inside 0.5
        // draws at 0.25.
        child->render(renderer, m * child->localTransform(), alpha * child->alpha());
    }
}

void Sprite::dispatchAddedToStage() {
    DisplayObject::dispatchAddedToStage();
    // A listener may rearrange the children: walk a copy, skipping any that left. The copies of nested
    // calls share one stack that keeps its room, so joining the stage allocates nothing once warm.
    static std::vector<DisplayObject*> copies;
    const std::size_t first = copies.size();
    copies.insert(copies.end(), children_.begin(), children_.end());
    const std::size_t last = copies.size();
    for (std::size_t i = first; i < last; ++i) {
        // Indexed rather than iterated, since a nested call may grow copies and move its storage.
        DisplayObject* child = copies[i];
        if (getChildIndex(child) >= 0) child->dispatchAddedToStage();
    }
    copies.resize(first);
}

}  // namespace platform
