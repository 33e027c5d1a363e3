#include "platform/sdl/Image.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using platform::DisplayObject;
using platform::Image;
using platform::Point;
using platform::Sprite;
using platform::Texture;

constexpr double kPi = std::numbers::pi;

// Images only need a size for geometry; no page is drawn here.
const Texture kBox{nullptr, 0, 0, 100, 50};

TEST(DisplayTree, LocalTransformTranslatesRotatesClockwiseScalesMinusPivot) {
    Image img(&kBox);
    img.setPosition(200, 100);
    img.setPivotX(50);
    img.setPivotY(25);
    img.setScale(2);
    img.setRotation(kPi / 2);  // clockwise on screen: +x goes to +y
    const platform::Matrix m = img.localTransform();
    const Point centre = m.apply(50, 25);
    EXPECT_NEAR(centre.x, 200, 1e-9);
    EXPECT_NEAR(centre.y, 100, 1e-9);
    const Point right = m.apply(100, 25);  // right edge midpoint, 50 local units right of the pivot
    EXPECT_NEAR(right.x, 200, 1e-9);
    EXPECT_NEAR(right.y, 200, 1e-9);
    // Rotated a quarter turn, the box is 100 wide and 200 high in its parent.
    EXPECT_NEAR(img.width(), 100, 1e-9);
    EXPECT_NEAR(img.height(), 200, 1e-9);
}

TEST(DisplayTree, SizeSettersChangeTheScale) {
    Sprite parent;
    Image img(&kBox);
    parent.addChild(&img);
    img.setWidth(300);
    EXPECT_DOUBLE_EQ(img.scaleX(), 3);
    img.setHeight(25);
    EXPECT_DOUBLE_EQ(img.scaleY(), 0.5);
    // From a zero scale the natural size still decides.
    img.setScaleX(0);
    img.setWidth(50);
    EXPECT_DOUBLE_EQ(img.scaleX(), 0.5);
    // A container measures its children, here one at (10, 0) with pivot 0.
    Sprite box;
    Image a(&kBox), b(&kBox);
    b.setX(10);
    box.addChild(&a);
    box.addChild(&b);
    EXPECT_DOUBLE_EQ(box.width(), 110);
    box.setWidth(220);
    EXPECT_DOUBLE_EQ(box.scaleX(), 2);
}

TEST(DisplayTree, BoundsAndGlobalPointsFollowNestedTransforms) {
    Sprite outer;
    outer.setPosition(10, 20);
    outer.setScale(2);
    Sprite inner;
    inner.setPosition(5, 5);
    outer.addChild(&inner);
    Image img(&kBox);
    inner.addChild(&img);
    const platform::Rect r = img.bounds(nullptr);
    EXPECT_DOUBLE_EQ(r.x, 20);
    EXPECT_DOUBLE_EQ(r.y, 30);
    EXPECT_DOUBLE_EQ(r.width, 200);
    EXPECT_DOUBLE_EQ(r.height, 100);
    const Point local = img.globalToLocal({40, 50});
    EXPECT_DOUBLE_EQ(local.x, 10);
    EXPECT_DOUBLE_EQ(local.y, 10);
    const Point back = img.localToGlobal(local);
    EXPECT_DOUBLE_EQ(back.x, 40);
    EXPECT_DOUBLE_EQ(back.y, 50);
    const platform::Rect inOuter = img.bounds(&outer);
    EXPECT_DOUBLE_EQ(inOuter.x, 5);
    EXPECT_DOUBLE_EQ(inOuter.width, 100);
}

TEST(DisplayTree, ChildrenKeepOrderAndReaddingMovesToTop) {
    Sprite parent, other;
    Image a, b, c;
    parent.addChild(&a);
    parent.addChild(&b);
    parent.addChild(&c);
    parent.addChild(&a);
    EXPECT_EQ(parent.getChildAt(0), &b);
    EXPECT_EQ(parent.getChildAt(2), &a);
    parent.addChildAt(&a, 0);
    EXPECT_EQ(parent.getChildIndex(&a), 0);
    other.addChild(&b);  // moving to another parent leaves the first
    EXPECT_EQ(parent.numChildren(), 2);
    EXPECT_EQ(b.parent(), &other);
    EXPECT_EQ(parent.getChildAt(5), nullptr);
}

TEST(DisplayTree, CyclesAreRefused) {
    Sprite a, b;
    a.addChild(&b);
    b.addChild(&a);
    a.addChild(&a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.numChildren(), 0);
    EXPECT_TRUE(a.contains(&b));
    EXPECT_FALSE(b.contains(&a));
}

TEST(DisplayTree, DestroyedObjectsLeaveTheirParentAndOrphanTheirChildren) {
    Sprite parent;
    Image kept;
    {
        Image img;
        auto box = std::make_unique<Sprite>();
        parent.addChild(&img);
        parent.addChild(box.get());
        box->addChild(&kept);
        box.reset();
        EXPECT_EQ(kept.parent(), nullptr);
        EXPECT_EQ(parent.numChildren(), 1);
    }
    EXPECT_EQ(parent.numChildren(), 0);
}

TEST(DisplayTree, AddedToStageReachesTheWholeSubtreeOnlyWhenOnStage) {
    platform::Stage stage(800, 600);
    Sprite box;
    Image img;
    box.addChild(&img);
    int boxAdded = 0, imgAdded = 0;
    box.addEventListener(DisplayObject::ADDED_TO_STAGE, [&](const platform::Event&) { ++boxAdded; });
    img.addEventListener(DisplayObject::ADDED_TO_STAGE, [&](const platform::Event&) { ++imgAdded; });
    Sprite offStage;
    offStage.addChild(&box);
    EXPECT_EQ(boxAdded, 0);
    stage.addChild(&offStage);
    EXPECT_EQ(boxAdded, 1);
    EXPECT_EQ(imgAdded, 1);
    EXPECT_EQ(img.stage(), &stage);
}

TEST(DisplayTree, AddedToStageSurvivesListenersThatRearrangeTheTree) {
    // The first child's listener takes its next sibling away and puts a new subtree on the stage
    // (a nested arrival): the removed sibling hears nothing, the rest of the walk goes on, and the
    // new subtree hears it once.
    platform::Stage stage(800, 600);
    Sprite root, first, gone, last, extra;
    Image inGone, inExtra, inLast;
    gone.addChild(&inGone);
    extra.addChild(&inExtra);
    last.addChild(&inLast);
    for (Sprite* s : {&first, &gone, &last}) root.addChild(s);
    int goneHeard = 0, lastHeard = 0, extraHeard = 0;
    first.addEventListener(DisplayObject::ADDED_TO_STAGE, [&](const platform::Event&) {
        root.removeChild(&gone);
        stage.addChild(&extra);
    });
    inGone.addEventListener(DisplayObject::ADDED_TO_STAGE, [&](const platform::Event&) { ++goneHeard; });
    inLast.addEventListener(DisplayObject::ADDED_TO_STAGE, [&](const platform::Event&) { ++lastHeard; });
    inExtra.addEventListener(DisplayObject::ADDED_TO_STAGE, [&](const platform::Event&) { ++extraHeard; });
    stage.addChild(&root);
    EXPECT_EQ(goneHeard, 0);
    EXPECT_EQ(lastHeard, 1);
    EXPECT_EQ(extraHeard, 1);
    // A second arrival walks the same way.
    stage.removeChild(&root);
    stage.addChild(&root);
    EXPECT_EQ(lastHeard, 2);
}

// Hit tests: the point is in the stage's coordinates.
DisplayObject* hitAt(platform::Stage& stage, double x, double y) {
    return stage.hitTest({x, y});
}

TEST(DisplayTree, HitTestFindsTopmostAndSkipsHiddenOrUntouchable) {
    platform::Stage stage(800, 600);
    Image below(&kBox), above(&kBox);
    above.setX(50);
    stage.addChild(&below);
    stage.addChild(&above);
    EXPECT_EQ(hitAt(stage, 75, 10), &above);
    EXPECT_EQ(hitAt(stage, 25, 10), &below);
    EXPECT_EQ(hitAt(stage, 500, 500), &stage);
    above.setVisible(false);
    EXPECT_EQ(hitAt(stage, 75, 10), &below);
    above.setVisible(true);
    above.setTouchable(false);
    EXPECT_EQ(hitAt(stage, 75, 10), &below);
}

TEST(DisplayTree, HitTestIsRotationAware) {
    platform::Stage stage(800, 600);
    Image bar(&kBox);  // 100 x 50, turned a quarter clockwise about its top-left corner at (300, 100)
    bar.setPosition(300, 100);
    bar.setRotation(kPi / 2);
    stage.addChild(&bar);
    EXPECT_EQ(hitAt(stage, 280, 190), &bar);    // inside the turned box: x 250..300, y 100..200
    EXPECT_EQ(hitAt(stage, 350, 110), &stage);  // where the unturned box would be
    // A zero scale makes nothing hittable rather than dividing by zero.
    bar.setScaleX(0);
    EXPECT_EQ(hitAt(stage, 280, 190), &stage);
}

TEST(DisplayTree, TouchGroupsAreHitAsAWhole) {
    platform::Stage stage(800, 600);
    Sprite button;
    Image face(&kBox), icon(&kBox);
    button.addChild(&face);
    button.addChild(&icon);
    stage.addChild(&button);
    EXPECT_EQ(hitAt(stage, 10, 10), &icon);
    button.setTouchGroup(true);
    EXPECT_EQ(hitAt(stage, 10, 10), &button);
    // Untouchable groups pass touches to what lies beneath.
    Image under(&kBox);
    stage.addChildAt(&under, 0);
    button.setTouchable(false);
    EXPECT_EQ(hitAt(stage, 10, 10), &under);
    // An empty container is never hit.
    Sprite empty;
    stage.addChild(&empty);
    EXPECT_EQ(hitAt(stage, 10, 10), &under);
}

}  // namespace
