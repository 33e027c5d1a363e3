/*
 * Tests what a computer-led country decides in one call of makeMoveDecisions: defending,
 * attacking, raising armies, influencing cities, building, expanding and exploring. Each test sets
 * up a small map, grants the rival sight of chosen cells, runs the decisions and then reads the
 * results from the armies, the running projects and the planner's zones. Sight matters throughout,
 * because the rival reacts to what it has seen. Where a decision depends on chance, the test
 * repeats the call up to a limit or checks a range instead of one value.
 */
#include "ingame/Controller.h"

#include "core/GameInvariants.h"
#include "core/WarWorld.h"
#include "ingame/Army.h"
#include "ingame/CellBuilding.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using C = Rux3Consts;

// A rival country A on (3, 3) of a wide grassland, the player far away, and a third country B.
struct RivalWorld : WarWorld {
    Country* player;
    Country* a;
    // Has no province after construction. Until a test founds one, it is an owner for hostile
    // armies and no target for influence or attack.
    Country* b;
    Province* pa;

    // The fixed random seed makes every world replay the same draws. The player's province lies
    // three columns from the right edge, at column 27 by default, clear of the rival on the left.
    explicit RivalWorld(int w = 30, int h = 8) : WarWorld(w, h) {
        platform::Random::seed(3);
        player = country();
        player->controller.isHuman = true;
        province(player, w - 3, 6);
        a = country();
        b = country();
        pa = province(a, 3, 3);
    }
    GameHexCell* capital(const Province* p) const { return p->capitalCity->baseCell; }
    std::vector<Army*> armiesOf(const Country* cnt) const {
        std::vector<Army*> res;
        model->loadArmiesOfCountry2Array(cnt, res);
        return res;
    }
    // Sight over the columns left of `columns`, where the player's country is not.
    void seeLand(const Country* cnt, int columns) {
        // The limit is exclusive: 16 opens columns 0 to 15.
        for (int x = 0; x < columns; ++x) {
            for (int y = 0; y < model->dim_j; ++y) see(cnt, cell(x, y));
        }
    }
    // Gives the kind of the first plan found on the cell, or -1 if there is none. It compares cell
    // pointers, so the cell must come from the same world.
    int planKindOn(const Controller& ctl, const GameHexCell* cl) const {
        for (const CellPlan& p : ctl.outerPolicyZoneOfInterest.cells) {
            if (p.cell == cl) return p.workSpecification;
        }
        return -1;
    }
};

TEST(RivalArmies, AThreatOfOneHalfRaisesAnArmyInTheThreatenedProvince) {
    // Strength 10, four steps away, capital control 3: 10 / 4 / 5 = 0.5. Just below, nothing.
    for (double strength : {10.0, 9.9}) {
        RivalWorld w;
        w.control(w.a, w.capital(w.pa)) = 3;
        w.army(w.b, 7, 3, 10, strength, Army::ARMY_PHASE_BATTLE);
        // The rival has to see the hostile army's cell for the threat to count; the setup above
        // grants no sight of it.
        w.see(w.a, w.cell(7, 3));
        w.a->controller.makeMoveDecisions();
        const auto own = w.armiesOf(w.a);
        if (strength < 10) {
            EXPECT_TRUE(own.empty());
            continue;
        }
        ASSERT_EQ(own.size(), 1u);
        const Army* raised = own[0];
        // The size is drawn at random, so the test checks a whole number from 5 to 14.
        EXPECT_GE(raised->projectStrength, 5);
        EXPECT_LE(raised->projectStrength, 14);
        EXPECT_EQ(raised->projectStrength, std::floor(raised->projectStrength));
        EXPECT_EQ(raised->findCurrentLocationCell()->ownerProv, w.pa);
        // The new army's route already ends at the capital it is to protect, though it may be
        // gathered on another cell of the province.
        EXPECT_EQ(raised->movementRoute.back(), w.capital(w.pa));
        EXPECT_EQ(raised->existansePhase, Army::ARMY_PHASE_PREPARATION);  // it walks once gathered
        EXPECT_TRUE(w.allScratchAtRest());
    }
}

TEST(RivalArmies, OnlyAStandingArmyWithinTenStepsDefends) {
    struct Case {
        int column;
        int phase;
        bool sent;
    };
    // The capital's skewed column is 2: columns 13 and 14 of row 3 are 10 and 11 steps away.
    for (const Case c :
         {Case{13, Army::ARMY_PHASE_BATTLE, true}, Case{14, Army::ARMY_PHASE_BATTLE, false},
          Case{5, Army::ARMY_PHASE_MOVEMENT, false}, Case{5, Army::ARMY_PHASE_PREPARATION, false}}) {
        RivalWorld w;
        w.control(w.a, w.capital(w.pa)) = 3;
        w.army(w.b, 7, 3, 10, 10, Army::ARMY_PHASE_BATTLE);
        w.seeLand(w.a, 16);  // routes go over seen land
        Army* own = w.army(w.a, c.column, 3, 5, 5, c.phase);
        // A copy taken before the decisions, so that an army that should stay put can be shown to
        // have kept its exact route.
        const auto route = own->movementRoute;
        w.a->controller.makeMoveDecisions();
        // Having an army, the country raises none, and after a defence it attacks nothing.
        EXPECT_EQ(w.armiesOf(w.a).size(), 1u) << c.column;
        if (c.sent) {
            EXPECT_EQ(own->existansePhase, Army::ARMY_PHASE_MOVEMENT);
            EXPECT_EQ(own->movementRoute.back(), w.capital(w.pa));
        } else {
            EXPECT_EQ(own->existansePhase, c.phase) << c.column;
            EXPECT_EQ(own->movementRoute, route) << c.column;
        }
    }
}

TEST(RivalArmies, StandingArmiesOnOwnLandAttackASeenForeignCapital) {
    RivalWorld w;
    Province* pb = w.province(w.b, 12, 3);
    w.seeLand(w.a, 16);
    Army* gathering = w.army(w.a, 3, 2, 5, 5, Army::ARMY_PHASE_PREPARATION);
    Army* standing = w.army(w.a, 4, 3, 5, 5, Army::ARMY_PHASE_BATTLE);
    // Stands next to b's capital in column 12. It is in the same phase as the army at home, so
    // only the land under it explains why it gets no order.
    Army* besieging = w.army(w.a, 11, 3, 5, 5, Army::ARMY_PHASE_BATTLE);  // on b's land
    int moves = 0;
    // An attack need not be ordered on the first call, so the decisions are repeated until the
    // army at home sets off. The limit of 30 makes a missing attack fail the assertion below
    // instead of looping forever.
    while (standing->existansePhase == Army::ARMY_PHASE_BATTLE && moves < 30) {
        w.a->controller.makeMoveDecisions();
        ++moves;
    }
    ASSERT_EQ(standing->existansePhase, Army::ARMY_PHASE_MOVEMENT);
    EXPECT_EQ(standing->movementRoute.back(), w.capital(pb));
    EXPECT_EQ(gathering->existansePhase, Army::ARMY_PHASE_PREPARATION);
    // A route of one cell means the army has nowhere to go.
    EXPECT_EQ(gathering->movementRoute.size(), 1u);
    EXPECT_EQ(besieging->existansePhase, Army::ARMY_PHASE_BATTLE);
    EXPECT_EQ(besieging->movementRoute.size(), 1u);
    EXPECT_EQ(w.armiesOf(w.a).size(), 3u);
}

TEST(RivalArmies, WithoutArmiesACountryRaisesOneAgainstAForeignCapital) {
    RivalWorld w;
    Province* pb = w.province(w.b, 12, 3);
    w.seeLand(w.a, 16);
    int moves = 0;
    // With no army and no threat in sight, raising one is also left to chance; the loop stops at
    // the first army, so exactly one is expected.
    while (w.armiesOf(w.a).empty() && moves < 30) {
        w.a->controller.makeMoveDecisions();
        ++moves;
    }
    const auto own = w.armiesOf(w.a);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]->findCurrentLocationCell()->getOwnerCountry(), w.a);
    EXPECT_EQ(own[0]->movementRoute.back(), w.capital(pb));
    EXPECT_GE(own[0]->projectStrength, 5);
    EXPECT_LE(own[0]->projectStrength, 14);
}

TEST(RivalInfluence, AColonyPlansRebellionAtHomeAndNothingAbroad) {
    RivalWorld w;
    Province* a2 = w.province(w.a, 9, 3);
    Province* pb = w.province(w.b, 15, 3);
    // Status and metropolis belong together: the planner tests set both whenever a country has to
    // count as somebody's colony.
    w.a->countryStatus = C::STATUS_COLONY;
    w.a->countryMetro = w.b;
    w.seeAll(w.a);
    w.a->controller.makeMoveDecisions();
    const Controller& ctl = w.a->controller;
    // A colony's first city works on rebellion while its second one just keeps its content. The
    // foreign capital is in full view and still gets no plan.
    EXPECT_EQ(w.planKindOn(ctl, w.capital(w.pa)), C::PROJ_OUTER_POLICY_SPEC_REBELLION);
    EXPECT_EQ(w.planKindOn(ctl, w.capital(a2)), C::PROJ_OUTER_POLICY_SPEC_STAYHAPPY);
    EXPECT_EQ(w.planKindOn(ctl, w.capital(pb)), -1);
    EXPECT_EQ(invariants::ofThePlanners(*w.model), "");
}

TEST(RivalInfluence, ThePlanKindByTheSeenProvince) {
    enum Target { OwnFirst, ForeignFirst, ForeignSecond, OwnColony, OthersColony };
    // The kind depends on whose city it is and on its rank. A foreign country's first city is
    // pushed to become a colony and its second to rebel. A colony's city is to join completely if
    // the metropolis is the rival itself, and to rebel if it is someone else.
    const std::vector<std::pair<Target, int>> cases = {
        {OwnFirst, C::PROJ_OUTER_POLICY_SPEC_STAYHAPPY},
        {ForeignFirst, C::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY},
        {ForeignSecond, C::PROJ_OUTER_POLICY_SPEC_REBELLION},
        {OwnColony, C::PROJ_OUTER_POLICY_SPEC_JOINCOMPLETELY},
        {OthersColony, C::PROJ_OUTER_POLICY_SPEC_REBELLION},
    };
    for (auto [target, kind] : cases) {
        RivalWorld w(30, 8);
        Country* colony = w.country();
        Province* b1 = w.province(w.b, 10, 3);
        Province* b2 = w.province(w.b, 15, 3);
        Province* cp = w.province(colony, 20, 3);
        colony->countryStatus = C::STATUS_COLONY;
        // The last two cases look at the same city, so the metropolis chosen here is the only
        // thing that tells them apart.
        colony->countryMetro = target == OwnColony ? w.a : w.b;
        const Province* seen = target == OwnFirst        ? w.pa
                               : target == ForeignFirst  ? b1
                               : target == ForeignSecond ? b2
                                                         : cp;
        // Apart from what founding its own province may reveal, the rival sees just this one
        // capital, so no other foreign city can take the plan.
        w.see(w.a, w.capital(seen));
        w.a->controller.makeMoveDecisions();
        EXPECT_EQ(w.planKindOn(w.a->controller, w.capital(seen)), kind) << target;
        EXPECT_EQ(invariants::ofThePlanners(*w.model), "");
    }
}

TEST(RivalInfluence, AFullZoneTakesNoNewTargetButReplacesAWrongKind) {
    RivalWorld w(40, 8);
    w.province(w.a, 9, 3);
    w.province(w.a, 15, 3);
    Province* b1 = w.province(w.b, 22, 3);
    Province* b2 = w.province(w.b, 28, 3);
    Country* c = w.country();
    Province* c1 = w.province(c, 34, 3);
    Controller& ctl = w.a->controller;
    ASSERT_EQ(ctl.outerPolicyZoneOfInterest.cells.size(), 3u);  // keep-content on each own city
    // Three keep-content plans and these two make five, which fills the zone. Rebellion is the
    // wrong kind for b's first city and the right one for its second.
    ctl.addedCell2Strategy({22, 3}, C::PROJ_PROPAGANDA, C::PROJ_OUTER_POLICY_SPEC_REBELLION);
    ctl.addedCell2Strategy({28, 3}, C::PROJ_PROPAGANDA, C::PROJ_OUTER_POLICY_SPEC_REBELLION);
    w.seeAll(w.a);
    ctl.makeMoveDecisions();
    // Still five: the plan on b's first city changed its kind without needing a free place, while
    // the city of the third country found none.
    EXPECT_EQ(ctl.outerPolicyZoneOfInterest.cells.size(), 5u);
    EXPECT_EQ(w.planKindOn(ctl, w.capital(b1)), C::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY);
    EXPECT_EQ(w.planKindOn(ctl, w.capital(b2)), C::PROJ_OUTER_POLICY_SPEC_REBELLION);
    EXPECT_EQ(w.planKindOn(ctl, w.capital(c1)), -1);
    EXPECT_EQ(invariants::ofThePlanners(*w.model), "");
}

TEST(RivalBuildings, APlanWhileTheProvinceHasRoomElseACityBuilding) {
    struct Case {
        int landBuildings;  // the capital has one person
        bool cityBuildingRunning;
        int expectLand;
        int expectCity;
    };
    // With one person in the capital, two land buildings leave room for a third and three leave
    // none. In the last case a temple is already under way, so a count of 1 means that no second
    // city building was started.
    for (const Case c : {Case{2, false, 1, 0}, Case{3, false, 0, 1}, Case{3, true, 0, 1}}) {
        RivalWorld w;
        w.seeAll(w.a);
        const std::vector<std::pair<int, int>> spots = {{2, 3}, {4, 3}, {3, 2}};
        for (int k = 0; k < c.landBuildings; ++k)
            w.cell(spots[k].first, spots[k].second)->buildBuilding(C::BLDG_MINE);
        if (c.cityBuildingRunning) {
            w.model->startProject(3, 3, C::PROJ_BUILDING_IN_CITY, C::BUILD_TEMPLE, w.a->arId, w.pa->arId);
        }
        w.a->controller.makeMoveDecisions();
        EXPECT_EQ(w.countActive(C::PROJ_BUILDING), c.expectLand) << c.landBuildings;
        EXPECT_EQ(w.countActive(C::PROJ_BUILDING_IN_CITY), c.expectCity) << c.landBuildings;
        // The plan stays in the zone while its project is running, hence one plan for one land
        // building and none for a city building.
        EXPECT_EQ(w.a->controller.buildingZoneOfInterest.cells.size(),
                  static_cast<std::size_t>(c.expectLand));
        for (const auto& p : w.model->projects) {
            if (!p->isActive || p->completionActionId != C::PROJ_BUILDING_IN_CITY) continue;
            EXPECT_EQ(p->attachedCell, w.capital(w.pa));
        }
    }
}

TEST(RivalZones, ExpansionPlansTheFertileCandidatesAndExplorationASquareAroundOne) {
    WarWorld w(30, 20);
    platform::Random::seed(9);
    Country* player = w.country();
    player->controller.isHuman = true;
    Country* a = w.country();
    w.shape(16, 9, C::LAND_DESERT);
    // Changing the generated record does not alter the cell by itself; the cell has to read its
    // properties from the record again.
    w.cell(16, 9)->initPropertiesFromGenerated(&w.rec(16, 9));
    Province* p = w.province(a, 15, 11);
    // Sight covers the province and the ring around it, which brings the desert cell into view as
    // a candidate.
    for (GameHexCell* cl : p->cellsList) {
        w.see(a, cl);
        for (GameHexCell* nb : cl->neighBours) w.see(a, nb);
    }
    // Collected before the decisions run, because the projects they start may change what still
    // counts as a candidate.
    const auto candidates = w.candidates(a, -1, C::PROJ_EXPANSION);
    a->controller.makeMoveDecisions();
    const auto& expansion = a->controller.expansionZoneOfInterest.cells;
    ASSERT_FALSE(expansion.empty());
    EXPECT_LT(expansion.size(), candidates.size());  // the desert is left out
    for (const CellPlan& plan : expansion) EXPECT_GE(plan.cell->getYeldOfType(C::PARAM_FOOD), 2);

    const auto& exploration = a->controller.explZoneOfInterest.cells;
    // The centre comes first, followed by a 7 by 7 square with offsets from -3 to 3: 1 + 49 = 50.
    // Offset (0, 0) is the 25th cell of the square, so the centre appears again at index 25.
    ASSERT_EQ(exploration.size(), 50u);
    EXPECT_EQ(exploration[0].cell, exploration[25].cell);  // the centre, then again at offset (0, 0)
    EXPECT_EQ(exploration[1].cell, w.cell(exploration[0].cell->coordX - 3, exploration[0].cell->coordY - 3));
    EXPECT_EQ(w.countActive(C::PROJ_EXPLORATION), 1);
    // The decisions borrow containers from the pool to compare candidates, and each one has to be
    // back when they end.
    for (const auto& c : w.pool.containers) EXPECT_TRUE(c->isInPool);
}

}  // namespace
