/*
 * Drives the flow model one step at a time on small maps, most of them a single row of cells. Each
 * test writes military control into the table by hand, runs one step through Peer (raising
 * garrisons, registering and transferring flows, settling owners, shading, applying orders), and
 * reads back controls, edge modes, owners and recorded view calls. The last tests run whole moves,
 * where those steps follow each other. Two things outlive a test unless put back: the experimental
 * mode source and the game language. Several tests also check that the tmpVal scratch mark on each
 * cell is -1 again, since the steps share that field.
 */
#include "ingame/core/GameHexMap.h"

#include "../ModelWorld.h"
#include "ConstLibrary.h"
#include "GameHexMapFlowsPeer.h"
#include "ingame/CellBuilding.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using C = Rux3Consts;
using F = InterCellsFlow;
using Peer = GameHexMapFlowsPeer;

// Gives a reference into the control table, indexed by cell first and country second, so the same
// call both sets a starting value and reads a result. Both ids must lie inside the table.
double& control(GameHexMap& m, const GameHexCell* cl, const Country* cnt) {
    return m.cellsMilControlByCountries[static_cast<std::size_t>(cl->linearArId)]
                                       [static_cast<std::size_t>(cnt->arId)];
}

// Two neighbouring cells share one edge object that holds a mode for each direction, so the order
// of the arguments matters: a is the giving side. The edge is used without a null check, so a and
// b must be neighbours.
int modeFromTo(const GameHexCell* a, const GameHexCell* b) {
    return a->findFlow2Cell(b)->getFlowModeFromCell(a);
}

// Keeps the order of the list, which matters because results such as the changed, colored and
// bordered cells are compared as ordered vectors.
std::vector<GameHexCell*> cellsOf(ModelWorld& w, std::initializer_list<std::pair<int, int>> at) {
    std::vector<GameHexCell*> res;
    for (auto [x, y] : at) res.push_back(w.cell(x, y));
    return res;
}

// Runs experimental moves while it lives.
struct ExperimentalMode {
    // The source is a static member and so outlives the test body. Keep this object alive around
    // each makeAMove call that should run as an experimental move; the destructor takes the source
    // away even when an ASSERT leaves the test early.
    ExperimentalMode() {
        GameHexMap::experimentalModeSource = [] { return true; };
    }
    ~ExperimentalMode() { GameHexMap::experimentalModeSource = nullptr; }
};

// The map view and interface, with the arguments that matter here.
struct FlowRecorder : RecordingReceivers {
    // Both of these lists hold just the cells of the latest call, while shades and messages below
    // grow with each call and have to be cleared between phases of a test.
    std::vector<GameHexCell*> colored;
    std::vector<GameHexCell*> bordered;
    std::vector<std::pair<GameHexCell*, double>> shades;
    std::vector<std::string> messages;

    // Calls the base first so that the call's name still enters the common list of calls, then
    // keeps the argument for closer checks.
    void updateColorOfCellsBuildings(const std::vector<GameHexCell*>& cells) override {
        RecordingReceivers::updateColorOfCellsBuildings(cells);
        colored = cells;
    }
    void updateBordersOfCells(const std::vector<GameHexCell*>& cells) override {
        RecordingReceivers::updateBordersOfCells(cells);
        bordered = cells;
    }
    void showCellMilControl(GameHexCell* cl, double shade) override {
        RecordingReceivers::showCellMilControl(cl, shade);
        shades.emplace_back(cl, shade);
    }
    void showMessage(const std::string& text) override {
        RecordingReceivers::showMessage(text);
        messages.push_back(text);
    }
};

TEST(FlowReduction, LargestLosesTheSecondAndTheRestIsCleared) {
    // The result is the position of the largest positive control, or -1 when there is none. For
    // {1, 6, 2, 4} the 6 at position 1 loses the 4, so 2 stays there and the other entries become
    // 0.
    struct Case {
        std::vector<double> row;
        std::vector<double> after;
        int result;
    };
    const std::vector<Case> cases = {
        {{5, 3, 1}, {2, 0, 0}, 0},
        {{0, 4, 0}, {0, 4, 0}, 1},        // a lone control stays unreduced
        {{3, 3}, {0, 0}, 0},              // a tie leaves nothing
        {{2, 5, 5}, {0, 0, 0}, 1},        // an equal later value counts as second
        {{1, 6, 2, 4}, {0, 2, 0, 0}, 1},  // the second largest is not the second listed
        {{6, -1, 2}, {4, 0, 0}, 0},
        {{0, 0}, {0, 0}, -1},
        {{}, {}, -1},
    };
    for (const Case& c : cases) {
        GameHexMap::MilControlRows table;
        table.resetCells(1);
        // The row is built one country at a time, so its width equals the number of countries
        // added. Zeros are not written, which leaves those entries as addCountry made them.
        for (std::size_t k = 0; k < c.row.size(); ++k) {
            table.addCountry();
            if (c.row[k] != 0) table[0][k] = c.row[k];
        }
        EXPECT_EQ(Peer::reduce(table[0]), c.result) << ::testing::PrintToString(c.row);
        std::vector<double> after;
        // Reads through the const access of the table, so that checking a row goes through no
        // writing path.
        for (std::size_t k = 0; k < c.row.size(); ++k) after.push_back(std::as_const(table)[0][k]);
        EXPECT_EQ(after, c.after) << ::testing::PrintToString(c.row);
    }
}

// Country a holds cells 1 to 3 and b holds 4 and 5, so inner joins two cells of one country and
// border joins two countries. The steps build on each other: each setter starts from the modes the
// one before it left.
TEST(InterCellsFlowModes, SettersActOnlyFromTheCountrysOwnCells) {
    ModelWorld w(8, 1);
    w.start();
    Country* a = w.country();
    Country* b = w.country();
    w.bareProvince(a, 2, 0, cellsOf(w, {{1, 0}, {3, 0}}));
    w.bareProvince(b, 5, 0, cellsOf(w, {{4, 0}}));
    GameHexCell* own = w.cell(2, 0);
    GameHexCell* ownNext = w.cell(3, 0);
    GameHexCell* foreign = w.cell(4, 0);
    F* inner = own->findFlow2Cell(ownNext);
    F* border = ownNext->findFlow2Cell(foreign);

    EXPECT_EQ(inner->getCellOtherThan(own), ownNext);
    EXPECT_EQ(inner->getCellOtherThan(ownNext), own);

    // Averaging opens in both directions at once, and just where both ends have the same owner.
    inner->try2SetUpAveraging();
    border->try2SetUpAveraging();  // two countries: stays blocked
    EXPECT_EQ(modeFromTo(own, ownNext), F::FLOW_STD);
    EXPECT_EQ(modeFromTo(ownNext, own), F::FLOW_STD);
    EXPECT_EQ(modeFromTo(ownNext, foreign), F::FLOW_BLOCK);

    // A push is one-way: it also blocks the opposite direction, so control can't run back over the
    // same edge. Setting averaging afterwards, from either end, opens both directions again.
    inner->setMovingFlowFromCell(own, a);
    EXPECT_EQ(modeFromTo(own, ownNext), F::FLOW_MOVE);
    EXPECT_EQ(modeFromTo(ownNext, own), F::FLOW_BLOCK);
    inner->setAveragingFlowFromCell(ownNext, a);
    EXPECT_EQ(modeFromTo(own, ownNext), F::FLOW_STD);
    EXPECT_EQ(modeFromTo(ownNext, own), F::FLOW_STD);

    // The giving cell has to belong to the country that sets the mode; the receiving cell may be
    // foreign. That is how an attack leaves a country's land.
    border->setMovingFlowFromCell(ownNext, a);
    EXPECT_EQ(modeFromTo(ownNext, foreign), F::FLOW_MOVE);
    EXPECT_EQ(modeFromTo(foreign, ownNext), F::FLOW_BLOCK);
    border->setMovingFlowFromCell(foreign, a);  // not a's cell
    border->setAveragingFlowFromCell(foreign, a);
    EXPECT_EQ(modeFromTo(foreign, ownNext), F::FLOW_BLOCK);

    // Closing keeps a push unless the attack is blocked.
    border->closeMovingFlowFromCell(ownNext, a);
    EXPECT_EQ(modeFromTo(ownNext, foreign), F::FLOW_MOVE);
    border->closeMovingFlowFromCell(ownNext, a, true);
    EXPECT_EQ(modeFromTo(ownNext, foreign), F::FLOW_BLOCK);
    // This edge was put back to averaging above, so it closes without the extra argument; the push
    // on the border edge needed it.
    inner->closeMovingFlowFromCell(own, a);
    EXPECT_EQ(modeFromTo(own, ownNext), F::FLOW_BLOCK);

    // Toward a cell: a push always passes, an averaging edge toward the smaller side only.
    inner->setMovingFlowFromCell(own, a);
    // The second argument tells whether the target holds less than the giver. The push ignores it,
    // while the blocked way back stays shut even when it is true.
    EXPECT_TRUE(inner->canFlow2Cell(ownNext, false));
    EXPECT_FALSE(inner->canFlow2Cell(own, true));
    inner->setAveragingFlowFromCell(own, a);
    EXPECT_TRUE(inner->canFlow2Cell(ownNext, true));
    EXPECT_FALSE(inner->canFlow2Cell(ownNext, false));

    // The amount is stored per direction, and which slot is used depends on which end of the edge
    // is cell0. The check works that out instead of assuming an order of the two cells.
    inner->registerFlowFromCell(ownNext, 1.5);
    EXPECT_DOUBLE_EQ(inner->cell0 == ownNext ? inner->flow01 : inner->flow10, 1.5);
    inner->reset();
    EXPECT_EQ(inner->flowMode01, F::FLOW_BLOCK);
    EXPECT_EQ(inner->flowMode10, F::FLOW_BLOCK);
}

// A strip of one row: every cell has just its west and east neighbours.
struct Strip {
    // The row closes on itself, so the first and last columns are neighbours. Tests that need the
    // two ends apart leave cells there unowned or turn them into sea.
    ModelWorld w;
    Country* a;
    Country* b;

    // The world has to be started before countries are made. Country a comes first and gets id 0,
    // and it is the one whose gains and losses are told to the player.
    explicit Strip(int width) : w(width, 1) {
        w.start();
        a = w.country();
        b = w.country();
    }
    GameHexMap& m() { return *w.model; }
    GameHexCell* at(int x) { return w.cell(x, 0); }
};

// Cells 2 to 4 are a's and 5 and 6 are b's. Expected result for a: 3 keeps 10 - 2 - 5 = 3, 2 rises
// to 4 + 2 = 6, and 4 takes in 5 while giving away its old 4.
TEST(FlowArithmetic, AveragingAndPushingAmountsAndTheirTransfer) {
    Strip s(8);
    s.w.bareProvince(s.a, 3, 0, cellsOf(s.w, {{2, 0}, {4, 0}}));
    s.w.bareProvince(s.b, 6, 0, cellsOf(s.w, {{5, 0}}));
    GameHexMap& m = s.m();
    // Opens the edges inside each country and leaves the border edge blocked. The pushes set below
    // then replace averaging on single edges, so they come after this loop.
    for (auto& f : m.interFlows) f->try2SetUpAveraging();
    control(m, s.at(3), s.a) = 10;
    control(m, s.at(2), s.a) = 4;
    control(m, s.at(4), s.a) = 4;
    // Two eligible edges: the averaging one moves (10 * 0.5 + 4) / 1.5 - 4 = 2, the push 10 * 0.5.
    s.at(3)->findFlow2Cell(s.at(4))->setMovingFlowFromCell(s.at(3), s.a);
    // 4 pushes on into b's land; what arrives stays in a's own entry there.
    s.at(4)->findFlow2Cell(s.at(5))->setMovingFlowFromCell(s.at(4), s.a);
    control(m, s.at(5), s.b) = 3;
    control(m, s.at(6), s.b) = 3;  // level: b's control stays put

    // Amounts for the whole map are worked out from the controls before anything moves. Were each
    // cell to move at once, 4 could pass on the 5 it has just received, and the result would
    // depend on the order of the cells.
    Peer::registerOutflows(m);
    EXPECT_DOUBLE_EQ(Peer::registered(m, s.at(3), s.at(2)), 2);
    EXPECT_DOUBLE_EQ(Peer::registered(m, s.at(3), s.at(4)), 5);
    EXPECT_DOUBLE_EQ(Peer::registered(m, s.at(2), s.at(3)), 0);  // uphill

    Peer::transferFlows(m);
    EXPECT_DOUBLE_EQ(control(m, s.at(3), s.a), 3);
    EXPECT_DOUBLE_EQ(control(m, s.at(2), s.a), 6);
    // Its way back to 3 is blocked by the push from there, so the push to 5 is its one eligible
    // edge and takes the full share of 4. The arriving 5 stays until the next move.
    EXPECT_DOUBLE_EQ(control(m, s.at(4), s.a), 4 + 5 - 4);  // its own push went on whole
    EXPECT_DOUBLE_EQ(control(m, s.at(5), s.a), 4);
    EXPECT_DOUBLE_EQ(control(m, s.at(5), s.b), 3);
    // The transfer empties both slots of each edge, so nothing is carried twice when the next move
    // registers its own amounts.
    for (const auto& f : m.interFlows) {
        EXPECT_EQ(Peer::registered(m, f->cell0, f->cell1), 0);
        EXPECT_EQ(Peer::registered(m, f->cell1, f->cell0), 0);
    }
}

TEST(FlowArithmetic, AveragingNeverFlowsUphillAndBlockedEdgesCarryNothing) {
    Strip s(8);
    s.w.bareProvince(s.a, 3, 0, cellsOf(s.w, {{2, 0}, {4, 0}}));
    GameHexMap& m = s.m();
    for (auto& f : m.interFlows) f->try2SetUpAveraging();
    // Cell 3 gives nothing: its neighbours hold 6 and 2, and neither is below its own 2.
    control(m, s.at(3), s.a) = 2;
    control(m, s.at(2), s.a) = 6;
    control(m, s.at(4), s.a) = 2;  // equal: not smaller
    Peer::registerOutflows(m);
    Peer::transferFlows(m);
    // Only 2 gives: one eligible edge, (6 + 2) / 2 - 2 = 2 toward 3. The edge from 2 to the
    // unowned cell 1 was never opened.
    EXPECT_DOUBLE_EQ(control(m, s.at(2), s.a), 4);
    EXPECT_DOUBLE_EQ(control(m, s.at(3), s.a), 4);
    EXPECT_DOUBLE_EQ(control(m, s.at(4), s.a), 2);
    EXPECT_DOUBLE_EQ(control(m, s.at(1), s.a), 0);
}

// The city at cell 3 has two people and raises 2 * 10 = 20 for its own cell. Each owned cell that
// can be reached from it over the country's land gets 0.5, whatever its distance.
TEST(FlowGarrisons, CitiesRaiseTenPerPersonAndTheirConnectedLandHalf) {
    Strip s(10);
    // Cell 7 belongs to the same province but lies beyond b's cell 6.
    Province* p = s.w.bareProvince(s.a, 3, 0, cellsOf(s.w, {{1, 0}, {2, 0}, {4, 0}, {5, 0}, {7, 0}}));
    s.w.bareProvince(s.b, 6, 0, {});
    p->capitalCity->cityPopLevel = 2;
    GameHexMap& m = s.m();
    // A counter that is no multiple of 20 keeps the population unchanged, so this first part shows
    // the raise without growth, and no view call is expected.
    m.currentTurn = 1;
    FlowRecorder rec;
    Peer::raiseGarrisons(m);
    EXPECT_DOUBLE_EQ(control(m, s.at(3), s.a), 20);
    for (int x : {1, 2, 4, 5}) EXPECT_DOUBLE_EQ(control(m, s.at(x), s.a), 0.5) << x;
    // Sharing the province isn't enough: b's cell 6 cuts it off on one side and unowned cells on
    // the other.
    EXPECT_DOUBLE_EQ(control(m, s.at(7), s.a), 0);
    EXPECT_DOUBLE_EQ(control(m, s.at(6), s.b), 10);
    EXPECT_TRUE(rec.calls.empty());
    // The search for connected land marks cells in tmpVal. A mark left behind would be taken for a
    // result by the next step that searches the map.
    for (const GameHexCell* c : m.linearCells) EXPECT_EQ(c->tmpVal, -1);

    // On a move counter that is a multiple of 20 the city grows first.
    m.currentTurn = 20;
    Peer::raiseGarrisons(m);
    EXPECT_EQ(p->capitalCity->cityPopLevel, 3);
    // Growth comes before the raise, so the city adds 3 * 10 to the 20 it already had.
    EXPECT_DOUBLE_EQ(control(m, s.at(3), s.a), 50);
    // Both cities grow, a's and b's, so the plank is redrawn twice.
    EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "updateCityPlank"), 2);
}

// The counter is 0 during the first move, and 0 counts as a multiple of 20. Growth therefore falls
// in moves 1, 21 and 41, which are the indexes 0, 20 and 40 of pops.
TEST(FlowGarrisons, CitiesGrowInTheFirstMoveAndThenEveryTwentieth) {
    Strip s(8);
    Province* p = s.w.bareProvince(s.a, 3, 0, {});
    ExperimentalMode mode;
    std::vector<int> pops;
    for (int k = 0; k < 41; ++k) {
        s.m().makeAMove();
        pops.push_back(p->capitalCity->cityPopLevel);
    }
    EXPECT_EQ(pops[0], 2);   // move 1
    EXPECT_EQ(pops[19], 2);  // move 20
    EXPECT_EQ(pops[20], 3);  // move 21
    EXPECT_EQ(pops[39], 3);
    EXPECT_EQ(pops[40], 4);  // move 41
}

// Ownership follows what the reduction leaves. At cell 6, 30 against 10 leaves a with 20, so the
// cell and its city change hands and the population falls from 4 to 1.
TEST(FlowOwnership, TheWinnerTakesTheCellAndACapturedCityStartsAgain) {
    Strip s(10);
    Province* pa = s.w.bareProvince(s.a, 2, 0, cellsOf(s.w, {{1, 0}, {3, 0}}));
    Province* pb = s.w.bareProvince(s.b, 6, 0, cellsOf(s.w, {{5, 0}, {7, 0}}));
    pb->capitalCity->cityPopLevel = 4;
    const std::string bCity = pb->capitalCity->cityName;
    GameHexMap& m = s.m();
    control(m, s.at(6), s.a) = 30;
    control(m, s.at(6), s.b) = 10;
    control(m, s.at(5), s.a) = 5;  // tie: nobody takes it
    control(m, s.at(5), s.b) = 5;
    control(m, s.at(8), s.a) = 0.25;  // unowned: a takes it
    control(m, s.at(1), s.a) = 7;     // a's own cell stays a's
    FlowRecorder rec;
    std::vector<int> shades;
    std::vector<GameHexCell*> changed;
    Peer::settleOwnership(m, shades, changed);

    EXPECT_EQ(s.at(6)->ownerProv, pa);
    EXPECT_EQ(pb->capitalCity->cityPopLevel, 1);
    EXPECT_DOUBLE_EQ(control(m, s.at(6), s.a), 20);
    EXPECT_DOUBLE_EQ(control(m, s.at(6), s.b), 0);
    EXPECT_EQ(s.at(5)->ownerProv, pb);
    EXPECT_DOUBLE_EQ(control(m, s.at(5), s.a), 0);
    EXPECT_DOUBLE_EQ(control(m, s.at(5), s.b), 0);
    EXPECT_EQ(s.at(8)->ownerProv, pa);
    // Just cells whose owner changed are listed. Cell 1 was already a's, and the tie at cell 5
    // leaves b in place with no control at all.
    EXPECT_EQ(changed, cellsOf(s.w, {{6, 0}, {8, 0}}));
    // The values are the winning rests times ten, cut to whole numbers: 0.25 gives 2, 7 gives 70
    // and 20 gives 200. The tie adds none. Sorting keeps the check free of the order in which
    // cells are visited.
    std::sort(shades.begin(), shades.end());
    EXPECT_EQ(shades, (std::vector<int>{2, 70, 200}));
    EXPECT_EQ(rec.messages, std::vector<std::string>{"We captured " + bCity + "!!! :)"});
    EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "updateCityPlank"), 1);
}

TEST(FlowOwnership, ThePlayerHearsOfALostCityInTheGameLanguage) {
    Strip s(10);
    s.w.bareProvince(s.a, 2, 0, cellsOf(s.w, {{3, 0}}));
    Province* pb = s.w.bareProvince(s.b, 6, 0, {});
    // The province of a is made first, so it stands at position 0.
    const std::string aCity = s.m().provinces[0]->capitalCity->cityName;
    control(s.m(), s.at(2), s.b) = 3;
    FlowRecorder rec;
    std::vector<int> shades;
    std::vector<GameHexCell*> changed;
    // The language is global. It is set just around the call and put back before the checks, so
    // other tests keep reading English texts.
    ConstLibrary::gameLanguageId = ConstLibrary::LANG_RU;
    Peer::settleOwnership(s.m(), shades, changed);
    ConstLibrary::gameLanguageId = ConstLibrary::LANG_EN;
    EXPECT_EQ(s.at(2)->ownerProv, pb);
    EXPECT_EQ(rec.messages, std::vector<std::string>{"Мы потеряли " + aCity + "... :("});
}

// Controls are compared as whole tenths, like the values from the ownership step. Sorted upwards
// the list is 3, 7, 7, 12, so the first place of a value divided by the last index 3 gives 0 for
// 3, 1/3 for 7 and 1 for 12.
TEST(FlowShading, RankAmongWinningRestsFromZeroToOneNeverNegative) {
    Strip s(8);
    s.w.bareProvince(s.a, 2, 0, cellsOf(s.w, {{1, 0}, {3, 0}, {4, 0}}));
    GameHexMap& m = s.m();
    control(m, s.at(1), s.a) = 0.75;  // 7: the first 7 sits at rank 1 of 3 below the strongest
    control(m, s.at(2), s.a) = 1.25;  // 12: the strongest
    control(m, s.at(3), s.a) = 0.3;   // 3: the weakest
    control(m, s.at(4), s.a) = 0;     // 0 is not in the list: below every rest
    FlowRecorder rec;
    Peer::showMilitaryShades(m, {12, 7, 3, 7});
    ASSERT_EQ(rec.shades.size(), 4u);  // owned cells only, in cell order
    const std::vector<std::pair<GameHexCell*, double>> expected = {
        {s.at(1), 1.0 / 3}, {s.at(2), 1.0}, {s.at(3), 0.0}, {s.at(4), 0.0}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(rec.shades[k].first, expected[k].first);
        EXPECT_DOUBLE_EQ(rec.shades[k].second, expected[k].second) << k;
    }
    // The recorder appends, so it is emptied before each further call. An empty list of rests must
    // give a plain 0 for each owned cell.
    rec.shades.clear();
    Peer::showMilitaryShades(m, {});
    for (const auto& [cl, shade] : rec.shades) EXPECT_EQ(shade, 0) << cl->toString();
    rec.shades.clear();
    // With equal values the lowest is also the strongest, and the strongest wins: 7 is shown as 1,
    // not 0. Cell 3 holds less than any value in the list and stays at 0.
    Peer::showMilitaryShades(m, {7, 7});  // everyone equally strong
    EXPECT_DOUBLE_EQ(rec.shades[0].second, 1);
    EXPECT_DOUBLE_EQ(rec.shades[2].second, 0);
}

TEST(WarArrows, FadeByOneOverLengthPlusThreeAndGoWhenSpent) {
    // Moves an arrow lasts, by hex distance: d + 3, or d + 4 where the repeated subtraction
    // leaves a tiny rest.
    const std::vector<std::pair<int, int>> cases = {{1, 4}, {2, 6}, {5, 8}, {0, 4}};
    // Steps of 1/4 and 1/8 are exact in binary, so distances 1 and 5 end on 0 after 4 and 8 moves.
    // Five subtractions of 1/5, or three of 1/3, leave a little above 0, so distances 2 and 0 take
    // one move more.
    for (auto [d, moves] : cases) {
        Strip s(12);
        s.w.bareProvince(s.a, 2, 0, {});
        s.a->controller.registerWarArrow(s.at(2), s.at(2 + d));
        const WarArrowSettings& arrow = s.a->controller.warOrders.arrows[0];
        EXPECT_DOUBLE_EQ(arrow.expirationPercent, 1);
        EXPECT_DOUBLE_EQ(arrow.expirationStep, 1.0 / (d + 3));
        int worked = 0;
        // Applying the orders is also what ages the arrow. The limit of 20 makes a wrong step fail
        // the check below instead of looping forever.
        while (!s.a->controller.warOrders.arrows.empty() && worked < 20) {
            Peer::applyOrders(s.m(), s.a);
            ++worked;
        }
        EXPECT_EQ(worked, moves) << "distance " << d;
    }
}

// One country owning the columns from `from` up to `to` in every row, its city at `city`, with
// every pair of its cells averaging as the move's first steps leave them.
Country* oneCountryAveraging(ModelWorld& w, int from, int to, std::pair<int, int> city) {
    w.start();
    Country* a = w.country();
    std::vector<GameHexCell*> all;
    for (int x = from; x < to; ++x) {
        for (int y = 0; y < w.model->dim_j; ++y) {
            // The city cell is passed to bareProvince separately, so it is left out of the list of
            // further cells. The column `to` itself isn't owned.
            if (x != city.first || y != city.second) all.push_back(w.cell(x, y));
        }
    }
    w.bareProvince(a, city.first, city.second, all);
    for (auto& f : w.model->interFlows) f->try2SetUpAveraging();
    return a;
}

// The start and target lie in the middle row, so each cell on the way has all six neighbours and a
// position in neighBours equals a direction: 0 is west, 3 is east, and 2 and 4 are north-east and
// south-east.
TEST(WarArrows, APushChainRunsTowardTheTargetAndClosesTheWayBack) {
    ModelWorld w(12, 5);
    Country* a = oneCountryAveraging(w, 1, 11, {4, 2});
    GameHexMap& m = *w.model;
    m.createFlowFrom2CellsInCountry(a->arId, w.cell(2, 2), w.cell(8, 2));
    for (int x = 2; x < 8; ++x) {
        EXPECT_EQ(modeFromTo(w.cell(x, 2), w.cell(x + 1, 2)), F::FLOW_MOVE) << x;
        EXPECT_EQ(modeFromTo(w.cell(x + 1, 2), w.cell(x, 2)), F::FLOW_BLOCK) << x;
        // The three directions behind an eastward step: south-west, west and north-west.
        const GameHexCell* c = w.cell(x, 2);
        for (int dir : {5, 0, 1})
            EXPECT_EQ(modeFromTo(c, c->neighBours[dir]), F::FLOW_BLOCK) << x << " " << dir;
        // The sideways forward directions are left averaging, so control can still spread from the
        // arrow to the rows beside it.
        for (int dir : {2, 4}) EXPECT_EQ(modeFromTo(c, c->neighBours[dir]), F::FLOW_STD) << x << " " << dir;
    }
    // Beyond the target the row averages as before.
    EXPECT_EQ(modeFromTo(w.cell(8, 2), w.cell(9, 2)), F::FLOW_STD);
    for (const GameHexCell* c : m.linearCells) EXPECT_EQ(c->tmpVal, -1);
}

// Cells on the outer rows have four neighbours, so a position in the list no longer equals a
// direction. Taking the opposite side by position would close the wrong edges here.
TEST(WarArrows, OnTheFirstRowTheWayBackIsClosedByDirection) {
    ModelWorld w(12, 4);
    Country* a = oneCountryAveraging(w, 0, 12, {5, 2});
    // Row 0 lists west, east, south-east, south-west: the east step is at position 1.
    GameHexCell* start = w.cell(2, 0);
    w.model->createFlowFrom2CellsInCountry(a->arId, start, w.cell(7, 0));
    EXPECT_EQ(modeFromTo(start, w.cell(3, 0)), F::FLOW_MOVE);
    EXPECT_EQ(modeFromTo(start, w.cell(1, 0)), F::FLOW_BLOCK);  // west, behind the step
    EXPECT_EQ(modeFromTo(start, w.cell(1, 1)), F::FLOW_BLOCK);  // south-west
    EXPECT_EQ(modeFromTo(start, w.cell(2, 1)), F::FLOW_STD);    // south-east is no way back

    // Westward on the last row (odd: west, north-west, north-east, east).
    for (auto& f : w.model->interFlows) {
        f->reset();
        f->try2SetUpAveraging();
    }
    GameHexCell* last = w.cell(8, 3);
    w.model->createFlowFrom2CellsInCountry(a->arId, last, w.cell(3, 3));
    EXPECT_EQ(modeFromTo(last, w.cell(7, 3)), F::FLOW_MOVE);
    EXPECT_EQ(modeFromTo(last, w.cell(9, 3)), F::FLOW_BLOCK);  // east
    EXPECT_EQ(modeFromTo(last, w.cell(9, 2)), F::FLOW_BLOCK);  // north-east
    EXPECT_EQ(modeFromTo(last, w.cell(8, 2)), F::FLOW_STD);    // north-west
}

TEST(WarArrows, ChainsStartFromEveryNeighbourOfTheStartAndStopAtTheBorder) {
    Strip s(14);
    // The shape changes after the Strip was built, so the world is started again and a and b are
    // pointed at countries made after that start. The sea at cell 0 cuts the way round the back of
    // the row.
    s.w.shape(0, 0, C::LAND_SEA);
    s.w.start();
    s.a = s.w.country();
    s.b = s.w.country();
    s.w.bareProvince(s.a, 3, 0, cellsOf(s.w, {{1, 0}, {2, 0}, {4, 0}, {5, 0}}));
    s.w.bareProvince(s.b, 8, 0, cellsOf(s.w, {{6, 0}, {7, 0}, {9, 0}}));
    for (auto& f : s.m().interFlows) f->try2SetUpAveraging();
    // Start 3 has the neighbours 2 and 4, and each begins a chain toward 8. The chain from 2 runs
    // through 3, which is why the start pushes too and why 2 closes its edge to 1.
    EXPECT_TRUE(s.m().createdFlowBetweenPoints(s.a, s.at(3), s.at(8)));
    EXPECT_EQ(modeFromTo(s.at(3), s.at(4)), F::FLOW_MOVE);  // from the west neighbour's chain
    EXPECT_EQ(modeFromTo(s.at(4), s.at(5)), F::FLOW_MOVE);
    EXPECT_EQ(modeFromTo(s.at(5), s.at(6)), F::FLOW_MOVE);  // the first step out of a's land
    EXPECT_EQ(modeFromTo(s.at(6), s.at(7)), F::FLOW_STD);   // b's own edges are not a's to set
    EXPECT_EQ(modeFromTo(s.at(2), s.at(3)), F::FLOW_MOVE);
    EXPECT_EQ(modeFromTo(s.at(2), s.at(1)), F::FLOW_BLOCK);
}

// With sea at both ends the two countries meet just between cells 6 and 7. Zone cells are ring 1,
// so a's cells 6, 5 and 4 are rings 2, 3 and 4, and each pushes toward the next lower ring.
TEST(ConqueringZone, OwnCellsUpToThreeStepsAwayPushRingByRing) {
    Strip s(14);
    s.w.shape(0, 0, C::LAND_SEA);
    s.w.shape(13, 0, C::LAND_SEA);
    s.w.start();
    s.a = s.w.country();
    s.b = s.w.country();
    s.w.bareProvince(s.a, 3, 0, cellsOf(s.w, {{1, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 0}}));
    Province* pb = s.w.bareProvince(s.b, 9, 0, cellsOf(s.w, {{7, 0}, {8, 0}, {10, 0}, {11, 0}, {12, 0}}));
    GameHexMap& m = s.m();
    // The tapped cell 10 stands for its whole owner: all cells of b's province enter the zone, in
    // the order of the province's own list.
    m.setCountryFrontalAttackingRegionWithCell(s.a->arId, 10, 0);
    const auto& zone = s.a->controller.warOrders.conqueringZone.cells;
    ASSERT_EQ(zone.size(), pb->cellsList.size());
    for (std::size_t k = 0; k < zone.size(); ++k) EXPECT_EQ(zone[k].cell, pb->cellsList[k]);

    // Each edge starts blocked. The averaging found between 3 and 4 below therefore comes from
    // applyOrders itself, which opens inner edges before it sets pushes.
    for (auto& f : m.interFlows) f->reset();
    Peer::applyOrders(m, s.a);
    EXPECT_EQ(modeFromTo(s.at(6), s.at(7)), F::FLOW_MOVE);  // ring 2 into the zone
    for (int x : {4, 5}) {
        EXPECT_EQ(modeFromTo(s.at(x), s.at(x + 1)), F::FLOW_MOVE) << x;
        EXPECT_EQ(modeFromTo(s.at(x + 1), s.at(x)), F::FLOW_BLOCK) << x;
    }
    // Ring 4 at cell 4 pushes, but nothing beyond it gets a ring.
    EXPECT_EQ(modeFromTo(s.at(3), s.at(4)), F::FLOW_STD);
    EXPECT_EQ(modeFromTo(s.at(4), s.at(3)), F::FLOW_STD);
    for (const GameHexCell* c : m.linearCells) EXPECT_EQ(c->tmpVal, -1);
}

TEST(ConqueringZone, DoubleTapsOnlyEverAddAndSkipWhatTheZoneHolds) {
    Strip s(12);
    Province* pa = s.w.bareProvince(s.a, 2, 0, cellsOf(s.w, {{1, 0}, {3, 0}}));
    Province* pb1 = s.w.bareProvince(s.b, 6, 0, cellsOf(s.w, {{5, 0}}));
    Province* pb2 = s.w.bareProvince(s.b, 9, 0, cellsOf(s.w, {{8, 0}}));
    GameHexMap& m = s.m();
    ZoneOfInterest& zone = s.a->controller.warOrders.conqueringZone;
    // What adding cell by cell with the zone's own duplicate check gives.
    ZoneOfInterest reference;
    for (const Province* p : {pa, pb1, pb2}) {
        for (const GameHexCell* c : p->cellsList) reference.addedCellWithCoords({c->coordX, c->coordY});
    }

    // One tap brings in both of b's provinces, 2 + 2 cells, though just the first was touched.
    m.setCountryFrontalAttackingRegionWithCell(s.a->arId, 5, 0);
    // Column 8.7 falls on b's land, whose cells are already held, so the count stays at 4.
    m.setCountryFrontalAttackingRegionWithCell(s.a->arId, 8.7, 0);  // again b: nothing new
    m.setCountryFrontalAttackingRegionWithCell(s.a->arId, 11, 0);   // unowned
    m.setCountryFrontalAttackingRegionWithCell(s.a->arId, 3, 5);    // off the map
    m.setCountryFrontalAttackingRegionWithCell(7, 5, 0);            // no such country
    EXPECT_EQ(zone.cells.size(), 4u);
    m.setCountryFrontalAttackingRegionWithCell(s.a->arId, 1, 0);  // the player's own land too
    std::vector<CellPlan> ordered = zone.cells;
    std::vector<CellPlan> expected(reference.cells.begin() + 3, reference.cells.end());
    expected.insert(expected.end(), reference.cells.begin(), reference.cells.begin() + 3);
    ASSERT_EQ(ordered.size(), expected.size());
    for (std::size_t k = 0; k < ordered.size(); ++k) EXPECT_EQ(ordered[k].cell, expected[k].cell) << k;
    for (const GameHexCell* c : m.linearCells) EXPECT_EQ(c->tmpVal, -1);

    // The player's own cells in the zone set nothing while they stay the player's.
    for (auto& f : m.interFlows) f->reset();
    // Now b aims at a's cells 1 to 3. Cell 4 is unowned and parts them from b's land, so no ring
    // reaches cell 5: it averages with 6 and its edge to 4 stays closed.
    m.setCountryFrontalAttackingRegionWithCell(s.b->arId, 1, 0);
    Peer::applyOrders(m, s.b);
    EXPECT_EQ(modeFromTo(s.at(5), s.at(6)), F::FLOW_STD);
    EXPECT_EQ(modeFromTo(s.at(5), s.at(4)), F::FLOW_BLOCK);
}

TEST(PlayersOrders, AnArrowNeedsBothCells) {
    Strip s(10);
    s.w.bareProvince(s.a, 2, 0, {});
    GameHexMap& m = s.m();
    // On a row of ten, column -3 becomes 7. That is five steps from column 2 either way, so the
    // arrow fades by 1 / (5 + 3) in each move.
    EXPECT_TRUE(m.registeredPlayersAttackStrategy(0, {2, 0}, {-3, 0}));  // the column wraps
    ASSERT_EQ(s.a->controller.warOrders.arrows.size(), 1u);
    EXPECT_EQ(s.a->controller.warOrders.arrows[0].startCell, s.at(2));
    EXPECT_EQ(s.a->controller.warOrders.arrows[0].endCell, s.at(7));
    EXPECT_DOUBLE_EQ(s.a->controller.warOrders.arrows[0].expirationStep, 1.0 / 8);
    // Rows don't wrap: row 1 and row -1 are off this one-row map. A refused order, also one for an
    // unknown country, returns false and adds no arrow.
    EXPECT_FALSE(m.registeredPlayersAttackStrategy(0, {2, 0}, {3, 1}));
    EXPECT_FALSE(m.registeredPlayersAttackStrategy(0, {2, -1}, {3, 0}));
    EXPECT_FALSE(m.registeredPlayersAttackStrategy(5, {2, 0}, {3, 0}));
    EXPECT_EQ(s.a->controller.warOrders.arrows.size(), 1u);
}

// The search passes over neither lake nor sea. Cell 4 stops a and b from meeting there, 9 and 11
// enclose cell 10, and water cells themselves stay without an owner.
TEST(LandSharing, CountriesGrowBreadthFirstOverLandOnly) {
    ModelWorld w(12, 1);
    w.shape(4, 0, C::LAND_FRESHLAKE);
    w.shape(9, 0, C::LAND_SEA);
    w.shape(11, 0, C::LAND_SEA);
    w.start();
    Country* a = w.country();
    Country* b = w.country();
    Province* pa = w.bareProvince(a, 2, 0, {});
    Province* pb = w.bareProvince(b, 6, 0, {});
    Peer::growCountriesCompletely(*w.model);
    // 3 and 5 lie beside the lake; 7 and 8 are b's, 0 and 1 a's; 10 is an island between seas.
    const std::vector<Province*> owners = {pa, pa, pa, pa,      nullptr, pb,
                                           pb, pb, pb, nullptr, nullptr, nullptr};
    for (int x = 0; x < 12; ++x) EXPECT_EQ(w.cell(x, 0)->ownerProv, owners[static_cast<std::size_t>(x)]) << x;
    // Sharing out land gives owners but no military control, so the table must still be all zeros.
    for (const auto& row : w.model->cellsMilControlByCountries) {
        for (double v : row) EXPECT_EQ(v, 0);
    }
    for (const GameHexCell* c : w.model->linearCells) EXPECT_EQ(c->tmpVal, -1);
}

TEST(LandSharing, AtEqualDistanceTheCountryQueuedFirstWins) {
    ModelWorld w(10, 1);
    w.start();
    Country* a = w.country();
    Country* b = w.country();
    Province* pa = w.bareProvince(a, 2, 0, {});
    Province* pb = w.bareProvince(b, 6, 0, {});
    Peer::growCountriesCompletely(*w.model);
    EXPECT_EQ(w.cell(4, 0)->ownerProv, pa);  // 2 steps from both cities
    EXPECT_EQ(w.cell(9, 0)->ownerProv, pa);  // 3 from both over the wrap: a's cell 0 came first
    // No tie here: the cell is two steps from b's city and four from a's.
    EXPECT_EQ(w.cell(8, 0)->ownerProv, pb);
}

TEST(ExperimentalMove, ViewCallsComeInTheirFixedOrderAndNoMoveMade) {
    Strip s(12);
    Province* pa = s.w.bareProvince(s.a, 2, 0, cellsOf(s.w, {{1, 0}, {3, 0}, {4, 0}}));
    s.w.bareProvince(s.b, 7, 0, cellsOf(s.w, {{5, 0}, {6, 0}, {8, 0}}));
    GameHexMap& m = s.m();
    ASSERT_TRUE(m.registeredPlayersAttackStrategy(0, {2, 0}, {6, 0}));
    // Far more than b can hold at the border, so the push along the arrow takes cell 5 within a
    // single move.
    control(m, s.at(4), s.a) = 100;
    ExperimentalMode mode;
    FlowRecorder rec;
    int heard = 0;
    // An experimental move neither sends MoveMade nor sets need2StopMoving; the listener and the
    // flag set to false make both visible.
    m.addEventListener("MoveMade", [&](const platform::Event&) { ++heard; });
    m.need2StopMoving = false;
    m.makeAMove();

    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(m.need2StopMoving);
    EXPECT_EQ(s.at(5)->ownerProv, pa);  // taken along the arrow
    // The counter is still 0 while this move runs, so both cities grow and give the two plank
    // calls. Cell 5 changes hands but stays owned, which keeps the shaded cells at eight, and the
    // counter shows 1 at the end.
    std::vector<std::string> expected = {"updateCityPlank", "updateCityPlank", "updateColorOfCellsBuildings",
                                         "updateBordersOfCells"};
    expected.insert(expected.end(), 8, "showCellMilControl");  // every owned cell
    expected.push_back("updateWarLayer");
    expected.push_back("showCurrentTurn 1");
    EXPECT_EQ(rec.calls, expected);
    EXPECT_EQ(rec.colored, cellsOf(s.w, {{5, 0}}));
    // The changed cells, then each of their neighbours once.
    EXPECT_EQ(rec.bordered, cellsOf(s.w, {{5, 0}, {4, 0}, {6, 0}}));
    for (const auto& [cl, shade] : rec.shades) {
        EXPECT_GE(shade, 0) << cl->toString();
        EXPECT_LE(shade, 1) << cl->toString();
    }
    for (const GameHexCell* c : m.linearCells) EXPECT_EQ(c->tmpVal, -1);
}

TEST(ExperimentalMove, RivalsWithoutOrdersKeepTheirControlAtHome) {
    Strip s(12);
    s.w.bareProvince(s.a, 2, 0, cellsOf(s.w, {{1, 0}, {3, 0}, {4, 0}}));
    s.w.bareProvince(s.b, 7, 0, cellsOf(s.w, {{5, 0}, {6, 0}, {8, 0}}));
    ExperimentalMode mode;
    // Without orders the edges between 4 and 5 stay blocked, so however much control builds up,
    // none of it crosses the border in 30 moves.
    for (int k = 0; k < 30; ++k) s.m().makeAMove();
    for (int x : {1, 2, 3, 4}) EXPECT_EQ(s.at(x)->getOwnerCountry(), s.a);
    for (int x : {5, 6, 7, 8}) {
        EXPECT_EQ(s.at(x)->getOwnerCountry(), s.b);
        EXPECT_EQ(control(s.m(), s.at(x), s.a), 0);
    }
    // Control evened out inside each country: the city's neighbours hold more than the edge.
    EXPECT_GT(control(s.m(), s.at(6), s.b), 0);
    // Cell 7 is b's city, where the control is raised, and cell 5 lies two averaging edges away
    // from it.
    EXPECT_GT(control(s.m(), s.at(7), s.b), control(s.m(), s.at(5), s.b));
}

// Angles are in radians, with 0 to the east and growing toward the south, as y grows downwards.
// The result is a position in the given list, and an empty list gives -1.
TEST(ExperimentalMove, NearestDirectionPicksTheFirstOfEqualDifferences) {
    ModelWorld w(10, 5);
    w.start();
    const GameHexCell* c = w.cell(4, 2);
    const std::vector<GameHexCell*> nbrs(c->neighBours.begin(), c->neighBours.end());
    EXPECT_EQ(Peer::nearestInDirection(*w.model, c, nbrs, 0), 3);  // east
    EXPECT_EQ(Peer::nearestInDirection(*w.model, c, nbrs, 3.14159), 0);
    EXPECT_EQ(Peer::nearestInDirection(*w.model, c, {}, 0), -1);
    // Straight south lies between south-east and south-west: the first listed wins.
    EXPECT_EQ(Peer::nearestInDirection(*w.model, c, nbrs, 3.14159265358979 / 2), 4);
}

}  // namespace
