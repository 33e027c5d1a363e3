#include "MapTouchFixture.h"

#include "ingame/VisualArmy.h"
#include "platform/sdl/Renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace touchfixture;
using A = PlanningActionIds;
constexpr double kPi = std::numbers::pi;

// Routes and arrows straight on the view, as the controller calls them. The player owns (4, 4) and its
// six neighbours; the rival owns (8, 4) and its neighbours; (6, 2) is sea.
class VisualHexMapRoutesTest : public MapTouchFixture {
public:
    VisualHexMapRoutesTest() {
        world.shape(6, 2, Rux3Consts::LAND_SEA);
        begin();
    }

    GameHexMap& model() { return *world.model; }
    // Route marks of route r: (column, row, frame, rotation).
    struct Mark {
        int x, y, frame;
        double rotation;
        bool operator==(const Mark&) const = default;
    };
    std::vector<Mark> route(std::size_t r) const {
        std::vector<Mark> out;
        for (const HiglightMark* m : view.drawnArmiesRoutes.at(r))
            out.push_back({m->cellX, m->cellY, m->clip.currentFrame(), m->rotation()});
        return out;
    }
    bool markAtCentre(const HiglightMark* m) const {
        const VisualHexCell* v = view.getVisCell(m->cellX, m->cellY);
        return m->x() == v->x && m->y() == v->y && m->parent() == &view.strategyOrdersLayer;
    }
    bool listed(const HiglightMark* m) const {
        return std::count(view.strategyMarks.begin(), view.strategyMarks.end(), m) == 1;
    }
    bool hasMarker(const Army* a) const {
        for (const UnScaledMapObject* o : view.unScaledObjects) {
            const auto* va = dynamic_cast<const VisualArmy*>(o);
            if (va != nullptr && !va->isInPool && va->attachedArmy == a) return true;
        }
        return false;
    }
    std::vector<GameHexCell*> cells(std::initializer_list<std::pair<int, int>> xy) {
        std::vector<GameHexCell*> out;
        for (auto [x, y] : xy) out.push_back(world.cell(x, y));
        return out;
    }
    void highlightArmyStarts() { controller.setStrategyMapAction(A::TAB_PLAN_WAR); }
};

TEST_F(VisualHexMapRoutesTest, ANewArmyOnACandidateThenThreeStepsTurnedAlongTheWay) {
    highlightArmyStarts();
    ASSERT_TRUE(view.try2StartArmyMovementFrom({3, 4}));
    ASSERT_EQ(model().armies.size(), 1u);
    Army* a = model().armies[0].get();
    EXPECT_EQ(a->ownerCountry, player);
    EXPECT_DOUBLE_EQ(a->projectStrength, 5);
    EXPECT_TRUE(hasMarker(a));
    EXPECT_NE(view.findHighLightMarkAtCell(3, 4), nullptr) << "the candidate highlight stays";
    EXPECT_EQ(view.currentlyDrawnArmyRouteId, 0);

    // North-east twice, then east: directions 2, 2 and 3. Moving inside a cell, skipping a cell and
    // stepping onto the sea add nothing.
    for (CellPoint pt : {CellPoint{3, 4}, CellPoint{3, 3}, CellPoint{3, 3}, CellPoint{5, 1}, CellPoint{4, 2},
                         CellPoint{5, 2}, CellPoint{6, 2}})
        view.try2ContinuesArmyMovementTo(pt);
    EXPECT_EQ(a->movementRoute, cells({{3, 4}, {3, 3}, {4, 2}, {5, 2}}));
    EXPECT_EQ(route(0),
              (std::vector<Mark>{
                  {3, 4, 14, 0}, {3, 3, 13, 2 * kPi / 3}, {4, 2, 13, 2 * kPi / 3}, {5, 2, 13, kPi}}));
    for (const HiglightMark* m : view.drawnArmiesRoutes[0]) {
        EXPECT_TRUE(markAtCentre(m));
        EXPECT_TRUE(listed(m));
    }
    view.stopDrawingAttackPlan();
    view.try2ContinuesArmyMovementTo({6, 3});
    EXPECT_EQ(a->movementRoute.size(), 4u);
}

// Highlights outlive moves: a candidate that a rival army has since entered starts no army there.
TEST_F(VisualHexMapRoutesTest, ANewArmyOnlyWhereTheSearchOffersTheCellNow) {
    highlightArmyStarts();
    ASSERT_NE(view.findHighLightMarkAtCell(5, 4), nullptr);
    model().createNewArmy4Player(rival->arId, 5, 4);
    EXPECT_FALSE(view.try2StartArmyMovementFrom({5, 4}));
    EXPECT_EQ(model().armies.size(), 1u);
    EXPECT_TRUE(view.strategyMarks.empty());
    EXPECT_EQ(view.currentlyDrawnArmyRouteId, -1);
    // No highlight, no army, whatever the search says.
    EXPECT_FALSE(view.try2StartArmyMovementFrom({2, 4}));
    EXPECT_TRUE(view.try2StartArmyMovementFrom({3, 4}));
}

TEST_F(VisualHexMapRoutesTest, RoutesDrawFromTheArmysCurrentCell) {
    Army* a = model().createNewArmy4Player(0, 3, 4);
    WarWorld::route(a, cells({{2, 4}, {1, 4}, {1, 3}}));
    Army* b = model().createNewArmy4Player(0, 5, 4);
    model().createNewArmy4Player(rival->arId, 9, 4);
    a->currentCellIdInRoute = 1;
    view.showArmyRoutes(player);
    ASSERT_EQ(view.armiesList, (std::vector<Army*>{a, b}));
    // Having left its first cell, a shows a step mark where it stands.
    EXPECT_EQ(route(0), (std::vector<Mark>{{2, 4, 13, 0}, {1, 4, 13, 0}, {1, 3, 13, 2 * kPi / 3}}));
    EXPECT_EQ(route(1), (std::vector<Mark>{{5, 4, 14, 0}}));
    EXPECT_EQ(view.strategyMarks.size(), 4u);
}

TEST_F(VisualHexMapRoutesTest, TouchingARoutesStartRestartsItWhereTheArmyStands) {
    Army* a = model().createNewArmy4Player(0, 3, 4);
    WarWorld::route(a, cells({{2, 4}, {1, 4}, {1, 3}}));
    a->currentCellIdInRoute = 1;
    a->existansePhase = Army::ARMY_PHASE_BATTLE;
    view.showArmyRoutes(player);
    EXPECT_FALSE(view.try2StartArmyMovementFrom({1, 4})) << "only a route's first mark restarts it";
    ASSERT_TRUE(view.try2StartArmyMovementFrom({2, 4}));
    EXPECT_EQ(a->movementRoute, cells({{3, 4}, {2, 4}}));
    EXPECT_EQ(a->existansePhase, Army::ARMY_PHASE_MOVEMENT);
    EXPECT_EQ(route(0).size(), 1u);
    EXPECT_EQ(view.strategyMarks.size(), 1u);
    view.try2ContinuesArmyMovementTo({2, 5});
    EXPECT_EQ(a->movementRoute, cells({{3, 4}, {2, 4}, {2, 5}}));
}

TEST_F(VisualHexMapRoutesTest, ClearWarCutsFromTheTouchedMarkButNeverTheStart) {
    Army* a = model().createNewArmy4Player(0, 3, 4);
    WarWorld::route(a, cells({{3, 4}, {2, 4}, {1, 4}, {0, 4}, {0, 5}}));
    a->currentCellIdInRoute = 1;
    view.showArmyRoutes(player);
    ASSERT_EQ(route(0).size(), 5u);
    EXPECT_FALSE(view.try2CancelArmyMovement2Point({3, 4}));
    EXPECT_FALSE(view.try2CancelArmyMovement2Point({7, 7}));
    EXPECT_EQ(route(0).size(), 5u);
    // The third mark: marks 0 and 1 stay, the route keeps currentCellIdInRoute + 2 cells.
    ASSERT_TRUE(view.try2CancelArmyMovement2Point({1, 4}));
    EXPECT_EQ(a->movementRoute, cells({{3, 4}, {3, 4}, {2, 4}}));
    EXPECT_EQ(route(0).size(), 2u);
    EXPECT_EQ(view.strategyMarks.size(), 2u);
    for (const HiglightMark* m : view.drawnArmiesRoutes[0]) EXPECT_TRUE(listed(m));
}

TEST_F(VisualHexMapRoutesTest, ArmySizeChangesOnlyTheOwnArmyOnAMarkedCell) {
    Army* own = model().createNewArmy4Player(0, 3, 4);
    Army* foe = model().createNewArmy4Player(rival->arId, 5, 4);
    own->projectStrength = 0;
    // Without any mark on the cell nothing changes and the touch may drag.
    EXPECT_FALSE(view.changeArmySizeAtCell({3, 4}, true));
    view.showArmyRoutes(player);
    view.showStrategyHighlightAt({5, 4}, true, 4);
    EXPECT_TRUE(view.changeArmySizeAtCell({3, 4}, false));
    EXPECT_DOUBLE_EQ(own->projectStrength, 0);
    EXPECT_TRUE(view.changeArmySizeAtCell({3, 4}, true));
    EXPECT_DOUBLE_EQ(own->projectStrength, 1);
    // A rival's army standing on a marked cell is not the player's to size.
    EXPECT_FALSE(view.changeArmySizeAtCell({5, 4}, false));
    EXPECT_DOUBLE_EQ(foe->projectStrength, 5);
    EXPECT_FALSE(view.changeArmySizeAtCell({2, 4}, true));
}

// The wrapped map shows column 13 next to column 0, but a route does not cross the seam.
TEST_F(VisualHexMapRoutesTest, NoRouteAcrossTheSeam) {
    Army* a = model().createNewArmy4Player(0, 0, 4);
    view.showArmyRoutes(player);
    ASSERT_TRUE(view.try2StartArmyMovementFrom({0, 4}));
    view.try2ContinuesArmyMovementTo({13, 4});
    EXPECT_EQ(a->movementRoute.size(), 1u);
    view.try2ContinuesArmyMovementTo({1, 4});
    EXPECT_EQ(a->movementRoute.size(), 2u);
}

// A move that drops an army while the finger draws redraws the routes: drawing goes on with the same
// army, now at another index.
TEST_F(VisualHexMapRoutesTest, ARedrawDuringDrawingKeepsThatArmy) {
    Army* first = model().createNewArmy4Player(0, 3, 4);
    Army* second = model().createNewArmy4Player(0, 5, 4);
    ui.openTab = A::TAB_WAR;
    view.updateStrategyView(A::TAB_WAR);
    ASSERT_TRUE(view.try2StartArmyMovementFrom({5, 4}));
    ASSERT_EQ(view.currentlyDrawnArmyRouteId, 1);
    // The model lets a beaten army go but keeps the record alive until the next game.
    std::unique_ptr<Army> gone = std::move(model().armies.front());
    model().armies.erase(model().armies.begin());
    view.updateStrategyView(A::TAB_WAR);
    EXPECT_EQ(view.armiesList, std::vector<Army*>{second});
    EXPECT_EQ(view.currentlyDrawnArmyRouteId, 0);
    view.try2ContinuesArmyMovementTo({6, 4});
    EXPECT_EQ(second->movementRoute, cells({{5, 4}, {6, 4}}));
    EXPECT_EQ(first->movementRoute, cells({{3, 4}}));
    // After the lift a redraw starts nothing.
    view.stopDrawingAttackPlan();
    view.updateStrategyView(A::TAB_WAR);
    EXPECT_EQ(view.currentlyDrawnArmyRouteId, -1);
}

// Route state lives no longer than the plan layer: a clear empties it, and a new game that keeps the
// war tab open cannot reach the old armies or the marks the pool handed out again.
TEST_F(VisualHexMapRoutesTest, ANewGameLeavesNoRouteStateBehind) {
    Army* a = model().createNewArmy4Player(0, 3, 4);
    WarWorld::route(a, cells({{2, 4}, {1, 4}}));
    view.showArmyRoutes(player);
    ASSERT_TRUE(view.try2StartArmyMovementFrom({3, 4}));
    view.clearStrategyAndFilteredLayer();
    EXPECT_TRUE(view.drawnArmiesRoutes.empty());
    EXPECT_TRUE(view.armiesList.empty());
    view.showArmyRoutes(player);
    ASSERT_EQ(view.currentlyDrawnArmyRouteId, 0) << "a redraw right after a clear keeps the drawing";

    // Next game: the model frees the old armies, then the view resets.
    model().initGame(0);
    view.reset();
    EXPECT_TRUE(view.drawnArmiesRoutes.empty());
    EXPECT_TRUE(view.armiesList.empty());
    EXPECT_EQ(view.currentlyDrawnArmyRouteId, -1);
    EXPECT_EQ(view.currentlyDrawnArmy, nullptr);
    // Marks the pool hands out now belong to the new game; editing finds no old route.
    view.showStrategyHighlightAt({3, 4}, true, 1);
    view.try2ContinuesArmyMovementTo({2, 4});
    EXPECT_FALSE(view.try2StartArmyMovementFrom({3, 4}));
    EXPECT_FALSE(view.try2CancelArmyMovement2Point({2, 4}));
    EXPECT_FALSE(view.changeArmySizeAtCell({3, 4}, true));
    EXPECT_EQ(view.strategyMarks.size(), 1u);
}

TEST_F(VisualHexMapRoutesTest, RemoveStrategyMarkDropsOneEntryAndFreesTheMark) {
    view.showStrategyHighlightAt({2, 4}, true, 1);
    view.showStrategyHighlightAt({3, 4}, true, 1);
    HiglightMark* m = view.strategyMarks[0];
    view.removeStrategyMark(m);
    EXPECT_EQ(view.strategyMarks.size(), 1u);
    EXPECT_EQ(view.strategyMarks[0]->cellX, 3);
    EXPECT_TRUE(m->isInPool);
    EXPECT_EQ(m->parent(), nullptr);
}

// Arrows are drawn in stage points and kept in map units on the plan layer.
TEST_F(VisualHexMapRoutesTest, AnArrowHeldAimedAndLetGoBecomesAWarOrder) {
    zoomTo(0.5);
    view.centerViewOnCell(4, 4);
    const platform::Point p0 = at(2, 4);
    const platform::Point p1 = at(8, 4);  // six cells east
    view.createWarArrowAt(p0.x, p0.y);
    ASSERT_NE(view.selectedWarArrow, nullptr);
    MapArrow* arrow = view.selectedWarArrow;
    EXPECT_DOUBLE_EQ(arrow->alpha(), 0.8);
    EXPECT_EQ(arrow->parent(), &view.strategyOrdersLayer);
    EXPECT_EQ(arrow->getBasePoint().x, view.getVisCell(2, 4)->x);
    view.moveWarArrowTo(p1.x, p1.y);
    EXPECT_EQ(arrow->getEndPoint().x, view.getVisCell(8, 4)->x);
    view.leaveSelectedStrategyArrow(0, 0);
    EXPECT_EQ(view.selectedWarArrow, nullptr);
    EXPECT_EQ(arrow->cellStartCoords.x, 2);
    EXPECT_EQ(arrow->cellEndCoords.x, 8);
    ASSERT_EQ(player->controller.warOrders.arrows.size(), 1u);
    WarArrowSettings& order = player->controller.warOrders.arrows[0];
    EXPECT_EQ(order.startCell, world.cell(2, 4));
    EXPECT_EQ(order.endCell, world.cell(8, 4));
    // Let go with nothing selected: nothing more is registered.
    view.leaveSelectedStrategyArrow(0, 0);
    EXPECT_EQ(player->controller.warOrders.arrows.size(), 1u);

    // The war layer redraws the orders faded by what is left of them.
    experimental = true;
    order.expirationPercent = 0.5;
    view.updateWarLayer();
    ASSERT_EQ(view.strategyArrows.size(), 1u);
    const MapArrow* shown = view.strategyArrows[0];
    EXPECT_DOUBLE_EQ(shown->alpha(), 0.3 + 0.5 * 0.5);
    EXPECT_EQ(shown->getBasePoint().x, view.getVisCell(2, 4)->x);
    EXPECT_EQ(shown->getEndPoint().x, view.getVisCell(8, 4)->x);
    EXPECT_EQ(shown->getEndPoint().y, view.getVisCell(8, 4)->y);
}

TEST_F(VisualHexMapRoutesTest, AnArrowLetGoOffTheGridIsDrawnButNotRegistered) {
    zoomTo(1);
    view.getDraggedBy(0, 200 - static_cast<int>(view.y()));
    view.createWarArrowAt(300, 250);
    view.moveWarArrowTo(300, 20);  // above the first row
    view.leaveSelectedStrategyArrow(0, 0);
    EXPECT_TRUE(player->controller.warOrders.arrows.empty());
    EXPECT_EQ(view.strategyArrows.size(), 1u);
}

// Clearing the layer frees the arrow being drawn: the lift then registers nothing.
TEST_F(VisualHexMapRoutesTest, ClearingArrowsDropsTheSelectedOne) {
    view.createWarArrowAt(300, 300);
    view.moveWarArrowTo(500, 300);
    view.clearStrategyAndFilteredLayer();
    EXPECT_EQ(view.selectedWarArrow, nullptr);
    view.moveWarArrowTo(600, 300);
    view.leaveSelectedStrategyArrow(0, 0);
    EXPECT_TRUE(player->controller.warOrders.arrows.empty());
}

TEST_F(VisualHexMapRoutesTest, RemovingAnArrowTakesTheNearestWithin100Units) {
    zoomTo(1);
    view.getDraggedBy(-static_cast<int>(view.x()), -static_cast<int>(view.y()));
    // Arrows from (0, 0) to (90, 0) measure from (30, 0); two of them alike, one far off.
    const auto arrowAt = [this](int dx) {
        view.createWarArrowAt(dx, 100);
        view.moveWarArrowTo(dx + 90, 100);
        view.leaveSelectedStrategyArrow(0, 0);
        return view.strategyArrows.back();
    };
    MapArrow* a = arrowAt(0);
    MapArrow* b = arrowAt(0);
    MapArrow* far = arrowAt(400);
    view.removeWarArrowAt(30 + 100, 100);  // exactly 100 away: kept
    EXPECT_EQ(view.strategyArrows.size(), 3u);
    view.removeWarArrowAt(60, 140);  // 50 away from both: the later one goes
    EXPECT_EQ(view.strategyArrows, (std::vector<MapArrow*>{a, far}));
    EXPECT_TRUE(b->isInPool);
    // The arrow being drawn can be removed too; it is then no longer selected.
    view.createWarArrowAt(700, 300);
    view.removeWarArrowAt(700, 300);
    EXPECT_EQ(view.selectedWarArrow, nullptr);
    EXPECT_EQ(view.strategyArrows.size(), 2u);
}

// Draws a route and an arrow at scale 1 and 0.25. With RUX_SHOTS set, the frames go there as PNGs.
TEST_F(VisualHexMapRoutesTest, RouteAndArrowDrawOnTheMap) {
    ASSERT_TRUE(art->loaded);
    Army* a = model().createNewArmy4Player(0, 3, 4);
    WarWorld::route(a, cells({{3, 3}, {4, 3}, {5, 4}, {5, 5}}));
    platform::Renderer renderer(art->canvas->renderer());
    for (double s : {1.0, 0.25}) {
        SCOPED_TRACE(s);
        zoomTo(s);
        view.centerViewOnCell(4, 4);
        view.clearStrategyAndFilteredLayer();
        view.showArmyRoutes(player);
        const platform::Point from = at(2, 5);
        const platform::Point to = at(4, 5);
        view.createWarArrowAt(from.x, from.y);
        view.moveWarArrowTo(to.x, to.y);
        view.leaveSelectedStrategyArrow(0, 0);
        view.updateHexVisibility(true);

        const auto pixelAt = [&](platform::Point p) {
            renderer.renderStage(stage);
            return art->canvas->pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        const platform::Point stepMark = at(4, 3);
        const platform::Point shaft{(from.x * 2 + to.x) / 3, from.y};
        const std::uint32_t withBoth = pixelAt(stepMark);
        const std::uint32_t shaftWith = pixelAt(shaft);
        if (const char* dir = std::getenv("RUX_SHOTS")) {
            const std::string file = std::string(dir) + "/route_arrow_" + (s == 1.0 ? "1" : "025") + ".png";
            IMG_SavePNG(art->canvas->surface(), file.c_str());
        }
        view.clearStrategyAndFilteredLayer();
        EXPECT_NE(pixelAt(stepMark), withBoth) << "the step mark shows";
        EXPECT_NE(pixelAt(shaft), shaftWith) << "the arrow's shaft shows";
    }
}

}  // namespace
