/*
 * Tests the planner of the human player's country: its zones of planned cells, and how each move
 * turns plans into running projects. Plans enter through addedCell2Strategy, which refuses cells
 * the kind cannot use, or are written straight into a zone when a test needs a state the checks
 * would reject. makeMoveDecisions then starts projects for them, while propaganda is also kept in
 * step with its plans at once when they are added or removed. When a project ends, outdated plans
 * are dropped and the planner reports whether work of that kind is left.
 */
#include "ingame/Controller.h"

#include "core/ProjectsWorld.h"
#include "ingame/CellBuilding.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using C = Rux3Consts;
using Z = ZoneOfInterest;

// One country with one province on (3, 3) of a 12 by 8 grassland; its planner is the player's.
struct PlannerWorld : ProjectsWorld {
    Country* cnt;
    Province* prov;
    Controller* ctl;

    PlannerWorld() : ProjectsWorld(12, 8) {
        cnt = country();
        prov = province(cnt, 3, 3);
        ctl = &cnt->controller;
        // Set after the province is founded. By then the planner already holds a plan to keep the
        // new city content, with its propaganda running, so influence tests start with one of
        // each.
        ctl->isHuman = true;
    }

    // Lists projects in the order the model stores them. The result is a separate list, so a
    // caller may end projects while walking through it.
    std::vector<const Project*> active(int kind) const {
        std::vector<const Project*> res;
        for (const auto& p : model->projects) {
            if (p->isActive && p->completionActionId == kind && p->countryOwner == cnt)
                res.push_back(p.get());
        }
        return res;
    }
    // Keeps the zone's order, which several tests compare. The kind must be one that has a zone,
    // because the planner returns null for others and the result is dereferenced here.
    std::vector<std::pair<int, int>> plans(int kind) {
        std::vector<std::pair<int, int>> res;
        for (const CellPlan& p : *ctl->getStrategyCells4ProjectTab(kind))
            res.emplace_back(p.cell->coordX, p.cell->coordY);
        return res;
    }
};

TEST(ZoneOfInterest, OnePlanPerPositionAReplacementMovesToTheEnd) {
    ProjectsWorld w(8, 6);
    Z zone;
    // -1 is the answer for an empty zone, not a distance, and it is smaller than any real one.
    EXPECT_EQ(zone.getDist2Cell(w.cell(1, 1)), -1);
    EXPECT_EQ(zone.addedCellWithCoords({2, 2}, 4), Z::RESULT_ADDED);
    EXPECT_EQ(zone.addedCellWithCoords({5, 1}), Z::RESULT_ADDED);
    // Without the replace flag an existing plan wins, even if the new one is of another kind: the
    // 4 stays and the 5 is dropped.
    EXPECT_EQ(zone.addedCellWithCoords({2, 2}, 5), Z::RESULT_NOTHING);
    ASSERT_EQ(zone.cells.size(), 2u);
    EXPECT_EQ(zone.cells[0].workSpecification, 4);

    // The old plan is taken out and the new one appended, so the plan on (5, 1) moves up to index
    // 0.
    EXPECT_EQ(zone.addedCellWithCoords({2, 2}, 5, true), Z::RESULT_REPLACED);
    ASSERT_EQ(zone.cells.size(), 2u);
    EXPECT_EQ(zone.cells[1].cell, w.cell(2, 2));
    EXPECT_EQ(zone.cells[1].workSpecification, 5);
    EXPECT_EQ(zone.cells[0].workSpecification, -1);

    // The map has rows 0 to 5, so row 6 is refused without an error.
    EXPECT_EQ(zone.addedCellWithCoords({3, 6}), Z::RESULT_NOTHING);  // no such row
    // The distance is to the nearest plan: (2, 2) is two steps away and (5, 1) is further.
    EXPECT_EQ(zone.getDist2Cell(w.cell(2, 4)), 2);
    EXPECT_EQ(zone.getDist2Cell(w.cell(5, 1)), 0);

    EXPECT_FALSE(zone.removedCellWithCoords({4, 4}));
    EXPECT_TRUE(zone.removedCellWithCoords({2, 2}));
    ASSERT_EQ(zone.cells.size(), 1u);
    EXPECT_EQ(zone.cells[0].cell, w.cell(5, 1));
}

TEST(ZoneOfInterest, RemovalTakesTheLastPlanOfAPosition) {
    ProjectsWorld w(8, 6);
    Z zone;
    // Direct fillings may repeat a cell.
    zone.cells.emplace_back(w.cell(1, 1), 1);
    zone.cells.emplace_back(w.cell(2, 1), 2);
    zone.cells.emplace_back(w.cell(1, 1), 3);
    EXPECT_TRUE(zone.removedCellWithCoords({1, 1}));
    // Kinds 1, 2, 3 become 1, 2: the later of the two plans on (1, 1) went and the earlier one
    // kept its place.
    ASSERT_EQ(zone.cells.size(), 2u);
    EXPECT_EQ(zone.cells[0].workSpecification, 1);
}

TEST(PlannerChecks, EachZoneRefusesTheCellsItCannotUse) {
    PlannerWorld w;
    Country* other = w.country();
    Province* op = w.province(other, 9, 3);
    w.see(w.cnt, w.cell(7, 6));     // seen, unowned
    w.see(w.cnt, w.cell(9, 3));     // seen, another's
    w.shape(6, 6, C::LAND_DESERT);  // a field cannot stand on desert
    w.cell(6, 6)->initPropertiesFromGenerated(&w.rec(6, 6));
    // Makes the desert cell the country's own, so that a field there can be refused only for its
    // land and not for its owner.
    w.model->attachCell2Province(w.cell(6, 6), w.prov);
    struct Case {
        int kind;
        int spec;
        CellPoint at;
        bool accepted;
        const char* why;
    };
    // Expansion refuses a cell only if it is both owned and seen: an owned cell out of sight is
    // accepted, so the refusal gives away nothing the player has not seen. The same cell can suit
    // one kind and not another, as (7, 6) does for expansion and exploration.
    const std::vector<Case> cases = {
        {C::PROJ_EXPANSION, -1, {7, 6}, true, "seen but unowned"},
        {C::PROJ_EXPANSION, -1, {10, 3}, true, "owned but unseen"},
        {C::PROJ_EXPANSION, -1, {9, 3}, false, "owned and seen"},
        {C::PROJ_EXPLORATION, -1, {0, 7}, true, "unseen"},
        {C::PROJ_EXPLORATION, -1, {7, 6}, false, "seen"},
        {C::PROJ_PROPAGANDA, C::PROJ_OUTER_POLICY_SPEC_BUILDCITY, {6, 0}, true, "free for a city"},
        {C::PROJ_PROPAGANDA, C::PROJ_OUTER_POLICY_SPEC_BUILDCITY, {4, 5}, false, "too near a capital"},
        {C::PROJ_PROPAGANDA, C::PROJ_OUTER_POLICY_SPEC_BUILDCITY, {2, 3}, false, "owned"},
        {C::PROJ_PROPAGANDA, C::PROJ_OUTER_POLICY_SPEC_REBELLION, {9, 3}, true, "a city"},
        {C::PROJ_PROPAGANDA, C::PROJ_OUTER_POLICY_SPEC_REBELLION, {8, 3}, false, "no city"},
        {C::PROJ_BUILDING, C::BLDG_FIELD, {2, 3}, true, "own grassland"},
        {C::PROJ_BUILDING, C::BLDG_FIELD, {6, 6}, false, "own desert"},
        {C::PROJ_BUILDING, C::BLDG_FIELD, {7, 6}, false, "unowned"},
        {C::PROJ_BUILDING, C::BLDG_FIELD, {8, 3}, false, "another's"},
        {C::PROJ_WAR, -1, {7, 6}, false, "a kind without a zone"},
        {C::PROJ_EXPLORATION, -1, {0, 8}, false, "off the map"},
    };
    for (const Case& c : cases) {
        // Zero means refused. The other results tell added from replaced, a difference that does
        // not matter here.
        const int res = w.ctl->addedCell2Strategy(c.at, c.kind, c.spec);
        EXPECT_EQ(res != 0, c.accepted) << c.why;
    }
    EXPECT_EQ(w.plans(C::PROJ_EXPANSION), (std::vector<std::pair<int, int>>{{7, 6}, {10, 3}}));
    EXPECT_EQ(w.ctl->getStrategyCells4ProjectTab(C::PROJ_WAR), nullptr);
    EXPECT_FALSE(w.ctl->removedCellFromStrategy({7, 6}, C::PROJ_WAR));
    EXPECT_TRUE(w.ctl->removedCellFromStrategy({7, 6}, C::PROJ_EXPANSION));
    EXPECT_EQ(op->ownerCountry, other);
}

TEST(PlannerChecks, TheListHandedToTheViewIsTheLiveZone) {
    PlannerWorld w;
    std::vector<CellPlan>* list = w.ctl->getStrategyCells4ProjectTab(C::PROJ_EXPLORATION);
    ASSERT_NE(list, nullptr);
    // The address itself is compared: a copy would hold the same plans now but miss the one added
    // next.
    EXPECT_EQ(list, &w.ctl->explZoneOfInterest.cells);
    w.ctl->addedCell2Strategy({0, 7}, C::PROJ_EXPLORATION);
    EXPECT_EQ(list->size(), 1u);
    EXPECT_EQ(w.ctl->getStrategyCells4ProjectTab(C::PROJ_EXPANSION), &w.ctl->expansionZoneOfInterest.cells);
    EXPECT_EQ(w.ctl->getStrategyCells4ProjectTab(C::PROJ_PROPAGANDA),
              &w.ctl->outerPolicyZoneOfInterest.cells);
    EXPECT_EQ(w.ctl->getStrategyCells4ProjectTab(C::PROJ_BUILDING), &w.ctl->buildingZoneOfInterest.cells);
}

TEST(PlannerInfluence, EachInfluencePlanHasExactlyOnePropagandaOfItsKind) {
    PlannerWorld w;
    Country* other = w.country();
    w.province(other, 9, 3);
    // Founding the province planned keeping its city content.
    ASSERT_EQ(w.ctl->outerPolicyZoneOfInterest.cells.size(), 1u);
    ASSERT_EQ(w.active(C::PROJ_PROPAGANDA).size(), 1u);
    EXPECT_EQ(w.active(C::PROJ_PROPAGANDA)[0]->competionSpecification, C::PROJ_OUTER_POLICY_SPEC_STAYHAPPY);

    EXPECT_NE(w.ctl->addedCell2Strategy({9, 3}, C::PROJ_PROPAGANDA, C::PROJ_OUTER_POLICY_SPEC_REBELLION), 0);
    auto running = w.active(C::PROJ_PROPAGANDA);
    ASSERT_EQ(running.size(), 2u);
    EXPECT_EQ(running[1]->attachedCell, w.cell(9, 3));
    EXPECT_EQ(running[1]->competionSpecification, C::PROJ_OUTER_POLICY_SPEC_REBELLION);
    // Kept so that the old project can be checked after the replacement, when it no longer appears
    // among the active ones.
    const Project* rebellion = running[1];

    // Another kind on the same city with replacement: the old project ends, a new one starts.
    EXPECT_NE(
        w.ctl->addedCell2Strategy({9, 3}, C::PROJ_PROPAGANDA, C::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY, true),
        0);
    EXPECT_FALSE(rebellion->isActive);
    running = w.active(C::PROJ_PROPAGANDA);
    ASSERT_EQ(running.size(), 2u);
    EXPECT_EQ(running[1]->competionSpecification, C::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY);

    // A colony site starts no propaganda.
    EXPECT_NE(w.ctl->addedCell2Strategy({6, 7}, C::PROJ_PROPAGANDA, C::PROJ_OUTER_POLICY_SPEC_BUILDCITY), 0);
    EXPECT_EQ(w.active(C::PROJ_PROPAGANDA).size(), 2u);

    // Removing a plan cancels its project at once.
    const Project* colonyPush = running[1];
    EXPECT_TRUE(w.ctl->removedCellFromStrategy({9, 3}, C::PROJ_PROPAGANDA));
    EXPECT_FALSE(colonyPush->isActive);
    EXPECT_EQ(w.active(C::PROJ_PROPAGANDA).size(), 1u);

    // A propaganda that no plan backs is ended at the next synchronisation, one lost is restarted.
    Project* stray =
        w.model->startProject(9, 3, C::PROJ_PROPAGANDA, C::PROJ_OUTER_POLICY_SPEC_REBELLION, w.cnt->arId, -1);
    // Passing false ends the project without its result, which leaves the keep-content plan with
    // no project of its own. The cast is needed because active() hands out const pointers.
    w.model->fixProjectCompletion(const_cast<Project*>(w.active(C::PROJ_PROPAGANDA)[0]), false, true);
    w.ctl->makeMoveDecisions();
    EXPECT_FALSE(stray->isActive);
    running = w.active(C::PROJ_PROPAGANDA);
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0]->attachedCell, w.cell(3, 3));
    EXPECT_EQ(running[0]->competionSpecification, C::PROJ_OUTER_POLICY_SPEC_STAYHAPPY);
}

// Plans and running propaganda of the same city and kind pair off in order: the first projects of
// a kind are kept, whatever runs between them, and one more than its plans is ended.
TEST(PlannerInfluence, PlansTakeTheFirstRunningPropagandasOfTheirKind) {
    PlannerWorld w;
    Country* other = w.country();
    w.province(other, 9, 3);
    const auto start = [&](int spec) {
        return w.model->startProject(9, 3, C::PROJ_PROPAGANDA, spec, w.cnt->arId, -1);
    };
    Project* first = start(C::PROJ_OUTER_POLICY_SPEC_REBELLION);
    Project* colony = start(C::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY);
    Project* second = start(C::PROJ_OUTER_POLICY_SPEC_REBELLION);
    Project* third = start(C::PROJ_OUTER_POLICY_SPEC_REBELLION);
    // Five distinct entries, null among them, prove that all four starts succeeded and returned
    // different projects.
    ASSERT_EQ((std::set<const Project*>{first, colony, second, third, nullptr}).size(), 5u);
    auto& plans = w.ctl->outerPolicyZoneOfInterest.cells;
    // Two rebellion plans face three rebellions and one colony plan faces one project. The first
    // two rebellions are matched although the colony project runs between them, and the third is
    // left over.
    plans.emplace_back(w.cell(9, 3), C::PROJ_OUTER_POLICY_SPEC_REBELLION);
    plans.emplace_back(w.cell(9, 3), C::PROJ_OUTER_POLICY_SPEC_REBELLION);
    plans.emplace_back(w.cell(9, 3), C::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY);
    // Four projects on the foreign city plus the one that keeps the home city content make five,
    // so four must remain.
    const std::size_t running = w.active(C::PROJ_PROPAGANDA).size();
    w.ctl->makeMoveDecisions();
    EXPECT_TRUE(first->isActive);
    EXPECT_TRUE(second->isActive);
    EXPECT_TRUE(colony->isActive);
    EXPECT_FALSE(third->isActive);
    EXPECT_EQ(w.active(C::PROJ_PROPAGANDA).size(), running - 1) << "nothing started, one ended";
}

TEST(PlannerInfluence, StartingPropagandaReplacesThePlanOnTheCity) {
    PlannerWorld w;
    Country* other = w.country();
    w.province(other, 9, 3);
    w.ctl->addedCell2Strategy({9, 3}, C::PROJ_PROPAGANDA, C::PROJ_OUTER_POLICY_SPEC_REBELLION);
    // The city already has a rebellion plan. The new kind takes its place, so the zone holds two
    // plans and not three.
    w.ctl->startPropagandaInCell(w.cell(9, 3), C::PROJ_OUTER_POLICY_SPEC_STAYHAPPY);
    EXPECT_EQ(w.plans(C::PROJ_PROPAGANDA), (std::vector<std::pair<int, int>>{{3, 3}, {9, 3}}));
    EXPECT_EQ(w.ctl->outerPolicyZoneOfInterest.cells[1].workSpecification,
              C::PROJ_OUTER_POLICY_SPEC_STAYHAPPY);
    // A null cell is ignored and the zone stays as it was.
    w.ctl->startPropagandaInCell(nullptr, 2);
    EXPECT_EQ(w.ctl->outerPolicyZoneOfInterest.cells.size(), 2u);
}

TEST(PlannerInfluence, APlanThatLostItsCityResynchronisesTheZone) {
    PlannerWorld w;
    Country* other = w.country();
    w.province(other, 9, 3);
    // Used as a probe: the test ends this project and looks whether it comes back. It returns only
    // if the zone was synchronised, because its plan is still there.
    const auto stayHappy = [&] {
        const auto running = w.active(C::PROJ_PROPAGANDA);
        return std::count_if(running.begin(), running.end(), [](const Project* p) {
            return p->competionSpecification == C::PROJ_OUTER_POLICY_SPEC_STAYHAPPY;
        });
    };
    const auto dropStayHappy = [&] {
        for (const Project* p : w.active(C::PROJ_PROPAGANDA)) {
            if (p->competionSpecification == C::PROJ_OUTER_POLICY_SPEC_STAYHAPPY)
                w.model->fixProjectCompletion(const_cast<Project*>(p), false, true);
        }
    };
    ASSERT_EQ(stayHappy(), 1);
    dropStayHappy();
    // Keeping the own city content stays possible: nothing is synchronised.
    w.ctl->checkIfInfluencingProjectPossibleInCell(w.cell(3, 3));
    EXPECT_EQ(stayHappy(), 0);

    // A colony site the player planned where a rival's city now stands is no influence plan
    // that can be pushed, so the zone is brought into step; the site itself stays.
    w.ctl->outerPolicyZoneOfInterest.cells.emplace_back(w.cell(9, 3), C::PROJ_OUTER_POLICY_SPEC_BUILDCITY);
    w.ctl->checkIfInfluencingProjectPossibleInCell(w.cell(9, 3));
    EXPECT_EQ(stayHappy(), 1);
    EXPECT_EQ(w.plans(C::PROJ_PROPAGANDA), (std::vector<std::pair<int, int>>{{3, 3}, {9, 3}}));
    // Takes the site out again so that the next plan on this city is not turned away as a
    // duplicate.
    w.ctl->outerPolicyZoneOfInterest.cells.pop_back();

    // Making an independent country a colony is possible until it becomes someone's colony.
    ASSERT_NE(w.ctl->addedCell2Strategy({9, 3}, C::PROJ_PROPAGANDA, C::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY),
              0);
    dropStayHappy();
    w.ctl->checkIfInfluencingProjectPossibleInCell(w.cell(9, 3));
    EXPECT_EQ(stayHappy(), 0);
    // Changes the country behind the planner's back, with no plan or project touched; the check
    // that follows must notice that the plan can no longer be pushed.
    other->countryStatus = C::STATUS_COLONY;
    w.ctl->checkIfInfluencingProjectPossibleInCell(w.cell(9, 3));
    EXPECT_EQ(stayHappy(), 1);
    EXPECT_EQ(w.plans(C::PROJ_PROPAGANDA), (std::vector<std::pair<int, int>>{{3, 3}, {9, 3}}));
    other->countryStatus = C::STATUS_INDEPENDENT;
}

TEST(PlannerPruning, EachKindDropsThePlansItCanNoLongerUse) {
    PlannerWorld w;
    Country* other = w.country();
    w.province(other, 9, 3);
    Controller& ctl = *w.ctl;
    // Expansion: seen and owned, seen water, unseen owned, seen free land.
    w.shape(7, 7, C::LAND_SHORE);
    w.cell(7, 7)->initPropertiesFromGenerated(&w.rec(7, 7));
    // Assigned directly, because addedCell2Strategy would refuse some of these cells and the test
    // needs them in the zone first.
    ctl.expansionZoneOfInterest.cells = {CellPlan(w.cell(9, 3)), CellPlan(w.cell(7, 7)),
                                         CellPlan(w.cell(10, 3)), CellPlan(w.cell(7, 6))};
    for (auto xy : {std::pair{9, 3}, {7, 7}, {7, 6}}) w.see(w.cnt, w.cell(xy.first, xy.second));
    ctl.updateStrategyZone(C::PROJ_EXPANSION);
    // The seen foreign city and the seen water are dropped. (10, 3) belongs to the other country
    // too, but stays because the player has not seen it.
    EXPECT_EQ(w.plans(C::PROJ_EXPANSION), (std::vector<std::pair<int, int>>{{10, 3}, {7, 6}}));

    ctl.explZoneOfInterest.cells = {CellPlan(w.cell(7, 6)), CellPlan(w.cell(0, 7))};
    ctl.updateStrategyZone(C::PROJ_EXPLORATION);
    EXPECT_EQ(w.plans(C::PROJ_EXPLORATION), (std::vector<std::pair<int, int>>{{0, 7}}));

    // Outer policy: only colony sites that lost their room go.
    ctl.outerPolicyZoneOfInterest.cells = {CellPlan(w.cell(5, 3), 1), CellPlan(w.cell(9, 3), 4),
                                           CellPlan(w.cell(6, 7), 1)};
    ctl.updateStrategyZone(C::PROJ_PROPAGANDA);
    EXPECT_EQ(w.plans(C::PROJ_PROPAGANDA), (std::vector<std::pair<int, int>>{{9, 3}, {6, 7}}));

    // Buildings: a cell with a building of another country goes alone; the plan after it stays.
    w.cell(9, 2)->buildBuilding(C::BLDG_FIELD);
    w.model->attachCell2Province(w.cell(2, 2), w.prov);
    w.cell(4, 3)->buildBuilding(C::BLDG_MINE);
    // (2, 3) directly follows a plan that has to go, so removing one while walking the list must
    // not skip or drop its neighbour. The others fail as unowned (7, 6), already built on (4, 3)
    // or foreign (8, 3).
    ctl.buildingZoneOfInterest.cells = {CellPlan(w.cell(9, 2), 1), CellPlan(w.cell(2, 3), 1),
                                        CellPlan(w.cell(7, 6), 1), CellPlan(w.cell(4, 3), 2),
                                        CellPlan(w.cell(8, 3), 1)};
    ctl.updateStrategyZone(C::PROJ_BUILDING);
    EXPECT_EQ(w.plans(C::PROJ_BUILDING), (std::vector<std::pair<int, int>>{{2, 3}}));

    ctl.updateStrategyZone(C::PROJ_WAR);  // no zone: nothing happens
}

TEST(PlannerPruning, WorkLeftAfterAProjectByKind) {
    PlannerWorld w;
    Controller& ctl = *w.ctl;
    ctl.explZoneOfInterest.cells = {CellPlan(w.cell(0, 7))};
    ctl.buildingZoneOfInterest.cells = {CellPlan(w.cell(7, 6), 1)};  // unowned: pruned away
    EXPECT_TRUE(ctl.hasSomething2DoAfterProject(C::PROJ_EXPLORATION));
    EXPECT_FALSE(ctl.hasSomething2DoAfterProject(C::PROJ_EXPANSION));
    // Asking is not free of effects: the question first prunes the zone, so the unowned plan is
    // gone afterwards and the answer is no.
    EXPECT_FALSE(ctl.hasSomething2DoAfterProject(C::PROJ_BUILDING));
    EXPECT_TRUE(ctl.buildingZoneOfInterest.cells.empty());
    EXPECT_FALSE(ctl.hasSomething2DoAfterProject(C::PROJ_CITYBUILD));  // only a keep-content plan
    ctl.outerPolicyZoneOfInterest.cells.emplace_back(w.cell(9, 6), 1);
    EXPECT_TRUE(ctl.hasSomething2DoAfterProject(C::PROJ_CITYBUILD));
    // The zone is not empty at this point, yet propaganda reports nothing left to do. Its plans
    // count only for colony projects, and there only those for new sites.
    EXPECT_FALSE(ctl.hasSomething2DoAfterProject(C::PROJ_PROPAGANDA));
    EXPECT_FALSE(ctl.hasSomething2DoAfterProject(C::PROJ_BUILDING_IN_CITY));
    // Growth and war have no plans to look at and always count as having more to do.
    EXPECT_TRUE(ctl.hasSomething2DoAfterProject(C::PROJ_GROWTH));
    EXPECT_TRUE(ctl.hasSomething2DoAfterProject(C::PROJ_WAR));
}

TEST(PlannerChoice, TheNearestCandidateAndAUniformPickAmongEquals) {
    ProjectsWorld w(12, 8);
    platform::Random::seed(11);
    Z zone;
    zone.cells.emplace_back(w.cell(2, 2));
    // Measured from the plan on (2, 2), these lie 6, 2, 2 and 3 steps away.
    std::vector<ProjectStartContainer*> list = {
        w.pool.getAContainer(w.cell(8, 2), 1, 0, 0), w.pool.getAContainer(w.cell(4, 2), 1, 0, 0),
        w.pool.getAContainer(w.cell(0, 2), 1, 0, 0), w.pool.getAContainer(w.cell(5, 2), 1, 0, 0)};
    std::set<const GameHexCell*> picked;
    int first = 0;
    for (int k = 0; k < 400; ++k) {
        const ProjectStartContainer* c = Controller::findContainerFromListInInterestZone(list, zone);
        picked.insert(c->cell);
        if (c->cell == w.cell(4, 2)) ++first;
    }
    // (4, 2) and (0, 2) are both 2 away.
    EXPECT_EQ(picked, (std::set<const GameHexCell*>{w.cell(4, 2), w.cell(0, 2)}));
    // Two equal candidates share 400 picks, so about 200 each are expected with a standard
    // deviation of 10. The bounds lie five deviations out.
    EXPECT_GT(first, 150);
    EXPECT_LT(first, 250);

    // An empty zone makes every candidate equally near.
    Z empty;
    std::set<const GameHexCell*> any;
    // All distances are -1 here, so all four tie and each has to turn up.
    for (int k = 0; k < 400; ++k)
        any.insert(Controller::findContainerFromListInInterestZone(list, empty)->cell);
    EXPECT_EQ(any.size(), 4u);
    EXPECT_EQ(Controller::findContainerFromListInInterestZone({}, zone), nullptr);
    // The containers were borrowed from the pool by hand, so the test has to give them back
    // itself.
    GameHexMap::releaseProjectContainers(list);
}

// Seeded lists and zones against the plain rule (each candidate's distance from getDist2Cell, a
// draw at each tie): the same choice, and the same draws taken, so the next draw is the same too.
TEST(PlannerChoice, TheChoiceAndItsDrawsAreThePlainRulesOnSeededLists) {
    ProjectsWorld w(30, 20);
    // Building the rounds uses its own generator and leaves platform::Random to the code under
    // test.
    std::mt19937 rng(17);
    for (int round = 0; round < 200; ++round) {
        Z zone;
        // From 0 to 7 plans, so some rounds have an empty zone and every candidate ties.
        const int plans = static_cast<int>(rng() % 8);
        const int cx = static_cast<int>(rng() % 30);
        const int cy = static_cast<int>(rng() % 20);
        for (int k = 0; k < plans; ++k) {
            // Plans are drawn from a 7 by 7 window that wraps at the map's edges. They lie close
            // together and may repeat a cell.
            if (GameHexCell* cl =
                    w.cell((cx + static_cast<int>(rng() % 7)) % 30, (cy + static_cast<int>(rng() % 7)) % 20))
                zone.cells.emplace_back(cl);
        }
        std::vector<ProjectStartContainer*> list;
        const int n = 1 + static_cast<int>(rng() % 40);
        for (int k = 0; k < n; ++k)
            list.push_back(w.pool.getAContainer(
                w.cell(static_cast<int>(rng() % 30), static_cast<int>(rng() % 20)), 1, 0, 0));
        const unsigned seed = rng();
        platform::Random::seed(seed);
        const ProjectStartContainer* got = Controller::findContainerFromListInInterestZone(list, zone);
        const double nextGot = platform::Random::next();
        // Rewinds the random source, so the plain rule below meets the same draws as the call
        // above.
        platform::Random::seed(seed);
        const ProjectStartContainer* want = nullptr;
        int wantDist = 0;
        int equals = 0;
        // The k-th equal candidate takes over with chance 1/k, which gives each the same share.
        // With three, the first survives with 1/2 * 2/3 = 1/3. A draw is taken only on a tie,
        // because the distance is compared first.
        for (const ProjectStartContainer* c : list) {
            const int d = zone.getDist2Cell(c->cell);
            if (want == nullptr || d < wantDist) {
                want = c;
                wantDist = d;
                equals = 1;
            } else if (d == wantDist && platform::Random::next() < 1.0 / ++equals) {
                want = c;
            }
        }
        EXPECT_EQ(got, want) << "round " << round;
        // If the two had used a different number of draws, the source would now stand elsewhere
        // and these values would differ.
        EXPECT_EQ(nextGot, platform::Random::next()) << "round " << round << ": another number of draws";
        GameHexMap::releaseProjectContainers(list);
    }
}

TEST(PlannerMove, ABuildingPlanWaitsForItsProvinceAndThePrunedPlanMakesWayForTheNext) {
    PlannerWorld w;
    w.seeAll(w.cnt);  // nothing to explore
    w.model->attachCell2Province(w.cell(2, 2), w.prov);
    Controller& ctl = *w.ctl;
    ASSERT_NE(ctl.addedCell2Strategy({2, 3}, C::PROJ_BUILDING, C::BLDG_FIELD), 0);
    ASSERT_NE(ctl.addedCell2Strategy({2, 2}, C::PROJ_BUILDING, C::BLDG_FIELD), 0);
    ctl.makeMoveDecisions();
    auto building = w.active(C::PROJ_BUILDING);
    ASSERT_EQ(building.size(), 1u);
    EXPECT_EQ(building[0]->attachedCell, w.cell(2, 3));
    EXPECT_EQ(building[0]->competionSpecification, C::BLDG_FIELD);
    EXPECT_EQ(building[0]->provOwner, w.prov);

    // Nothing has completed between the two calls, so the project from the first one still
    // occupies the province.
    ctl.makeMoveDecisions();  // the province is busy: the second plan waits
    EXPECT_EQ(w.active(C::PROJ_BUILDING).size(), 1u);

    // Completing with true puts up the building. This makes the plan on (2, 3) useless, and it is
    // pruned before the planner is asked whether any work is left.
    w.model->fixProjectCompletion(const_cast<Project*>(building[0]), true);
    EXPECT_TRUE(w.cell(2, 3)->building != nullptr);
    EXPECT_EQ(w.plans(C::PROJ_BUILDING), (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_FALSE(w.model->need2StopMoving);  // a plan is left
    ctl.makeMoveDecisions();
    building = w.active(C::PROJ_BUILDING);
    ASSERT_EQ(building.size(), 1u);
    EXPECT_EQ(building[0]->attachedCell, w.cell(2, 2));

    // The last one done: nothing of that kind is left, so timed moves stop.
    w.model->fixProjectCompletion(const_cast<Project*>(building[0]), true);
    EXPECT_TRUE(w.model->need2StopMoving);
}

// Plans lie in the zone in the order they were made, for any province: each free province starts
// the first plan on its own cells, and plans on cells that are no one's wait.
TEST(PlannerMove, EachProvinceStartsTheFirstBuildingPlanOnItsCells) {
    PlannerWorld w;
    w.seeAll(w.cnt);
    Province* east = w.bareProvince(w.cnt, 9, 3, {w.cell(9, 5)});
    Province* south = w.bareProvince(w.cnt, 6, 6, {w.cell(5, 6)});
    w.model->attachCell2Province(w.cell(2, 2), w.prov);
    Controller& ctl = *w.ctl;
    // The order matters for the first province, which owns both (2, 3) and (2, 2): the earlier
    // plan must start and the later one wait. The plans of the other two provinces lie around
    // them.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{9, 5}, {2, 3}, {2, 2}, {5, 6}, {3, 2}}) {
        ASSERT_NE(ctl.addedCell2Strategy({x, y}, C::PROJ_BUILDING, C::BLDG_FIELD), 0) << x << "," << y;
    }
    // A cell let go after it was planned.
    w.prov->removeCell(w.cell(3, 2));
    ctl.makeMoveDecisions();
    // A set, because the test asks which plans each province starts and not in what order the
    // provinces take their turn.
    std::set<std::pair<const Province*, std::pair<int, int>>> started;
    for (const Project* pr : w.active(C::PROJ_BUILDING))
        started.insert({pr->provOwner, {pr->attachedCell->coordX, pr->attachedCell->coordY}});
    const std::set<std::pair<const Province*, std::pair<int, int>>> want{
        {w.prov, {2, 3}}, {east, {9, 5}}, {south, {5, 6}}};
    EXPECT_EQ(started, want);
}

TEST(PlannerMove, ThePlayersEmptyExplorationZoneStartsAUniformlyRandomCandidate) {
    // Seeded once, outside the loop. Each run builds the same world but continues the sequence of
    // draws, which is what lets the targets differ.
    platform::Random::seed(5);
    std::set<std::pair<int, int>> targets;
    for (int run = 0; run < 30; ++run) {
        PlannerWorld w;
        const auto candidates = w.candidates(w.cnt, -1, C::PROJ_EXPLORATION);
        w.ctl->makeMoveDecisions();
        const auto exploring = w.active(C::PROJ_EXPLORATION);
        ASSERT_EQ(exploring.size(), 1u);
        const std::pair<int, int> at{exploring[0]->attachedCell->coordX, exploring[0]->attachedCell->coordY};
        // The binary search relies on the candidates coming back sorted by column and then row.
        EXPECT_TRUE(std::binary_search(candidates.begin(), candidates.end(), at));
        targets.insert(at);
        // One at a time: the next move starts no second one.
        w.ctl->makeMoveDecisions();
        EXPECT_EQ(w.active(C::PROJ_EXPLORATION).size(), 1u);
        // The random choice is not written down as a plan, so the player's zone stays empty.
        EXPECT_TRUE(w.ctl->explZoneOfInterest.cells.empty());
    }
    EXPECT_GT(targets.size(), 5u);
}

// The exploration is chosen from its candidates without records: the one started lies nearest
// the plans, and equally near candidates each get their turn.
TEST(PlannerMove, ExplorationGoesToACandidateNearestThePlans) {
    platform::Random::seed(3);
    std::set<std::pair<int, int>> targets;
    for (int run = 0; run < 40; ++run) {
        PlannerWorld w;
        ASSERT_NE(w.ctl->addedCell2Strategy({11, 7}, C::PROJ_EXPLORATION), 0);
        const auto candidates = w.candidates(w.cnt, -1, C::PROJ_EXPLORATION);
        ASSERT_FALSE(candidates.empty());
        // Larger than any distance on a 12 by 8 map, so the first candidate always replaces it.
        int best = 100;
        for (auto [x, y] : candidates)
            best = std::min(best, w.ctl->explZoneOfInterest.getDist2Cell(w.cell(x, y)));
        w.ctl->makeMoveDecisions();
        const auto exploring = w.active(C::PROJ_EXPLORATION);
        ASSERT_EQ(exploring.size(), 1u);
        const GameHexCell* at = exploring[0]->attachedCell;
        EXPECT_TRUE(
            std::binary_search(candidates.begin(), candidates.end(), std::make_pair(at->coordX, at->coordY)));
        // Compares distances and not cells, because several candidates may share the smallest one
        // and any of them is right.
        EXPECT_EQ(w.ctl->explZoneOfInterest.getDist2Cell(at), best);
        targets.insert({at->coordX, at->coordY});
    }
    // The grassland's walk meets several unseen cells equally near the far corner.
    EXPECT_GT(targets.size(), 1u);
}

TEST(PlannerMove, ExpansionGoesToTheCandidateNearestThePlans) {
    PlannerWorld w;
    w.seeAll(w.cnt);
    ASSERT_NE(w.ctl->addedCell2Strategy({7, 1}, C::PROJ_EXPANSION), 0);
    // Expansion starts from a province, so the candidates are asked for by its id, while the
    // exploration tests pass -1.
    const auto candidates = w.candidates(w.cnt, w.prov->arId, C::PROJ_EXPANSION);
    ASSERT_FALSE(candidates.empty());
    w.ctl->makeMoveDecisions();
    const auto expanding = w.active(C::PROJ_EXPANSION);
    ASSERT_EQ(expanding.size(), 1u);
    EXPECT_EQ(expanding[0]->provOwner, w.prov);
    int best = 100;
    for (auto [x, y] : candidates)
        best = std::min(best, w.ctl->expansionZoneOfInterest.getDist2Cell(w.cell(x, y)));
    EXPECT_EQ(w.ctl->expansionZoneOfInterest.getDist2Cell(expanding[0]->attachedCell), best);
    EXPECT_TRUE(w.allScratchAtRest());
    for (const auto& c : w.pool.containers) EXPECT_TRUE(c->isInPool);
}

TEST(PlannerMove, APlannedColonySiteBecomesAColonyAndIsDroppedOnceFounded) {
    PlannerWorld w;
    w.seeAll(w.cnt);
    Controller& ctl = *w.ctl;
    ASSERT_NE(ctl.addedCell2Strategy({8, 6}, C::PROJ_PROPAGANDA, C::PROJ_OUTER_POLICY_SPEC_BUILDCITY), 0);
    ASSERT_NE(ctl.addedCell2Strategy({9, 1}, C::PROJ_PROPAGANDA, C::PROJ_OUTER_POLICY_SPEC_BUILDCITY), 0);
    // Even a colony's planner turns its earlier sites into colony projects.
    w.cnt->countryStatus = C::STATUS_COLONY;
    ctl.makeMoveDecisions();
    auto colonies = w.active(C::PROJ_CITYBUILD);
    ASSERT_EQ(colonies.size(), 1u);
    EXPECT_EQ(colonies[0]->attachedCell, w.cell(9, 1));  // the last site
    // The second site has to wait while the first colony project is running, even though it is
    // still planned.
    ctl.makeMoveDecisions();
    EXPECT_EQ(w.active(C::PROJ_CITYBUILD).size(), 1u);

    w.cnt->countryStatus = C::STATUS_INDEPENDENT;
    w.model->fixProjectCompletion(const_cast<Project*>(colonies[0]), true);
    ASSERT_NE(w.cell(9, 1)->ownerProv, nullptr);
    EXPECT_TRUE(ctl.hasSomething2DoAfterProject(C::PROJ_CITYBUILD));  // the other site is left
    // The founded site is gone; the founder now keeps the colony's city content.
    EXPECT_EQ(w.plans(C::PROJ_PROPAGANDA), (std::vector<std::pair<int, int>>{{3, 3}, {8, 6}, {9, 1}}));
    // The positions alone look the same as before the founding, since (9, 1) was planned as a site
    // there too. The kind shows that this is a new plan.
    EXPECT_EQ(ctl.outerPolicyZoneOfInterest.cells[2].workSpecification, C::PROJ_OUTER_POLICY_SPEC_STAYHAPPY);
    ctl.outerPolicyZoneOfInterest.cells.erase(ctl.outerPolicyZoneOfInterest.cells.begin() + 1);
    // Two keep-content plans are left in the zone, and they do not count as colony work.
    EXPECT_FALSE(ctl.hasSomething2DoAfterProject(C::PROJ_CITYBUILD));
}

TEST(PlannerMove, AnInactiveCountryDecidesNothing) {
    PlannerWorld w;
    // Planned while the country is still active. The plan must neither start a project nor be
    // pruned by the call below.
    w.ctl->addedCell2Strategy({2, 3}, C::PROJ_BUILDING, C::BLDG_FIELD);
    const std::size_t before = w.model->projects.size();
    w.cnt->isActive = false;
    w.ctl->makeMoveDecisions();
    EXPECT_EQ(w.model->projects.size(), before);
    EXPECT_EQ(w.ctl->buildingZoneOfInterest.cells.size(), 1u);
}

}  // namespace
