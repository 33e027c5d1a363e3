/*
 * Collects the cells of a country, or of one of its provinces, where an army can be started: no
 * active army stands on the cell and no foreign one next to it. Armies are first marked in an
 * array by cell, so each test is a lookup; if a cell doesn't belong to this grid, both tests
 * search the armies instead.
 */
#include "MyPool.h"
#include "ingame/core/GameHexMap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

void GameHexMap::findCells2StartArmyBuilding(const Country* cnt, std::vector<ProjectStartContainer*>& res,
                                             const Province* aProv) const {
    MyPool* pool = MyPool::pool;
    if (cnt == nullptr || pool == nullptr) return;
    // Where the active armies stand, any and foreign, marked once by linearArId; an army on a cell
    // of no linearArId of this grid sends every cell through the walks over the armies instead.
    constexpr std::uint8_t anyArmy = 1;
    // A separate bit, so one byte answers both questions: an own army gives 1, a foreign one 1 | 2
    // = 3.
    constexpr std::uint8_t foreignArmy = 2;
    std::vector<std::uint8_t> marks(linearCells.size(), 0);
    bool marked = true;
    for (const auto& a : armies) {
        if (!a->isActive) continue;
        const GameHexCell* at = a->findCurrentLocationCell();
        if (at == nullptr) continue;
        if (!isOwnCell(at)) {
            // One unmarkable army makes the whole array incomplete, so marking stops and the tests
            // use the walks.
            marked = false;
            break;
        }
        marks[static_cast<std::size_t>(at->linearArId)] |=
            a->ownerCountry != cnt ? anyArmy | foreignArmy : anyArmy;
    }
    const auto markOf = [&](const GameHexCell* cl) {
        return isOwnCell(cl) ? marks[static_cast<std::size_t>(cl->linearArId)] : std::uint8_t{0};
    };
    const auto foreignArmyOn = [&](const GameHexCell* cl) {
        if (marked) return (markOf(cl) & foreignArmy) != 0;
        for (const auto& a : armies) {
            if (a->isActive && a->ownerCountry != cnt && a->findCurrentLocationCell() == cl) return true;
        }
        return false;
    };
    const auto anyArmyOn = [&](const GameHexCell* cl) {
        return marked ? (markOf(cl) & anyArmy) != 0 : findCountryArmyOnCell(cl, nullptr) != nullptr;
    };
    for (const Province* prov : cnt->provsList) {
        if (aProv != nullptr && prov != aProv) continue;
        for (GameHexCell* cl : prov->cellsList) {
            if (anyArmyOn(cl)) continue;
            bool threatened = false;
            // An own army next door is no obstacle.
            for (const GameHexCell* nb : cl->neighBours) {
                if (foreignArmyOn(nb)) {
                    threatened = true;
                    break;
                }
            }
            if (threatened) continue;
            // A null container is skipped, so res may get fewer entries than there are fitting
            // cells.
            if (ProjectStartContainer* c = pool->getAContainer(cl, 1, 0, 0)) res.push_back(c);
        }
    }
}
