#pragma once

#include <cstddef>

class GameHexCell;
class MyPool;

// One candidate cell of a search, with its price factor. Pooled: the searches take records from
// the object pool and whoever receives a list hands every record back once.
class ProjectStartContainer {
public:
    ProjectStartContainer() = default;

    // Takes the record out of the pool for this candidate.
    void setProperties(GameHexCell* cl, double coef, double numVal, int intVal);
    // Copies the cell's present scratch values.
    void updateVals();
    void back2Pool();

    GameHexCell* cell = nullptr;
    double priceCoef = 1;
    double tmpVal = 1;
    int tmpIntVal = -1;
    bool isInPool = true;
    // The pool that made the record and its place there, or null for a record made elsewhere.
    MyPool* pool = nullptr;
    std::size_t poolIndex = 0;
};
