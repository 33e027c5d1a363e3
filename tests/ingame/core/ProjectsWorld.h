#pragma once

#include "../ModelWorld.h"
#include "MyPool.h"

#include <algorithm>
#include <utility>
#include <vector>

// A hand-made world with the object pool installed, as the game has it during a session.
struct ProjectsWorld : ModelWorld {
    MyPool pool;

    ProjectsWorld(int w, int h) : ModelWorld(w, h) { start(); }

    // Written behind the model's back, so the model forgets its kept searches.
    void see(const Country* cnt, const GameHexCell* cl) {
        model->cellsVisibilitiesByCountries[cl->linearArId][cnt->arId] = 1;
        model->forgetSearches();
    }
    void seeAll(const Country* cnt) {
        for (const GameHexCell* c : model->linearCells) see(cnt, c);
    }
    bool sees(const Country* cnt, const GameHexCell* cl) const {
        return model->cellsVisibilitiesByCountries[cl->linearArId][cnt->arId] == 1;
    }

    bool allScratchAtRest() const {
        return std::all_of(model->linearCells.begin(), model->linearCells.end(),
                           [](const GameHexCell* c) { return c->tmpVal == -1; });
    }

    // Column and row of every candidate, released afterwards.
    std::vector<std::pair<int, int>> candidates(const Country* cnt, int provId, int kind, int sub = -1) {
        const auto list = model->getCells4PlayerAction(cnt->arId, provId, kind, sub);
        std::vector<std::pair<int, int>> out;
        for (const ProjectStartContainer* c : list) out.emplace_back(c->cell->coordX, c->cell->coordY);
        GameHexMap::releaseProjectContainers(list);
        std::sort(out.begin(), out.end());
        return out;
    }

    int countActive(int kind) const {
        return static_cast<int>(
            std::count_if(model->projects.begin(), model->projects.end(),
                          [&](const auto& p) { return p->isActive && p->completionActionId == kind; }));
    }
};
