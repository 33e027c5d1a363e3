/*
 * Hands out candidate records from a growing list, starting each search at a remembered place
 * instead of the front.
 */
#include "MyPool.h"

#include <algorithm>

MyPool::MyPool() {
    pool = this;
}

MyPool::~MyPool() {
    if (pool == this) pool = nullptr;
}

ProjectStartContainer* MyPool::getAContainer(GameHexCell* cl, double coef, double numVal, int intVal) {
    ProjectStartContainer* item = nullptr;
    std::size_t at = std::min(firstFreeContainer, containers.size());
    while (at < containers.size() && !containers[at]->isInPool) ++at;
    if (at < containers.size()) {
        item = containers[at].get();
    } else {
        containers.push_back(std::make_unique<ProjectStartContainer>());
        item = containers.back().get();
        item->ownerPool = this;
        item->poolIndex = at;
    }
    // The search stopped at the first free place, so the next one starts just past it;
    // noteContainerFree moves the mark back.
    firstFreeContainer = at + 1;
    item->setProperties(cl, coef, numVal, intVal);
    return item;
}
