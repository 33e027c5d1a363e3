#include "MyPool.h"
#include "ingame/core/GameHexMap.h"

void GameHexMap::findCells2StartArmyBuilding(const Country* cnt, std::vector<ProjectStartContainer*>& res,
                                             const Province* aProv) const {
    MyPool* pool = MyPool::pool;
    if (cnt == nullptr || pool == nullptr) return;
    const auto foreignArmyOn = [&](const GameHexCell* cl) {
        for (const auto& a : armies) {
            if (a->isActive && a->ownerCountry != cnt && a->findCurrentLocationCell() == cl) return true;
        }
        return false;
    };
    for (const Province* prov : cnt->provsList) {
        if (aProv != nullptr && prov != aProv) continue;
        for (GameHexCell* cl : prov->cellsList) {
            if (findCountryArmyOnCell(cl, nullptr) != nullptr) continue;
            bool threatened = false;
            for (const GameHexCell* nb : cl->neighBours) {
                if (foreignArmyOn(nb)) {
                    threatened = true;
                    break;
                }
            }
            if (threatened) continue;
            if (ProjectStartContainer* c = pool->getAContainer(cl, 1, 0, 0)) res.push_back(c);
        }
    }
}
