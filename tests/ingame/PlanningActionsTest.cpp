/*
 * Checks the table that says what a planning action does: which candidate it needs, which plan it
 * places or removes, which mark it shows and on which cells it works. The first test compares each
 * id with a row written by hand. The second compares the table with the lookups of ConstLibrary,
 * so that a change made in one place but not in the other fails.
 */
#include "ingame/PlanningActions.h"

#include "ConstLibrary.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using E = PlanningAction::Effect;
using W = PlanningAction::Where;

// One expected action, its fields in the order of the rows below. In the numeric fields after the
// id, -1 stands for no value.
struct Row {
    int id;
    int candKind, candSpec;
    bool classicOnly;
    int zone, spec;
    E effect;
    int mark;
    W where;
};

// Written out by hand from the game's rules, one line per id, so a slip in the table shows here.
const std::vector<Row> kExpected = {
    {-1, -1, -1, false, -1, -1, E::None, -1, W::MapOnly},
    {0, -1, -1, false, -1, -1, E::None, -1, W::MapOnly},
    {1, -1, -1, false, -1, -1, E::None, -1, W::MapOnly},
    {2, -1, -1, false, -1, -1, E::None, -1, W::MapOnly},
    {3, -1, -1, false, -1, -1, E::None, -1, W::MapOnly},
    {4, -1, -1, false, -1, -1, E::None, -1, W::MapOnly},
    {5, -1, -1, false, -1, -1, E::None, -1, W::MapOnly},
    {6, 5, -1, false, 5, -1, E::AddPlan, 1, W::AnyCellAndPath},
    {7, -1, -1, false, 5, -1, E::RemovePlan, -1, W::AnyCellAndPath},
    {8, 3, -1, false, 3, -1, E::AddPlan, 2, W::AnyCellAndPath},
    {9, -1, -1, false, 3, -1, E::RemovePlan, -1, W::AnyCellAndPath},
    {10, 14, 0, true, -1, -1, E::DrawRoute, -1, W::StartThenRoute},
    {11, -1, -1, false, 8, -1, E::RemovePlan, -1, W::AnyCellAndPath},
    {12, 8, 3, false, 8, 3, E::ReplacePlan, 3, W::MarkedAndPath},
    {13, 8, 1, false, 8, 1, E::ReplacePlan, 4, W::MarkedAndPath},
    {14, 8, 4, false, 8, 4, E::ReplacePlan, 5, W::MarkedAndPath},
    {15, 8, 0, false, 8, 0, E::ReplacePlan, 6, W::MarkedAndPath},
    {16, 8, 2, false, 8, 2, E::ReplacePlan, 7, W::MarkedAndPath},
    {17, 9, -1, false, 6, 1, E::ReplacePlan, 8, W::MarkedStartOnly},
    {18, -1, -1, false, -1, -1, E::CutRoute, -1, W::StartThenPath},
    {19, -1, -1, false, -1, -1, E::None, -1, W::MapOnly},
    {20, 6, 3, false, 6, 3, E::ReplacePlan, 10, W::MarkedStartOnly},
    {21, -1, -1, false, -1, -1, E::None, -1, W::MapOnly},
    {22, 6, 4, false, 6, 4, E::ReplacePlan, 11, W::MarkedStartOnly},
    {23, 6, 5, false, 6, 5, E::ReplacePlan, 9, W::MarkedStartOnly},
    {24, 6, 2, false, 6, 2, E::ReplacePlan, 12, W::MarkedStartOnly},
    {25, -1, -1, false, 6, -1, E::RemovePlan, -1, W::StartOnly},
    {26, 15, -1, false, -1, -1, E::IncreaseArmy, -1, W::StartOnly},
    {27, 15, -1, false, -1, -1, E::DecreaseArmy, -1, W::StartOnly},
    {28, 8, 5, false, 8, 5, E::ReplacePlan, 15, W::MarkedAndPath},
    {29, -1, -1, false, -1, -1, E::None, -1, W::MapOnly},
};

TEST(PlanningActionsTest, EveryIdActsAsTheRulesSay) {
    for (const Row& r : kExpected) {
        // Puts the id into a failure message, as the same checks run for the whole table.
        SCOPED_TRACE(r.id);
        const PlanningAction a = PlanningActions::of(r.id);
        // Ids outside the set, such as -1 and 29, still come back as an action carrying the id
        // asked for, with no effect, so a caller need not check the range first.
        EXPECT_EQ(a.id, r.id);
        EXPECT_EQ(a.candidateKind, r.candKind);
        EXPECT_EQ(a.candidateSpec, r.candSpec);
        EXPECT_EQ(a.classicOnly, r.classicOnly);
        EXPECT_EQ(a.zoneKind, r.zone);
        EXPECT_EQ(a.planSpec, r.spec);
        EXPECT_EQ(a.effect, r.effect);
        EXPECT_EQ(a.markFrame, r.mark);
        EXPECT_EQ(a.where, r.where);
        EXPECT_EQ(PlanningActions::isAction(r.id), r.effect != E::None);
    }
}

// The table and the library's lookups are two statements of one rule: they must agree id by id.
TEST(PlanningActionsTest, AgreesWithTheLibraryLookupsAndCaptions) {
    // Captions are looked up for the current language, a global setting, so the test sets it
    // instead of relying on what ran before.
    ConstLibrary::gameLanguageId = ConstLibrary::LANG_EN;
    // One id beyond each end is included, to cover unknown ids.
    for (int id = -1; id <= 29; ++id) {
        SCOPED_TRACE(id);
        const PlanningAction a = PlanningActions::of(id);
        const int bldg = ConstLibrary::getBuildingSpecificationFromPlan(id);
        const int infl = ConstLibrary::getInfluenceSpecificationFromPlan(id);
        // A replacing action belongs to one of two families: zone 8 takes its specification from
        // the building lookup, the others here, zone 6, from the influence lookup. Id 12 must give
        // building 3 and influence -1; id 17 influence 1 and building -1.
        if (a.effect == E::ReplacePlan) {
            EXPECT_EQ(a.planSpec, a.zoneKind == 8 ? bldg : infl);
            EXPECT_EQ(a.zoneKind == 8 ? infl : bldg, -1);
        } else {
            // Adding, removing and the remaining effects have no specification in either lookup,
            // even where they name a zone, as id 6 does.
            EXPECT_EQ(bldg, -1);
            EXPECT_EQ(infl, -1);
        }
        // An action that leaves a mark must show the frame the library gives for its zone and
        // specification: id 20, with 6 and 3, must give 10.
        if (a.markFrame >= 0) {
            EXPECT_EQ(a.markFrame, ConstLibrary::getHighlightFrameFromProject(a.zoneKind, a.planSpec));
        }
        // Every action and every main tab has a caption; 19, 21 and ids outside the set have none.
        const bool captioned =
            PlanningActions::isAction(id) || (id >= 0 && id < PlanningActionIds::MAIN_TAB_COUNT);
        // Main tabs have captions though they are not actions, so both conditions count.
        EXPECT_EQ(!ConstLibrary::getTabName(id).empty(), captioned);
    }
}

}  // namespace
