/*
 * Makes buttons into a tree in which highlighting one slides its leaves out from it and ending the
 * highlight slides them back. Leaves must be registered before they are positioned, because the
 * position means an offset only once a root is known.
 */
#include "gui/ScreenTreeButton.h"

#include "AssetsSelector.h"

namespace {

using A = AssetsSelector::AssetsClass;
constexpr int kSlideTicks = 20;

}  // namespace

ScreenTreeButton::ScreenTreeButton(int tg, int /*fr0*/, int /*fr1*/, double scl)
    : tag(tg), mc(&A::TXS_RUXBUTTONS), frame0(2 * tg), frame1(2 * tg + 1) {
    setTouchGroup(true);
    if (!A::TXS_RUXBUTTONS.empty() && A::TXS_RUXBUTTONS.front() != nullptr) {
        mc.setPivotX(A::TXS_RUXBUTTONS.front()->width / 2.0);
        mc.setPivotY(A::TXS_RUXBUTTONS.front()->height / 2.0);
    }
    mc.setScale(scl);
    mc.setCurrentFrame(frame0);
    addChild(&mc);
    twn.setTwnMode(UltimateTweener::MODE_LINEAR);
    twn.addEventListener(UltimateTweener::COMPLETE, [this](const platform::Event&) {
        // The event comes after both slides; only the one back to the root ends in hiding.
        if (!isShowing) setVisible(false);
    });
}

void ScreenTreeButton::setPos(int ax, int ay) {
    relX = ax;
    relY = ay;
    if (rootBtn == nullptr) {
        setPosition(ax, ay);
        setVisible(true);
    } else {
        setVisible(false);
    }
}

void ScreenTreeButton::setHighlighted(bool b) {
    const bool was = isHighlighted;
    isHighlighted = b;
    mc.setCurrentFrame(b ? frame1 : frame0);
    // Only a change of state moves the leaves, so repeating a call does not restart their slides.
    if (b && !was) {
        for (ScreenTreeButton* leaf : leavesBtns) leaf->showLeaf();
    } else if (!b && was) {
        for (ScreenTreeButton* leaf : leavesBtns) leaf->hideLeaf();
    }
}

void ScreenTreeButton::registerLeaf(ScreenTreeButton* btn) {
    if (btn == nullptr || btn == this) return;
    btn->rootBtn = this;
    // The leaf is only borrowed and not added as a child. It takes its place from the root's x and
    // y, so both need the same parent coordinates.
    leavesBtns.push_back(btn);
}

void ScreenTreeButton::clearHighlightedLeaf() {
    if (leavesBtns.empty()) {
        if (isHighlighted) setHighlighted(false);
        return;
    }
    // A button with leaves keeps its own highlight, so its branch stays open.
    for (ScreenTreeButton* leaf : leavesBtns) leaf->clearHighlightedLeaf();
}

void ScreenTreeButton::showLeaf() {
    if (rootBtn == nullptr) return;
    twn.cancelTweening();
    isShowing = true;
    setPosition(rootBtn->x(), rootBtn->y());
    setVisible(true);
    // With the root at x = 100 and an offset of 60, the leaf slides from 100 to 160.
    twn.tweenItem2State(this, kSlideTicks, static_cast<int>(rootBtn->x()) + relX,
                        static_cast<int>(rootBtn->y()) + relY);
}

void ScreenTreeButton::hideLeaf() {
    if (rootBtn == nullptr) return;
    twn.cancelTweening();
    isShowing = false;
    twn.tweenItem2State(this, kSlideTicks, static_cast<int>(rootBtn->x()), static_cast<int>(rootBtn->y()));
    // Folds the deeper levels too, even if this leaf was not highlighted.
    for (ScreenTreeButton* leaf : leavesBtns) leaf->hideLeaf();
    setHighlighted(false);
}
