// What one hex shows: the view cell's state, and its pooled drawing redrawing only what changed.
#include "ingame/VisualHexCell.h"

#include "MapPieceLists.h"
#include "ingame/BorderPiece.h"
#include "ingame/CellLandOverlay.h"
#include "ingame/CellVisuals.h"
#include "ingame/MapBuildingClip.h"
#include "ingame/TileMark.h"
#include "ingame/core/MapViewWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using C = Rux3Consts;
constexpr double kPi = std::numbers::pi;

// Land types without a frame of their own, here 0 and 42, fall back to frame 0, the one ocean
// uses.
TEST(CellDrawing, BaseFramesByLandType) {
    struct Case {
        int land, frame;
    };
    const Case cases[] = {{C::LAND_GRASSLAND, 3},
                          {C::LAND_DESERT, 5},
                          {C::LAND_STEPPES, 4},
                          {C::LAND_TUNDRA, 6},
                          {C::LAND_FRESHLAKE, 9},
                          {C::LAND_SHORE, 2},
                          {C::LAND_SEA, 1},
                          {C::LAND_OCEAN, 0},
                          {0, 0},
                          {42, 0}};
    for (const Case& c : cases) EXPECT_EQ(VisualHexCell::baseFrameOfLandType(c.land), c.frame) << c.land;
}

TEST(CellDrawing, OverlaysFromTheGeneratedCell) {
    GeneratedHexMap gen(0, 0);
    gen.setMapSides(6, 6);
    auto& rec = *gen.cellAt(2, 2);
    // The cell gets no collaborators at all, since this test reads only the computed overlayProps
    // and never a drawing.
    VisualHexCell vc(2, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    struct Entry {
        int frame;
        double rot, scale, scaleX;
    };
    auto expectEntries = [&](const std::vector<Entry>& want, const char* what) {
        // A failed size check leaves only this lambda, which keeps the loop from indexing past the
        // list; the test itself goes on with the next case.
        ASSERT_EQ(vc.overlayProps.size(), want.size()) << what;
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(vc.overlayProps[i].frame, want[i].frame) << what << " " << i;
            EXPECT_DOUBLE_EQ(vc.overlayProps[i].rotation, want[i].rot) << what << " " << i;
            EXPECT_DOUBLE_EQ(vc.overlayProps[i].scale, want[i].scale) << what << " " << i;
            EXPECT_DOUBLE_EQ(vc.overlayProps[i].scaleX, want[i].scaleX) << what << " " << i;
        }
    };
    // Each overlay code is a bit position. Forest or jungle shares the hex with hills or mountains
    // at scale 0.6, after the relief in the list, and has full scale on flat land.
    rec.rux3OverlayFlags = (1 << C::OVERLAY_HILLS) | (1 << C::OVERLAY_FOREST);
    vc.showOverlays(&rec);
    expectEntries({{1, 0, 1, -1}, {4, 0, 0.6, -1}}, "hills and forest");
    rec.rux3OverlayFlags = (1 << C::OVERLAY_JUNGLE) | (1 << C::OVERLAY_MARSH) | 1;
    vc.showOverlays(&rec);
    expectEntries({{5, 0, 1, -1}}, "jungle on flat land; marsh and bit 1 draw nothing");
    rec.rux3OverlayFlags = (1 << C::OVERLAY_MOUNTAINS) | (1 << C::OVERLAY_JUNGLE);
    vc.showOverlays(&rec);
    expectEntries({{2, 0, 1, -1}, {5, 0, 0.6, -1}}, "mountains and jungle");

    // A river flowing in direction 3 with flow count 4, fed from direction 0 by a count of 1.
    auto& west = *gen.cellAt(1, 2);
    // The incoming piece is sized by the neighbour's own count, not by the 4 of the cell being
    // drawn.
    west.riverNumInFlow = 1;
    rec.rux3OverlayFlags = 1 << C::OVERLAY_RIVER;
    rec.riverFlowNeighbourId = 3;
    rec.riverNumInFlow = 4;
    rec.riverSourceNeighbourIds = {0};
    vc.showOverlays(&rec);
    // The outflow comes first: direction 3 times 60 degrees is pi, and a flow of 4 gives scale 2.
    // The inflow from direction 0 is unrotated, and its flow of 1 gives scale 1. Unlike the other
    // overlays, river pieces are not mirrored.
    expectEntries({{0, kPi, 2, 1}, {0, 0, 1, 1}}, "river");
    // The source list still names direction 0, yet without an outflow the incoming piece is left
    // out too.
    rec.riverFlowNeighbourId = -1;
    vc.showOverlays(&rec);
    expectEntries({}, "a river's sea end draws no piece");
}

// A plain world with an owned cell (3, 3) drawn on screen.
struct DrawnCellWorld : MapViewWorld {
    Country* k = nullptr;
    DrawnCellWorld() {
        // The province is founded before the view is reset, so the view starts from a map where
        // the cell already has its owner and building.
        plainWorld(10, 10);
        k = model->createNewCountry();
        k->foundNewProvinceWithCenter(cell(3, 3));
        view->reset();
        view->showVisibility2Country(nullptr);
    }
    // Looked up on each call because the cell drops its drawing when hidden, so a kept pointer
    // could go stale.
    CellVisuals* vis() { return vc(3, 3).vis; }
    // The lists hold free pieces as well as used ones, so their size says nothing about what is on
    // screen; only pieces outside the pool are counted.
    template <class T>
    static int inUse(const std::vector<std::unique_ptr<T>>& list) {
        int n = 0;
        for (const auto& i : list) n += i->isInPool ? 0 : 1;
        return n;
    }
};

TEST(CellDrawing, AChangeRedrawsOnlyItsPart) {
    DrawnCellWorld w;
    VisualHexCell& vc = w.vc(3, 3);
    ASSERT_NE(w.vis(), nullptr);
    // Puts an entry into the list by hand, so the calls below must replace it from the record
    // instead of adding to it: one overlay is left at the end.
    vc.overlayProps = {{1, 0, 1, -1}};
    vc.showOverlays(w.gen.cellAt(3, 3));
    w.gen.cellAt(3, 3)->rux3OverlayFlags = 1 << C::OVERLAY_HILLS;
    vc.showOverlays(w.gen.cellAt(3, 3));
    ASSERT_EQ(w.vis()->landOverlays.size(), 1u);
    const CellLandOverlay* overlay = w.vis()->landOverlays[0];
    const MapBuildingClip* building = w.vis()->bldgVisual;
    ASSERT_NE(building, nullptr);
    // This is a copy of the piece pointers, so comparing it later shows whether the very same
    // pieces are still in place.
    const auto borders = w.vis()->bordersSprites;
    const int baseFrame = w.vis()->baseHex->currentFrame();

    vc.setBuildingColor(0x00FF00);
    EXPECT_EQ(w.vis()->bldgVisual, building);
    EXPECT_EQ(building->color(), 0x00FF00u);
    EXPECT_EQ(w.vis()->landOverlays[0], overlay);
    EXPECT_EQ(w.vis()->bordersSprites, borders);

    std::array<int, 12> frames;
    // -1 means no piece in that slot, so only slot 0 gets a border.
    frames.fill(-1);
    frames[0] = 4;
    // The first colour goes to the border pieces; the second is the one the military marker takes
    // below.
    vc.setBordersConfiguration(frames, 0x111111, 0x222222);
    EXPECT_EQ(w.vis()->bldgVisual, building);
    EXPECT_EQ(w.vis()->landOverlays[0], overlay);
    for (int i = 1; i < 12; ++i) EXPECT_EQ(w.vis()->bordersSprites[i], nullptr) << i;
    ASSERT_NE(w.vis()->bordersSprites[0], nullptr);
    EXPECT_EQ(w.vis()->bordersSprites[0]->currentFrame(), 4);
    EXPECT_EQ(w.vis()->bordersSprites[0]->color(), 0x111111u);

    // The base tile is never redrawn by a state change.
    vc.setBaseFrame(baseFrame == 1 ? 2 : 1);
    // The rating change triggers a redraw of the cell's state, and the new base frame must not
    // slip in with it.
    vc.setMilitaryRating(0.5);
    EXPECT_EQ(w.vis()->baseHex->currentFrame(), baseFrame);
    ASSERT_NE(w.vis()->milControlMarker, nullptr);
    EXPECT_DOUBLE_EQ(w.vis()->milControlMarker->image.scaleX(), 2);
    EXPECT_EQ(w.vis()->milControlMarker->image.color(), 0x222222u);
    // A rating of zero removes the marker and gives its piece back to the pool, which the count
    // below confirms.
    vc.setMilitaryRating(0);
    EXPECT_EQ(w.vis()->milControlMarker, nullptr);
    EXPECT_EQ(DrawnCellWorld::inUse(w.pool.pieces().tileMarks), 0);
}

TEST(CellDrawing, CoarseAndDetailedViews) {
    DrawnCellWorld w;
    const int piecesDetailed = DrawnCellWorld::inUse(w.pool.pieces().borders);
    ASSERT_GT(piecesDetailed, 0);
    // The new scale comes first and the old one second. At 0.19 the view is coarse and swaps
    // border pieces for ownership tiles; 0.2 is already detailed.
    w.view->getScaledBy(0.19, 0.25, 0, 0);
    EXPECT_EQ(DrawnCellWorld::inUse(w.pool.pieces().borders), 0);
    // One tile per owned drawn cell, in the owner's colour; none on unowned cells.
    int owned = 0;
    for (const VisualHexCell* c : w.view->cells)
        owned += c->vis != nullptr && c->bordersSpritesInnerColor != 0;
    EXPECT_EQ(DrawnCellWorld::inUse(w.pool.pieces().tileMarks), owned);
    ASSERT_NE(w.vis()->hexOwnershipTile, nullptr);
    // The mask keeps the low 24 bits, the red, green and blue, since the tile's colour is compared
    // without anything above them.
    EXPECT_EQ(w.vis()->hexOwnershipTile->image.color(), w.k->borderColor & 0xFFFFFFu);
    EXPECT_EQ(w.vc(8, 8).vis->hexOwnershipTile, nullptr);
    w.view->getScaledBy(0.2, 0.19, 0, 0);
    EXPECT_EQ(DrawnCellWorld::inUse(w.pool.pieces().tileMarks), 0);
    // Coming back must take exactly as many border pieces as before, so none is lost or doubled by
    // the switch.
    EXPECT_EQ(DrawnCellWorld::inUse(w.pool.pieces().borders), piecesDetailed);
}

TEST(CellDrawing, AHiddenCellIsDrawnWholeWhenItComesBack) {
    DrawnCellWorld w;
    VisualHexCell& vc = w.vc(3, 3);
    vc.setVisible(false);
    EXPECT_EQ(vc.vis, nullptr);
    // With no drawing present, these calls change only the cell's stored state; reset then wipes
    // the rating, so no marker may appear later.
    vc.setMilitaryRating(0.25);
    vc.setBuildingColor(0x123456);
    vc.reset();
    vc.setBaseFrame(6);
    vc.setBuildingColor(0x654321);
    // Takes the colour from the owning country, which overrides the 0x654321 set just before.
    vc.showBuilding(w.cell(3, 3));
    vc.setVisible(true);
    ASSERT_NE(vc.vis, nullptr);
    EXPECT_TRUE(vc.vis->baseHex->visible());
    // The drawing is built anew here, so it does pick up the stored base frame, unlike a redraw
    // after a state change.
    EXPECT_EQ(vc.vis->baseHex->currentFrame(), 6);
    ASSERT_NE(vc.vis->bldgVisual, nullptr);
    EXPECT_EQ(vc.vis->bldgVisual->color(), w.k->borderColor & 0xFFFFFFu);
    EXPECT_EQ(vc.vis->milControlMarker, nullptr);
    EXPECT_EQ(vc.vis->x(), vc.x);
}

TEST(CellDrawing, ColonyCityFrame) {
    DrawnCellWorld w;
    VisualHexCell& vc = w.vc(3, 3);
    w.k->countryStatus = C::STATUS_COLONY;
    // Changing the country's status does not touch the drawing; the cell reads it when
    // showBuilding is called, giving frame 1 for a colony and 0 for an independent country.
    vc.showBuilding(w.cell(3, 3));
    EXPECT_EQ(vc.buildingFrameId, 1);
    EXPECT_EQ(vc.vis->bldgVisual->currentFrame(), 1);
    w.k->countryStatus = C::STATUS_INDEPENDENT;
    vc.showBuilding(w.cell(3, 3));
    EXPECT_EQ(vc.vis->bldgVisual->currentFrame(), 0);
    // With the building gone from the model, the next showBuilding must drop the clip rather than
    // keep the last frame.
    w.cell(3, 3)->building.reset();
    vc.showBuilding(w.cell(3, 3));
    EXPECT_EQ(vc.vis->bldgVisual, nullptr);
}

}  // namespace
