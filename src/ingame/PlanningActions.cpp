/*
 * Maps a planning action id to a fixed description of its behaviour. The table is built at compile
 * time and searched by id, so the order of its rows does not matter, but the values inside a row
 * are positional and must follow the field order of PlanningAction. Candidates and the edited zone
 * are separate columns because they can differ: founding a city highlights PROJ_CITYBUILD
 * candidates yet writes its plan into the PROJ_PROPAGANDA zone. A new action needs its own row and
 * a larger array size.
 */
#include "ingame/PlanningActions.h"

#include "ingame/Rux3Consts.h"

#include <array>

namespace {

using A = PlanningActionIds;
using R = Rux3Consts;
using E = PlanningAction::Effect;
using W = PlanningAction::Where;

// Fills the columns that do not apply to a row. It equals the -1 defaults of PlanningAction, so a
// table row and the no-action entry express absence the same way.
constexpr int kNone = -1;

// id, candidates (kind, sub-kind, classic only), zone, plan sub-kind, effect, mark, where.
constexpr std::array<PlanningAction, 21> kActions{{
    {A::TAB_PLAN_SCOUT, R::PROJ_EXPLORATION, kNone, false, R::PROJ_EXPLORATION, kNone, E::AddPlan, 1,
     W::AnyCellAndPath},
    {A::TAB_CLEAR_SCOUT, kNone, kNone, false, R::PROJ_EXPLORATION, kNone, E::RemovePlan, kNone,
     W::AnyCellAndPath},
    {A::TAB_PLAN_EXPAND, R::PROJ_EXPANSION, kNone, false, R::PROJ_EXPANSION, kNone, E::AddPlan, 2,
     W::AnyCellAndPath},
    {A::TAB_CLEAR_EXPAND, kNone, kNone, false, R::PROJ_EXPANSION, kNone, E::RemovePlan, kNone,
     W::AnyCellAndPath},
    {A::TAB_PLAN_WAR, R::PROJ_ARMY_SUPPLY, R::PROJ_SPEC_ARMYGATHERING, true, kNone, kNone, E::DrawRoute,
     kNone, W::StartThenRoute},
    {A::TAB_CLEAR_BUILD, kNone, kNone, false, R::PROJ_BUILDING, kNone, E::RemovePlan, kNone,
     W::AnyCellAndPath},
    {A::TAB_BUILD_FISH, R::PROJ_BUILDING, R::BLDG_FISHERMEN, false, R::PROJ_BUILDING, R::BLDG_FISHERMEN,
     E::ReplacePlan, 3, W::MarkedAndPath},
    {A::TAB_BUILD_FIELD, R::PROJ_BUILDING, R::BLDG_FIELD, false, R::PROJ_BUILDING, R::BLDG_FIELD,
     E::ReplacePlan, 4, W::MarkedAndPath},
    {A::TAB_BUILD_HUNTER, R::PROJ_BUILDING, R::BLDG_HUNTER, false, R::PROJ_BUILDING, R::BLDG_HUNTER,
     E::ReplacePlan, 5, W::MarkedAndPath},
    {A::TAB_BUILD_OBELISK, R::PROJ_BUILDING, R::BLDG_OBELISK, false, R::PROJ_BUILDING, R::BLDG_OBELISK,
     E::ReplacePlan, 6, W::MarkedAndPath},
    {A::TAB_BUILD_MINE, R::PROJ_BUILDING, R::BLDG_MINE, false, R::PROJ_BUILDING, R::BLDG_MINE, E::ReplacePlan,
     7, W::MarkedAndPath},
    {A::TAB_FOUND_CITY, R::PROJ_CITYBUILD, kNone, false, R::PROJ_PROPAGANDA,
     R::PROJ_OUTER_POLICY_SPEC_BUILDCITY, E::ReplacePlan, 8, W::MarkedStartOnly},
    {A::TAB_CLEAR_WAR, kNone, kNone, false, kNone, kNone, E::CutRoute, kNone, W::StartThenPath},
    {A::TAB_INF_JOINCOMPLETELY, R::PROJ_PROPAGANDA, R::PROJ_OUTER_POLICY_SPEC_JOINCOMPLETELY, false,
     R::PROJ_PROPAGANDA, R::PROJ_OUTER_POLICY_SPEC_JOINCOMPLETELY, E::ReplacePlan, 10, W::MarkedStartOnly},
    {A::TAB_INF_REVOLT, R::PROJ_PROPAGANDA, R::PROJ_OUTER_POLICY_SPEC_REBELLION, false, R::PROJ_PROPAGANDA,
     R::PROJ_OUTER_POLICY_SPEC_REBELLION, E::ReplacePlan, 11, W::MarkedStartOnly},
    {A::TAB_INF_MAKE_COLONY, R::PROJ_PROPAGANDA, R::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY, false,
     R::PROJ_PROPAGANDA, R::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY, E::ReplacePlan, 9, W::MarkedStartOnly},
    {A::TAB_INF_STAYASWEARE, R::PROJ_PROPAGANDA, R::PROJ_OUTER_POLICY_SPEC_STAYHAPPY, false,
     R::PROJ_PROPAGANDA, R::PROJ_OUTER_POLICY_SPEC_STAYHAPPY, E::ReplacePlan, 12, W::MarkedStartOnly},
    {A::TAB_CANCEL_INF, kNone, kNone, false, R::PROJ_PROPAGANDA, kNone, E::RemovePlan, kNone, W::StartOnly},
    {A::TAB_INCREASE_ARMY, R::PROJ_ARMY_CHANGESIZE, kNone, false, kNone, kNone, E::IncreaseArmy, kNone,
     W::StartOnly},
    {A::TAB_DECREASE_ARMY, R::PROJ_ARMY_CHANGESIZE, kNone, false, kNone, kNone, E::DecreaseArmy, kNone,
     W::StartOnly},
    {A::TAB_BUILD_CASTLE, R::PROJ_BUILDING, R::BLDG_CASTLE, false, R::PROJ_BUILDING, R::BLDG_CASTLE,
     E::ReplacePlan, 15, W::MarkedAndPath},
}};

}  // namespace

// Returns a copy, so a caller may change the entry without touching the table.
PlanningAction PlanningActions::of(int id) {
    for (const PlanningAction& a : kActions) {
        if (a.id == id) return a;
    }
    // The defaults already mean no action: for id 19 the result has effect None, where MapOnly and
    // no candidates, zone or mark, with 19 filled in below.
    PlanningAction none;
    none.id = id;
    return none;
}

// Relies on the rows all having an effect other than None; a row with None would be reported as no
// action.
bool PlanningActions::isAction(int id) {
    return of(id).effect != PlanningAction::Effect::None;
}
