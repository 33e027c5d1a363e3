/*
 * Checks the display pieces that sit on map cells: what their property setters do to scale, pivot,
 * colour and frame, and what pooling does to them. A piece given back to its pool is hidden and
 * flagged but stays a child of its layer. The next property call makes it visible again in place,
 * so that call has to overwrite whatever the last use left behind.
 */
#include "gui/HiglightMark.h"
#include "gui/MapArtFixture.h"
#include "ingame/BorderPiece.h"
#include "ingame/CellLandOverlay.h"
#include "ingame/MapBuildingClip.h"
#include "ingame/ShoreDoodle.h"
#include "ingame/TileMark.h"

#include <gtest/gtest.h>

namespace {

class CellPiecesTest : public MapArtFixture {};

TEST_F(CellPiecesTest, OverlayScalesBothAxesOrItsHeightAlone) {
    struct Case {
        double scl, anotherSclX, sx, sy;
    };
    // A second scale of -1 means there is none, so both axes take the first. Otherwise it sets x
    // and the first sets y: 0.5 with 0.25 gives x 0.25 and y 0.5.
    const Case cases[] = {{0.6, -1, 0.6, 0.6}, {2, 1, 1, 2}, {1, -1, 1, 1}, {0.5, 0.25, 0.25, 0.5}};
    CellLandOverlay o;
    for (const Case& c : cases) {
        o.setProperties(0, 10, 20, 1.0472, c.scl, c.anotherSclX);
        EXPECT_DOUBLE_EQ(o.scaleX(), c.sx) << c.scl << " " << c.anotherSclX;
        EXPECT_DOUBLE_EQ(o.scaleY(), c.sy) << c.scl << " " << c.anotherSclX;
        EXPECT_DOUBLE_EQ(o.rotation(), 1.0472);
    }
    // Centred on its cell point.
    EXPECT_DOUBLE_EQ(o.pivotX(), 87);
    EXPECT_DOUBLE_EQ(o.pivotY(), 100);
}

TEST_F(CellPiecesTest, TileMarkCoversTheCellAtHalfAlphaAndScalesItsImage) {
    TileMark t;
    t.setProperties(87, 100, 0xAABBCC);
    // The image's own scale is four times the mark's: 4 at the default, and 4 * 0.5 = 2 after
    // setScale(0.5).
    EXPECT_DOUBLE_EQ(t.image.scaleX(), 4);
    EXPECT_DOUBLE_EQ(t.image.alpha(), 0.5);
    EXPECT_DOUBLE_EQ(t.image.pivotX(), 22);
    t.setScale(0.5);
    EXPECT_DOUBLE_EQ(t.image.scaleX(), 2);
    EXPECT_DOUBLE_EQ(t.image.scaleY(), 2);
    t.setColor(0x010203);
    EXPECT_EQ(t.image.color(), 0x010203u);
}

TEST_F(CellPiecesTest, HiddenInPlaceKindsComeBackVisibleWithTheirNewState) {
    platform::Sprite layer;
    TileMark t;
    MapBuildingClip b;
    CellLandOverlay o;
    BorderPiece p;
    ShoreDoodle s;
    t.setProperties(1, 2, 0);
    b.setProperties(5, 0xFF0000, 1, 2);
    o.setProperties(4, 1, 2);
    p.setProperties(0xFF00, 9, 1, 2, 2.0944);
    s.setProperties(1, 1, 2, 0.5);
    for (platform::DisplayObject* d : std::initializer_list<platform::DisplayObject*>{&t, &b, &o, &p, &s}) {
        layer.addChild(d);
    }
    t.back2Pool();
    b.back2Pool();
    o.back2Pool();
    p.back2Pool();
    s.back2Pool();
    // The loop runs over the layer's children, so it would check nothing if back2Pool detached the
    // pieces; the parent check at the end covers that case for the building clip.
    for (int i = 0; i < layer.numChildren(); ++i) EXPECT_FALSE(layer.getChildAt(i)->visible()) << i;
    EXPECT_TRUE(t.isInPool && b.isInPool && o.isInPool && p.isInPool && s.isInPool);
    b.setProperties(7, 0x00FF00, 30, 40);
    EXPECT_TRUE(b.visible());
    EXPECT_FALSE(b.isInPool);
    EXPECT_EQ(b.currentFrame(), 7);
    EXPECT_EQ(b.color(), 0x00FF00u);
    EXPECT_DOUBLE_EQ(b.x(), 30);
    EXPECT_EQ(b.parent(), &layer);
}

TEST_F(CellPiecesTest, BorderAndShorePiecesTurnAboutTheirFixedPivotAndTakeNoTouches) {
    BorderPiece p;
    p.setProperties(0xFFFFFF, 2, 87, 100, 1.0472);
    EXPECT_DOUBLE_EQ(p.pivotX(), 129.9);
    EXPECT_DOUBLE_EQ(p.pivotY(), 97);
    EXPECT_FALSE(p.touchable());
    ShoreDoodle s;
    s.setProperties(3, 87, 100, 2);
    EXPECT_DOUBLE_EQ(s.pivotX(), 2);
    EXPECT_DOUBLE_EQ(s.pivotY(), 87.5);
    EXPECT_EQ(s.currentFrame(), 3);
    EXPECT_FALSE(s.touchable());
}

TEST_F(CellPiecesTest, HighlightRemembersItsCellAndStandsUprightWhenReused) {
    HiglightMark h;
    EXPECT_DOUBLE_EQ(h.priceCoef, 1);
    h.setProperties(3, 4, 13);
    // The turn and frame 13 are leftovers that the shorter setProperties call below must clear,
    // giving rotation 0 and frame 0.
    h.setRotation(2);
    h.back2Pool();
    h.setProperties(5, 6);
    EXPECT_EQ(h.cellX, 5);
    EXPECT_EQ(h.cellY, 6);
    EXPECT_DOUBLE_EQ(h.rotation(), 0);
    EXPECT_EQ(h.clip.currentFrame(), 0);
    h.setFrame(14);
    EXPECT_EQ(h.clip.currentFrame(), 14);
}

}  // namespace
