/*
 * Derives how fast a war order runs out from its length: cells 2 steps apart give 1 / 5 = 0.2.
 */
#include "ingame/WarArrowSettings.h"

#include "Routines.h"
#include "ingame/GameHexCell.h"

WarArrowSettings::WarArrowSettings(GameHexCell* cl0, GameHexCell* cl1) : startCell(cl0), endCell(cl1) {
    // A null cell counts as distance 0, a step of 1/3.
    const int d = cl0 != nullptr && cl1 != nullptr
                      ? Routines::findAffinDistance(cl0->coordAffinX, cl0->coordAffinY, cl1->coordAffinX,
                                                    cl1->coordAffinY)
                      : 0;
    expirationStep = 1.0 / (static_cast<double>(d) + 3.0);
}
