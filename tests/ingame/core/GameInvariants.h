#pragma once

#include "MyPool.h"
#include "ingame/core/GameHexMap.h"

#include <cmath>
#include <string>
#include <vector>

// What must hold between moves of any game; each check gives the first broken rule, or "".
namespace invariants {

inline std::string ofTheModel(const GameHexMap& m) {
    if (MyPool::pool != nullptr) {
        for (const auto& c : MyPool::pool->containers) {
            if (!c->isInPool) return "a candidate record was not given back";
        }
    }
    for (std::size_t k = 0; k < m.countries.size(); ++k) {
        const Country* cnt = m.countries[k].get();
        if (cnt->arId != static_cast<int>(k)) return "country index";
        if (cnt->controller.isHuman != (k == 0)) return "the player's planner is " + cnt->toString();
        for (const Province* p : cnt->provsList) {
            if (p->ownerCountry != cnt) return "province list of " + cnt->toString();
        }
    }
    for (const GameHexCell* c : m.linearCells) {
        if (c->tmpVal != -1) return "scratch value left on " + c->toString();
        const auto& row = m.cellsMilControlByCountries[static_cast<std::size_t>(c->linearArId)];
        if (row.size() != m.countries.size()) return "control table row of " + c->toString();
        for (double x : row) {
            if (!std::isfinite(x)) return "military control on " + c->toString();
        }
        if (c->ownerProv != nullptr && c->ownerProv->ownerCountry == nullptr)
            return "owner of " + c->toString();
    }
    for (const auto& f : m.interFlows) {
        if (f->flow01 != 0 || f->flow10 != 0) return "an edge kept its amount";
    }
    return "";
}

// The planner's plans and projects: each running propaganda has its plan, each plan one project.
inline std::string ofThePlanners(const GameHexMap& m) {
    for (const auto& cp : m.countries) {
        const Country* cnt = cp.get();
        const auto& plans = cnt->controller.outerPolicyZoneOfInterest.cells;
        std::vector<int> linked(plans.size(), 0);
        for (const auto& pr : m.projects) {
            if (!pr->isActive || pr->countryOwner != cnt ||
                pr->completionActionId != Rux3Consts::PROJ_PROPAGANDA) {
                continue;
            }
            bool found = false;
            for (std::size_t k = 0; k < plans.size() && !found; ++k) {
                if (plans[k].cell == pr->attachedCell &&
                    plans[k].workSpecification == pr->competionSpecification) {
                    found = true;
                    if (++linked[k] > 1) return "two propaganda projects for one plan of " + cnt->toString();
                }
            }
            if (!found) return "a propaganda project without a plan of " + cnt->toString();
        }
        if (!cnt->controller.isHuman) continue;
        for (const ZoneOfInterest* z :
             {&cnt->controller.explZoneOfInterest, &cnt->controller.expansionZoneOfInterest,
              &cnt->controller.buildingZoneOfInterest, &cnt->controller.outerPolicyZoneOfInterest}) {
            for (std::size_t a = 0; a < z->cells.size(); ++a) {
                for (std::size_t b = a + 1; b < z->cells.size(); ++b) {
                    if (z->cells[a].cell == z->cells[b].cell) return "the player planned a cell twice";
                }
            }
        }
    }
    return "";
}

}  // namespace invariants
