/*
 * Appends war arrows, ignoring an order that lacks either cell.
 */
#include "ingame/WarOrders.h"

void WarOrders::registerWarArrow(GameHexCell* cl0, GameHexCell* cl1) {
    if (cl0 == nullptr || cl1 == nullptr) return;
    arrows.emplace_back(cl0, cl1);
}
