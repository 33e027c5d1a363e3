/*
 * Checks one army's life move by move: gathering to its target strength, walking its route, then
 * standing at the end, with supply and upkeep applied on the way. Tests build a small WarWorld,
 * put an army straight into a phase and call step(), or armyPart() where removal from the model
 * matters. Supply has to be handed over with appySupplyMilPower before the step that spends it.
 * The expected numbers fix the rates: upkeep by who owns the cell, refill cost by the same, and
 * 0.3 of a cell per move.
 */
#include "ingame/Army.h"

#include "core/WarWorld.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using C = Rux3Consts;
constexpr int kGather = Army::ARMY_PHASE_PREPARATION;
constexpr int kMove = Army::ARMY_PHASE_MOVEMENT;
constexpr int kStand = Army::ARMY_PHASE_BATTLE;

enum class Ground { Own, Foreign, Nobody };

// One row of the upkeep table. Upkeep is 5% of strength on own land, 10% on nobody's and 15% on
// foreign land; refilling one point costs 1, 1.25 and 1.5 supply. For Nobody with supply 1, upkeep
// takes 0.9 and the remaining 0.1 buys 0.1 / 1.25 = 0.08 strength.
struct SupplyCase {
    Ground ground;
    double supply;
    double expectedStrength;
    double expectedRequirement;
};

TEST(Army, UpkeepAndRefillFollowWhoOwnsTheCell) {
    // Strength 9 of target 10, standing at its route's end.
    const std::array<SupplyCase, 6> table{{
        {Ground::Foreign, 0, 9 - 1.35, 1.35 + 1.5},
        {Ground::Foreign, 3, 10, 1.35 + 1.5},  // (3 - 1.35) / 1.5 = 1.1 stops at the target
        {Ground::Own, 0, 9 - 0.45, 0.45 + 1},
        {Ground::Own, 1, 9 + 0.55, 0.45 + 1},
        {Ground::Nobody, 0, 9 - 0.9, 0.9 + 1.25},
        {Ground::Nobody, 1, 9 + 0.1 / 1.25, 0.9 + 1.25},
    }};
    for (const SupplyCase& c : table) {
        WarWorld w(8, 6);
        Country* own = w.country();
        Country* other = w.country();
        w.bareProvince(own, 1, 1, {});
        w.bareProvince(other, 6, 1, {w.cell(5, 3)});
        GameHexCell* at = c.ground == Ground::Own       ? w.cell(1, 1)
                          : c.ground == Ground::Foreign ? w.cell(5, 3)
                                                        : w.cell(3, 4);
        Army* a = w.army(own, at->coordX, at->coordY, 10, 9, kStand);
        a->appySupplyMilPower(c.supply);
        a->step();
        EXPECT_NEAR(a->currentStrength, c.expectedStrength, 1e-12)
            << static_cast<int>(c.ground) << " " << c.supply;
        // The requirement is based on the strength before the step: upkeep on 9 plus the price of
        // the one missing point, even when this step already refilled it.
        EXPECT_NEAR(a->associatedProject->requiredResources[C::PARAM_MILPOWER], c.expectedRequirement, 1e-12);
        EXPECT_EQ(a->existansePhase, kStand);
    }
}

TEST(Army, GatheringTakesAllSupplyWithoutUpkeepUntilTheTarget) {
    WarWorld w(8, 6);
    Country* own = w.country();
    w.bareProvince(own, 1, 1, {});
    Army* a = w.army(own, 3, 3, 5, 0, kGather);
    WarWorld::route(a, {w.cell(4, 3)});
    a->percentage2Move2NextCell = 0.9;

    a->appySupplyMilPower(3);
    a->step();
    EXPECT_DOUBLE_EQ(a->currentStrength, 3);
    EXPECT_EQ(a->existansePhase, kGather);

    // Only 2 of the 7 are needed, and the surplus must not lift the army above its target of 5.
    a->appySupplyMilPower(7);
    a->step();
    EXPECT_DOUBLE_EQ(a->currentStrength, 5);
    EXPECT_EQ(a->existansePhase, kMove);
    // The move it finishes gathering it does not walk.
    EXPECT_EQ(a->currentCellIdInRoute, 0);
    EXPECT_DOUBLE_EQ(a->percentage2Move2NextCell, 0.9);
}

TEST(Army, AnArmyGatheredToATargetOfZeroIsRemovedInThatMove) {
    WarWorld w(8, 6);
    Country* own = w.country();
    w.bareProvince(own, 1, 1, {});
    Army* weak = w.army(own, 3, 3, 0, 0, kGather);
    Army* waiting = w.army(own, 5, 3, 5, 0.3, kGather);
    // Fetched while the army is still in the model; both objects are read again after the removal,
    // so they must outlive the army's place in the list.
    Project* supply = weak->associatedProject;
    w.armyPart();
    ASSERT_EQ(w.model->armies.size(), 1u);
    EXPECT_EQ(w.model->armies[0].get(), waiting);
    EXPECT_FALSE(weak->isActive);
    EXPECT_FALSE(supply->isActive);
    EXPECT_EQ(weak->existansePhase, kMove);
}

// Progress grows by 0.3 per move and the excess carries over: 1.2 at move 4 leaves 0.2, and 1.1 at
// move 7 leaves 0.1. Move 10 only brings it to the boundary, so the third cell is entered at move
// 11.
TEST(Army, WalksOneCellOnEveryThirdOrFourthMoveAndStandsAtTheEnd) {
    WarWorld w(8, 6);
    Country* own = w.country();
    w.bareProvince(own, 1, 1, {});
    w.seeAll(own);
    Army* a = w.army(own, 1, 3, 5, 5, kMove);
    WarWorld::route(a, {w.cell(2, 3), w.cell(3, 3), w.cell(4, 3)});
    std::vector<int> stepsAt;
    for (int move = 1; move <= 11; ++move) {
        const int before = a->currentCellIdInRoute;
        a->step();
        if (a->currentCellIdInRoute != before) stepsAt.push_back(move);
        // The supply project has to travel with the army, otherwise supply would be requested for
        // a cell it has left.
        EXPECT_EQ(a->associatedProject->attachedCell, a->findCurrentLocationCell());
    }
    EXPECT_EQ(stepsAt, (std::vector<int>{4, 7, 11}));
    EXPECT_EQ(a->findCurrentLocationCell(), w.cell(4, 3));
    EXPECT_EQ(a->getNextCellInRoute(), nullptr);
    EXPECT_EQ(a->existansePhase, kStand);
    EXPECT_DOUBLE_EQ(a->percentage2Move2NextCell, 0);
}

TEST(Army, ARouteOfItsOwnCellEndsTheWalkOnTheFourthMove) {
    WarWorld w(8, 6);
    Country* own = w.country();
    w.bareProvince(own, 1, 1, {});
    Army* a = w.army(own, 3, 3, 5, 5, kMove);
    // Three moves give 0.9 of a cell, and the fourth passes 1 and finds no further cell.
    for (int move = 1; move <= 3; ++move) a->step();
    EXPECT_EQ(a->existansePhase, kMove);
    a->step();
    EXPECT_EQ(a->existansePhase, kStand);
}

TEST(Army, WaitsAtTheEdgeOfAnOccupiedCellAndStepsInOnceItIsFree) {
    WarWorld w(8, 6);
    Country* own = w.country();
    w.bareProvince(own, 1, 1, {});
    Army* a = w.army(own, 2, 3, 5, 5, kMove);
    Army* blocker = w.army(own, 3, 3, 5, 5, kStand);
    WarWorld::route(a, {w.cell(3, 3), w.cell(4, 3)});
    a->percentage2Move2NextCell = 0.9;
    // 0.9 + 0.3 would cross into the blocked cell, so progress is held just under 1 and does not
    // pile up while waiting.
    a->step();
    EXPECT_EQ(a->currentCellIdInRoute, 0);
    EXPECT_DOUBLE_EQ(a->percentage2Move2NextCell, 0.999);
    a->step();
    EXPECT_DOUBLE_EQ(a->percentage2Move2NextCell, 0.999);

    blocker->isActive = false;  // an inactive army blocks nothing
    a->step();
    EXPECT_EQ(a->findCurrentLocationCell(), w.cell(3, 3));
    // The held 0.999 plus 0.3 crosses the edge and leaves 0.299, so waiting earns no extra
    // distance.
    EXPECT_NEAR(a->percentage2Move2NextCell, 0.299, 1e-12);
    EXPECT_EQ(a->existansePhase, kMove);
}

TEST(Army, AnArmyThatArrivesTakesTheSupplyRuleOnce) {
    WarWorld w(8, 6);
    Country* own = w.country();
    w.bareProvince(own, 3, 3, {w.cell(4, 3)});
    Army* a = w.army(own, 3, 3, 10, 9, kMove);
    WarWorld::route(a, {w.cell(4, 3)});
    a->percentage2Move2NextCell = 0.9;
    a->step();
    EXPECT_EQ(a->existansePhase, kStand);
    EXPECT_EQ(a->findCurrentLocationCell(), w.cell(4, 3));
    // Upkeep on own land once: 9 x 0.05.
    EXPECT_DOUBLE_EQ(a->currentStrength, 9 - 0.45);
}

TEST(Army, StrengthNeverFallsBelowZero) {
    WarWorld w(8, 6);
    Country* own = w.country();
    Country* other = w.country();
    w.bareProvince(own, 1, 1, {});
    w.bareProvince(other, 5, 3, {w.cell(4, 3)});
    // On foreign land the upkeep is 0.2 x 0.15 = 0.03, which the army can still pay in full.
    Army* a = w.army(own, 4, 3, 10, 0.2, kStand);
    a->step();
    EXPECT_GE(a->currentStrength, 0);
    EXPECT_DOUBLE_EQ(a->currentStrength, 0.2 - 0.03);
}

}  // namespace
