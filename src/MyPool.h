#pragma once

#include "ingame/ProjectStartContainer.h"

#include <memory>
#include <vector>

class GameHexCell;

// The one object pool of the run, reached through `pool`. Each kind has its own list that only
// grows; a getter hands out the first free item of its list or appends a new one.
//
// This part holds the model's candidate records and needs no display. The map pieces' lists and
// getters join the same class from the view's library: their declarations go here with the
// piece types forward-declared, their definitions in a source of that library, so the model never
// sees a display type.
class MyPool {
public:
    // Installs itself as the one pool.
    MyPool();
    ~MyPool();
    MyPool(const MyPool&) = delete;
    MyPool& operator=(const MyPool&) = delete;

    ProjectStartContainer* getAContainer(GameHexCell* cl, double coef, double numVal, int intVal);

    static inline MyPool* pool = nullptr;

    std::vector<std::unique_ptr<ProjectStartContainer>> containers;
};
