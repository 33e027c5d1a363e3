/*
 * Advances an army by one move: it asks its project for supplies, then gathers strength, walks its
 * route or holds in battle, depending on its phase. The route index is the army's only position,
 * so an index outside the route makes the whole step do nothing.
 */
#include "ingame/Army.h"

#include "ingame/GameHexCell.h"
#include "ingame/Project.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/GameHexMap.h"

#include <cstddef>

GameHexCell* Army::findCurrentLocationCell() const {
    if (currentCellIdInRoute < 0 || currentCellIdInRoute >= static_cast<int>(movementRoute.size()))
        return nullptr;
    return movementRoute[static_cast<std::size_t>(currentCellIdInRoute)];
}

GameHexCell* Army::getNextCellInRoute() const {
    const int next = currentCellIdInRoute + 1;
    // An index below 0 has no next cell, even though cell 0 would exist.
    if (next < 1 || next >= static_cast<int>(movementRoute.size())) return nullptr;
    return movementRoute[static_cast<std::size_t>(next)];
}

void Army::step() {
    const GameHexCell* here = findCurrentLocationCell();
    if (here == nullptr) return;
    const Country* owner = here->getOwnerCountry();
    double upkeepRate = 0.10;
    double refill = 1.25;
    // The null check keeps an army without an owner from counting unowned land as home; it gets
    // the middle rates.
    if (owner == ownerCountry && owner != nullptr) {
        upkeepRate = 0.05;
        refill = 1;
    } else if (owner != nullptr) {
        upkeepRate = 0.15;
        refill = 1.5;
    }
    const double upkeep = currentStrength * upkeepRate;
    if (associatedProject != nullptr) {
        // Asks for upkeep plus the cost of filling up. At strength 100 of 200 that is 5 + 100 at
        // home, 10 + 125 on unowned land and 15 + 150 abroad.
        associatedProject->setRequiredResourceValue(Rux3Consts::PARAM_MILPOWER,
                                                    upkeep + (projectStrength - currentStrength) * refill);
    }

    // One branch per move, by the phase at the start: an army that arrives this move
    // takes the supply rule once.
    switch (existansePhase) {
        case ARMY_PHASE_PREPARATION:
            // No upkeep is taken while preparing; all supply becomes strength.
            currentStrength += supplyMilPowerReceived;
            if (currentStrength >= projectStrength) {
                currentStrength = projectStrength;
                existansePhase = ARMY_PHASE_MOVEMENT;
            }
            break;
        case ARMY_PHASE_MOVEMENT:
            walkRoute();
            if (associatedProject != nullptr) associatedProject->attachedCell = findCurrentLocationCell();
            // Uses the rates of the cell where the move began, even if the army has just walked
            // on.
            applySupply(upkeep, refill);
            break;
        case ARMY_PHASE_BATTLE:
            applySupply(upkeep, refill);
            break;
        default:
            break;
    }
    if (currentStrength < 0) currentStrength = 0;
}

void Army::walkRoute() {
    // Progress carries over between moves: a speed of 2.5 from 0 passes two free cells and keeps
    // 0.5.
    percentage2Move2NextCell += armySpeed;
    const int last = static_cast<int>(movementRoute.size()) - 1;
    const GameHexMap* model = GameHexMap::map;
    while (percentage2Move2NextCell >= 1) {
        if (currentCellIdInRoute < last) {
            GameHexCell* next = movementRoute[static_cast<std::size_t>(currentCellIdInRoute + 1)];
            if (model == nullptr || model->canArmyMove2Cell(next)) {
                ++currentCellIdInRoute;
                percentage2Move2NextCell -= 1;
            } else {
                // Someone stands there: try again next move.
                percentage2Move2NextCell = 0.999;
            }
        }
        // Also catches an army already on the last cell, where nothing else would lower the
        // progress and end the loop.
        if (currentCellIdInRoute >= last) {
            percentage2Move2NextCell = 0;
            existansePhase = ARMY_PHASE_BATTLE;
            break;
        }
    }
}

void Army::applySupply(double upkeep, double refill) {
    const double supply = supplyMilPowerReceived;
    if (upkeep < supply) {
        // Only the surplus is divided by the refill cost; a shortage is lost in full. With upkeep
        // 15 and refill 1.5, a supply of 45 adds 20, and a supply of 10 takes away 5.
        currentStrength += (supply - upkeep) / refill;
        if (currentStrength >= projectStrength) currentStrength = projectStrength;
    } else {
        currentStrength -= upkeep - supply;
    }
}
