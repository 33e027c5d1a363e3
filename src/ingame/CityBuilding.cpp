/*
 * Turns a building type and level into yields. The type must be set before the level, since
 * setBuildingLevel scales the base lists that setBuildingType fills.
 */
#include "ingame/CityBuilding.h"

namespace {

using C = Rux3Consts;

}  // namespace

CityBuilding::CityBuilding() {
    absYeld.fill(0);
    relYeld.fill(1);
}

void CityBuilding::setBuildingType(int tp) {
    buildingType = tp;
    // Clearing both lists first keeps yields of an earlier type from remaining.
    absYeld.fill(0);
    relYeld.fill(1);
    switch (tp) {
        case C::BUILD_CAPITOL:
        case C::BUILD_TEMPLE:
            absYeld[C::PARAM_SOFTPOWER] = 1;
            break;
        case C::BUILD_CITYHALL:
            absYeld[C::PARAM_FOOD] = 2;
            absYeld[C::PARAM_LABOR] = 1;
            absYeld[C::PARAM_SENTRY] = 2;
            absYeld[C::PARAM_RULE] = 1;
            absYeld[C::PARAM_MILPOWER] = 1;
            break;
        case C::BUILD_GRANARY:
            relYeld[C::PARAM_FOOD] = 1.1;
            break;
        case C::BUILD_BARRACKS:
            absYeld[C::PARAM_RULE] = 2;
            relYeld[C::PARAM_MILPOWER] = 1.1;
            break;
        case C::BUILD_FORGE:
            relYeld[C::PARAM_LABOR] = 1.1;
            break;
        case C::BUILD_DIPLOACADEMY:
            relYeld[C::PARAM_SOFTPOWER] = 1.1;
            break;
        case C::BUILD_SCOUTSCHOOL:
            relYeld[C::PARAM_SENTRY] = 1.1;
            break;
        default:
            // Housing and the colony administration act elsewhere, not on the yields.
            break;
    }
    // The base copies stay at level one, so each level change starts from them and rounding does
    // not build up.
    baseAbsYeld = absYeld;
    baseRelYeld = relYeld;
}

void CityBuilding::setBuildingLevel(int lv) {
    buildingLevel = lv;
    for (int r = 0; r < C::CONST_NUM_PARAMS; ++r) {
        absYeld[r] = lv * baseAbsYeld[r];
        // Factors grow by addition: 1.1 at level 3 gives 1.3, not 1.1 cubed.
        relYeld[r] = 1 + (baseRelYeld[r] - 1) * lv;
    }
}
