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
    for (std::size_t k = firstFreeContainer; k < containers.size(); ++k) {
        if (containers[k]->isInPool) {
            item = containers[k].get();
            firstFreeContainer = k + 1;
            break;
        }
    }
    if (item == nullptr) {
        containers.push_back(std::make_unique<ProjectStartContainer>());
        item = containers.back().get();
        item->pool = this;
        item->poolIndex = containers.size() - 1;
        firstFreeContainer = containers.size();
    }
    item->setProperties(cl, coef, numVal, intVal);
    return item;
}

void MyPool::noteContainerFree(std::size_t index) {
    firstFreeContainer = std::min(firstFreeContainer, index);
}
