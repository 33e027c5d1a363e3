#include "MyPool.h"

MyPool::MyPool() {
    pool = this;
}

MyPool::~MyPool() {
    if (pool == this) pool = nullptr;
}

ProjectStartContainer* MyPool::getAContainer(GameHexCell* cl, double coef, double numVal, int intVal) {
    ProjectStartContainer* item = nullptr;
    for (const auto& c : containers) {
        if (c->isInPool) {
            item = c.get();
            break;
        }
    }
    if (item == nullptr) {
        containers.push_back(std::make_unique<ProjectStartContainer>());
        item = containers.back().get();
    }
    item->setProperties(cl, coef, numVal, intVal);
    return item;
}
