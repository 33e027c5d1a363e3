/*
 * Plays scripted mouse, Shift and second-finger gestures on a small two-country map and checks
 * what they leave in plans, marks, armies, war arrows, map position and interface calls. Most
 * cases are rows of one table run through a single parameterised body: set up the world, select an
 * action, play the steps, compare. The tests after the table cover what needs several rounds or
 * direct access to the controller: pinch scales, highlights, a new game, an empty touch list and a
 * missing interface. A touch paints, draws or drags according to the selected action and its
 * highlights, so world changes have to precede the selection.
 */
#include "ingame/core/MapController.h"

#include "MapTouchFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace touchfixture;
using A = PlanningActionIds;

// The map at scale 0.5 with the player's city (4, 4) at the stage centre; the rival's city is (8, 4).
class MapControllerTest : public MapTouchFixture {
public:
    // Centring comes after the zoom so that (4, 4) stands at stage point (400, 300) at the final
    // scale. Neighbours in a row are then 87 units apart: (3, 4) lies at x = 313 and (5, 4) at x =
    // 487, which the raw coordinates in the table rely on.
    MapControllerTest() {
        world.shape(4, 6, Rux3Consts::LAND_SEA);
        begin();
        zoomTo(0.5);
        view.centerViewOnCell(4, 4);
    }
    // Clears one entry of the sight table directly, cell first and country second. Nothing is
    // recomputed here, so call it before the action is selected.
    void unsee(int cx, int cy) {
        world.model->cellsVisibilitiesByCountries[world.cell(cx, cy)->linearArId][player->arId] = 0;
    }
    // Size of the zone that a double tap marks for conquest; 0 means that no double tap was
    // recognised.
    std::size_t conquering() const { return player->controller.warOrders.conqueringZone.cells.size(); }
    // Sums over all the rival's provinces, so comparing it with conquering() shows that the double
    // tap took the whole country's land and not just the tapped cell.
    std::size_t rivalCells() const {
        std::size_t n = 0;
        for (const Province* p : rival->provsList) n += p->cellsList.size();
        return n;
    }
};

// One table row. Rows are filled by position, so a new member belongs at the end, with a default;
// inserted earlier, it would shift the values of the existing rows.
struct Gesture {
    std::string name;
    std::vector<Step> steps;
    // Passed to setStrategyMapAction as it stands; the rows that need no action leave it at -1.
    int action = -1;
    // Selects the war-only mode through the fixture's experimental flag.
    bool war = false;
    // How far the map moved, when it is checked.
    std::optional<platform::Point> drag = platform::Point{0, 0};
    // What reached the interface besides the clock's pause: city logs and panels.
    std::vector<std::string> orders = {};
    // Runs before the action is selected and before the map position is recorded, so it may change
    // sight, add plans or move the map without affecting the drag check.
    std::function<void(MapControllerTest&)> setup = {};
    // Runs last, after the shared checks. An ASSERT inside it leaves the lambda alone, which is
    // enough to protect the indexing that follows it there.
    std::function<void(MapControllerTest&)> check = {};
};

// Lets gtest print a failing parameter by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const Gesture& g) {
    return os << g.name;
}

// Shift stands in for a second finger that mirrors the mouse through the stage centre: with the
// mouse at x = 600 the other finger is at 200, a distance of 400.
Step shiftDown() {
    return {Step::ShiftDown};
}
Step shiftUp() {
    return {Step::ShiftUp};
}
// A second finger with a position of its own, independent of the mouse, unlike the mirrored one
// that Shift gives.
Step f2(Step::Kind k, double x, double y) {
    return {k, x, y};
}
// Placed just before a lift to make that lift get lost, so that the next touch-down meets a
// controller that was not told of the end.
Step swallow() {
    return {Step::Swallow};
}

// The order matters, as the lists are compared whole: the city's log comes before its panel. It
// has to be defined above kGestures, which copies it during initialisation of this file's globals.
const std::vector<std::string> kOwnCityTap = {"log 4,4", "open 4,4"};

// The drag threshold is 30 units, counted as across plus down: 29 is a tap, while 15 and 15 reach
// it. The map moves from the point where the threshold is passed, so a finger going 400, 440, 460
// drags by 20, not 60. A row that leaves out the drag still asserts that the map stayed put;
// std::nullopt is what turns the check off.
const std::vector<Gesture> kGestures = {
    // Taps and drags.
    {"Moving29IsATap",
     {downAt(4, 4), moveAt(4, 4, 29, 0), upAt(4, 4, 29, 0)},
     -1,
     false,
     platform::Point{0, 0},
     kOwnCityTap},
    {"Moving15And15DragsFromTheThreshold",
     {downAt(4, 4), moveAt(4, 4, 15, 15), moveAt(4, 4, 25, 20), upAt(4, 4, 25, 20)},
     -1,
     false,
     platform::Point{10, 5}},
    {"ASlowMouseStillMovesTheMap",
     {down(400, 300), move(440, 300), move(440.5556, 300), move(441.1111, 300), move(441.6667, 300),
      move(442.2222, 300), move(442.7778, 300), move(443.3333, 300), move(443.8889, 300), move(444.4444, 300),
      move(445, 300), up(445, 300)},
     -1,
     false,
     platform::Point{5, 0},
     {},
     [](MapControllerTest& t) { t.setWindow(1440, 1080); }},
    {"ASecondFingerHoldsTheDragThenTheFirstDragsOnWithoutAJump",
     {down(400, 300), move(440, 300), move(460, 300), f2(Step::F2Down, 600, 450), move(500, 300),
      f2(Step::F2Up, 600, 450), move(520, 300), move(530, 300), up(530, 300)},
     -1,
     false,
     platform::Point{30, 0}},
    {"ALiftAfterAPinchIsNoTap",
     {downAt(4, 4), shiftDown(), moveAt(4, 4, 10, 0), moveAt(4, 4, 20, 0), shiftUp(), moveAt(4, 4),
      upAt(4, 4)},
     -1,
     false,
     std::nullopt},
    {"ALostLiftLeavesNoDragForTheNextTouch",
     {down(400, 300), move(440, 300), move(460, 300), swallow(), up(460, 300), down(200, 200), move(205, 200),
      up(205, 200)},
     -1,
     false,
     platform::Point{20, 0},
     {},
     {},
     [](MapControllerTest& t) { EXPECT_EQ(t.controller.currentPhase, MapController::PH_IDLE); }},

    // Double taps: 399 ms and 49 units; 400 ms or 50 units is none.
    {"DoubleTap399msAnd49UnitsMarksTheTarget",
     {downAt(8, 4, -49, -49), upAt(8, 4, -49, -49), wait(399), downAt(8, 4), upAt(8, 4)},
     -1,
     false,
     platform::Point{0, 0},
     {},
     {},
     [](MapControllerTest& t) { EXPECT_EQ(t.conquering(), t.rivalCells()); }},
    {"Taps400msApartAreNoDoubleTap",
     {downAt(8, 4, -49, -49), upAt(8, 4, -49, -49), wait(400), downAt(8, 4), upAt(8, 4)},
     -1,
     false,
     platform::Point{0, 0},
     {"log 8,4"},
     {},
     [](MapControllerTest& t) { EXPECT_EQ(t.conquering(), 0u); }},
    {"Taps50UnitsApartAreNoDoubleTap",
     {downAt(8, 4, -50, 0), upAt(8, 4, -50, 0), wait(100), downAt(8, 4), upAt(8, 4)},
     -1,
     false,
     platform::Point{0, 0},
     {"log 8,4"},
     {},
     [](MapControllerTest& t) { EXPECT_EQ(t.conquering(), 0u); }},
    // The second and the third of three quick taps are double taps: neither opens the city.
    {"ThreeQuickTapsOpenTheCityOnce",
     {downAt(4, 4), upAt(4, 4), wait(300), downAt(4, 4), upAt(4, 4), wait(300), downAt(4, 4), upAt(4, 4)},
     -1,
     false,
     platform::Point{0, 0},
     kOwnCityTap},
    {"TapsWideApartOpenTheCityEachTime",
     {downAt(4, 4), upAt(4, 4), wait(400), downAt(4, 4), upAt(4, 4)},
     -1,
     false,
     platform::Point{0, 0},
     {"log 4,4", "open 4,4", "log 4,4", "open 4,4"}},

    // City taps.
    {"TapOnTheRivalsCityShowsItsIdeasOnly",
     {downAt(8, 4), upAt(8, 4)},
     -1,
     false,
     platform::Point{0, 0},
     {"log 8,4"}},
    {"TapOnTheOwnCityWithTheSoftPowerTabOpenOpensNoPanel",
     {downAt(4, 4), upAt(4, 4)},
     A::TAB_DIPLO,
     false,
     platform::Point{0, 0},
     {"log 4,4"},
     [](MapControllerTest& t) { t.ui.openTab = A::TAB_DIPLO; }},
    {"TapWithTheWarTabOpenOpensThePanel",
     {downAt(4, 4), upAt(4, 4)},
     A::TAB_WAR,
     false,
     platform::Point{0, 0},
     kOwnCityTap,
     [](MapControllerTest& t) { t.ui.openTab = A::TAB_WAR; }},
    {"TapOnLandWithoutACity", {downAt(3, 4), upAt(3, 4)}},
    {"TapAboveTheFirstRowIsATapOnNothing",
     {down(400, 5), up(400, 5)},
     A::TAB_PLAN_SCOUT,
     false,
     platform::Point{0, 0},
     {},
     [](MapControllerTest& t) { t.view.getDraggedBy(0, 200 - static_cast<int>(t.view.y())); }},

    // Painting and clearing by action.
    {"PlanScoutPaintsEveryUnseenCellPassed",
     {downAt(2, 4), moveAt(2, 4, 10, 0), moveAt(3, 4), moveAt(3, 4, 5, 5), upAt(3, 4)},
     A::TAB_PLAN_SCOUT,
     false,
     platform::Point{0, 0},
     {},
     [](MapControllerTest& t) {
         // Scouting is planned on unseen cells, so both must lose sight before the action is
         // selected.
         t.unsee(2, 4);
         t.unsee(3, 4);
     },
     [](MapControllerTest& t) {
         EXPECT_TRUE(t.planned(5, 2, 4));
         EXPECT_TRUE(t.planned(5, 3, 4));
         // The finger reports twice on each cell, yet each gets one mark: a repeated move over a
         // planned cell must neither add a second mark nor undo the plan.
         EXPECT_EQ(t.marksOn(2, 4), 1);
         EXPECT_EQ(t.marksOn(3, 4), 1);
     }},
    {"PlanScoutOnASeenCellIsRefusedAndDrags",
     {downAt(3, 4), moveAt(3, 4, 40, 0), moveAt(3, 4, 50, 0), upAt(3, 4, 50, 0)},
     A::TAB_PLAN_SCOUT,
     false,
     platform::Point{10, 0},
     {},
     {},
     [](MapControllerTest& t) { EXPECT_TRUE(t.view.strategyMarks.empty()); }},
    {"CancelScoutErasesUnderTheFingerAndTheLiftReleasesTheClock",
     {downAt(2, 4), moveAt(3, 4), upAt(3, 4)},
     A::TAB_CLEAR_SCOUT,
     false,
     platform::Point{0, 0},
     {},
     [](MapControllerTest& t) {
         // A plan has two halves, the controller's strategy entry and the mark on the view. Both
         // are created here because the gesture is expected to remove both.
         for (int x : {2, 3}) {
             t.unsee(x, 4);
             ASSERT_NE(t.player->controller.addedCell2Strategy({x, 4}, 5), 0);
             t.view.showStrategyHighlightAt({x, 4}, true, 1);
         }
     },
     [](MapControllerTest& t) {
         EXPECT_FALSE(t.planned(5, 2, 4));
         EXPECT_FALSE(t.planned(5, 3, 4));
         EXPECT_TRUE(t.view.strategyMarks.empty());
     }},
    {"FieldPaintsHighlightedCellsAndListsAMarkOnce",
     {downAt(3, 4), moveAt(4, 4), moveAt(5, 4), moveAt(5, 4, 5, 0), moveAt(5, 4, 10, 0), upAt(5, 4, 10, 0)},
     A::TAB_BUILD_FIELD,
     false,
     platform::Point{0, 0},
     {},
     {},
     [](MapControllerTest& t) {
         EXPECT_TRUE(t.planned(8, 3, 4));
         EXPECT_TRUE(t.planned(8, 5, 4));
         // (4, 4) holds the city, so the finger passes over it without painting and carries on at
         // (5, 4).
         EXPECT_FALSE(t.planned(8, 4, 4));
         EXPECT_EQ(t.marksOn(3, 4), 1);
         EXPECT_EQ(t.marksOn(5, 4), 1);
         // Counts the whole list, which would also reveal a duplicate or a mark on the city's
         // cell.
         EXPECT_EQ(t.view.strategyMarks.size(), 2u);
     }},
    // (2, 4) is not the player's; the finger then passes (3, 4) and (5, 4), which are.
    {"ABuildingOffTheHighlightsDragsAndPaintsNothingOnTheWay",
     {down(226, 300), move(313, 300), move(487, 300), up(487, 300)},
     A::TAB_BUILD_FIELD,
     false,
     platform::Point{174, 0},
     {},
     {},
     [](MapControllerTest& t) { EXPECT_TRUE(t.view.strategyMarks.empty()); }},
    {"AfterAPinchTheFingerLeftPaintsOn",
     {downAt(3, 4), shiftDown(), moveAt(3, 4, 10, 0), moveAt(3, 4, 20, 0), shiftUp(), moveAt(5, 4),
      upAt(5, 4)},
     A::TAB_BUILD_FIELD,
     false,
     std::nullopt,
     {},
     {},
     [](MapControllerTest& t) {
         // (3, 4) was painted at the touch-down, before the pinch. (5, 4) is painted by the mouse
         // button still held after Shift is released, without a new touch-down.
         EXPECT_TRUE(t.planned(8, 3, 4));
         EXPECT_TRUE(t.planned(8, 5, 4));
     }},
    // The second touch-down is a double tap: it applies no action, but the finger then paints.
    {"ADoubleTapAppliesNoActionButTheFingerPaintsOn",
     {downAt(3, 4, -49, 0), upAt(3, 4, -49, 0), wait(100), downAt(3, 4), moveAt(3, 4, 5, 0), moveAt(5, 4),
      upAt(5, 4)},
     A::TAB_BUILD_FIELD,
     false,
     platform::Point{0, 0},
     {},
     {},
     [](MapControllerTest& t) {
         // The first tap, 49 units to the left, is near enough for the second to count as a double
         // tap, so the tapped land goes into the conquering zone even though it is the player's
         // own.
         EXPECT_EQ(t.conquering(), 7u) << "the double tap marked the player's own land";
         EXPECT_TRUE(t.planned(8, 3, 4)) << "painted once the finger moved";
         EXPECT_TRUE(t.planned(8, 5, 4));
     }},
    {"ADoubleTapAppliesNoActionAtItsTouchDown",
     {downAt(3, 4, -49, 0), upAt(3, 4, -49, 0), wait(100), downAt(3, 4), upAt(3, 4)},
     A::TAB_BUILD_FIELD,
     false,
     platform::Point{0, 0},
     {},
     {},
     [](MapControllerTest& t) { EXPECT_FALSE(t.planned(8, 3, 4)); }},
    {"ClearBuildingRemovesThePlans",
     {downAt(3, 4), moveAt(5, 4), upAt(5, 4)},
     A::TAB_CLEAR_BUILD,
     false,
     platform::Point{0, 0},
     {},
     [](MapControllerTest& t) {
         // Puts a plan and its mark on the two cells the finger will visit. (4, 4) between them is
         // left out, since it holds the city.
         for (int x : {3, 5}) {
             ASSERT_NE(t.player->controller.addedCell2Strategy({x, 4}, 8, Rux3Consts::BLDG_FIELD), 0);
             t.view.showStrategyHighlightAt({x, 4}, true, 4);
         }
     },
     [](MapControllerTest& t) {
         EXPECT_FALSE(t.planned(8, 3, 4));
         EXPECT_FALSE(t.planned(8, 5, 4));
         EXPECT_TRUE(t.view.strategyMarks.empty());
     }},
    {"InfluenceEditsTheTouchDownCellOnlyAndDoesNotDrag",
     {downAt(8, 4), moveAt(8, 4, 60, 0), moveAt(8, 4, -100, 0), upAt(8, 4, -100, 0)},
     A::TAB_INF_MAKE_COLONY,
     false,
     platform::Point{0, 0},
     {"log 8,4"},
     {},
     [](MapControllerTest& t) {
         EXPECT_TRUE(t.planned(6, 8, 4));
         // Cells are 87 units apart, so moving 60 right and then 100 left takes the finger into
         // both neighbours of (8, 4). A single mark shows that neither was edited.
         EXPECT_EQ(t.view.strategyMarks.size(), 1u);
     }},

    // Routes.
    {"PlanWarDrawsARouteFromANewArmy",
     {downAt(3, 4), moveAt(2, 4), moveAt(1, 4), upAt(1, 4)},
     A::TAB_PLAN_WAR,
     false,
     platform::Point{0, 0},
     {},
     {},
     [](MapControllerTest& t) {
         // Stops the check before armies[0] is read if the touch created no army.
         ASSERT_EQ(t.world.model->armies.size(), 1u);
         const Army* a = t.world.model->armies[0].get();
         // The route includes its starting cell: (3, 4), (2, 4), (1, 4), so index 2 is where the
         // finger was lifted.
         ASSERT_EQ(a->movementRoute.size(), 3u);
         EXPECT_EQ(a->movementRoute[2], t.world.cell(1, 4));
         // -1 means that no route is being drawn; a value left over after the lift would tie the
         // next touch to this army.
         EXPECT_EQ(t.view.currentlyDrawnArmyRouteId, -1);
     }},
    {"PlanWarOffTheCandidatesDrags",
     {downAt(8, 4), moveAt(8, 4, -40, 0), moveAt(8, 4, -50, 0), upAt(8, 4, -50, 0)},
     A::TAB_PLAN_WAR,
     false,
     platform::Point{-10, 0},
     {},
     {},
     [](MapControllerTest& t) { EXPECT_TRUE(t.world.model->armies.empty()); }},
    {"ClearWarCutsARouteAtTheTouchedMark",
     {downAt(2, 4), upAt(2, 4)},
     A::TAB_CLEAR_WAR,
     false,
     platform::Point{0, 0},
     {},
     [](MapControllerTest& t) {
         // The army stands on (3, 4) with a route through (2, 4) to (1, 4). Its marks are shown
         // last, once the route exists, because the touch looks for a mark.
         Army* a = t.world.model->createNewArmy4Player(0, 3, 4);
         WarWorld::route(a, {t.world.cell(2, 4), t.world.cell(1, 4)});
         t.view.showArmyRoutes(t.player);
     },
     [](MapControllerTest& t) {
         // Touching (2, 4) removes that cell and (1, 4) behind it. The army stays, with one route
         // entry and one mark.
         EXPECT_EQ(t.world.model->armies[0]->movementRoute.size(), 1u);
         EXPECT_EQ(t.view.strategyMarks.size(), 1u);
     }},
    {"IncreaseArmyOnAMarkedArmy",
     {downAt(3, 4), upAt(3, 4)},
     A::TAB_INCREASE_ARMY,
     false,
     platform::Point{0, 0},
     {},
     [](MapControllerTest& t) {
         // The army must be marked as well as created, since the tap finds it through its mark.
         t.world.model->createNewArmy4Player(0, 3, 4);
         t.view.showArmyRoutes(t.player);
     },
     [](MapControllerTest& t) { EXPECT_DOUBLE_EQ(t.world.model->armies[0]->projectStrength, 6); }},

    // War arrows (war-only mode).
    {"AHold500msDrawsAnArrowThatTheLiftRegisters",
     {downAt(3, 4), wait(500), moveAt(5, 4), moveAt(6, 4), upAt(6, 4)},
     -1,
     true,
     platform::Point{0, 0},
     {},
     {},
     [](MapControllerTest& t) {
         // The arrow runs from the cell held for 500 ms to the cell of the lift; (5, 4), passed on
         // the way, leaves no trace in it.
         ASSERT_EQ(t.player->controller.warOrders.arrows.size(), 1u);
         EXPECT_EQ(t.player->controller.warOrders.arrows[0].startCell, t.world.cell(3, 4));
         EXPECT_EQ(t.player->controller.warOrders.arrows[0].endCell, t.world.cell(6, 4));
         EXPECT_EQ(t.view.strategyArrows.size(), 1u);
         // The lift has to let go of the arrow, or later moves would go on dragging its end.
         EXPECT_EQ(t.view.selectedWarArrow, nullptr);
     }},
    {"ALiftAfter499msDrawsNoArrow",
     {downAt(3, 4), wait(499), upAt(3, 4), wait(100)},
     -1,
     true,
     platform::Point{0, 0},
     {},
     {},
     [](MapControllerTest& t) {
         // The extra 100 ms after the lift carry the clock to 599 ms, past the 500 ms limit, so a
         // hold timer that outlived the lift would show up here.
         EXPECT_TRUE(t.view.strategyArrows.empty());
         EXPECT_TRUE(t.player->controller.warOrders.arrows.empty());
     }},
    {"AFingerThatMovesFirstDragsAndDrawsNoArrow",
     {downAt(3, 4), moveAt(3, 4, 30, 0), moveAt(3, 4, 40, 0), wait(600), upAt(3, 4, 40, 0)},
     -1,
     true,
     platform::Point{10, 0},
     {},
     {},
     [](MapControllerTest& t) { EXPECT_TRUE(t.view.strategyArrows.empty()); }},
    {"ADoubleTapHeldMarksTheTargetAndDrawsAnArrow",
     {downAt(8, 4), upAt(8, 4), wait(100), downAt(8, 4), wait(500), moveAt(6, 4), upAt(6, 4)},
     -1,
     true,
     platform::Point{0, 0},
     {},
     {},
     [](MapControllerTest& t) {
         // The second touch-down does two jobs: it marks the rival's land at once as a double tap,
         // and, held for 500 ms, it starts an arrow.
         EXPECT_EQ(t.conquering(), t.rivalCells());
         EXPECT_EQ(t.player->controller.warOrders.arrows.size(), 1u);
     }},
    {"APinchStopsTheHold",
     {downAt(4, 4), shiftDown(), moveAt(4, 4, 10, 0), moveAt(4, 4, 20, 0), wait(600), shiftUp(),
      upAt(4, 4, 20, 0)},
     -1,
     true,
     std::nullopt,
     {},
     {},
     [](MapControllerTest& t) {
         // The button stays down for 600 ms, longer than a hold needs, so the second finger must
         // have cancelled the pending arrow.
         EXPECT_TRUE(t.view.strategyArrows.empty());
         EXPECT_TRUE(t.player->controller.warOrders.arrows.empty());
     }},
};

// Each table row runs as a test of its own on a newly built fixture, so rows cannot influence one
// another.
class Gestures : public MapControllerTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(Gestures, PlayOutAsTheRulesSay) {
    const Gesture& g = GetParam();
    // Set before the action is selected, because the mode decides which candidates get
    // highlighted.
    experimental = g.war;
    if (g.setup) g.setup(*this);
    controller.setStrategyMapAction(g.action);
    // Read after the setup, which may itself have moved the map.
    const double x0 = view.x();
    const double y0 = view.y();
    play(g.steps);
    if (g.drag) {
        EXPECT_EQ(view.x() - x0, g.drag->x);
        EXPECT_EQ(view.y() - y0, g.drag->y);
    }
    // Compares the full list in order, so an unexpected log or panel fails the row as surely as a
    // missing one.
    EXPECT_EQ(ui.orders(), g.orders);
    // Pauses are left out of orders(), hence this separate check: whatever the gesture, the clock
    // must run again at its end.
    EXPECT_FALSE(ui.paused) << "the clock stays paused after the last lift";
    if (g.check) g.check(*this);
}

// gtest builds the test names from these, so each row's name must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(MapController, Gestures, ::testing::ValuesIn(kGestures),
                         [](const ::testing::TestParamInfo<Gesture>& i) { return i.param.name; });

// A pinch zooms by the ratio of the finger distances and keeps the stage centre on the same map point.
TEST_F(MapControllerTest, AShiftPinchZoomsAboutTheStageCentre) {
    // The first move after Shift fixes the starting distance: x = 600 gives 400. Ending at 700
    // gives 600, a ratio of 1.5, so 0.5 becomes 0.75. Ending at 1000 would give 1.5 and is capped
    // at 1.0; ending at 410 would give 0.025 and is raised to 0.15.
    struct Case {
        double toX;  // the mouse's last x; its mirror moves the other way
        double scale;
    };
    for (const Case c : {Case{700, 0.75}, Case{1000, 1.0}, Case{410, 0.15}}) {
        SCOPED_TRACE(c.toX);
        // The previous round left its own scale and position, so each round starts again from the
        // same view.
        zoomTo(0.5);
        view.centerViewOnCell(4, 4);
        // The map point under the stage centre (400, 300), in map units, taken before the pinch.
        const double mapX = (400 - view.x()) / view.scl;
        const double mapY = (300 - view.y()) / view.scl;
        play({down(500, 300), shiftDown(), move(600, 300), move(c.toX, 300), up(c.toX, 300), shiftUp()});
        EXPECT_DOUBLE_EQ(view.scl, c.scale);
        // The tolerance is two stage units turned into map units: about 2.7 at scale 0.75 and 13.3
        // at 0.15.
        EXPECT_NEAR((400 - view.x()) / view.scl, mapX, 2 / view.scl);
        EXPECT_NEAR((300 - view.y()) / view.scl, mapY, 2 / view.scl);
        EXPECT_EQ(controller.currentPhase, MapController::PH_IDLE);
        EXPECT_FALSE(ui.paused);
    }
}

// With the mouse on the stage centre its mirror image lies on the same point, so the starting
// distance is 0 and the later distance of 200 has no ratio to it. The scale must stay as it was,
// yet the pinch counts as running and holds the clock until the lift.
TEST_F(MapControllerTest, APinchFromDistanceZeroChangesNothing) {
    play({down(450, 300), shiftDown(), move(400, 300), move(500, 300)});
    EXPECT_DOUBLE_EQ(view.scl, 0.5);
    EXPECT_EQ(controller.currentPhase, MapController::PH_SCALING);
    EXPECT_TRUE(ui.paused);
    play({up(500, 300)});
    EXPECT_FALSE(ui.paused);
}

// Selecting an action highlights its candidates; the army start only in the classic mode.
TEST_F(MapControllerTest, SelectingAnActionHighlightsItsCandidates) {
    // Asks the model directly for the number of candidates, giving a figure to compare with the
    // highlights that does not come from the view.
    const auto candidates = [this](int kind, int spec) {
        return world.candidates(player, -1, kind, spec).size();
    };
    struct Case {
        int action;
        bool war;
        std::size_t expected;
    };
    // The rows share one controller and run in order, so those expecting 0 also show that the
    // highlights of the row before were removed.
    const std::vector<Case> cases = {
        {A::TAB_BUILD_FIELD, false, candidates(8, Rux3Consts::BLDG_FIELD)},
        {A::TAB_PLAN_WAR, false, candidates(14, 0)},
        {A::TAB_PLAN_WAR, true, 0},
        {A::TAB_INF_MAKE_COLONY, false, candidates(6, 5)},
        {A::TAB_CLEAR_SCOUT, false, 0},
        {A::TAB_SCOUT, false, 0},
        {19, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        experimental = c.war;
        controller.setStrategyMapAction(c.action);
        EXPECT_EQ(controller.selectedStrategyAction, c.action);
        EXPECT_EQ(view.highLightMarks.size(), c.expected);
    }
    // Without these three the comparisons above could pass as 0 against 0.
    EXPECT_GT(candidates(8, Rux3Consts::BLDG_FIELD), 0u);
    EXPECT_GT(candidates(14, 0), 0u);
    EXPECT_GT(candidates(6, 5), 0u);
    // Every candidate list went back to the pool.
    for (const auto& c : world.pool.containers) EXPECT_TRUE(c->isInPool);
}

// A colony founds no colonies: Found colony highlights nothing, so nothing can be planned with it.
TEST_F(MapControllerTest, FoundColonyAsAColonyHighlightsNothing) {
    zoomTo(0.25);
    view.centerViewOnCell(6, 4);
    // Collected while the player is still no colony, so the taps below aim at cells that would
    // otherwise be accepted.
    const auto sites = world.candidates(player, -1, Rux3Consts::PROJ_CITYBUILD);
    // An empty list would make the loop below test nothing and sites[0] read past the end.
    ASSERT_FALSE(sites.empty());
    player->countryStatus = Rux3Consts::STATUS_COLONY;
    controller.setStrategyMapAction(A::TAB_FOUND_CITY);
    EXPECT_TRUE(view.highLightMarks.empty());
    // The 500 ms pause exceeds the 400 ms limit for double taps, so each site gets a plain tap
    // that could apply the action.
    for (auto [x, y] : sites) play({downAt(x, y), upAt(x, y), wait(500)});
    EXPECT_TRUE(view.strategyMarks.empty());
    // The same taps plan a colony site for a country that is not a colony.
    player->countryStatus = Rux3Consts::STATUS_INDEPENDENT;
    // Selecting the action again works out its highlights under the new status.
    controller.setStrategyMapAction(A::TAB_FOUND_CITY);
    play({downAt(sites[0].first, sites[0].second), upAt(sites[0].first, sites[0].second)});
    EXPECT_EQ(view.strategyMarks.size(), 1u);
}

// Nothing resets the controller between games: the action stays selected, its highlights go.
TEST_F(MapControllerTest, ANewGameKeepsTheActionButNotItsHighlights) {
    controller.setStrategyMapAction(A::TAB_BUILD_FIELD);
    // Makes sure there was a highlight to lose; otherwise the empty list after the reset would
    // prove nothing.
    ASSERT_NE(view.findHighLightMarkAtCell(3, 4), nullptr);
    view.reset();
    zoomTo(0.5);
    view.centerViewOnCell(4, 4);
    EXPECT_EQ(controller.selectedStrategyAction, A::TAB_BUILD_FIELD);
    EXPECT_TRUE(view.highLightMarks.empty());
    const double x0 = view.x();
    // (3, 4) accepted a field before the reset. Without its highlight the touch is refused and
    // becomes a drag of 50 - 40 = 10, although the action is still selected.
    play({downAt(3, 4), moveAt(3, 4, 40, 0), moveAt(3, 4, 50, 0), upAt(3, 4, 50, 0)});
    EXPECT_EQ(view.x() - x0, 10);
    EXPECT_FALSE(planned(8, 3, 4));
}

// An event that carries no touch on the map ends any gesture and lets the clock run.
TEST_F(MapControllerTest, AnEmptyTouchListEndsTheGesture) {
    for (bool war : {false, true}) {
        SCOPED_TRACE(war);
        experimental = war;
        // Moving 40 units passes the threshold of 30, so a drag is under way and the clock is
        // paused when the empty list arrives.
        play({down(400, 300), move(440, 300)});
        ASSERT_EQ(controller.currentPhase, MapController::PH_DRAGGING);
        ASSERT_TRUE(ui.paused);
        // The two modes have separate entry points, and each must end the gesture by itself.
        if (war) {
            controller.react2WarTouches({});
        } else {
            controller.react2Touches({});
        }
        EXPECT_EQ(controller.currentPhase, MapController::PH_IDLE);
        EXPECT_FALSE(ui.paused);
        // Releases the mouse button, so that the second round does not start with a touch still
        // held.
        play({up(440, 300)});
    }
}

// The interface selects actions through the controller it finds installed.
TEST_F(MapControllerTest, TheControllerIsTheInterfacesActionReceiver) {
    ASSERT_EQ(MapActionReceiver::actions, &controller);
    // Goes through the shared pointer, as the interface does, and must have the same effect as a
    // direct call.
    MapActionReceiver::actions->setStrategyMapAction(A::TAB_BUILD_FIELD);
    EXPECT_EQ(controller.selectedStrategyAction, A::TAB_BUILD_FIELD);
    EXPECT_FALSE(view.highLightMarks.empty());
}

// Nothing installed: the controller still drags and taps, and skips the interface.
TEST_F(MapControllerTest, WithoutAnInterfaceTouchesStillWork) {
    // Removes the installed pointer while the ui object lives on, so its call list can still be
    // read at the end.
    MapControllerReceiver::ruxInterface = nullptr;
    const double x0 = view.x();
    play({downAt(4, 4), upAt(4, 4), down(400, 300), move(450, 300), move(460, 300), up(460, 300)});
    EXPECT_EQ(view.x() - x0, 10);
    // Looks at all recorded calls, pauses included, where orders() would leave those out.
    EXPECT_TRUE(ui.calls.empty());
}

}  // namespace
