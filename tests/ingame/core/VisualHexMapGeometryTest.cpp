#include "ingame/core/VisualHexMap.h"

#include "MapPieceLists.h"
#include "MapViewWorld.h"
#include "MyPool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Whether a map point lies strictly inside the hexagon of a cell centred at (cx, cy), at least eps
// from its sides: vertices at (+-87, +-50) and (0, +-100).
bool insideHex(double px, double py, double cx, double cy, double eps) {
    const double dx = std::abs(px - cx);
    const double dy = std::abs(py - cy);
    return dx < 87 - eps && dy < 100 - dx * 50 / 87 - eps;
}

// The cell whose hexagon holds the point, by brute force over the placed cells; false on a side.
bool containingCell(const VisualHexMap& v, double px, double py, CellPoint& out) {
    for (int x = 0; x < v.dim_w; ++x)
        for (int y = 0; y < v.dim_h; ++y) {
            const VisualHexCell* c = v.getVisCell(x, y);
            if (insideHex(px, py, c->x, c->y, 0.01)) {
                out = {x, y};
                return true;
            }
        }
    return false;
}

TEST(MapViewGeometry, CellCentresFollowTheRowOffset) {
    // Before any refresh re-places a column.
    MapViewWorld w;
    w.sides(40, 40);
    struct Case {
        int x, y, cx, cy;
    };
    const Case cases[] = {{0, 0, 87, 100},
                          {0, 1, 174, 250},
                          {1, 0, 261, 100},
                          {39, 39, 174 + 174 * 39, 100 + 150 * 39},
                          {5, 2, 957, 400}};
    for (const Case& c : cases) {
        EXPECT_EQ(w.vc(c.x, c.y).x, c.cx) << c.x << "," << c.y;
        EXPECT_EQ(w.vc(c.x, c.y).y, c.cy) << c.x << "," << c.y;
    }
    EXPECT_EQ(w.view->mostRightLineId - w.view->mostLeftLineId, 39);
}

TEST(MapViewGeometry, PointToCellMatchesExactHexagonContainment) {
    MapViewWorld w;
    w.plainWorld(20, 20);
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> px(0, 20 * 174 + 87), py(0, 150 * 20 + 50);
    int checked = 0;
    for (int i = 0; i < 3000; ++i) {
        const double x = px(rng), y = py(rng);
        CellPoint want;
        if (!containingCell(*w.view, x, y, want)) continue;
        CellPoint got;
        w.view->getCellCoordsAt(x, y, got, false);
        ++checked;
        ASSERT_EQ(got.x, want.x) << "at " << x << "," << y;
        ASSERT_EQ(got.y, want.y) << "at " << x << "," << y;
    }
    EXPECT_GT(checked, 2500);
}

TEST(MapViewGeometry, PointToCellAcrossTheSeamAtEveryZoom) {
    MapViewWorld w;
    w.plainWorld(20, 20);
    std::mt19937 rng(9);
    for (double zoom : {1.0, 0.5, 0.25, 0.15}) {
        // The seam (column 0 after column 19) in the middle of the stage.
        w.view->centerViewOnCell(0, 10);
        w.view->getScaledBy(zoom, w.view->getScale(), 0, 0);
        w.view->centerViewOnCell(0, 10);
        std::uniform_real_distribution<double> sx(0, ConstLibrary::gameWidth), sy(0, 600);
        for (int i = 0; i < 400; ++i) {
            const double ax = sx(rng), ay = sy(rng);
            const double mx = (ax - w.view->x()) / w.view->getScale();
            const double my = (ay - w.view->y()) / w.view->getScale();
            CellPoint want;
            if (!containingCell(*w.view, mx, my, want)) continue;
            CellPoint got;
            w.view->getCellCoordsAt(ax, ay, got);
            ASSERT_EQ(got.x, want.x) << "zoom " << zoom << " at " << ax << "," << ay;
            ASSERT_EQ(got.y, want.y) << "zoom " << zoom << " at " << ax << "," << ay;
        }
    }
}

TEST(MapViewGeometry, PointToCellOnSidesAndOffTheGrid) {
    MapViewWorld w;
    w.plainWorld(40, 40);
    struct Case {
        const char* what;
        double x, y;
        int cx, cy;
    };
    const Case cases[] = {
        {"vertical side between two cells of a row goes east", 174, 100, 1, 0},
        {"vertical side of an odd row goes east", 261, 250, 1, 1},
        {"zig-zag band above an odd row's corner, outside it, goes to the row above", 214, 160, 1, 0},
        {"zig-zag band inside the odd row's hexagon stays", 174, 160, 0, 1},
        // Above the first row the column is of no use (no cell there); only the row is checked.
        {"above the first row is row -1", 100, -10, -1, -1},
        {"left of column 0 wraps to the last column", -10, 100, 39, 0},
        {"right of the last column wraps to column 0", 40 * 174 + 10, 100, 0, 0},
        {"below the last row is row 40", 300, 100 + 150 * 40, 1, 40},
    };
    for (const Case& c : cases) {
        CellPoint got;
        w.view->getCellCoordsAt(c.x, c.y, got, false);
        if (c.cx >= 0) {
            EXPECT_EQ(got.x, c.cx) << c.what;
        }
        EXPECT_EQ(got.y, c.cy) << c.what;
    }
}

int freeVisuals(MyPool& p) {
    int n = 0;
    for (const auto& v : p.pieces().visuals) n += v->isInPool ? 1 : 0;
    return n;
}

TEST(MapViewSides, SameSmallerAndLargerSizes) {
    MapViewWorld w;
    w.plainWorld(30, 30);
    // Column 5, row 6 or so in the middle of the stage.
    w.view->centerViewOnCell(5, 6);
    const int left = w.view->mostLeftLineId;
    CellPoint mid;
    w.view->getCellCoordsAt(ConstLibrary::gameWidth / 2.0, 300, mid);
    ASSERT_LT(mid.x, 12);
    ASSERT_LT(mid.y, 10);
    VisualHexCell* kept = &w.vc(mid.x, mid.y);
    const int keptX = kept->x;
    ASSERT_GT(static_cast<int>(w.pool.pieces().visuals.size()), 0);

    // Same size: the table, positions and window stay.
    w.sides(30, 30);
    EXPECT_EQ(&w.vc(mid.x, mid.y), kept);
    EXPECT_EQ(kept->x, keptX);
    EXPECT_EQ(w.view->mostLeftLineId, left);
    EXPECT_NE(kept->vis, nullptr);

    // Smaller: every drawing goes back first; the top-left part of the table is reused in place.
    w.sides(12, 10);
    EXPECT_EQ(freeVisuals(w.pool), static_cast<int>(w.pool.pieces().visuals.size()));
    EXPECT_EQ(&w.vc(mid.x, mid.y), kept);
    EXPECT_EQ(kept->x, static_cast<int>(VisualHexMap::cellCentreX(mid.x, mid.y)));
    EXPECT_EQ(w.view->mostLeftLineId, 0);
    EXPECT_EQ(w.view->mostRightLineId, 11);
    EXPECT_EQ(w.view->cells.size(), 120u);
    EXPECT_EQ(w.view->cells[mid.x * 10 + mid.y], kept);

    // Larger: old cells stay, new ones fill the rest, each at its own place.
    w.sides(50, 45);
    EXPECT_EQ(&w.vc(mid.x, mid.y), kept);
    ASSERT_EQ(w.view->cells.size(), 50u * 45u);
    for (int x = 0; x < 50; ++x)
        for (int y = 0; y < 45; ++y) {
            const VisualHexCell* c = w.view->cells[x * 45 + y];
            ASSERT_EQ(c, &w.vc(x, y));
            EXPECT_EQ(c->cx, x);
            EXPECT_EQ(c->cy, y);
            EXPECT_EQ(c->x, static_cast<int>(VisualHexMap::cellCentreX(x, y)));
        }
}

TEST(MapViewDrag, VerticalLimitsAndAccumulatedRefresh) {
    MapViewWorld w;
    w.plainWorld(40, 40);
    // Scale 0.25 after the reset: the map is 200 * 0.25 * 30.25 = 1512.5 high.
    w.view->getDraggedBy(0, 10000);
    EXPECT_EQ(w.view->y(), 200);
    w.view->getDraggedBy(0, -100000);
    EXPECT_EQ(w.view->y(), std::trunc(600 - 200 - 1512.5));
    EXPECT_EQ(w.view->unScaledLayer.y(), w.view->y());
    // No horizontal limit.
    w.view->getDraggedBy(-100000, 0);
    EXPECT_EQ(w.view->x(), -100000);

    // Below half a column nothing is refreshed; the totals add up as asked.
    const VisualHexMap::IdRect before = w.view->oldScreenCellsCoords;
    w.view->getDraggedBy(10, 0);
    w.view->getDraggedBy(10, 0);
    EXPECT_EQ(w.view->totalDragX, 20);
    EXPECT_EQ(w.view->oldScreenCellsCoords.left, before.left);
    w.view->getDraggedBy(2, 0);  // 22 >= 87 * 0.25
    EXPECT_EQ(w.view->totalDragX, 0);
}

TEST(MapViewZoom, ClampsKeepsTheMiddleAndSwitchesDetail) {
    MapViewWorld w;
    w.plainWorld(40, 40);
    w.view->getScaledBy(100, 1, 0, 0);
    EXPECT_EQ(w.view->getScale(), 1);
    w.view->getScaledBy(1, 100, 0, 0);
    EXPECT_EQ(w.view->getScale(), 0.15);
    w.view->getScaledBy(5, 0, 0, 0);
    EXPECT_EQ(w.view->getScale(), 0.15);

    struct Step {
        double from, to;
        bool detailed;
    };
    const Step steps[] = {{0.25, 0.19, false}, {0.19, 0.2, true}, {0.5, 0.3, true}, {0.3, 0.15, false}};
    for (const Step& s : steps) {
        w.view->getScaledBy(s.from, w.view->getScale(), 0, 0);
        w.view->getScaledBy(s.to, s.from, 0, 0);
        EXPECT_DOUBLE_EQ(w.view->getScale(), s.to);
        for (const VisualHexCell* c : w.view->cells) ASSERT_EQ(c->showMoreDetails, s.detailed) << s.to;
    }

    // The middle of the stage stays over the same map point.
    w.view->getScaledBy(0.5, w.view->getScale(), 0, 0);
    w.view->centerViewOnCell(10, 10);
    const double mx = (ConstLibrary::gameWidth / 2.0 - w.view->x()) / w.view->getScale();
    w.view->getScaledBy(0.8, 0.5, 0, 0);
    const double mx2 = (ConstLibrary::gameWidth / 2.0 - w.view->x()) / w.view->getScale();
    EXPECT_NEAR(mx, mx2, 2);
}

}  // namespace
