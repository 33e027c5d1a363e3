/*
 * Fills and refreshes a reusable record for one candidate cell, clearing isInPool on filling and
 * setting it again on return.
 */
#include "ingame/ProjectStartContainer.h"

#include "MyPool.h"
#include "Numbers.h"
#include "ingame/GameHexCell.h"

void ProjectStartContainer::setProperties(GameHexCell* cl, double coef, double numVal, int intVal) {
    cell = cl;
    priceCoef = coef;
    tmpVal = numVal;
    tmpIntVal = intVal;
    isInPool = false;
}

void ProjectStartContainer::updateVals() {
    if (cell == nullptr) return;
    // priceCoef is kept; only the two scratch values change.
    tmpVal = cell->tmpVal;
    tmpIntVal = numbers::truncToInt(cell->tmpVal2);
}

void ProjectStartContainer::back2Pool() {
    isInPool = true;
    if (ownerPool != nullptr) ownerPool->noteContainerFree(poolIndex);
}
