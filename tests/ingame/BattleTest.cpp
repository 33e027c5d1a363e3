/*
 * Checks how armies in contact are gathered into battles and what those battles cost. During the
 * move each army steps and then looks for contacts where it stands; battles that share an army are
 * merged, and the survivor is evaluated. An army alone in its battle is besieging the foreign cell
 * under it, while opposing armies fight a field battle. Some tests fill participatingArmies by
 * hand to isolate evaluateBattle, others run stepAndFormBattles to see the merging, and armyPart
 * runs the whole sequence including upkeep, clean-up and capture.
 */
#include "ingame/Battle.h"

#include "core/WarWorld.h"

#include <gtest/gtest.h>

namespace {

constexpr int kGather = Army::ARMY_PHASE_PREPARATION;
constexpr int kStand = Army::ARMY_PHASE_BATTLE;
constexpr int kMove = Army::ARMY_PHASE_MOVEMENT;

// Two countries with their capitals far apart, on a 12 by 8 map of grassland.
struct BattleWorld : WarWorld {
    // Borrowed pointers to the two countries; tests place the armies of a and b on unowned land
    // between their capitals unless they add provinces.
    Country* a;
    Country* b;
    BattleWorld() : WarWorld(12, 8) {
        a = country();
        b = country();
        bareProvince(a, 1, 1, {});
        bareProvince(b, 10, 6, {});
    }
    // Battles still to be fought. Merging leaves the absorbed ones in the model marked as
    // resolved, so the raw list is longer than the number of real battles.
    std::vector<Battle*> liveBattles() const {
        std::vector<Battle*> res;
        for (const auto& bt : model->battles) {
            if (!bt->isResolved) res.push_back(bt.get());
        }
        return res;
    }
};

// Each side loses 0.2 x the other's strength, here 0.2 x 10 = 2.
TEST(Battle, FieldBattleOnUnownedLandCostsEachSideAFifthOfTheOther) {
    BattleWorld w;
    Army* x = w.army(w.a, 5, 3, 10, 10, kStand);
    Army* y = w.army(w.b, 6, 3, 10, 10, kStand);
    Battle bt;
    bt.participatingArmies = {x, y};
    bt.evaluateBattle();
    EXPECT_DOUBLE_EQ(x->currentStrength, 8);
    EXPECT_DOUBLE_EQ(y->currentStrength, 8);
}

TEST(Battle, AGatheringArmyCountsHalfButLosesOnItsFullStrength) {
    BattleWorld w;
    Army* x = w.army(w.a, 5, 3, 10, 2, kStand);
    Army* y = w.army(w.b, 6, 3, 10, 4, kGather);
    Battle bt;
    bt.participatingArmies = {x, y};
    bt.evaluateBattle();
    // sA 2, sB 4 x 0.5 = 2: both factors 0.8.
    EXPECT_DOUBLE_EQ(x->currentStrength, 1.6);
    // The loss is taken as a share of the counted strength, 0.4 of 2, and the same share then
    // comes off the full 4.
    EXPECT_DOUBLE_EQ(y->currentStrength, 3.2);
}

TEST(Battle, ControlOnTheBattlefieldCountsForTheSideOfTheCellsOwner) {
    BattleWorld w;
    Country* third = w.country();
    // These provinces border the fighting cells, which is what brings their control into the
    // battle.
    w.bareProvince(w.a, 4, 3, {});
    w.bareProvince(third, 7, 3, {});
    Army* x = w.army(w.a, 5, 3, 10, 10, kStand);
    Army* y = w.army(w.b, 6, 3, 10, 10, kStand);
    w.control(w.a, w.cell(4, 3)) = 5;     // side A's land: counts for A
    w.control(third, w.cell(7, 3)) = 10;  // a third country's land: counts for B
    w.control(w.b, w.cell(4, 3)) = 100;   // not the owner's control: counts for nobody
    // Two cells from the nearest army, so beyond the ring of neighbours that counts.
    w.control(w.a, w.cell(2, 3)) = 100;   // off the battlefield
    Battle bt;
    bt.participatingArmies = {x, y};
    bt.evaluateBattle();
    // lossA = 0.2 x (10 + 10) = 4, lossB = 0.2 x (10 + 5) = 3.
    EXPECT_DOUBLE_EQ(x->currentStrength, 6);
    EXPECT_DOUBLE_EQ(y->currentStrength, 7);
    // A field battle changes no control.
    EXPECT_DOUBLE_EQ(w.control(w.a, w.cell(4, 3)), 5);
    EXPECT_DOUBLE_EQ(w.control(third, w.cell(7, 3)), 10);
}

TEST(Battle, ASideLosingMoreThanItHasEndsAtZero) {
    BattleWorld w;
    Army* x = w.army(w.a, 5, 3, 10, 1, kStand);
    Army* y = w.army(w.b, 6, 3, 10, 20, kStand);
    Army* z = w.army(w.b, 5, 4, 10, 0, kStand);
    Battle bt;
    bt.participatingArmies = {x, y, z};
    // Side A would lose 0.2 x 20 = 4 but has only 1. Side B loses 0.2, shared by strength, so the
    // army at 0 takes none of it.
    bt.evaluateBattle();
    EXPECT_DOUBLE_EQ(x->currentStrength, 0);
    EXPECT_DOUBLE_EQ(y->currentStrength, 20 * (20 - 0.2) / 20);
    EXPECT_DOUBLE_EQ(z->currentStrength, 0);
}

TEST(Battle, ASiegeWearsDownTheControlAroundAndTheArmy) {
    BattleWorld w;
    w.bareProvince(w.b, 6, 3, {w.cell(5, 3)});
    Army* x = w.army(w.a, 5, 3, 10, 10, kStand);
    GameHexCell* cl = w.cell(5, 3);
    // Unequal control values are used so that a loss split evenly between cells would give
    // different results from the proportional one.
    w.control(w.b, cl) = 8;
    double total = 8;
    double share = 2;
    for (GameHexCell* nb : cl->neighBours) {
        w.control(w.b, nb) = share;  // whoever owns the neighbour
        total += share;
        share += 0.5;
    }
    ASSERT_EQ(cl->neighBours.size(), 6u);
    ASSERT_DOUBLE_EQ(total, 27.5);
    Battle bt;
    bt.participatingArmies = {x};
    bt.evaluateBattle();
    // The besieger pays a tenth of the country's control on the cell and its six neighbours: 2.75
    // of 27.5.
    EXPECT_DOUBLE_EQ(x->currentStrength, 10 - 0.1 * total);
    double after = w.control(w.b, cl);
    for (GameHexCell* nb : cl->neighBours) after += w.control(w.b, nb);
    // Strength 10 takes 3 off the total, and each cell keeps the same fraction, (27.5 - 3) / 27.5.
    EXPECT_NEAR(after, total - 3, 1e-12);
    EXPECT_NEAR(w.control(w.b, cl), 8 * (total - 3) / total, 1e-12);
}

TEST(Battle, ASiegeOfTwentyControlByStrengthTenLeavesSeventeenAndEight) {
    BattleWorld w;
    w.bareProvince(w.b, 6, 3, {w.cell(5, 3)});
    Army* x = w.army(w.a, 5, 3, 10, 10, kStand);
    GameHexCell* cl = w.cell(5, 3);
    w.control(w.b, cl) = 8;
    // Together 8 + 6 x 2 = 20 control. The army loses 2, and the control drops to 17, a factor of
    // 0.85.
    for (GameHexCell* nb : cl->neighBours) w.control(w.b, nb) = 2;
    Battle bt;
    bt.participatingArmies = {x};
    bt.evaluateBattle();
    EXPECT_DOUBLE_EQ(x->currentStrength, 8);
    EXPECT_NEAR(w.control(w.b, cl), 8 * 0.85, 1e-12);
    for (GameHexCell* nb : cl->neighBours) EXPECT_NEAR(w.control(w.b, nb), 2 * 0.85, 1e-12);
}

// With a total of 0 there is no fraction to scale by; the result must stay a plain 0 and the army
// untouched.
TEST(Battle, ASiegeWithoutControlAroundCostsNothing) {
    BattleWorld w;
    w.bareProvince(w.b, 6, 3, {w.cell(5, 3)});
    Army* x = w.army(w.a, 5, 3, 10, 10, kStand);
    Battle bt;
    bt.participatingArmies = {x};
    bt.evaluateBattle();
    EXPECT_DOUBLE_EQ(x->currentStrength, 10);
    EXPECT_DOUBLE_EQ(w.control(w.b, w.cell(5, 3)), 0);
}

TEST(Battle, ContactsAreTheSiegedCellFirstThenEnemiesThenTheArmy) {
    BattleWorld w;
    w.bareProvince(w.b, 6, 3, {w.cell(5, 3)});
    Army* x = w.army(w.a, 5, 3, 10, 10, kStand);
    Army* friendNextDoor = w.army(w.a, 4, 3, 10, 10, kStand);
    Army* e1 = w.army(w.b, 6, 2, 10, 10, kStand);  // north-east of the odd row 3
    Army* e2 = w.army(w.b, 6, 4, 10, 10, kStand);  // south-east
    std::vector<Army*> ar;
    GameHexMapArmyPeer::loadBattlingArmies2Array(*w.model, x, ar);
    // x comes first because it stands on foreign land, and it is not added a second time at the
    // end. The friend next door is left out.
    EXPECT_EQ(ar, (std::vector<Army*>{x, e1, e2}));

    // The loader appends to the array, so it is cleared before every call.
    ar.clear();
    GameHexMapArmyPeer::loadBattlingArmies2Array(*w.model, friendNextDoor, ar);
    // Neither on foreign land nor beside an enemy, so not even the army itself is listed.
    EXPECT_TRUE(ar.empty());

    ar.clear();
    GameHexMapArmyPeer::loadBattlingArmies2Array(*w.model, e1, ar);
    // e1 stands on unowned land, so there is no siege entry: the enemy comes first and the army
    // itself last.
    EXPECT_EQ(ar, (std::vector<Army*>{x, e1}));
}

TEST(Battle, BattlesSharingArmiesMergeIntoTheLastOne) {
    BattleWorld w;
    // A1, B1, A2 in a row: both A armies touch B1.
    Army* a1 = w.army(w.a, 4, 3, 10, 10, kStand);
    Army* b1 = w.army(w.b, 5, 3, 10, 10, kStand);
    Army* a2 = w.army(w.a, 6, 3, 10, 10, kStand);
    GameHexMapArmyPeer::stepAndFormBattles(*w.model);
    // One battle per army that found contacts; the two earlier ones stay in the list as resolved.
    ASSERT_EQ(w.model->battles.size(), 3u);
    const auto live = w.liveBattles();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0], w.model->battles.back().get());
    // Built at A2's step from its contacts [B1, A2], then absorbing the earlier battles.
    EXPECT_EQ(live[0]->participatingArmies, (std::vector<Army*>{b1, a2, a1}));
    for (Army* a : {a1, b1, a2}) EXPECT_TRUE(GameHexMapArmyPeer::inBattleWithOthers(*w.model, a));
}

// Contacts are read where each army stands after the steps so far: an army that walked away
// earlier in the step is not met at the cell it left, and one that walked up is met where it came.
TEST(Battle, ContactsFollowTheArmiesThatSteppedEarlierInTheMove) {
    BattleWorld w;
    // The B armies are created first so that they have already moved when the A armies look
    // around.
    Army* leaving = w.army(w.b, 5, 3, 10, 10, kMove);
    Army* arriving = w.army(w.b, 1, 3, 10, 10, kMove);
    Army* stays = w.army(w.a, 4, 3, 10, 10, kStand);
    Army* waits = w.army(w.a, 3, 2, 10, 10, kStand);
    WarWorld::route(leaving, {w.cell(6, 3), w.cell(7, 3)});
    WarWorld::route(arriving, {w.cell(2, 2)});
    // 1.75 + 0.3 = 2.05, enough for both cells of the route; the other army reaches 1.05 and walks
    // one.
    leaving->percentage2Move2NextCell = 1.75;  // two cells this step
    arriving->percentage2Move2NextCell = 0.75;
    GameHexMapArmyPeer::stepAndFormBattles(*w.model);
    ASSERT_EQ(leaving->findCurrentLocationCell(), w.cell(7, 3));
    ASSERT_EQ(arriving->findCurrentLocationCell(), w.cell(2, 2));
    // Using the position from before the step would pair this army with the one that left (5, 3).
    EXPECT_FALSE(GameHexMapArmyPeer::inBattleWithOthers(*w.model, stays));
    EXPECT_FALSE(GameHexMapArmyPeer::inBattleWithOthers(*w.model, leaving));
    EXPECT_TRUE(GameHexMapArmyPeer::inBattleWithOthers(*w.model, waits));
    EXPECT_TRUE(GameHexMapArmyPeer::inBattleWithOthers(*w.model, arriving));
}

// The first army in the list decides side A. The merged list starts with B1, so its country is
// side A and both A armies add up on the other side.
TEST(Battle, TheMergedBattleIsEvaluatedOnceWithB1AsSideA) {
    BattleWorld w;
    Army* a1 = w.army(w.a, 4, 3, 10, 10, kStand);
    Army* b1 = w.army(w.b, 5, 3, 10, 10, kStand);
    Army* a2 = w.army(w.a, 6, 3, 10, 10, kStand);
    w.armyPart();
    // Unlike stepAndFormBattles alone, the full army part also drops the resolved battles.
    ASSERT_EQ(w.model->battles.size(), 1u);
    // Upkeep on unowned land first (each to 9); then B1 alone (9) against 18.
    EXPECT_NEAR(b1->currentStrength, 9 * (9 - 0.2 * 18) / 9, 1e-12);
    EXPECT_NEAR(a1->currentStrength, 9 * (18 - 0.2 * 9) / 18, 1e-12);
    EXPECT_NEAR(a2->currentStrength, 9 * (18 - 0.2 * 9) / 18, 1e-12);
}

TEST(Battle, AChainOfArmiesFormsOneBattleAcrossTheMove) {
    BattleWorld w;
    // A1 B1 A2 B2 in a row: every contact links into one battle.
    Army* a1 = w.army(w.a, 3, 3, 10, 10, kStand);
    Army* b1 = w.army(w.b, 4, 3, 10, 10, kStand);
    Army* a2 = w.army(w.a, 5, 3, 10, 10, kStand);
    Army* b2 = w.army(w.b, 6, 3, 10, 10, kStand);
    GameHexMapArmyPeer::stepAndFormBattles(*w.model);
    const auto live = w.liveBattles();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->participatingArmies.size(), 4u);
    // B2 steps last and touches only A2, so A1 and B1 can be in this battle only through the
    // merge.
    for (Army* a : {a1, b1, a2, b2}) EXPECT_TRUE(live[0]->containsArmy(a));
}

TEST(Battle, ANewArmyReachedByAnEnemyStaysAtZeroAndIsRemoved) {
    BattleWorld w;
    // Still gathering with no strength, so without a battle it would simply go on waiting for
    // supply.
    Army* raw = w.army(w.a, 5, 3, 10, 0, kGather);
    Army* enemy = w.army(w.b, 6, 3, 10, 10, kStand);
    w.armyPart();
    EXPECT_FALSE(raw->isActive);
    ASSERT_EQ(w.model->armies.size(), 1u);
    EXPECT_EQ(w.model->armies[0].get(), enemy);
    // Side A counts 0: B loses 0.2 x 0 and keeps what the upkeep left.
    EXPECT_DOUBLE_EQ(enemy->currentStrength, 10 - 10 * 0.1);
}

TEST(Battle, ALoneBesiegerIsNotInABattleWithOthersAndCaptures) {
    BattleWorld w;
    Province* p = w.bareProvince(w.b, 6, 3, {w.cell(5, 3)});
    Army* x = w.army(w.a, 5, 3, 10, 10, kStand);
    // Capture needs the owner's control on the cell to be gone; at 0 the siege also costs the army
    // nothing.
    w.control(w.b, w.cell(5, 3)) = 0;
    w.armyPart();
    EXPECT_FALSE(GameHexMapArmyPeer::inBattleWithOthers(*w.model, x));
    EXPECT_EQ(w.cell(5, 3)->getOwnerCountry(), w.a);
    // The cell joins a province of the besieger instead of p changing hands.
    EXPECT_NE(w.cell(5, 3)->ownerProv, p);
}

TEST(Battle, AnArmyInAFieldBattleCapturesNothing) {
    BattleWorld w;
    // The cell under the A army is foreign and has no control set, so only the fight with its
    // neighbour keeps it from being captured.
    Province* p = w.bareProvince(w.b, 7, 3, {w.cell(5, 3)});
    w.army(w.a, 5, 3, 10, 10, kStand);
    w.army(w.b, 6, 3, 10, 10, kStand);
    w.armyPart();
    EXPECT_EQ(w.cell(5, 3)->ownerProv, p);
}

}  // namespace
