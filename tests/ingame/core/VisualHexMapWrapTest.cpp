// The column wrap: whatever the drags, zooms, centrings and fog changes, every seen cell on screen is
// drawn at its centre, nothing else holds a drawing, and every mark and label stands at its cell.
#include "ingame/core/VisualHexMap.h"

#include "MapViewWorld.h"
#include "gui/FilteredMark.h"
#include "gui/HiglightMark.h"
#include "ingame/UnScaledMapObject.h"
#include "ingame/core/GameHexMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

// A plain world with a fog country that has seen part of it, three cities, highlights, plan marks and
// filter labels spread over the map.
struct WrapWorld : MapViewWorld {
    Country* player = nullptr;

    // The same seed gives the same random draws, so a failing case can be run again. The marks,
    // labels and cities are placed before the test moves the view, so every later drag or zoom has
    // something to carry along.
    WrapWorld(int size, int stageWidth, std::uint32_t seed) : MapViewWorld(stageWidth) {
        plainWorld(size, size);
        player = model->createNewCountry();
        std::mt19937 rng(seed);
        // Draws may hit the same cell twice, so at most a third of the map is seen and the rest
        // stays in fog.
        for (int i = 0; i < size * size / 3; ++i) see(player, rng() % size, rng() % size);
        // City rows run from 2 to size - 3 (2 to 17 on a 20x20 map), which keeps the centres two
        // rows away from the top and bottom edges. Columns are free, so a city may lie right at
        // the seam.
        for (int i = 0; i < 3; ++i)
            model->createProvWithCenter(cell(rng() % size, 2 + rng() % (size - 4)), player);
        view->showVisibility2Country(player);
        std::vector<ProjectStartContainer*> candidates;
        for (int i = 0; i < 20; ++i)
            candidates.push_back(pool.getAContainer(cell(rng() % size, rng() % size), 1, 0, 0));
        // The containers are borrowed from the pool just for this call and given back right after
        // it.
        view->highlightCells(candidates);
        GameHexMap::releaseProjectContainers(candidates);
        for (int i = 0; i < 20; ++i) {
            const CellPoint pt{static_cast<int>(rng() % size), static_cast<int>(rng() % size)};
            view->showStrategyHighlightAt(pt, true, 1);
        }
        view->showFilteredLayer(2);
    }
};

// Random walk over nine combinations of map and stage size. The whole view is checked after each
// step and not just at the end, because a later move could redraw a cell that an earlier one left
// blank.
TEST(MapViewWrap, SeededDragsZoomsCentringsAndFogKeepEveryCellAndMarkInPlace) {
    struct Case {
        int size;
        int stageWidth;
    };
    // 4:3, 16:9 and 21:9 stages.
    const Case cases[] = {{20, 800},  {20, 1067}, {20, 1400},  {40, 800},  {40, 1067},
                          {40, 1400}, {200, 800}, {200, 1067}, {200, 1400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << "x" << c.size << " stage " << c.stageWidth);
        WrapWorld w(c.size, c.stageWidth, 17);
        ASSERT_EQ(wrapBroken(*w.view), "");
        // Each case gets its own seed, for example 20 * 7 + 800 = 940, so its walk does not depend
        // on the cases run before it.
        std::mt19937 rng(c.size * 7 + c.stageWidth);
        std::uniform_int_distribution<int> op(0, 9), finger(-400, 400), pick(0, c.size - 1);
        std::uniform_real_distribution<double> ratio(0.6, 1.6);
        const int steps = c.size == 200 ? 40 : 150;
        for (int step = 0; step < steps; ++step) {
            const int o = op(rng);
            std::string did;
            // Of ten equally likely values, six drag, two zoom, one centres and one changes the
            // fog.
            if (o < 6) {
                // Vertical drags are cut to a quarter, -100 to 100, so the walk mostly moves
                // sideways, where columns wrap.
                const int dx = finger(rng), dy = finger(rng) / 4;
                w.view->getDraggedBy(dx, dy);
                did = "drag " + std::to_string(dx) + "," + std::to_string(dy);
            } else if (o < 8) {
                const double r = ratio(rng);
                // The first two arguments act as a ratio: r = 1.6 passes 160 against 100 and asks
                // for 1.6 times the current scale. The text below reads the scale back after the
                // call.
                w.view->getScaledBy(r * 100, 100, 0, 0);
                did = "zoom to " + std::to_string(w.view->getScale());
            } else if (o == 8) {
                const int x = pick(rng), y = pick(rng);
                w.view->centerViewOnCell(x, y);
                did = "centre on " + where(x, y);
            } else {
                for (int i = 0; i < 40; ++i) w.see(w.player, pick(rng), pick(rng));
                // New sightings alone do not redraw the view, so it is refreshed before the check.
                w.view->updateHexVisibility(true);
                did = "fog change";
            }
            ASSERT_EQ(wrapBroken(*w.view), "") << "step " << step << ": " << did;
        }
    }
}

TEST(MapViewWrap, TheWalkDrawsEachCellOnceAtItsColumnsCurrentId) {
    {
        SCOPED_TRACE("20x20 at 0.25 on 16:9 from (0, 0), dragged 44 east: column 5 was left blank");
        MapViewWorld w(1067);
        w.plainWorld(20, 20);
        w.view->getDraggedBy(44, 0);
        EXPECT_EQ(wrapBroken(*w.view), "");
        for (int y = 0; y < 4; ++y) EXPECT_NE(w.vc(5, y).vis, nullptr) << y;
    }
    {
        SCOPED_TRACE("20x20 at 0.15, y from -57 to 200: rows 0-10 were left blank");
        MapViewWorld w(1067);
        w.plainWorld(20, 20);
        w.view->getScaledBy(0.15, 0.25, 0, 0);
        // Dragging by the negated position cancels whatever offset the zoom left, which puts the
        // view at x = 0 and y = -57. The next drag of 257 then ends at exactly 200.
        w.view->getDraggedBy(-static_cast<int>(w.view->x()), -57 - static_cast<int>(w.view->y()));
        w.view->getDraggedBy(0, 257);
        EXPECT_EQ(w.view->y(), 200);
        EXPECT_EQ(wrapBroken(*w.view), "");
        for (int y = 0; y <= 10; ++y) EXPECT_NE(w.vc(3, y).vis, nullptr) << y;
    }
}

TEST(MapViewWrap, AReplacedColumnIsDrawnAtItsNewPlace) {
    // Game 1 ends with columns 0 and 1 drawn east of column 39; game 2 centres on column 3.
    MapViewWorld w(1067);
    w.plainWorld(40, 40);
    w.view->centerViewOnCell(39, 20);
    // At scale 0.25 this is 2400 map units, nearly 14 columns of 174, enough to bring the first
    // columns in east of column 39. The asserts below confirm that starting position, without
    // which the second game would prove nothing.
    w.view->getDraggedBy(-600, 0);
    ASSERT_EQ(wrapBroken(*w.view), "");
    ASSERT_GT(w.vc(0, 20).x, w.vc(39, 20).x);
    ASSERT_NE(w.vc(0, 20).vis, nullptr);
    // The model starts its new game first and the view resets after it, so the view is rebuilt
    // over the new cells.
    w.model->initGame(0);
    w.view->reset();
    w.view->showVisibility2Country(nullptr);
    w.view->centerViewOnCell(3, 20);
    EXPECT_EQ(wrapBroken(*w.view), "");
    // Centred on column 3, the view reaches west across the seam, so columns from the 30s must be
    // drawn beside 0 and 1.
    for (int x : {30, 35, 39, 0, 1}) EXPECT_NE(w.vc(x, 20).vis, nullptr) << "column " << x;
}

TEST(MapViewWrap, NegativeBoundsKeepTheirMargin) {
    struct Case {
        const char* what;
        int drag1, drag2;
    };
    // At scale 1 on 40x40: truncating a negative left bound lost a column of odd rows at the left edge.
    const Case cases[] = {{"dragged -100 then 40: a 27-unit notch", -100, 40},
                          {"at x = 1000: a 43-unit notch", 1000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapViewWorld w(1067);
        w.plainWorld(40, 40);
        // From the starting 0.25, a ratio of 4 to 1 gives scale 1.
        w.view->getScaledBy(4, 1, 0, 0);
        w.view->getDraggedBy(-static_cast<int>(w.view->x()), -static_cast<int>(w.view->y()));
        w.view->getDraggedBy(c.drag1, 0);
        w.view->getDraggedBy(c.drag2, 0);
        EXPECT_EQ(wrapBroken(*w.view), "");
        CellPoint edge;
        // Probes one point inside the left edge of the stage, where a lost column would leave its
        // notch.
        w.view->getCellCoordsAt(1, 300, edge);
        EXPECT_NE(w.vc(edge.x, edge.y).vis, nullptr);
    }
}

TEST(MapViewWrap, MarksAndFilterLabelsMoveWithTheirColumn) {
    MapViewWorld w(1067);
    w.plainWorld(20, 20);
    w.view->showStrategyHighlightAt({0, 5}, true, 2);
    std::vector<ProjectStartContainer*> c{w.pool.getAContainer(w.cell(0, 6), 1, 0, 0)};
    w.view->highlightCells(c);
    GameHexMap::releaseProjectContainers(c);
    w.view->showFilteredLayer(2);  // no owned cells: no labels; coordinates need the war-only mode
    w.experimental = true;
    w.view->showFilteredLayer(5);
    const int before = w.view->strategyMarks[0]->x();
    // Finger drags west until column 0 stands east of column 19 (at id 20).
    for (int i = 0; i < 60 && w.vc(0, 5).x < 174 * 20; ++i) w.view->getDraggedBy(-80, 0);
    ASSERT_EQ(w.vc(0, 5).x, static_cast<int>(VisualHexMap::cellCentreX(20, 5)));
    EXPECT_NE(w.view->strategyMarks[0]->x(), before);
    EXPECT_EQ(wrapBroken(*w.view), "");
}

}  // namespace
