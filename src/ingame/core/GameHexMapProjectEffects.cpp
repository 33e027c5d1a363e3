/*
 * Turns finished, cancelled and perpetual projects into changes of the map. applyProjectOutcome
 * runs the one-off effect picked by completionActionId and then refreshes the view, while
 * handlePerpetualProject spends what a perpetual project has gathered and empties its store.
 * Propaganda touches both paths: a perpetual pass adds to cellsPropagandaByCountries, and a
 * cancellation withdraws the idea support. MapViewReceiver::map may be null, so the calls on it
 * are guarded and the map state changes without it.
 */
#include "ingame/CellBuilding.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/MapViewReceiver.h"

#include <algorithm>
#include <utility>

namespace {

using C = Rux3Consts;

}  // namespace

void GameHexMap::applyProjectOutcome(Project* pr, bool success) {
    GameHexCell* cl = pr->attachedCell;
    auto* view = MapViewReceiver::map;
    if (!success) {
        // A cancelled propaganda withdraws the support that its start added.
        if (pr->completionActionId == C::PROJ_PROPAGANDA && cl != nullptr) {
            int idTp = C::IDEA_NONE;
            Country* idCnt = nullptr;
            ideaOfPropaganda(pr, idTp, idCnt);
            stopIdeaSupport(pr->countryOwner, cl->ownerProv, idTp, idCnt);
        }
        return;
    }
    // From here on each effect needs a cell, so a success without one does nothing, even growth,
    // which itself uses just the province's capital.
    if (cl == nullptr) return;
    switch (pr->completionActionId) {
        case C::PROJ_GROWTH: {
            if (pr->provOwner == nullptr || pr->provOwner->capitalCity == nullptr) return;
            CellBuilding* city = pr->provOwner->capitalCity;
            growCity(city);
            if (view != nullptr) view->updateCityPlank(city);
            break;
        }
        case C::PROJ_EXPANSION: {
            if (pr->provOwner == nullptr) return;
            attachCell2Province(cl, pr->provOwner);
            if (view != nullptr) view->updateBordersAroundCell(cl);
            if (pr->countryOwner != nullptr)
                pr->countryOwner->controller.updateStrategyZone(C::PROJ_EXPANSION);
            // Visibility follows the country that owns the province, not pr->countryOwner, and is
            // redrawn just for the country with arId 0.
            const Country* owner = pr->provOwner->ownerCountry;
            if (view != nullptr && owner != nullptr && owner->arId == 0) {
                view->updateHexVisibility(true);
                view->updateStrategyView(4);
            }
            break;
        }
        case C::PROJ_EXPLORATION:
            giveCountryVisibilityAroundCell(pr->countryOwner, cl);
            if (pr->countryOwner != nullptr)
                pr->countryOwner->controller.updateStrategyZone(C::PROJ_EXPLORATION);
            if (view != nullptr && pr->countryOwner != nullptr && pr->countryOwner->arId == 0) {
                view->updateHexVisibility(true);
                view->updateStrategyView(0);
            }
            break;
        case C::PROJ_BUILDING:
            // A cell that already holds a building keeps it; its yields are recomputed either way.
            cl->buildBuilding(pr->competionSpecification);
            if (view != nullptr) view->visualizeCellBuildings(cl);
            if (pr->countryOwner != nullptr)
                pr->countryOwner->controller.updateStrategyZone(C::PROJ_BUILDING);
            if (view != nullptr && pr->countryOwner != nullptr && pr->countryOwner->arId == 0) {
                view->updateStrategyView(1);
            }
            break;
        case C::PROJ_CITYBUILD: {
            Country* founder = pr->countryOwner;
            // A colony needs a province to give up its people.
            if (founder == nullptr || founder->provsList.empty()) return;
            founder->foundNewColonyCountryWithCenter(cl);
            // cl->ownerProv is read after the founding, so the view gets the province that holds
            // the cell by then.
            if (view != nullptr) view->updateViewOfProvince(cl->ownerProv);
            updateCellsVisibilityForCountry(founder);
            if (view != nullptr && founder->arId == 0) view->updateHexVisibility(true);
            break;
        }
        case C::PROJ_BUILDING_IN_CITY:
            cl->buildCityBuilding(pr->competionSpecification);
            break;
        default:
            break;
    }
}

void GameHexMap::handlePerpetualProject(Project* pr) {
    if (pr == nullptr) return;
    // The total is taken before the switch because the store is emptied after it; a kind with no
    // effect here, or one whose target is null, has its store emptied as well.
    const double total = pr->getTotalGatheredResources();
    switch (pr->completionActionId) {
        case C::PROJ_WAR:
            if (pr->competionSpecification == C::PROJ_WAR_DEFENSE) {
                if (pr->provOwner != nullptr) pr->provOwner->spreadMilPower2Cells(total);
            } else if (pr->competionSpecification == C::PROJ_WAR_OFFENSE && pr->attachedCell != nullptr) {
                // The target lies one repeatDirection away: from (4, 7) with direction (1, 0) it
                // is (5, 7). Nothing is charged when getCellAt gives null there.
                const GameHexCell* to = getCellAt(pr->attachedCell->coordX + pr->repeatDirection.x,
                                                  pr->attachedCell->coordY + pr->repeatDirection.y);
                if (to != nullptr) applyMilitaryChargeFromTo(pr->countryOwner, pr->attachedCell, to, total);
            }
            break;
        case C::PROJ_PROPAGANDA:
            if (pr->attachedCell != nullptr && pr->countryOwner != nullptr) {
                auto& row = cellsPropagandaByCountries[pr->attachedCell->linearArId];
                if (pr->countryOwner->arId < static_cast<int>(row.size()))
                    row[pr->countryOwner->arId] += total;
            }
            break;
        case C::PROJ_LABORCONVERT:
            if (pr->provOwner != nullptr) pr->provOwner->applyResourceGainFromLabor(pr);
            break;
        case C::PROJ_ARMY_SUPPLY:
            if (pr->associatedArmy != nullptr) applySupply2ArmyFromProject(pr->associatedArmy, pr);
            break;
        default:
            break;
    }
    pr->clearGatheredResources();
}

// The source gives up at most half of what the country holds there, and the target gains that
// amount plus the full milPower. With 100 held and milPower 30, the source falls to 70 and the
// target gains 60; with 40 held, 20 is taken and the target gains 50.
void GameHexMap::applyMilitaryChargeFromTo(const Country* cnt, const GameHexCell* clFrom,
                                           const GameHexCell* clTo, double milPower) {
    if (cnt == nullptr || clFrom == nullptr || clTo == nullptr) return;
    auto& from = cellsMilControlByCountries[clFrom->linearArId];
    auto& to = cellsMilControlByCountries[clTo->linearArId];
    // The cast turns a negative id into a huge value, so the upper bound check below rejects it
    // too.
    const auto id = static_cast<std::size_t>(cnt->arId);
    if (id >= from.size() || id >= to.size()) return;
    const double taken = std::min(milPower, std::as_const(from)[id] / 2);
    from[id] -= taken;
    to[id] += taken + milPower;
}

void GameHexMap::growCity(CellBuilding* city, int val, bool isRel) {
    if (city == nullptr) return;
    // With isRel the value is added, otherwise it replaces the level: level 5 with val 2 becomes 7
    // or 2.
    city->cityPopLevel = isRel ? city->cityPopLevel + val : val;
}

void GameHexMap::startIdeaSupport(Country* supporterCountry, Province* prov, int idTp, Country* idCnt) {
    if (prov != nullptr) prov->try2CreateIdea(idTp, idCnt, supporterCountry);
}

// Undoes startIdeaSupport, so it has to be given the same idea and target country; the propaganda
// code gets that pair from ideaOfPropaganda on both sides.
void GameHexMap::stopIdeaSupport(const Country* supporterCountry, Province* prov, int idTp,
                                 const Country* idCnt) {
    if (prov != nullptr) prov->stopIdeaSupportByCountry(idTp, idCnt, supporterCountry);
}
