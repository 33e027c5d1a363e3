#include "gui/FlowMarksLayer.h"

#include "ingame/GameHexCell.h"
#include "ingame/InterCellsFlow.h"
#include "ingame/core/MapViewWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <unordered_set>

namespace {

int columnIdOf(const VisualHexCell& c) {
    return (c.x - ((c.cy & 1) + 1) * 87) / 174;
}

// The first broken rule of the flow marks, or "": exactly the edges whose first cell stands in the
// visible rectangle have a pair, once, between that cell's centre and its neighbour's place beside it.
std::string flowsBroken(const VisualHexMap& v, const GameHexMap& model) {
    const FlowMarksLayer& layer = v.flowMarksLayer;
    const VisualHexMap::IdRect& rect = v.screenCellsCoords;
    std::unordered_set<const InterCellsFlow*> drawn;
    for (int i = 0; i < layer.numChildren(); ++i) {
        const auto* p = dynamic_cast<const FlowVisualization*>(layer.getChildAt(i));
        if (p == nullptr || p->isInPool) return "a free or foreign object in the layer";
        if (!drawn.insert(p->flow).second) return "an edge drawn twice";
        const GameHexCell* a = p->flow->cell0;
        const GameHexCell* b = p->flow->cell1;
        const VisualHexCell& va = *v.getVisCell(a->coordX, a->coordY);
        const int id = columnIdOf(va);
        if (!rect.contains(id, a->coordY)) return "a pair outside the rectangle";
        int dc = b->coordX - a->coordX;
        if (dc > v.dim_w / 2) dc -= v.dim_w;
        if (dc < -v.dim_w / 2) dc += v.dim_w;
        const double bx = VisualHexMap::cellCentreX(id + dc, b->coordY);
        const double by = VisualHexMap::cellCentreY(b->coordY);
        if (p->x() != (va.x + bx) / 2 || p->y() != (va.y + by) / 2)
            return "the pair of (" + std::to_string(a->coordX) + ", " + std::to_string(a->coordY) + ") to (" +
                   std::to_string(b->coordX) + ", " + std::to_string(b->coordY) + ") is off its edge";
        if (p->marker0.x() != (va.x - bx) / 10 || p->marker1.y() != (by - va.y) / 10)
            return "marks away from their cells";
    }
    for (const auto& fl : model.interFlows) {
        const VisualHexCell& va = *v.getVisCell(fl->cell0->coordX, fl->cell0->coordY);
        if (rect.contains(columnIdOf(va), va.cy) && drawn.count(fl.get()) == 0)
            return "an edge of a cell on screen has no pair";
    }
    return "";
}

TEST(FlowMarks, OnlyTheVisibleCellsEdgesHavePairsAtTheirEdges) {
    struct Case {
        int size, stageWidth;
        double zoom;
    };
    const Case cases[] = {
        {20, 1067, 1}, {20, 800, 0.15 / 0.25}, {40, 1400, 1}, {200, 1067, 0.15 / 0.25}, {200, 1067, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.size << "x" << c.size << " stage " << c.stageWidth << " zoom " << c.zoom);
        MapViewWorld w(c.stageWidth);
        w.plainWorld(c.size, c.size);
        w.view->getScaledBy(c.zoom, 1, 0, 0);
        w.view->updateHexVisibility();
        ASSERT_EQ(flowsBroken(*w.view, *w.model), "");
        ASSERT_GT(w.view->flowMarksLayer.numDrawnPairs(), 0);
        std::mt19937 rng(c.size + c.stageWidth);
        std::uniform_int_distribution<int> finger(-500, 500);
        const int steps = c.size == 200 ? 12 : 80;
        for (int step = 0; step < steps; ++step) {
            const int dx = finger(rng), dy = finger(rng) / 3;
            w.view->getDraggedBy(dx, dy);
            ASSERT_EQ(flowsBroken(*w.view, *w.model), "") << "step " << step << " drag " << dx << "," << dy;
        }
        if (c.size == 200) {
            // A screen, not the whole map: 120,000 edges would otherwise be walked every frame.
            EXPECT_LT(w.view->flowMarksLayer.numDrawnPairs(),
                      static_cast<int>(w.model->interFlows.size()) / 10);
        }
    }
}

TEST(FlowMarks, ASeamEdgeStandsOnTheSeamAndMovesWithItsColumn) {
    MapViewWorld w(1067);
    w.plainWorld(20, 20);
    w.view->getScaledBy(4, 1, 0, 0);
    CellPoint mid;
    w.view->getCellCoordsAt(500, 300, mid);
    const int row = mid.y;
    // Finger drags east until column 19 stands west of column 0, then west until column 0 stands east
    // of column 19: the seam edges go along both times.
    for (int i = 0; i < 40 && w.vc(19, row).x > w.vc(0, row).x; ++i) w.view->getDraggedBy(80, 0);
    ASSERT_LT(w.vc(19, row).x, w.vc(0, row).x);
    EXPECT_EQ(flowsBroken(*w.view, *w.model), "");
    for (int i = 0; i < 200 && w.vc(0, row).x < VisualHexMap::cellCentreX(20, row); ++i)
        w.view->getDraggedBy(-80, 0);
    ASSERT_GT(w.vc(0, row).x, w.vc(19, row).x);
    EXPECT_EQ(flowsBroken(*w.view, *w.model), "");
    // The pair of the edge between (19, row) and (0, row) is drawn half a column from each cell.
    bool seen = false;
    for (int i = 0; i < w.view->flowMarksLayer.numChildren(); ++i) {
        const auto* p = static_cast<const FlowVisualization*>(w.view->flowMarksLayer.getChildAt(i));
        const GameHexCell* a = p->flow->cell0;
        const GameHexCell* b = p->flow->cell1;
        if (a->coordY != row || b->coordY != row || std::abs(a->coordX - b->coordX) != 19) continue;
        seen = true;
        EXPECT_DOUBLE_EQ(std::abs(p->x() - w.vc(a->coordX, row).x), 87);
        EXPECT_DOUBLE_EQ(std::abs(p->x() - w.vc(b->coordX, row).x), 87);
    }
    EXPECT_TRUE(seen);
}

TEST(FlowMarks, PairsArePooledUntintedAboveAllLayersAndNeverFogged) {
    MapViewWorld w(1067);
    w.plainWorld(40, 40);
    EXPECT_EQ(w.view->getChildAt(w.view->numChildren() - 1), &w.view->flowMarksLayer);
    // A fog country that has seen nothing hides every cell, not the flows.
    Country* blind = w.model->createNewCountry();
    w.view->showVisibility2Country(blind);
    const int shown = w.view->flowMarksLayer.numDrawnPairs();
    EXPECT_GT(shown, 0);
    EXPECT_EQ(flowsBroken(*w.view, *w.model), "");
    const auto* p = static_cast<const FlowVisualization*>(w.view->flowMarksLayer.getChildAt(0));
    EXPECT_EQ(p->marker0.color(), 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(p->marker1.scaleX(), 0.1);

    // Dragging back and forth over the same ground makes no new pairs once the busiest screen is made.
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> finger(-300, 300);
    for (int i = 0; i < 60; ++i) w.view->getDraggedBy(finger(rng), finger(rng) / 4);
    const std::size_t made = w.view->flowMarksLayer.pairs().size();
    for (int i = 0; i < 60; ++i) w.view->getDraggedBy(finger(rng), finger(rng) / 4);
    EXPECT_LE(w.view->flowMarksLayer.pairs().size(), made + made / 10);

    // A new game frees them all and reuses them for its own edges.
    w.model->initGame(0);
    w.view->reset();
    EXPECT_EQ(w.view->flowMarksLayer.numDrawnPairs(), 0);
    w.view->showVisibility2Country(nullptr);
    EXPECT_EQ(flowsBroken(*w.view, *w.model), "");
    EXPECT_LE(w.view->flowMarksLayer.pairs().size(), made + made / 10);
}

TEST(FlowMarks, APairSitsAtTheMidpointWithAMarkATenthTowardEachCell) {
    FlowVisualization p;
    p.setCoords(100, 200, 274, 350);
    EXPECT_DOUBLE_EQ(p.x(), 187);
    EXPECT_DOUBLE_EQ(p.y(), 275);
    EXPECT_DOUBLE_EQ(p.marker0.x(), -17.4);
    EXPECT_DOUBLE_EQ(p.marker0.y(), -15);
    EXPECT_DOUBLE_EQ(p.marker1.x(), 17.4);
    EXPECT_DOUBLE_EQ(p.marker1.y(), 15);
}

}  // namespace
