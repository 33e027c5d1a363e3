/*
 * Keeps a list of planned cells, matched by grid position and measured by hex distance. Adding
 * looks for a plan on the position first and resolves the cell through the current map, while
 * removing needs only the list.
 */
#include "ingame/ZoneOfInterest.h"

#include "Routines.h"
#include "ingame/GameHexCell.h"
#include "ingame/core/GameHexMap.h"

#include <cstddef>

namespace {

bool isAt(const CellPlan& plan, CellPoint pt) {
    return plan.cell != nullptr && plan.cell->coordX == pt.x && plan.cell->coordY == pt.y;
}

}  // namespace

int ZoneOfInterest::getDist2Cell(const GameHexCell* cell) const {
    if (cell == nullptr) return -1;
    // -1 stands for "nothing found yet", so it is also the answer when no plan has a cell.
    int best = -1;
    for (const CellPlan& plan : cells) {
        if (plan.cell == nullptr) continue;
        const int d = Routines::findAffinDistance(cell->coordAffinX, cell->coordAffinY,
                                                  plan.cell->coordAffinX, plan.cell->coordAffinY);
        if (best < 0 || d < best) best = d;
    }
    return best;
}

int ZoneOfInterest::addedCellWithCoords(CellPoint pt, int specId, bool replaceExisting) {
    bool replaced = false;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (!isAt(cells[k], pt)) continue;
        if (replaceExisting) {
            cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(k));
            replaced = true;
        }
        break;
    }
    // A plan the first loop left in place is found here and blocks the add.
    for (const CellPlan& plan : cells) {
        if (isAt(plan, pt)) return RESULT_NOTHING;
    }
    // Without a map, or with a row outside the grid, there is no cell to plan.
    GameHexCell* cl = GameHexMap::map != nullptr ? GameHexMap::map->getCellAt(pt.x, pt.y) : nullptr;
    if (cl == nullptr) return RESULT_NOTHING;
    cells.emplace_back(cl, specId);
    return replaced ? RESULT_REPLACED : RESULT_ADDED;
}

bool ZoneOfInterest::removedCellWithCoords(CellPoint pt) {
    // The test precedes the decrement, so the unsigned index stops cleanly: 3 plans are visited as
    // 2, 1, 0.
    for (std::size_t k = cells.size(); k-- > 0;) {
        if (!isAt(cells[k], pt)) continue;
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(k));
        return true;
    }
    return false;
}
