/*
 * Per-cell steps of world generation: they compare a cell with its neighbours' land flags, heights
 * and basin marks and write the result into its own record, or for a river into both ends.
 */
#include "ingame/GeneratedCellProperties.h"

#include <cstddef>

void GeneratedCellProperties::checkRingId(int rid) {
    if (rid != 0 || ringId != -1) return;
    for (const GeneratedCellProperties* n : neighBours) {
        if (n->isLand != isLand) {
            ringId = 0;
            return;
        }
    }
}

void GeneratedCellProperties::checkIfInnerWater() {
    if (isInnerWater || heightValRelative <= 0) return;
    for (const GeneratedCellProperties* n : neighBours) {
        // A neighbour no higher than this cell is a way out unless already marked, so a basin can
        // grow over repeated calls as marks spread.
        if (n->heightValRelative <= heightValRelative && !n->isInnerWater) return;
    }
    isInnerWater = true;
}

void GeneratedCellProperties::calcTotalHeightsOverNeighbours() {
    const std::size_t n = neighBours.size();
    double entries[6] = {0, 0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < n && i < 6; ++i) {
        const GeneratedCellProperties* nb = neighBours[i];
        if (heightValRelative > nb->heightValRelative) {
            entries[i] = nb->isLand ? heightValRelative - nb->heightValRelative : heightValRelative;
        }
    }
    double sum = 0;
    for (std::size_t i = 0; i < n && i < 6; ++i) {
        const double opposite = entries[(i + n / 2) % n];
        // With six neighbours, index 0 faces 3: drops of 2 and 1 there count as 4 + 2, which
        // squares to 36.
        sum += opposite > 0 ? 2 * entries[i] : entries[i];
    }
    totHeightOverNeighbours = sum * sum;
}

void GeneratedCellProperties::defineRivefFlowNeighbourId(GeneratedCellProperties* nei) {
    for (std::size_t k = 0; k < neighBours.size(); ++k) {
        if (neighBours[k] == nei) {
            riverFlowNeighbourId = static_cast<int>(k);
            // Seen from nei the direction is reversed: 1 becomes 4.
            nei->riverSourceNeighbourIds.push_back((static_cast<int>(k) + 3) % 6);
            return;
        }
    }
}
