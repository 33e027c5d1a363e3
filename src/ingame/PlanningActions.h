#pragma once

#include "ingame/PlanningActionIds.h"

// What each planning action id does on the map: which candidate cells it highlights, which zone of
// the player's planner it edits and how, the mark a new plan shows, and where the finger acts.
// The touch controller decides by this table alone; ids without an entry act like no action.
struct PlanningAction {
    // How the touched cell is edited.
    enum class Effect {
        None,          // the touch drags the map or ends as a tap
        AddPlan,       // adds a plan to the zone
        RemovePlan,    // removes the zone's plan from the cell
        ReplacePlan,   // adds a plan of the sub-kind, replacing one already there
        DrawRoute,     // starts or restarts an army route, then grows it cell by cell
        CutRoute,      // cuts a route at the touched mark; the finger's path removes war arrows
        IncreaseArmy,  // target strength of the army on a marked cell + 1
        DecreaseArmy,  // the same, - 1, not below 0
    };
    // Which cells the touch acts on.
    enum class Where {
        MapOnly,          // none: a drag, or a tap on a city
        AnyCellAndPath,   // the touch-down cell and every cell passed
        MarkedAndPath,    // highlighted cells only: the touch-down cell and every cell passed
        MarkedStartOnly,  // the highlighted touch-down cell only
        StartOnly,        // the touch-down cell only
        StartThenRoute,   // the touch-down cell, then the route grows
        StartThenPath,    // the touch-down cell, then the finger's path
    };

    int id = PlanningActionIds::TAB_NONE;
    // Candidate project kind and sub-kind to highlight; kind -1 highlights nothing.
    int candidateKind = -1;
    int candidateSpec = -1;
    // The candidates are shown only in the classic mode.
    bool classicOnly = false;
    // Zone of interest by project kind (3, 5, 6 or 8), -1 for none.
    int zoneKind = -1;
    // Sub-kind of the plan written into the zone, -1 for none.
    int planSpec = -1;
    Effect effect = Effect::None;
    // Frame of the cell-highlight list that a new plan shows, -1 for none.
    int markFrame = -1;
    Where where = Where::MapOnly;
};

class PlanningActions {
public:
    PlanningActions() = delete;

    // The entry of an id; ids without one (-1, the main tabs, 19, 21, unknown) get a no-action entry
    // that carries the id asked for.
    static PlanningAction of(int id);
    // True for the ids 6 to 28 that are actions (not 19 or 21).
    static bool isAction(int id);
};
