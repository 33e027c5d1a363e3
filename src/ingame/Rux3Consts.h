#pragma once

// The integer codes of the game's rules, and two code-to-frame mappings. Never instantiated.
class Rux3Consts {
public:
    Rux3Consts() = delete;

    // Sizes of the tables indexed by a code set.
    static constexpr int CONST_NUM_LANDS = 14;
    static constexpr int CONST_NUM_OVERLAYS = 7;
    static constexpr int CONST_NUM_PARAMS = 11;
    static constexpr int CONST_NUM_DISASTERS = 5;
    static constexpr int CONST_NUM_TECHBRANCHES = 6;
    static constexpr int CONST_IDEAS = 6;

    // Landmass layouts of the world generator.
    static constexpr int GENPARAM_LANDMASS_PANGAEA = 0;
    static constexpr int GENPARAM_LANDMASS_OLDANDNEWWORLD = 1;
    static constexpr int GENPARAM_LANDMASS_MANYCONTINENTS = 2;
    static constexpr int GENPARAM_LANDMASS_ARCHIPELAGOES = 3;

    // Land types; 0 means none yet.
    static constexpr int LAND_GRASSLAND = 3;
    static constexpr int LAND_DESERT = 4;
    static constexpr int LAND_STEPPES = 5;
    static constexpr int LAND_TUNDRA = 6;
    static constexpr int LAND_FRESHLAKE = 7;
    static constexpr int LAND_SHORE = 11;
    static constexpr int LAND_SEA = 12;
    static constexpr int LAND_OCEAN = 13;

    // Overlays: overlay k is the bit 1 << k of a cell's overlay flags.
    static constexpr int OVERLAY_NONE = 0;
    static constexpr int OVERLAY_RIVER = 1;
    static constexpr int OVERLAY_HILLS = 2;
    static constexpr int OVERLAY_MOUNTAINS = 3;
    static constexpr int OVERLAY_FOREST = 4;
    static constexpr int OVERLAY_JUNGLE = 5;
    static constexpr int OVERLAY_MARSH = 6;

    // Slots of the resource vector.
    static constexpr int PARAM_FOOD = 0;
    static constexpr int PARAM_WEALTH = 1;
    static constexpr int PARAM_LABOR = 2;
    static constexpr int PARAM_SCIENCE = 3;
    static constexpr int PARAM_SOFTPOWER = 4;
    static constexpr int PARAM_LEADERSHIP = 5;
    static constexpr int PARAM_SENTRY = 6;
    static constexpr int PARAM_FREEDOM = 7;
    static constexpr int PARAM_RULE = 8;
    static constexpr int PARAM_OVERPOP = 9;
    static constexpr int PARAM_MILPOWER = 10;

    // Slots of a province's disaster points.
    static constexpr int DISASTER_FAMINE = 0;
    static constexpr int DISASTER_NONSANITARY = 1;
    static constexpr int DISASTER_OVERPOPULATION = 2;
    static constexpr int DISASTER_BOREDOM = 3;
    static constexpr int DISASTER_REVOLUTION = 4;

    // Project kinds.
    static constexpr int PROJ_GROWTH = 1;
    static constexpr int PROJ_RESEARCH = 2;
    static constexpr int PROJ_EXPANSION = 3;
    static constexpr int PROJ_WAR = 4;
    static constexpr int PROJ_EXPLORATION = 5;
    static constexpr int PROJ_PROPAGANDA = 6;
    static constexpr int PROJ_REVOLUTION = 7;
    static constexpr int PROJ_BUILDING = 8;
    static constexpr int PROJ_CITYBUILD = 9;
    static constexpr int PROJ_BUILDING_IN_CITY = 10;
    static constexpr int PROJ_EXPLOITATION = 11;
    static constexpr int PROJ_RESSTORAGE = 12;
    static constexpr int PROJ_LABORCONVERT = 13;
    static constexpr int PROJ_ARMY_SUPPLY = 14;
    // Both names share 15, so a switch can carry only one of them as a case label.
    static constexpr int PROJ_ARMY_CHANGESIZE = 15;
    static constexpr int PROJ_ARMY = 15;

    // Project sub-kinds, read according to the kind; -1 is none.
    static constexpr int PROJ_WAR_DEFENSE = 0;
    static constexpr int PROJ_WAR_OFFENSE = 1;
    static constexpr int PROJ_OUTER_POLICY_SPEC_BUILDCITY = 1;
    static constexpr int PROJ_OUTER_POLICY_SPEC_STAYHAPPY = 2;
    static constexpr int PROJ_OUTER_POLICY_SPEC_JOINCOMPLETELY = 3;
    static constexpr int PROJ_OUTER_POLICY_SPEC_REBELLION = 4;
    static constexpr int PROJ_OUTER_POLICY_SPEC_BECOMECOLONY = 5;
    static constexpr int PROJ_SPEC_ARMYGATHERING = 0;
    static constexpr int PROJ_SPEC_ARMYMOVING = 1;
    static constexpr int PROJ_SPEC_ARMYATTACKING = 2;
    static constexpr int PROJ_SPEC_ARMYDEFENDING = 3;

    // Results of zone editing; callers tell only zero from non-zero.
    static constexpr int CELL_ADDING_RESULT_NO = 0;
    static constexpr int CELL_ADDING_RESULT_ADDED = 1;
    static constexpr int CELL_ADDING_RESULT_REPLACED = 2;
    static constexpr int CELL_ADDING_RESULT_APPENDED_AND_OLD_KEPT = 3;

    // Buildings inside a city.
    static constexpr int BUILD_CAPITOL = 1;
    static constexpr int BUILD_CITYHALL = 2;
    static constexpr int BUILD_GRANARY = 3;
    static constexpr int BUILD_TEMPLE = 4;
    static constexpr int BUILD_BARRACKS = 5;
    static constexpr int BUILD_HOUSING = 6;
    static constexpr int BUILD_COLONY_ADMIN = 7;
    static constexpr int BUILD_FORGE = 8;
    static constexpr int BUILD_DIPLOACADEMY = 9;
    static constexpr int BUILD_SCOUTSCHOOL = 10;

    // Buildings on a cell that is not a city.
    static constexpr int BLDG_OBELISK = 0;
    static constexpr int BLDG_FIELD = 1;
    static constexpr int BLDG_MINE = 2;
    static constexpr int BLDG_FISHERMEN = 3;
    static constexpr int BLDG_HUNTER = 4;
    static constexpr int BLDG_CASTLE = 5;

    // Tech branches.
    static constexpr int TECH_SEA = 0;
    static constexpr int TECH_WAR = 1;
    static constexpr int TECH_CONSTRUCTION = 2;
    static constexpr int TECH_AGRICULTURE = 3;
    static constexpr int TECH_POLITICS = 4;
    static constexpr int TECH_PHILOSOPHY = 5;

    // Country statuses.
    static constexpr int STATUS_GREAT_POWER = 0;
    static constexpr int STATUS_REGIONAL_LEADER = 1;
    static constexpr int STATUS_INDEPENDENT = 2;
    static constexpr int STATUS_DOMINION = 3;
    static constexpr int STATUS_COLONY = 4;

    // Ideas held by shares of a province's population.
    static constexpr int IDEA_NONE = 0;
    static constexpr int IDEA_STAYASWEARE = 1;
    static constexpr int IDEA_DECLARE_INDEPENDENCE = 2;
    static constexpr int IDEA_JOIN_COUNTRY_COMPLETELY = 3;
    static constexpr int IDEA_BECOME_COLONY = 4;
    static constexpr int IDEA_EXIT_CONTROLZONE = 5;

    // Frame of a project's marker in the map-objects frame list.
    static int convertProjectCode2Frame(int actionId, int subActionId = -1);
    // Frame of a land building in the map-objects frame list.
    static int convertBuildingCode2Frame(int bldg);
};
