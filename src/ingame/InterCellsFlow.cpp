/*
 * Holds a mode and an amount for both directions of an edge, 01 from cell0 to cell1 and 10 back.
 * Callers name a cell, and the methods pick the direction by comparing it with the ends, so the
 * cell passed must be one of the two.
 */
#include "ingame/InterCellsFlow.h"

#include "ingame/GameHexCell.h"

namespace {

bool belongsTo(const GameHexCell* cl, const Country* cnt) {
    // Null never matches, so an unowned cell does not count as belonging to a null country.
    return cl != nullptr && cnt != nullptr && cl->getOwnerCountry() == cnt;
}

}  // namespace

void InterCellsFlow::registerFlowFromCell(const GameHexCell* cl, double s) {
    if (cl == cell0) {
        flow01 = s;
    } else {
        flow10 = s;
    }
}

int InterCellsFlow::getFlowModeFromCell(const GameHexCell* cl) const {
    return cl == cell1 ? flowMode10 : flowMode01;
}

bool InterCellsFlow::canFlow2Cell(const GameHexCell* cl, bool isNBSmaller) const {
    // The direction toward cl is the one from the other cell.
    const int mode = cl == cell1 ? flowMode01 : flowMode10;
    if (mode == FLOW_MOVE) return true;
    if (mode == FLOW_BLOCK) return false;
    return isNBSmaller;
}

void InterCellsFlow::setMovingFlowFromCell(const GameHexCell* cl, const Country* cnt) {
    if (!belongsTo(cl, cnt)) return;
    modeFrom(cl) = FLOW_MOVE;
    // Between two own cells the push goes one way only.
    if (belongsTo(getCellOtherThan(cl), cnt)) modeTo(cl) = FLOW_BLOCK;
}

void InterCellsFlow::setAveragingFlowFromCell(const GameHexCell* cl, const Country* cnt) {
    // When the far cell has another owner, its direction keeps the mode it had.
    if (!belongsTo(cl, cnt)) return;
    modeFrom(cl) = FLOW_STD;
    if (belongsTo(getCellOtherThan(cl), cnt)) modeTo(cl) = FLOW_STD;
}

void InterCellsFlow::closeMovingFlowFromCell(const GameHexCell* cl, const Country* cnt, bool blockAttack) {
    if (!belongsTo(cl, cnt)) return;
    int& mode = modeFrom(cl);
    // An ordinary close spares a pushing direction; blockAttack closes that too. The opposite
    // direction stays as it is.
    if (mode == FLOW_MOVE && !blockAttack) return;
    mode = FLOW_BLOCK;
}

void InterCellsFlow::reset() {
    // Closes both directions but leaves the recorded amounts alone.
    flowMode01 = FLOW_BLOCK;
    flowMode10 = FLOW_BLOCK;
}

void InterCellsFlow::try2SetUpAveraging() {
    const Country* owner = cell0 != nullptr ? cell0->getOwnerCountry() : nullptr;
    if (owner == nullptr || !belongsTo(cell1, owner)) return;
    flowMode01 = FLOW_STD;
    flowMode10 = FLOW_STD;
}
