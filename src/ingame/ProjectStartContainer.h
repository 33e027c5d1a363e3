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
    // Back to the pool it came from, which then looks for a free record from this one on.
    void back2Pool();

    GameHexCell* cell = nullptr;
    double priceCoef = 1;
    double tmpVal = 1;
    int tmpIntVal = -1;
    bool isInPool = true;
    // The pool that made the record and its place in that pool's list; null when made elsewhere.
    MyPool* ownerPool = nullptr;
    std::size_t poolIndex = 0;
};
