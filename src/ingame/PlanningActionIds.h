#pragma once

// The planning action ids: what a finger does on the map. -1 is none, 0 to 5 are the main tabs,
// 6 to 28 the action buttons inside them (19 and 21 are not actions). The same id travels from the
// planning tabs through the interface to the map touch controller; the model passes the main tab
// ids when it asks the map view to redraw an open tab. `RuxInterface` exposes them by inheriting.
struct PlanningActionIds {
    static constexpr int TAB_NONE = -1;

    static constexpr int TAB_SCOUT = 0;
    static constexpr int TAB_BUILD = 1;
    static constexpr int TAB_WAR = 2;
    static constexpr int TAB_DIPLO = 3;
    static constexpr int TAB_EXPAND = 4;
    static constexpr int TAB_SCIENCE = 5;

    static constexpr int TAB_PLAN_SCOUT = 6;
    static constexpr int TAB_CLEAR_SCOUT = 7;
    static constexpr int TAB_PLAN_EXPAND = 8;
    static constexpr int TAB_CLEAR_EXPAND = 9;
    static constexpr int TAB_PLAN_WAR = 10;
    static constexpr int TAB_CLEAR_BUILD = 11;
    static constexpr int TAB_BUILD_FISH = 12;
    static constexpr int TAB_BUILD_FIELD = 13;
    static constexpr int TAB_BUILD_HUNTER = 14;
    static constexpr int TAB_BUILD_OBELISK = 15;
    static constexpr int TAB_BUILD_MINE = 16;
    static constexpr int TAB_FOUND_CITY = 17;
    static constexpr int TAB_CLEAR_WAR = 18;
    static constexpr int TAB_INF_JOINCOMPLETELY = 20;
    static constexpr int TAB_INF_REVOLT = 22;
    static constexpr int TAB_INF_MAKE_COLONY = 23;
    static constexpr int TAB_INF_STAYASWEARE = 24;
    static constexpr int TAB_CANCEL_INF = 25;
    static constexpr int TAB_INCREASE_ARMY = 26;
    static constexpr int TAB_DECREASE_ARMY = 27;
    static constexpr int TAB_BUILD_CASTLE = 28;

    // The one live id of the older button scheme: the city panel's close button.
    static constexpr int BTN_EXIT = 25;

    // Main tab ids are below this.
    static constexpr int MAIN_TAB_COUNT = 6;
};
