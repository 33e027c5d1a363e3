/*
 * Recomputes by plain walks what the model keeps in its project index, lookups and funding,
 * compares the two, and checks rules on countries, cells, flows and plans. The project list is the
 * common yardstick: payers, funded amounts and lookup results are all matched against its order.
 * The lookup check also reads the index through the peer struct. Three of the checks take the map
 * const, while the funding check runs the real funding on the live map and then puts the amounts
 * back, so it needs a map it may change for a while.
 */
#pragma once

#include "MyPool.h"
#include "ingame/core/GameHexMap.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

// Reads the projects' index.
struct GameHexMapProjectsPeer {
    // The first listed project whose payer in the index is not the record's province (or country,
    // for a country-level one), or -1.
    static long firstPayerOutOfStep(const GameHexMap& m) {
        using PaidBy = GameHexMap::ProjectIndex::PaidBy;
        // Entry k describes project k, so the two lists must agree in length as well as in
        // content.
        const auto& payers = m.indexedProjects().payers;
        for (std::size_t k = 0; k < m.projects.size(); ++k) {
            const Project* pr = m.projects[k].get();
            // A project that lacks the owner its level calls for is expected in the index as
            // nobody with id -1.
            PaidBy of = PaidBy::nobody;
            int id = -1;
            if (pr->isCountryLevel && pr->countryOwner != nullptr) {
                // An owner that does not belong to this map is still expected with its own id,
                // just marked as elsewhere.
                of = m.isOwnCountry(pr->countryOwner) ? PaidBy::country : PaidBy::elsewhere;
                id = pr->countryOwner->arId;
            } else if (!pr->isCountryLevel && pr->provOwner != nullptr) {
                of = m.isOwnProvince(pr->provOwner) ? PaidBy::province : PaidBy::elsewhere;
                id = pr->provOwner->arId;
            }
            // The size test comes first so that a short payer list is reported at its first absent
            // entry and not read past its end.
            if (k >= payers.size() || payers[k].of != of || payers[k].id != id) return static_cast<long>(k);
        }
        // Surplus payers are reported as the position just past the projects: with 3 projects and
        // 4 payers this gives 3.
        return payers.size() == m.projects.size() ? -1 : static_cast<long>(m.projects.size());
    }
};

// What must hold between moves of any game; each check gives the first broken rule, or "".
namespace invariants {

inline std::string ofTheModel(const GameHexMap& m) {
    // The pool is optional; without one there are no records to account for.
    if (MyPool::pool != nullptr) {
        for (const auto& c : MyPool::pool->containers) {
            if (!c->isInPool) return "a candidate record was not given back";
        }
    }
    for (std::size_t k = 0; k < m.countries.size(); ++k) {
        const Country* cnt = m.countries[k].get();
        if (cnt->arId != static_cast<int>(k)) return "country index";
        // Compared both ways: country 0 must be human and no other country may be.
        if (cnt->controller.isHuman != (k == 0)) return "the player's planner is " + cnt->toString();
        for (const Province* p : cnt->provsList) {
            if (p->ownerCountry != cnt) return "province list of " + cnt->toString();
        }
    }
    for (const GameHexCell* c : m.linearCells) {
        // -1 is the resting value, so whatever borrows this field has to set it back before the
        // move ends.
        if (c->tmpVal != -1) return "scratch value left on " + c->toString();
        const auto& row = m.cellsMilControlByCountries[static_cast<std::size_t>(c->linearArId)];
        // Rows are found by the cell's linear id and hold one column per country, so adding a
        // country must widen them all.
        if (row.size() != m.countries.size()) return "control table row of " + c->toString();
        for (double x : row) {
            // Catches NaN as well as the infinities, either of which would spread through later
            // sums.
            if (!std::isfinite(x)) return "military control on " + c->toString();
        }
        // A cell without a province passes; one with a province must lead on to a country.
        if (c->ownerProv != nullptr && c->ownerProv->ownerCountry == nullptr)
            return "owner of " + c->toString();
    }
    for (const auto& f : m.interFlows) {
        if (f->flow01 != 0 || f->flow10 != 0) return "an edge kept its amount";
    }
    return "";
}

// The project lookups give what a walk over the whole list gives, for the properties of every
// project and every province's and country's lists.
inline std::string ofTheProjectLookups(const GameHexMap& m) {
    // The reference lookup: the first match in list order wins. A null cell and a specification of
    // -1 match anything.
    const auto first = [&m](const Country* cnt, const Province* prov, int kind, const GameHexCell* cl,
                            int spec) -> const Project* {
        for (const auto& p : m.projects) {
            const Project* pr = p.get();
            if (!pr->isActive || pr->completionActionId != kind) continue;
            // With a province given, the country is ignored and only the project's province
            // counts. Without one, only country-level projects of that country qualify, so a
            // province's project is not found through its country alone.
            if (prov != nullptr ? pr->provOwner != prov : (pr->countryOwner != cnt || !pr->isCountryLevel))
                continue;
            if ((cl == nullptr || pr->attachedCell == cl) &&
                (spec == -1 || pr->competionSpecification == spec))
                return pr;
        }
        return nullptr;
    };
    for (const auto& p : m.projects) {
        const Project* pr = p.get();
        // Each project is asked for in 2 x 2 x 2 = 8 ways: with and without its province, cell and
        // specification. Ended projects are probed too, where the right answer is another active
        // project or null. The casts give both list elements one pointer type.
        for (const Province* prov :
             {static_cast<const Province*>(pr->provOwner), static_cast<const Province*>(nullptr)}) {
            for (const GameHexCell* cl : {static_cast<const GameHexCell*>(pr->attachedCell),
                                          static_cast<const GameHexCell*>(nullptr)}) {
                for (int spec : {pr->competionSpecification, -1}) {
                    const int kind = pr->completionActionId;
                    if (m.getProjectOfProperties(pr->countryOwner, prov, kind, cl, spec) !=
                        first(pr->countryOwner, prov, kind, cl, spec)) {
                        return "the lookup of a project of kind " + std::to_string(kind);
                    }
                }
            }
        }
    }
    // Here a null country, a null province and a kind of -1 each match anything, and unlike the
    // lookup above a country's list includes its province-level projects.
    const auto walk = [&m](const Country* cnt, const Province* prov, int kind) {
        std::vector<Project*> res;
        for (const auto& p : m.projects) {
            if (p->isActive && (cnt == nullptr || p->countryOwner == cnt) &&
                (prov == nullptr || p->provOwner == prov) && (kind == -1 || p->completionActionId == kind))
                res.push_back(p.get());
        }
        return res;
    };
    for (const auto& prov : m.provinces) {
        std::vector<Project*> got;
        m.updateProvProjects(prov.get(), got);
        // Comparing the vectors checks the order too, so the model's lists must follow the project
        // list.
        if (got != walk(nullptr, prov.get(), -1)) return "the projects of " + prov->toString();
        got.clear();
        m.loadProjects2Array(got, prov->ownerCountry, prov.get(), Rux3Consts::PROJ_GROWTH);
        if (got != walk(prov->ownerCountry, prov.get(), Rux3Consts::PROJ_GROWTH))
            return "the growth projects of " + prov->toString();
    }
    for (const auto& cnt : m.countries) {
        std::vector<Project*> got;
        m.loadProjects2Array(got, cnt.get(), nullptr, Rux3Consts::PROJ_PROPAGANDA);
        if (got != walk(cnt.get(), nullptr, Rux3Consts::PROJ_PROPAGANDA))
            return "the propaganda of " + cnt->toString();
    }
    if (const long k = GameHexMapProjectsPeer::firstPayerOutOfStep(m); k >= 0)
        return "the payer of project " + std::to_string(k);
    return "";
}

// What a walk over the projects in list order gives, on copies: each active project's weight in
// every province it pays from, then each project's shares in turn, province by province in its
// country's order, resource by resource. Every paying province is one of `provs`.
struct Funded {
    // Per resource: what is left to hand out, the summed weights still waiting for a share, and
    // the part of shares that exceeded the need.
    struct Pools {
        ResourceVector spend, denominators, converted;
    };
    std::vector<Pools> pools;
    std::vector<ResourceVector> gathered;
};

// Needs two passes, since a share can be worked out only once the weights of all claimants are
// summed. With no projects it simply returns copies of the provinces' pools, which the funding
// check uses as its snapshot.
inline Funded fundedByWalkingTheList(const std::vector<Project*>& projects,
                                     const std::vector<Province*>& provs) {
    constexpr int kParams = Rux3Consts::CONST_NUM_PARAMS;
    Funded f;
    std::unordered_map<const Province*, std::size_t> at;
    for (const Province* p : provs) {
        at.emplace(p, f.pools.size());
        f.pools.push_back({p->resources2Spend2Projects, p->resourcesDenominators4Projects,
                           p->resourcesConvertedFromPrevTurn});
    }
    for (const Project* pr : projects) f.gathered.push_back(pr->gatheredResources);
    const auto payers = [&](const Project* pr) {
        std::vector<std::size_t> from;
        if (!pr->isCountryLevel) {
            // The checked lookup throws if a paying province is missing from the given list,
            // instead of quietly adding a pool for it.
            if (pr->provOwner != nullptr) from.push_back(at.at(pr->provOwner));
        } else if (pr->countryOwner != nullptr) {
            for (const Province* p : pr->countryOwner->provsList) from.push_back(at.at(p));
        }
        return from;
    };
    for (std::size_t k = 0; k < projects.size(); ++k) {
        if (!projects[k]->isActive) continue;
        for (const std::size_t i : payers(projects[k])) {
            for (int r = 0; r < kParams; ++r) {
                // Resources already covered add no weight, so they don't thin out the shares of
                // projects that still need them.
                if (f.gathered[k][r] < projects[k]->requiredResources[r])
                    f.pools[i].denominators[r] += projects[k]->weight;
            }
        }
    }
    // Each share comes off the pool before the next project is served. With 12 to spend and
    // weights 1 and 2, the denominator is 3: the first gets 12 * 1 / 3 = 4, leaving 8 and 2, and
    // the second gets 8 * 2 / 2 = 8. The order of these operations matters, as the results are
    // compared exactly.
    for (std::size_t k = 0; k < projects.size(); ++k) {
        if (!projects[k]->isActive) continue;
        const double weight = projects[k]->weight;
        for (const std::size_t i : payers(projects[k])) {
            for (int r = 0; r < kParams; ++r) {
                // Read afresh for each province, because earlier ones may have met the need
                // already. A later province then keeps both its amount and its denominator
                // unchanged.
                const double need = projects[k]->requiredResources[r] - f.gathered[k][r];
                if (need <= 0) continue;
                Funded::Pools& pool = f.pools[i];
                const double d = pool.denominators[r];
                // The guard avoids dividing by zero or by a denominator that the subtractions have
                // brought below it.
                const double share = d > 0 ? pool.spend[r] * weight / d : 0;
                pool.denominators[r] -= weight;
                pool.spend[r] -= share;
                // The whole share has left the pool even if less was needed. A share of 4 against
                // a need of 1 adds 1 to the project and 3 to the converted amount.
                if (share > need) {
                    f.gathered[k][r] += need;
                    pool.converted[r] += share - need;
                } else {
                    f.gathered[k][r] += share;
                }
            }
        }
    }
    return f;
}

// The move's funding of every project, bit for bit as the walk over the list gives it, on the
// model as it stands; the model is left as it was.
inline std::string ofTheFunding(GameHexMap& m) {
    std::vector<Project*> projects;
    for (const auto& p : m.projects) projects.push_back(p.get());
    std::vector<Province*> provs;
    for (const auto& p : m.provinces) provs.push_back(p.get());
    const Funded before = fundedByWalkingTheList({}, provs);
    std::vector<ResourceVector> gatheredBefore;
    for (const Project* pr : projects) gatheredBefore.push_back(pr->gatheredResources);
    // Must come before the real funding, since it reads the live amounts as its starting point.
    const Funded plain = fundedByWalkingTheList(projects, provs);
    m.fundProjects(true, true);
    std::string broken;
    // A mismatch ends the loops through the condition and not by returning, so that the restoring
    // below still runs.
    for (std::size_t k = 0; k < projects.size() && broken.empty(); ++k) {
        if (projects[k]->gatheredResources != plain.gathered[k])
            broken = "the funding of project " + std::to_string(k);
    }
    for (std::size_t i = 0; i < provs.size() && broken.empty(); ++i) {
        const Province* p = provs[i];
        if (p->resources2Spend2Projects != plain.pools[i].spend ||
            p->resourcesDenominators4Projects != plain.pools[i].denominators ||
            p->resourcesConvertedFromPrevTurn != plain.pools[i].converted)
            broken = "the pools of " + p->toString();
    }
    // Puts back the gathered resources and the three pools; if the funding comes to change
    // anything else, that needs saving and restoring here as well.
    for (std::size_t k = 0; k < projects.size(); ++k) projects[k]->gatheredResources = gatheredBefore[k];
    for (std::size_t i = 0; i < provs.size(); ++i) {
        provs[i]->resources2Spend2Projects = before.pools[i].spend;
        provs[i]->resourcesDenominators4Projects = before.pools[i].denominators;
        provs[i]->resourcesConvertedFromPrevTurn = before.pools[i].converted;
    }
    return broken;
}

// The planner's plans and projects: each running propaganda has its plan, each plan one project.
inline std::string ofThePlanners(const GameHexMap& m) {
    for (const auto& cp : m.countries) {
        const Country* cnt = cp.get();
        const auto& plans = cnt->controller.outerPolicyZoneOfInterest.cells;
        // Counts the running propaganda projects matched to each plan, by the plan's position.
        std::vector<int> linked(plans.size(), 0);
        for (const auto& pr : m.projects) {
            if (!pr->isActive || pr->countryOwner != cnt ||
                pr->completionActionId != Rux3Consts::PROJ_PROPAGANDA) {
                continue;
            }
            bool found = false;
            for (std::size_t k = 0; k < plans.size() && !found; ++k) {
                // Both cell and specification must agree, so one cell may carry two propaganda
                // projects if they differ in specification and each has its plan.
                if (plans[k].cell == pr->attachedCell &&
                    plans[k].workSpecification == pr->competionSpecification) {
                    found = true;
                    if (++linked[k] > 1) return "two propaganda projects for one plan of " + cnt->toString();
                }
            }
            if (!found) return "a propaganda project without a plan of " + cnt->toString();
        }
        // The duplicate test below applies to the human player's zones alone.
        if (!cnt->controller.isHuman) continue;
        for (const ZoneOfInterest* z :
             {&cnt->controller.explZoneOfInterest, &cnt->controller.expansionZoneOfInterest,
              &cnt->controller.buildingZoneOfInterest, &cnt->controller.outerPolicyZoneOfInterest}) {
            for (std::size_t a = 0; a < z->cells.size(); ++a) {
                // Starting at a + 1 compares each pair once and no plan with itself. Pairs are
                // taken within one zone, so the same cell may stand in two different zones.
                for (std::size_t b = a + 1; b < z->cells.size(); ++b) {
                    if (z->cells[a].cell == z->cells[b].cell) return "the player planned a cell twice";
                }
            }
        }
    }
    return "";
}

}  // namespace invariants
