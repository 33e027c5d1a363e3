/*
 * Checks how MyPool hands out, takes back and reuses the pieces drawn on the map. The pool owns
 * the pieces in one list per kind, while the layers only hold them as children; a getter reuses
 * the first piece marked as free or appends a new one, and back2Pool marks it free again. The
 * tests follow a piece through that cycle: what its getter sets, whether it stays in its layer
 * when freed, which layers a reused marker returns to, and what happens when pool or layers are
 * destroyed first.
 */
#include "MapPieceLists.h"
#include "MyPool.h"
#include "gui/MapArtFixture.h"
#include "ingame/Army.h"
#include "ingame/Country.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using platform::Sprite;

class PoolPiecesTest : public MapArtFixture {};

// Five items in use, the third freed: the next request hands that one out again and the list keeps
// its length; with all in use it grows by one.
template <class T>
void expectFreedItemComesBack(const std::vector<std::unique_ptr<T>>& list, const std::function<T*()>& get,
                              const char* kind) {
    // The same checks run for every kind, so a failure needs the kind's name to be traced.
    SCOPED_TRACE(kind);
    std::vector<T*> held;
    // The list has to be empty on entry, or the count of 5 below fails. The raw pointers stay
    // valid when the list grows, since it moves the unique_ptrs and not the pieces.
    for (int i = 0; i < 5; ++i) held.push_back(get());
    ASSERT_EQ(list.size(), 5u);
    for (T* t : held) EXPECT_FALSE(t->isInPool);
    held[2]->back2Pool();
    EXPECT_TRUE(held[2]->isInPool);
    // With four of five in use the free one must come back, which leaves none free, so the next
    // request makes the sixth and puts it at the back.
    EXPECT_EQ(get(), held[2]);
    EXPECT_EQ(list.size(), 5u);
    T* extra = get();
    EXPECT_EQ(list.size(), 6u);
    EXPECT_EQ(extra, list.back().get());
}

TEST_F(PoolPiecesTest, EveryKindHandsOutItsFirstFreeItemBeforeMakingOne) {
    MyPool pool;
    Sprite art, text;
    Army army;
    // A reference to the pool's own lists, so the sizes seen by the checks follow each request.
    MapPieceLists& l = pool.pieces();
    // The type is written out because it cannot be deduced from a lambda; once it is given, the
    // lambda converts to std::function.
    expectFreedItemComesBack<TileMark>(
        l.tileMarks, [&] { return pool.getATileMark(1, 2, 0xFF0000); }, "tile");
    expectFreedItemComesBack<MapArrow>(
        l.mArrows, [&] { return pool.getAMapArrow(0, 0, 0xFF0000); }, "arrow");
    expectFreedItemComesBack<HiglightMark>(
        l.hMarks, [&] { return pool.getAHighlightMark(3, 4); }, "highlight");
    expectFreedItemComesBack<FilteredMark>(
        l.fMarks, [&] { return pool.getAFilteredMark(&art, &text, nullptr, "1.5"); }, "filter label");
    expectFreedItemComesBack<VisualArmy>(
        l.visArms, [&] { return pool.getAVisualArmy(&art, &text, nullptr, &army); }, "army marker");
    expectFreedItemComesBack<VisualProject>(
        l.visProjs, [&] { return pool.getAVisualProject(&art, &text, nullptr, nullptr); }, "project marker");
    expectFreedItemComesBack<MapBuildingClip>(
        l.bldgs, [&] { return pool.getABuildingClip(2, 0xFFFFFF, 0, 0); }, "building");
    expectFreedItemComesBack<CellLandOverlay>(
        l.overs, [&] { return pool.getALandOverlay(1, 0, 0); }, "overlay");
    expectFreedItemComesBack<ShoreDoodle>(
        l.shores, [&] { return pool.getAShoreDoodle(0, 0, 0, 0); }, "shore");
    expectFreedItemComesBack<BorderPiece>(
        l.borders, [&] { return pool.getABorderSprite(0xFF00FF00u, 1, 0, 0, 0); }, "border");
    expectFreedItemComesBack<MovingText>(
        l.texts, [&] { return pool.getAText(0, 0, -1, "hi"); }, "text");
    expectFreedItemComesBack<RingParticle>(
        l.rings, [&] { return pool.getARingPart(0, 0, true); }, "ring");
    expectFreedItemComesBack<FingerTrack>(
        l.tracks, [&] { return pool.getAFingerTrack(0, 0, 0, 40, true); }, "track");
}

TEST_F(PoolPiecesTest, GettersConfigureTheItemWithTheirArguments) {
    MyPool pool;
    TileMark* t = pool.getATileMark(87, 250, 0x123456);
    EXPECT_DOUBLE_EQ(t->x(), 87);
    EXPECT_DOUBLE_EQ(t->y(), 250);
    EXPECT_EQ(t->image.color(), 0x123456u);
    // The third argument is the frame to show; the two before it are stored as cell coordinates.
    HiglightMark* h = pool.getAHighlightMark(7, 9, 4);
    EXPECT_EQ(h->cellX, 7);
    EXPECT_EQ(h->cellY, 9);
    EXPECT_EQ(h->clip.currentFrame(), 4);
    // The border tint keeps its low 24 bits as the colour.
    BorderPiece* b = pool.getABorderSprite(0xFF00AA11u, 3, 10, 20, 1.5);
    // The top byte is cut off: 0xFF00AA11 becomes 0x00AA11.
    EXPECT_EQ(b->color(), 0x00AA11u);
    EXPECT_EQ(b->currentFrame(), 3);
    EXPECT_DOUBLE_EQ(b->rotation(), 1.5);
    // This getter takes no scale or rotation, so the piece must come out at scale 1 and unturned.
    CellLandOverlay* o = pool.getALandOverlay(2, 5, 6);
    EXPECT_EQ(o->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(o->scaleX(), 1);
    EXPECT_DOUBLE_EQ(o->rotation(), 0);
}

// A freed building is only hidden and keeps its place among the layer's children, so the next
// request shows it again without another addChild. A highlight mark is taken out of its layer, so
// whoever requests it again has to add it.
TEST_F(PoolPiecesTest, AFreedCellPieceHidesInPlaceAndIsDrawnInTheSameLayerAgain) {
    MyPool pool;
    Sprite overlays, objects;
    MapBuildingClip* b = pool.getABuildingClip(1, 0xFFFFFF, 0, 0);
    objects.addChild(b);
    b->back2Pool();
    EXPECT_FALSE(b->visible());
    EXPECT_EQ(b->parent(), &objects);
    MapBuildingClip* again = pool.getABuildingClip(3, 0xFF0000, 5, 5);
    ASSERT_EQ(again, b);
    EXPECT_TRUE(again->visible());
    EXPECT_EQ(again->parent(), &objects);
    EXPECT_EQ(objects.numChildren(), 1);

    // The detached kinds leave their layer instead.
    HiglightMark* h = pool.getAHighlightMark(0, 0);
    overlays.addChild(h);
    h->back2Pool();
    EXPECT_EQ(h->parent(), nullptr);
    EXPECT_EQ(overlays.numChildren(), 0);
}

// An army marker stays bound to the layers of its first request. On reuse the getter puts its
// groups back there and ignores the layers passed in, while the army and the tint are taken
// afresh, so blue replaces red on both flag and ring.
TEST_F(PoolPiecesTest, AReusedArmyMarkerKeepsItsLayersAndTakesTheNewOwnersTint) {
    MyPool pool;
    Sprite art, text, otherArt, otherText;
    Country red, blue;
    red.borderColor = 0xFFFF0000u;
    blue.borderColor = 0xFF0000FFu;
    Army a, b;
    a.ownerCountry = &red;
    b.ownerCountry = &blue;
    VisualArmy* m = pool.getAVisualArmy(&art, &text, nullptr, &a);
    // The country colour 0xFFFF0000 loses its top byte and becomes the tint 0xFF0000.
    EXPECT_EQ(m->flag.color(), 0xFF0000u);
    EXPECT_EQ(m->artGroup.parent(), &art);
    m->back2Pool();
    EXPECT_EQ(art.numChildren(), 0);
    EXPECT_EQ(text.numChildren(), 0);

    VisualArmy* again = pool.getAVisualArmy(&otherArt, &otherText, nullptr, &b);
    ASSERT_EQ(again, m);
    EXPECT_EQ(again->artLayer, &art);
    EXPECT_EQ(again->artGroup.parent(), &art);
    EXPECT_EQ(again->txtGroup.parent(), &text);
    EXPECT_EQ(again->attachedArmy, &b);
    EXPECT_EQ(again->flag.color(), 0x0000FFu);
    EXPECT_EQ(again->ring.color(), 0x0000FFu);
    EXPECT_EQ(otherArt.numChildren(), 0);
}

TEST_F(PoolPiecesTest, LayersAndPoolMayGoInEitherOrder) {
    // Layers gone first: the pieces must not reach back into them.
    {
        MyPool pool;
        {
            // The inner block destroys the layers while the pool still holds their pieces. Nothing
            // is asserted: the test passes if the pool can then be destroyed without touching the
            // dead layers.
            Sprite layer, art, text;
            layer.addChild(pool.getATileMark(0, 0, 0));
            pool.getAVisualArmy(&art, &text, nullptr, nullptr);
        }
    }
    // Pool gone first: the layers lose their children.
    Sprite layer, art, text;
    {
        MyPool pool;
        layer.addChild(pool.getATileMark(0, 0, 0));
        pool.getAVisualProject(&art, &text, nullptr, nullptr);
        // Shows that the marker really was attached, so the 0 after the block proves that its
        // removal came from the pool's destruction.
        EXPECT_EQ(art.numChildren(), 1);
    }
    EXPECT_EQ(layer.numChildren(), 0);
    EXPECT_EQ(art.numChildren(), 0);
    EXPECT_EQ(text.numChildren(), 0);
}

}  // namespace
