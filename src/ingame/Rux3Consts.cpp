/*
 * Maps project kinds and land building codes to marker frames by plain switches. The returned
 * numbers are positions in the map-objects frame list, so the two must change together.
 */
#include "ingame/Rux3Consts.h"

int Rux3Consts::convertProjectCode2Frame(int actionId, int subActionId) {
    switch (actionId) {
        case PROJ_GROWTH:
            return 23;
        case PROJ_EXPANSION:
            return 13;
        case PROJ_EXPLORATION:
            return 12;
        case PROJ_BUILDING:
            return 14;
        case PROJ_CITYBUILD:
            return 16;
        case PROJ_BUILDING_IN_CITY:
            return 15;
        case PROJ_EXPLOITATION:
            return 20;
        case PROJ_LABORCONVERT:
            // Labour converts into one resource; the marker shows which.
            switch (subActionId) {
                case PARAM_SOFTPOWER:
                    return 25;
                case PARAM_SENTRY:
                    return 27;
                case PARAM_RULE:
                    return 26;
                default:
                    // Other sub-kinds, including the default argument of -1, give -1 instead of
                    // the general frame 29, so callers must check before indexing with it.
                    return -1;
            }
        default:
            // Kinds without a case, such as PROJ_WAR, share this frame.
            return 29;
    }
}

int Rux3Consts::convertBuildingCode2Frame(int bldg) {
    switch (bldg) {
        case BLDG_OBELISK:
            return 8;
        case BLDG_FIELD:
            return 6;
        case BLDG_MINE:
            return 9;
        case BLDG_FISHERMEN:
            return 5;
        case BLDG_HUNTER:
            return 7;
        case BLDG_CASTLE:
            return 11;
        default:
            return 1;
    }
}
