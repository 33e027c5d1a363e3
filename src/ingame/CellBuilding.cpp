/*
 * Keeps a cell's city buildings and answers what they yield together. The sums, factors and levels
 * are computed on the first question and held until createBuilding or reset clears yeldsKnown, so
 * any new way of changing the buildings must clear it too.
 */
#include "ingame/CellBuilding.h"

void CellBuilding::setCity(bool b, const std::string& nm) {
    cityName = nm;
    isCity = b;
    // Naming a city also puts its population back to 1; the buildings are left alone.
    cityPopLevel = 1;
}

void CellBuilding::createBuilding(int tp) {
    yeldsKnown = false;
    for (const auto& b : buildings) {
        if (b->buildingType == tp) {
            b->setBuildingLevel(b->buildingLevel + 1);
            return;
        }
    }
    auto b = std::make_unique<CityBuilding>();
    b->setBuildingType(tp);
    b->setBuildingLevel(1);
    buildings.push_back(std::move(b));
}

int CellBuilding::getBuildingLevel(int bldgId) const {
    // Ids within the kept range read the cached table; others are searched for in the list.
    if (bldgId >= 0 && bldgId < kKeptLevels) {
        sumYelds();
        return levels[static_cast<std::size_t>(bldgId)];
    }
    for (const auto& b : buildings) {
        if (b->buildingType == bldgId) return b->buildingLevel;
    }
    return 0;
}

double CellBuilding::getLivingCapacity() const {
    // Housing at level 3 gives 2 + 2 * 3 = 8; without housing the capacity is 2.
    return 2.0 + 2.0 * getBuildingLevel(Rux3Consts::BUILD_HOUSING);
}

void CellBuilding::sumYelds() const {
    if (yeldsKnown) return;
    // Sums start from 0 and factors from 1, so a cell without buildings changes nothing.
    summedYelds.fill(0);
    multipliedModifiers.fill(1);
    for (const auto& b : buildings) {
        for (int tp = 0; tp < Rux3Consts::CONST_NUM_PARAMS; ++tp) {
            summedYelds[tp] += b->absYeld[tp];
            multipliedModifiers[tp] *= b->relYeld[tp];
        }
    }
    // The first building of a type gives its level, as a walk from the front finds it.
    levels.fill(0);
    // Walking backwards lets the entry nearest the front write last and win.
    for (auto b = buildings.rbegin(); b != buildings.rend(); ++b) {
        const int tp = (*b)->buildingType;
        if (tp >= 0 && tp < kKeptLevels) levels[static_cast<std::size_t>(tp)] = (*b)->buildingLevel;
    }
    yeldsKnown = true;
}

double CellBuilding::getBuildingsYeld(int tp) const {
    if (tp < 0 || tp >= Rux3Consts::CONST_NUM_PARAMS) return 0;
    sumYelds();
    return summedYelds[tp];
}

double CellBuilding::getBuildingsModfier(int tp) const {
    if (tp < 0 || tp >= Rux3Consts::CONST_NUM_PARAMS) return 1;
    sumYelds();
    return multipliedModifiers[tp];
}

void CellBuilding::getBuildingsYeldsAndModifiers(ResourceVector& yelds, ResourceVector& modifiers) const {
    sumYelds();
    yelds = summedYelds;
    modifiers = multipliedModifiers;
}

double CellBuilding::getLaborConvertCoef2Res(int resType) const {
    switch (resType) {
        case Rux3Consts::PARAM_SOFTPOWER:
            return 0.1 + 0.1 * getBuildingLevel(Rux3Consts::BUILD_DIPLOACADEMY);
        case Rux3Consts::PARAM_SENTRY:
            return 0.1 + 0.1 * getBuildingLevel(Rux3Consts::BUILD_SCOUTSCHOOL);
        case Rux3Consts::PARAM_RULE:
            return 0.1;
        default:
            return 0;
    }
}

void CellBuilding::reset() {
    buildings.clear();
    yeldsKnown = false;
}
