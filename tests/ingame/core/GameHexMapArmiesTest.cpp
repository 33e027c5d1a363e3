/*
 * Tests what armies do in the model: how they are raised and supplied, routed, looked up, stepped
 * over the map, and how they capture land or leave the game. The tests build small maps with
 * WarWorld, set terrain, sight and military control by hand, then call a public method of the
 * model or reach a single step of a move through GameHexMapArmyPeer. Cells are named by column and
 * row; columns wrap around at the seam and rows do not, and many expected values rest on that.
 * Control is kept per country and cell, and the owner's value decides whether a cell can be taken.
 */
#include "ingame/core/GameHexMap.h"

#include "ConstLibrary.h"
#include "Routines.h"
#include "WarWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <numbers>

namespace {

using C = Rux3Consts;
constexpr int kGather = Army::ARMY_PHASE_PREPARATION;
constexpr int kMove = Army::ARMY_PHASE_MOVEMENT;
// The battle phase also serves for armies that merely stand on a cell, with no enemy near.
constexpr int kStand = Army::ARMY_PHASE_BATTLE;

bool adjacent(const GameHexCell* a, const GameHexCell* b) {
    return a->getNeighbourIdOfCell(b) >= 0;
}

TEST(Armies, CreationStartsACountryLevelSupplyProjectLinkedBothWays) {
    WarWorld w(8, 6);
    Country* own = w.country();
    w.bareProvince(own, 1, 1, {});
    Army* a = w.model->createNewArmy4Player(own->arId, 11, 2, 7);  // column 11 wraps to 3
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->findCurrentLocationCell(), w.cell(3, 2));
    EXPECT_EQ(a->movementRoute.size(), 1u);
    EXPECT_EQ(a->ownerCountry, own);
    EXPECT_EQ(a->existansePhase, kGather);
    // The requested 7 is only the target. Strength starts at 0 and has to come in through the
    // supply project.
    EXPECT_DOUBLE_EQ(a->projectStrength, 7);
    EXPECT_DOUBLE_EQ(a->currentStrength, 0);
    EXPECT_TRUE(a->isActive);
    Project* pr = a->associatedProject;
    ASSERT_NE(pr, nullptr);
    EXPECT_EQ(pr->associatedArmy, a);
    EXPECT_EQ(pr->completionActionId, C::PROJ_ARMY_SUPPLY);
    EXPECT_TRUE(pr->isPerpetual);
    EXPECT_TRUE(pr->isCountryLevel);
    EXPECT_EQ(pr->attachedCell, w.cell(3, 2));
    EXPECT_EQ(w.model->armies.back().get(), a);

    // A refused army must leave nothing behind, so the project count is taken first. Rows -1 and 6
    // lie outside the six rows 0 to 5 and do not wrap as column 11 did, and no country has id 5.
    const std::size_t projects = w.model->projects.size();
    EXPECT_EQ(w.model->createNewArmy4Player(own->arId, 3, -1), nullptr);
    EXPECT_EQ(w.model->createNewArmy4Player(own->arId, 3, 6), nullptr);
    EXPECT_EQ(w.model->createNewArmy4Player(5, 3, 2), nullptr);
    EXPECT_EQ(w.model->projects.size(), projects);
    EXPECT_EQ(w.model->armies.size(), 1u);
}

TEST(Armies, SupplyGatheredInAMoveReachesTheArmyInThatMove) {
    WarWorld w(8, 6);
    Country* own = w.country();
    w.province(own, 3, 2);
    Army* a = w.model->createNewArmy4Player(own->arId, 3, 2, 5);
    w.model->makeAMove();
    // The city hall's military power is shared with the province's own control project.
    EXPECT_GT(a->supplyMilPowerReceived, 0);
    // The army began at 0, so its strength after one move is exactly the supply it received in
    // that move.
    EXPECT_DOUBLE_EQ(a->currentStrength, a->supplyMilPowerReceived);
    // The first step sets the real need: the whole target, nothing to upkeep yet.
    EXPECT_DOUBLE_EQ(a->associatedProject->requiredResources[C::PARAM_MILPOWER], 5);
}

TEST(Armies, SearchedRoutesFollowSeenLandByTheShortestWay) {
    WarWorld w(10, 7);
    // A wall of sea with a gap at row 5, and a full one at the seam.
    for (int y = 0; y < 7; ++y) {
        if (y != 5) w.shape(5, y, C::LAND_SEA);
        w.shape(0, y, C::LAND_SEA);
    }
    w.shape(4, 4, C::LAND_FRESHLAKE);
    // start() begins a new game and drops the armies of the last one, so the terrain is shaped
    // before it, while countries, sight and armies are set up after it.
    w.start();
    Country* own = w.country();
    w.bareProvince(own, 1, 1, {});
    w.seeAll(own);
    Army* a = w.army(own, 3, 2, 5, 5, kStand);
    w.model->directArmy2Cell(a, w.cell(7, 2));
    const auto& r = a->movementRoute;
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r.front(), w.cell(3, 2));
    EXPECT_EQ(r.back(), w.cell(7, 2));
    // Starts at 1 because each cell is compared with the one before it; the size check above makes
    // sure there is at least one such pair.
    for (std::size_t k = 1; k < r.size(); ++k) {
        EXPECT_TRUE(adjacent(r[k - 1], r[k]));
        EXPECT_TRUE(r[k]->hexLandScape->isLand);
        EXPECT_NE(r[k]->hexLandScape->rux3LandType, C::LAND_FRESHLAKE);
    }
    // Through the gap (5, 5) and around the lake at (4, 4).
    EXPECT_NE(std::find(r.begin(), r.end(), w.cell(5, 5)), r.end());
    EXPECT_TRUE(w.allScratchAtRest());
    // The phase stays: the caller sets an army in phase 2 moving itself.
    EXPECT_EQ(a->existansePhase, kStand);
}

TEST(Armies, ARouteIsCutBehindTheArmyBeforeTheNewOneIsAppended) {
    WarWorld w(8, 6);
    Country* own = w.country();
    w.bareProvince(own, 1, 1, {});
    w.seeAll(own);
    Army* a = w.army(own, 1, 3, 5, 5, kMove);
    WarWorld::route(a, {w.cell(2, 3), w.cell(3, 3), w.cell(4, 3)});
    // Index 1 puts the army on (2, 3). The cells up to there, (1, 3) and (2, 3), stay in the
    // route, (3, 3) and (4, 3) are dropped, and the two steps to (2, 1) are added, which makes
    // four.
    a->currentCellIdInRoute = 1;
    w.model->directArmy2Cell(a, w.cell(2, 1));
    ASSERT_GE(a->movementRoute.size(), 3u);
    EXPECT_EQ(a->movementRoute[0], w.cell(1, 3));
    EXPECT_EQ(a->movementRoute[1], w.cell(2, 3));
    EXPECT_EQ(a->movementRoute.back(), w.cell(2, 1));
    EXPECT_EQ(a->movementRoute.size(), 4u);  // (2,3) -> (2,2) or (1,2) -> (2,1)
}

TEST(Armies, UnreachableOrOwnCellTargetsLeaveTheArmyWhereItIs) {
    WarWorld w(8, 6);
    Country* own = w.country();
    w.bareProvince(own, 1, 1, {});
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 6; ++y) {
            if (x <= 4) w.see(own, w.cell(x, y));
        }
    }
    Army* a = w.army(own, 2, 3, 5, 5, kMove);
    // The army has a march pending before each order, so the test shows that an order to its own
    // cell, or to one it cannot reach, also cancels the old route and leaves just the cell it
    // stands on.
    WarWorld::route(a, {w.cell(3, 3)});
    w.model->directArmy2Cell(a, w.cell(2, 3));
    EXPECT_EQ(a->movementRoute, (std::vector<GameHexCell*>{w.cell(2, 3)}));
    WarWorld::route(a, {w.cell(3, 3)});
    // Column 6 lies behind unseen land (column 5), though the seam side is seen only to column 0.
    w.model->directArmy2Cell(a, w.cell(6, 3));
    EXPECT_EQ(a->movementRoute, (std::vector<GameHexCell*>{w.cell(2, 3)}));
    EXPECT_TRUE(w.allScratchAtRest());
}

TEST(Armies, SearchedRoutesCrossTheSeamButDrawnRoutesDoNot) {
    WarWorld w(8, 6);
    Country* own = w.country();
    w.bareProvince(own, 3, 1, {});
    w.seeAll(own);
    Army* a = w.army(own, 0, 2, 5, 5, kStand);
    w.model->directArmy2Cell(a, w.cell(7, 2));
    // With eight columns, (0, 2) and (7, 2) touch across the seam, so the search needs a single
    // step instead of seven across the map.
    EXPECT_EQ(a->movementRoute, (std::vector<GameHexCell*>{w.cell(0, 2), w.cell(7, 2)}));
    EXPECT_FALSE(w.model->canPlayerSendArmyOrderFromTo(own->arId, 0, 2, 7, 2));
    EXPECT_FALSE(w.model->canPlayerSendArmyOrderFromTo(own->arId, 7, 2, 0, 2));
    // Column 7 itself can be ordered to; the two refusals above come from crossing the seam.
    EXPECT_TRUE(w.model->canPlayerSendArmyOrderFromTo(own->arId, 6, 2, 7, 2));
}

// One drawn step from (x0, y0) to (x1, y1), and whether the player may order it.
struct DrawnStep {
    int x0, y0, x1, y1;
    bool allowed;
};

TEST(Armies, DrawnRoutesGoToSeenUsableNeighbours) {
    WarWorld w(8, 6);
    w.shape(5, 2, C::LAND_SEA);
    w.shape(3, 4, C::LAND_FRESHLAKE);
    w.start();
    Country* own = w.country();
    w.bareProvince(own, 1, 1, {});
    w.seeAll(own);
    w.model->cellsVisibilitiesByCountries[w.cell(2, 4)->linearArId][own->arId] = 0;
    const std::array<DrawnStep, 13> table{{
        {3, 2, 4, 2, true},    // east
        {3, 2, 2, 1, true},    // north-west of an even row
        {3, 3, 3, 2, true},    // north-west of an odd row
        {3, 3, 4, 2, true},    // north-east of an odd row
        {3, 2, 5, 2, false},   // two cells away
        {4, 2, 5, 2, false},   // sea
        {3, 3, 3, 4, false},   // fresh lake
        {3, 3, 2, 4, false},   // unseen
        {3, 2, 3, -1, false},  // no such cell
        {3, 2, 3, 2, false},   // the same cell
        // Columns far outside the grid still name cells (columns wrap); the sums must not overflow.
        {3, 2, INT_MAX, 2, false},
        {3, 2, INT_MIN, 2, false},
        {INT_MAX, 2, INT_MAX, 2, false},
    }};
    for (const DrawnStep& s : table) {
        EXPECT_EQ(w.model->canPlayerSendArmyOrderFromTo(own->arId, s.x0, s.y0, s.x1, s.y1), s.allowed)
            << s.x0 << "," << s.y0 << " -> " << s.x1 << "," << s.y1;
    }
    // The same step from (3, 2) to (4, 2) is allowed to the real country in the first row of the
    // table, so the refusal here comes from the unknown country id 7.
    EXPECT_FALSE(w.model->canPlayerSendArmyOrderFromTo(7, 3, 2, 4, 2));
}

// A step between two cells and its expected direction k, counted from west: 0 west, 1 north-west,
// 2 north-east, 3 east, 4 south-east, 5 south-west. Even and odd rows are shifted against each
// other, so the same direction can need a different column: north-east of (3, 2) is (3, 1), but
// north-east of (3, 3) is (4, 2).
struct Direction {
    int x0, y0, x1, y1;
    int k;
};

TEST(Armies, DirectionsAreHexDirectionsAlsoOnTheFirstAndLastRows) {
    WarWorld w(8, 6);
    const std::array<Direction, 14> table{{
        {3, 2, 2, 2, 0},
        {3, 2, 2, 1, 1},
        {3, 2, 3, 1, 2},
        {3, 2, 4, 2, 3},
        {3, 2, 3, 3, 4},
        {3, 2, 2, 3, 5},
        {3, 3, 4, 2, 2},
        {3, 3, 4, 4, 4},
        // Row 0 has no north neighbours: east sits at list position 1 but is direction 3.
        {3, 0, 4, 0, 3},
        {3, 0, 3, 1, 4},
        {3, 0, 2, 1, 5},
        // Last row (odd): north-east and east.
        {3, 5, 4, 4, 2},
        {3, 5, 4, 5, 3},
        // Across the seam.
        {0, 2, 7, 2, 0},
    }};
    for (const Direction& d : table) {
        EXPECT_EQ(w.model->getDirectionIdFromCell2Cell(d.x0, d.y0, d.x1, d.y1), d.k)
            << d.x0 << "," << d.y0 << " -> " << d.x1 << "," << d.y1;
        // The angle is the direction times 60 degrees, so east, direction 3, is pi.
        EXPECT_DOUBLE_EQ(w.model->getDirectionFromCell2Cell(d.x0, d.y0, d.x1, d.y1),
                         d.k * std::numbers::pi / 3);
    }
    EXPECT_EQ(w.model->getDirectionIdFromCell2Cell(3, 2, 5, 2), -1);
    // For cells that do not touch the angle is 0, which is also the angle of west. A caller that
    // has to tell the two apart needs the id, which is -1 here.
    EXPECT_DOUBLE_EQ(w.model->getDirectionFromCell2Cell(3, 2, 5, 2), 0);
    // Rows -1 and 6 do not exist, so this covers a missing start cell and then a missing target
    // cell; both give 0 as well.
    EXPECT_DOUBLE_EQ(w.model->getDirectionFromCell2Cell(3, -1, 3, 0), 0);
    EXPECT_DOUBLE_EQ(w.model->getDirectionFromCell2Cell(3, 5, 3, 6), 0);
}

TEST(Armies, LookupsByCellCountryAndSight) {
    WarWorld w(8, 6);
    Country* own = w.country();
    Country* other = w.country();
    w.bareProvince(own, 1, 1, {});
    w.bareProvince(other, 6, 4, {});
    Army* a1 = w.army(own, 2, 2, 5, 5, kStand);
    Army* b1 = w.army(other, 2, 2, 5, 5, kStand);
    Army* b2 = w.army(other, 5, 4, 5, 5, kStand);
    Army* a2 = w.army(own, 3, 3, 5, 5, kStand);
    // Retired by hand and left in the list, so the lookups below show which of them still count an
    // inactive army.
    a2->isActive = false;

    // With no country given, any country's army matches. Both a1 and b1 stand on (2, 2), and a1,
    // made first, is the one returned; b1 is found only by naming its country.
    EXPECT_EQ(w.model->findCountryArmyOnCell(w.cell(2, 2), nullptr), a1);
    EXPECT_EQ(w.model->findCountryArmyOnCell(w.cell(2, 2), other), b1);
    EXPECT_EQ(w.model->findCountryArmyOnCell(w.cell(3, 3), nullptr), nullptr);
    EXPECT_EQ(w.model->findCountryArmyOnCell(nullptr, nullptr), nullptr);
    // An active army of any side blocks a cell, as b2 does on (5, 4). On (3, 3) there is only the
    // inactive a2, so that cell is free.
    EXPECT_FALSE(w.model->canArmyMove2Cell(w.cell(5, 4)));
    EXPECT_TRUE(w.model->canArmyMove2Cell(w.cell(3, 3)));

    std::vector<Army*> all;
    w.model->loadArmiesOfPlayer2Array(own, all);
    // The two loaders differ on purpose in this check: the one for the player keeps the inactive
    // a2, the one for a country leaves it out.
    EXPECT_EQ(all, (std::vector<Army*>{a1, a2}));
    std::vector<Army*> active;
    w.model->loadArmiesOfCountry2Array(own, active);
    EXPECT_EQ(active, (std::vector<Army*>{a1}));

    // Own sight reaches (2, 2) around its city but not (5, 4).
    std::vector<Army*> seen;
    w.model->loadNearbyEnemyArmies2Array(own, seen);
    EXPECT_EQ(seen, (std::vector<Army*>{b1}));
    w.see(own, w.cell(5, 4));
    seen.clear();
    w.model->loadNearbyEnemyArmies2Array(own, seen);
    EXPECT_EQ(seen, (std::vector<Army*>{b1, b2}));
    // Both lists from one walk are the lists of the two walks.
    std::vector<Army*> ownToo;
    std::vector<Army*> seenToo;
    w.model->loadOwnAndNearbyEnemyArmies2Arrays(own, ownToo, seenToo);
    EXPECT_EQ(ownToo, active);
    EXPECT_EQ(seenToo, seen);
    std::vector<Army*> theirs;
    std::vector<Army*> seenByThem;
    w.model->loadOwnAndNearbyEnemyArmies2Arrays(other, theirs, seenByThem);
    // b1 stands on (2, 2), which its own country does not see yet, or a1 on the same cell would be
    // listed as an enemy. A country's own armies are therefore listed without regard to sight.
    EXPECT_EQ(theirs, (std::vector<Army*>{b1, b2}));
    EXPECT_EQ(seenByThem, std::vector<Army*>{});
    // An army out of the game is never listed, seen or not.
    w.see(other, w.cell(2, 2));
    w.see(other, w.cell(3, 3));
    theirs.clear();
    w.model->loadOwnAndNearbyEnemyArmies2Arrays(other, theirs, seenByThem);
    EXPECT_EQ(theirs, (std::vector<Army*>{b1, b2}));
    EXPECT_EQ(seenByThem, (std::vector<Army*>{a1}));
}

// While the places are held, the one-walk lists are those of the walks over the armies after
// every army made, ended, retired or rerouted; one added behind the list's back leaves it unused,
// and checking mode tells an army moved behind its back.
TEST(Armies, HeldPlacesFollowEveryArmyMadeEndedRetiredOrRerouted) {
    WarWorld w(10, 6);
    Country* own = w.country();
    Country* other = w.country();
    Country* third = w.country();
    w.bareProvince(own, 1, 1, {});
    w.bareProvince(other, 7, 4, {});
    w.bareProvince(third, 5, 1, {});
    w.seeAll(own);
    Army* a1 = w.army(own, 2, 2, 5, 5, kStand);
    Army* b1 = w.army(other, 2, 3, 5, 5, kStand);
    w.army(other, 7, 4, 5, 5, kStand);
    w.army(third, 5, 1, 5, 5, kStand);
    // The two separate walks serve as the truth for the combined call, order included. All three
    // countries are compared each time, because a change to one country's army also alters what
    // the others see.
    const auto expectWalkedLists = [&](const char* when) {
        for (const Country* c : {own, other, third}) {
            std::vector<Army*> ownList;
            std::vector<Army*> enemies;
            std::vector<Army*> walkedOwn;
            std::vector<Army*> walkedEnemies;
            w.model->loadOwnAndNearbyEnemyArmies2Arrays(c, ownList, enemies);
            w.model->loadArmiesOfCountry2Array(c, walkedOwn);
            w.model->loadNearbyEnemyArmies2Array(c, walkedEnemies);
            EXPECT_EQ(ownList, walkedOwn) << when << ", country " << c->arId;
            EXPECT_EQ(enemies, walkedEnemies) << when << ", country " << c->arId;
        }
    };
    // The counter is static and shared by the whole test program, so the test compares against the
    // value it found, not against 0.
    const std::uint64_t faults = GameHexMap::keptSearchFaults;
    {
        // The places are held for the life of this object. The inner block ends it, so that the
        // last comparison runs with nothing held.
        const GameHexMap::ArmyPlacesHeld held(w.model.get());
        expectWalkedLists("held");
        Army* b3 = w.model->createNewArmy4Player(other->arId, 3, 2);
        ASSERT_NE(b3, nullptr);
        expectWalkedLists("made");
        // Goes through the model's own step, which keeps the held places up to date, unlike the
        // direct write to b4 further down.
        GameHexMapArmyPeer::deactivate(*w.model, b1);
        expectWalkedLists("ended");
        w.model->directArmy2Cell(a1, w.cell(4, 2));
        expectWalkedLists("rerouted");
        GameHexMapArmyPeer::clearArmiesOf(*w.model, other);
        expectWalkedLists("retired");
        Army* b4 = w.model->createNewArmy4Player(other->arId, 6, 2);
        ASSERT_NE(b4, nullptr);
        expectWalkedLists("made after a retirement");
        EXPECT_EQ(GameHexMap::keptSearchFaults, faults);

        // Ended behind the list's back: told in checking mode.
        b4->isActive = false;
        // The flag is static too, so it is on for this one call only and the later comparisons run
        // without it.
        GameHexMap::checkKeptSearches = true;
        std::vector<Army*> ownList;
        std::vector<Army*> enemies;
        w.model->loadOwnAndNearbyEnemyArmies2Arrays(other, ownList, enemies);
        GameHexMap::checkKeptSearches = false;
        EXPECT_EQ(GameHexMap::keptSearchFaults, faults + 1);
        // The fault was provoked here, so the count is put back and does not show up as a fault
        // elsewhere.
        GameHexMap::keptSearchFaults = faults;

        // Added behind its back: the list goes unused and the armies are walked.
        w.model->armies.push_back(std::make_unique<Army>());
        w.model->armies.back()->ownerCountry = third;
        // An army's position is read from its route, so even one that stands still needs its own
        // cell there.
        w.model->armies.back()->movementRoute.assign(1, w.cell(2, 2));
        expectWalkedLists("added behind the list's back");
    }
    expectWalkedLists("released");
}

// In the armies' step an army is met where it stands at that moment: one that walks back over the
// cell it left in the same step finds it free, and an army behind it in the list waits for a cell
// taken earlier in the step and walks into one left earlier.
TEST(Armies, AStepMeetsEachArmyWhereItStandsAtThatMoment) {
    WarWorld w(12, 6);
    Country* own = w.country();
    Country* other = w.country();
    w.bareProvince(own, 1, 1, {});
    w.bareProvince(other, 10, 4, {});
    // Armies step in the order they are made here, and the results rest on it. taker comes before
    // blocked and both want (3, 3), so blocked stays on (4, 3). follower comes before leaver, so
    // it still finds (9, 2) occupied.
    Army* back = w.army(own, 5, 3, 5, 5, kMove);
    Army* taker = w.army(own, 2, 3, 5, 5, kMove);
    Army* blocked = w.army(other, 4, 3, 5, 5, kMove);
    Army* follower = w.army(other, 8, 3, 5, 5, kMove);
    Army* leaver = w.army(other, 9, 2, 5, 5, kMove);
    WarWorld::route(back, {w.cell(6, 3), w.cell(5, 3)});
    WarWorld::route(taker, {w.cell(3, 3)});
    WarWorld::route(blocked, {w.cell(3, 3)});
    WarWorld::route(follower, {w.cell(9, 2)});
    WarWorld::route(leaver, {w.cell(10, 2)});
    // The field counts progress in cells. Together with the gain of one step, 0.75 carries an army
    // one cell on and 1.75 two, so back reaches (6, 3) and returns to (5, 3) within a single step.
    back->percentage2Move2NextCell = 1.75;
    for (Army* a : {taker, blocked, follower, leaver}) a->percentage2Move2NextCell = 0.75;
    // The leaver steps after the follower: the follower finds the leaver still there.
    GameHexMapArmyPeer::stepAndFormBattles(*w.model);
    EXPECT_EQ(back->findCurrentLocationCell(), w.cell(5, 3));
    EXPECT_EQ(taker->findCurrentLocationCell(), w.cell(3, 3));
    EXPECT_EQ(blocked->findCurrentLocationCell(), w.cell(4, 3));
    EXPECT_EQ(follower->findCurrentLocationCell(), w.cell(8, 3));
    EXPECT_EQ(leaver->findCurrentLocationCell(), w.cell(10, 2));
    // Next step the follower walks into the cell the leaver left.
    follower->percentage2Move2NextCell = 0.75;
    GameHexMapArmyPeer::stepAndFormBattles(*w.model);
    EXPECT_EQ(follower->findCurrentLocationCell(), w.cell(9, 2));
}

TEST(Armies, CellsGoToTheProvinceWithTheNearestCapitalTheEarlierOnATie) {
    WarWorld w(12, 6);
    Country* own = w.country();
    Province* p1 = w.bareProvince(own, 2, 2, {});
    Province* p2 = w.bareProvince(own, 8, 2, {});
    // The capitals are at columns 2 and 8. Cell (4, 2) is 2 and 4 away from them, (6, 2) is 4 and
    // 2 away, and (5, 2) is 3 from both, so the province made first gets it.
    EXPECT_EQ(GameHexMapArmyPeer::closestProv(*w.model, own, w.cell(4, 2)), p1);
    EXPECT_EQ(GameHexMapArmyPeer::closestProv(*w.model, own, w.cell(6, 2)), p2);
    EXPECT_EQ(GameHexMapArmyPeer::closestProv(*w.model, own, w.cell(5, 2)), p1);
    // A country without provinces has no capital to measure from, so the answer is null.
    EXPECT_EQ(GameHexMapArmyPeer::closestProv(*w.model, w.country(), w.cell(5, 2)), nullptr);
}

// Own country on the west, a rival province around (5, 2) with a few extra cells.
struct CaptureWorld : WarWorld {
    Country* own;
    Country* rival;
    Province* home;
    Province* target;
    // Leaves (3, 2) unowned between the two capitals, right beside the rival's (4, 2), so a test
    // can put an army next to foreign land without standing on it.
    CaptureWorld() : WarWorld(10, 6) {
        own = country();
        rival = country();
        home = bareProvince(own, 1, 2, {});
        target = bareProvince(rival, 5, 2,
                              {cell(4, 2), cell(6, 2), cell(4, 1), cell(5, 1), cell(4, 3), cell(5, 3)});
    }
};

// The army's own cell comes first: from unowned ground nothing is taken, not even the neighbouring
// (4, 2).
TEST(Armies, AnArmyOnUnownedLandCapturesNothing) {
    CaptureWorld w;
    Army* a = w.army(w.own, 3, 2, 5, 5, kStand);
    GameHexMapArmyPeer::try2Capture(*w.model, a);
    EXPECT_EQ(w.cell(4, 2)->ownerProv, w.target);
    EXPECT_EQ(w.cell(4, 1)->ownerProv, w.target);
}

TEST(Armies, CaptureTakesWeaklyHeldForeignCellsButNeverACapitalNextDoor) {
    CaptureWorld w;
    Army* a = w.army(w.own, 4, 2, 5, 5, kStand);
    // The limit is 0.01 and includes that value: a cell where its owner holds 0.01 falls, one with
    // 0.011 stays.
    w.control(w.rival, w.cell(4, 2)) = 0.01;
    w.control(w.rival, w.cell(4, 1)) = 0.011;  // held
    w.control(w.rival, w.cell(4, 3)) = 0;
    w.control(w.rival, w.cell(5, 2)) = 0;  // the capital next door
    w.control(w.own, w.cell(4, 3)) = 3;    // the army's own control does not matter
    RecordingReceivers rec;
    GameHexMapArmyPeer::try2Capture(*w.model, a);
    // The taken cells join w.home because it is the new owner's only province.
    EXPECT_EQ(w.cell(4, 2)->ownerProv, w.home);
    EXPECT_EQ(w.cell(4, 3)->ownerProv, w.home);
    EXPECT_EQ(w.cell(4, 1)->ownerProv, w.target);
    EXPECT_EQ(w.cell(5, 2)->ownerProv, w.target);
    // (5, 3) is not next to (4, 2).
    EXPECT_EQ(w.cell(5, 3)->ownerProv, w.target);
    // One border update for each of the two cells that changed hands, and none for those that were
    // kept.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"updateBordersAroundCell", "updateBordersAroundCell"}));
    EXPECT_EQ(w.rival->provsList.size(), 1u);
}

TEST(Armies, TakingACapitalMovesTheWholeProvinceAndNothingElseThatMove) {
    CaptureWorld w;
    // A second province keeps the rival in the game after it loses the first; without it, the loss
    // would knock the country out.
    Province* rivalHome = w.bareProvince(w.rival, 8, 4, {});
    Army* a = w.army(w.own, 5, 2, 5, 5, kStand);
    w.control(w.rival, w.cell(5, 2)) = 0.005;
    // The province passes over as it is, so its cell count must not change: its other cells are
    // not handed to w.home one by one in the same move.
    const std::size_t cells = w.target->cellsList.size();
    // Fetched before the capture, since the lookup goes by country and province and the same
    // province has a different owner afterwards.
    Project* oldGrowth = w.model->getProjectOfProperties(w.rival, w.target, C::PROJ_GROWTH);
    ASSERT_NE(oldGrowth, nullptr);
    GameHexMapArmyPeer::try2Capture(*w.model, a);
    EXPECT_EQ(w.target->ownerCountry, w.own);
    EXPECT_EQ(w.own->provsList, (std::vector<Province*>{w.home, w.target}));
    EXPECT_EQ(w.rival->provsList, (std::vector<Province*>{rivalHome}));
    EXPECT_EQ(w.target->cellsList.size(), cells);
    EXPECT_TRUE(w.rival->isActive);
    // The new owner runs the city: its growth and control projects start there.
    EXPECT_FALSE(oldGrowth->isActive);
    Project* growth = w.model->getProjectOfProperties(w.own, w.target, C::PROJ_GROWTH);
    Project* control = w.model->getProjectOfProperties(w.own, w.target, C::PROJ_WAR);
    ASSERT_NE(growth, nullptr);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(growth->countryOwner, w.own);
    EXPECT_EQ(control->countryOwner, w.own);
}

TEST(Armies, ACountryThatLosesItsLastProvinceToAnArmyIsKnockedOut) {
    WarWorld p(10, 6);
    Country* player = p.country();
    Country* enemy = p.country();
    // The player's only province. Its loss has to end the country, its army and that army's supply
    // project together.
    Province* playerHome = p.bareProvince(player, 5, 2, {p.cell(4, 2)});
    p.bareProvince(enemy, 1, 2, {});
    Army* playerArmy = p.army(player, 7, 4, 5, 5, kStand);
    Army* enemyArmy = p.army(enemy, 5, 2, 5, 5, kStand);
    NewsReceivers rec;
    GameHexMapArmyPeer::try2Capture(*p.model, enemyArmy);
    EXPECT_EQ(playerHome->ownerCountry, enemy);
    EXPECT_FALSE(player->isActive);
    EXPECT_TRUE(player->provsList.empty());
    EXPECT_FALSE(playerArmy->isActive);
    EXPECT_FALSE(playerArmy->associatedProject->isActive);
    ASSERT_EQ(p.model->armies.size(), 1u);
    EXPECT_EQ(p.model->armies[0].get(), enemyArmy);
    ASSERT_EQ(rec.messages.size(), 1u);
    // Compared through GetTranslation, so the check holds for whichever language the library is
    // set to.
    EXPECT_EQ(rec.messages[0],
              ConstLibrary::GetTranslation("Вас захватили! В следующей версии вы сможете остаться в "
                                           "игре как лидер восстания. А пока - можете просто понаблюдать"));
    EXPECT_EQ(rec.count("showVisibility2Country"), 1);
    EXPECT_GE(rec.count("updateHexVisibility"), 1);
    EXPECT_EQ(rec.count("updateArmyView"), 1);
    // The game goes on.
    p.model->makeAMove();
    EXPECT_EQ(p.model->currentTurn, 1);
}

TEST(Armies, ACountryThatIsOutRaisesNoArmyAndStartsNoProject) {
    WarWorld w(8, 6);
    Country* own = w.country();
    w.bareProvince(own, 1, 1, {});
    own->isActive = false;
    const std::size_t projects = w.model->projects.size();
    EXPECT_EQ(w.model->createNewArmy4Player(own->arId, 3, 2, 7), nullptr);
    // Projects are refused as well as armies, on an open cell, for a province and inside a city,
    // and the counts below show that no refused call left a record behind.
    EXPECT_EQ(w.model->startProject(3, 2, C::PROJ_EXPLORATION, -1, own->arId, -1), nullptr);
    EXPECT_EQ(w.model->startProject(1, 1, C::PROJ_GROWTH, -1, own->arId, 0), nullptr);
    EXPECT_EQ(w.model->startProject(1, 1, C::PROJ_BUILDING_IN_CITY, 0, own->arId, 0), nullptr);
    EXPECT_TRUE(w.model->armies.empty());
    EXPECT_EQ(w.model->projects.size(), projects);
    // The call is the same as the refused one, so only the country's being out caused the refusal.
    own->isActive = true;
    EXPECT_NE(w.model->createNewArmy4Player(own->arId, 3, 2, 7), nullptr);
}

TEST(Armies, AnArmyOfAnInactiveCountryCapturesNothing) {
    CaptureWorld w;
    Army* a = w.army(w.own, 5, 2, 5, 5, kStand);
    w.control(w.rival, w.cell(5, 2)) = 0;
    w.control(w.rival, w.cell(4, 2)) = 0;
    // Control of 0 would let both cells fall, and the army itself is still active, so the
    // country's state is all that prevents the capture.
    w.own->isActive = false;
    GameHexMapArmyPeer::try2Capture(*w.model, a);
    EXPECT_EQ(w.target->ownerCountry, w.rival);
    EXPECT_EQ(w.cell(4, 2)->ownerProv, w.target);
}

TEST(Armies, WeakArmiesLeaveOnceOutOfGatheringOrInAFight) {
    WarWorld w(10, 6);
    Country* own = w.country();
    Country* other = w.country();
    w.bareProvince(own, 1, 1, {});
    w.bareProvince(other, 8, 4, {});
    // The same strength of 0.3 is enough while gathering out of contact but not for the army at
    // (4, 1), which is past that phase. The gathering army at (6, 3) has an enemy on the next
    // cell, (7, 3), so its phase does not protect it.
    Army* gatheringAlone = w.army(own, 2, 3, 5, 0.3, kGather);
    Army* moving = w.army(own, 4, 1, 5, 0.3, kStand);
    Army* gatheringInFight = w.army(own, 6, 3, 5, 0, kGather);
    Army* enemy = w.army(other, 7, 3, 5, 5, kStand);
    w.armyPart();
    EXPECT_TRUE(gatheringAlone->isActive);
    EXPECT_FALSE(moving->isActive);
    EXPECT_FALSE(gatheringInFight->isActive);
    EXPECT_TRUE(enemy->isActive);
    // Two of the four armies left, and they are gone from the list as well as marked inactive.
    EXPECT_EQ(w.model->armies.size(), 2u);
    for (const auto& a : w.model->armies) EXPECT_TRUE(a->isActive);
}

TEST(Armies, ANewGameStartsWithoutThePreviousGamesArmiesAndBattles) {
    WarWorld w(8, 6);
    Country* a = w.country();
    Country* b = w.country();
    w.bareProvince(a, 1, 1, {});
    w.bareProvince(b, 6, 4, {});
    w.army(a, 3, 3, 5, 5, Army::ARMY_PHASE_BATTLE);
    w.army(b, 4, 3, 5, 5, Army::ARMY_PHASE_BATTLE);
    w.armyPart();
    // Makes sure a battle really exists, since otherwise the empty list after start() would prove
    // nothing.
    ASSERT_FALSE(w.model->battles.empty());
    w.start();
    EXPECT_TRUE(w.model->armies.empty());
    EXPECT_TRUE(w.model->battles.empty());
    EXPECT_EQ(w.model->findCountryArmyOnCell(w.cell(3, 3), nullptr), nullptr);
}

}  // namespace
