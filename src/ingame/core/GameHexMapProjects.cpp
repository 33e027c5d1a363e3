/*
 * Creates projects, prices them, finds them again and cancels them. The projects vector owns the
 * records, and projectIndex is a derived set of raw-pointer lists by province, country, cell and
 * kind that spares the queries a walk over the whole vector. startProject fills a record
 * completely before addProject indexes it, because the lists are chosen from its fields. Queries
 * go through indexedProjects, which rebuilds the index when it no longer matches the vector, and
 * fall back to a full walk for provinces or countries that are not this game's own.
 */
#include "ConstLibrary.h"
#include "MyPool.h"
#include "Numbers.h"
#include "ingame/CellBuilding.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/MapViewReceiver.h"
#include "platform/core/Random.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

using C = Rux3Consts;

// The list of one id; ids that never had a project have none.
const std::vector<Project*>& listOf(const std::vector<std::vector<Project*>>& lists, int id) {
    // The function returns a reference, so the empty answer must outlive the call; one shared
    // static list serves every id out of range.
    static const std::vector<Project*> none;
    return id >= 0 && static_cast<std::size_t>(id) < lists.size() ? lists[static_cast<std::size_t>(id)]
                                                                  : none;
}

// A cell without a landscape counts as land here.
bool isWaterCell(const GameHexCell* cl) {
    return cl->hexLandScape != nullptr &&
           (cl->hexLandScape->isSea || cl->hexLandScape->rux3LandType == C::LAND_FRESHLAKE);
}

}  // namespace

// All checks come before the record is made, so a refused request returns null and leaves no
// trace. An accepted one is filled in, indexed, given its idea support if it is propaganda, then
// priced and shown. The returned pointer stays owned by the projects vector.
Project* GameHexMap::startProject(int cellX, int cellY, int projId, int projModId, int countryId, int provId,
                                  double /*coef*/, Project* /*pr0*/) {
    // Requests the rules cannot serve start nothing: each kind below reads what it is given.
    if (cellX < 0 || cellX >= dim_i || cellY < 0 || cellY >= dim_j) return nullptr;
    if (countryId < 0 || countryId >= static_cast<int>(countries.size())) return nullptr;
    // A country that is out starts nothing, but its planner's influence plans stay in force.
    if (!countries[countryId]->isActive && projId != C::PROJ_PROPAGANDA) return nullptr;
    // A provId of -1 is valid and means that no province is attached.
    if (provId < -1 || provId >= static_cast<int>(provinces.size())) return nullptr;
    GameHexCell* cl = cells[cellX][cellY].get();
    Country* cnt = countries[countryId].get();
    Province* prov = provId == -1 ? nullptr : provinces[provId].get();
    // These two kinds are priced from the capital city in findCoef4Project, so they need both a
    // province and its capital.
    if ((projId == C::PROJ_EXPANSION || projId == C::PROJ_BUILDING_IN_CITY) &&
        (prov == nullptr || prov->capitalCity == nullptr)) {
        return nullptr;
    }
    if (projId == C::PROJ_PROPAGANDA && cl->ownerProv == nullptr) return nullptr;

    auto owned = std::make_unique<Project>();
    Project* pr = owned.get();
    pr->attachedCell = cl;
    pr->countryOwner = cnt;
    pr->provOwner = prov;
    pr->completionActionId = projId;
    pr->competionSpecification = projModId;

    ResourceVector& need = pr->requiredResources;
    switch (projId) {
        case C::PROJ_GROWTH:
            need[C::PARAM_FOOD] = 20;
            pr->isRepeatable = true;
            break;
        case C::PROJ_EXPANSION:
            need[C::PARAM_RULE] = 10;
            break;
        case C::PROJ_WAR:
            need[C::PARAM_MILPOWER] = 1000;
            pr->isPerpetual = true;
            // Defence is charged to a province and other war projects to the country. The flag
            // decides the payer and whether the project enters countryLevelOf, so it has to be set
            // before addProject.
            pr->isCountryLevel = projModId != C::PROJ_WAR_DEFENSE;
            break;
        case C::PROJ_EXPLORATION:
            need[C::PARAM_SENTRY] = 10;
            pr->isCountryLevel = true;
            break;
        case C::PROJ_PROPAGANDA: {
            // Influence at home costs rule and abroad soft power;
            // updateProjectsPendingResourceInProv swaps the two when the owner of the cell's
            // province changes.
            const bool ownCity = cl->ownerProv->ownerCountry == cnt;
            need[ownCity ? C::PARAM_RULE : C::PARAM_SOFTPOWER] = 1000;
            pr->isPerpetual = true;
            pr->isCountryLevel = true;
            break;
        }
        case C::PROJ_BUILDING:
            need[C::PARAM_LABOR] = ConstLibrary::getLandBuildingLabor(projModId);
            break;
        case C::PROJ_CITYBUILD:
            need[C::PARAM_OVERPOP] = 200;
            need[C::PARAM_SOFTPOWER] = 20;
            pr->isCountryLevel = true;
            break;
        case C::PROJ_BUILDING_IN_CITY:
            need[C::PARAM_LABOR] = ConstLibrary::getBuildingInCityLabor(projModId);
            break;
        case C::PROJ_EXPLOITATION:
            need[C::PARAM_SOFTPOWER] = 200;
            pr->isCountryLevel = true;
            break;
        case C::PROJ_LABORCONVERT:
            need[C::PARAM_LABOR] = 1000;
            pr->isPerpetual = true;
            break;
        case C::PROJ_ARMY_SUPPLY:
            need[C::PARAM_MILPOWER] = 1000;
            pr->isPerpetual = true;
            pr->isCountryLevel = true;
            break;
        default:
            break;
    }
    // Ownership moves into the projects vector here; owned is empty afterwards and the code goes
    // on with pr.
    addProject(std::move(owned));
    if (projId == C::PROJ_PROPAGANDA) {
        int idTp = C::IDEA_NONE;
        Country* idCnt = nullptr;
        ideaOfPropaganda(pr, idTp, idCnt);
        startIdeaSupport(cnt, cl->ownerProv, idTp, idCnt);
    }
    // The coefficient is applied last, on top of the base amounts set in the switch.
    pr->applyPriceCoef(findCoef4Project(cnt, prov, cl, projId, projModId));
    if (auto* view = MapViewReceiver::map) view->visualizeProject(pr);
    return pr;
}

// Projects without a province or capital, and kinds not handled here, keep coefficient 1.
// Expansion grows with the square of size: population 4 and 8 cells give 12, so (12 / 6) squared
// is 4, while a size of 3 gives 0.25. A building in a city costs 1.5 times more for each level
// already there, so level 2 gives 2.25.
double GameHexMap::findCoef4Project(const Country* /*cnt*/, const Province* prov, const GameHexCell* /*cl*/,
                                    int projTypeId, int projModId) const {
    if (prov == nullptr || prov->capitalCity == nullptr) return 1;
    if (projTypeId == C::PROJ_EXPANSION) {
        const double size = prov->capitalCity->cityPopLevel + static_cast<double>(prov->cellsList.size());
        return (size / 6) * (size / 6);
    }
    if (projTypeId == C::PROJ_BUILDING_IN_CITY) {
        return std::pow(1.5, prov->capitalCity->getBuildingLevel(projModId));
    }
    return 1;
}

// Maps the propaganda specification to an idea and the country it is about. Joining and becoming a
// colony name the project's own country, the other ideas leave idCnt null. Start and cancellation
// both call this, so competionSpecification and countryOwner must not change in between, or the
// support withdrawn would not be the support added.
void GameHexMap::ideaOfPropaganda(const Project* pr, int& idTp, Country*& idCnt) {
    idCnt = nullptr;
    switch (pr->competionSpecification) {
        case C::PROJ_OUTER_POLICY_SPEC_STAYHAPPY:
            idTp = C::IDEA_STAYASWEARE;
            break;
        case C::PROJ_OUTER_POLICY_SPEC_JOINCOMPLETELY:
            idTp = C::IDEA_JOIN_COUNTRY_COMPLETELY;
            idCnt = pr->countryOwner;
            break;
        case C::PROJ_OUTER_POLICY_SPEC_REBELLION:
            idTp = C::IDEA_DECLARE_INDEPENDENCE;
            break;
        case C::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY:
            idTp = C::IDEA_BECOME_COLONY;
            idCnt = pr->countryOwner;
            break;
        default:
            idTp = C::IDEA_NONE;
            break;
    }
}

// Picks one candidate cell at random, each with about the same chance, and hands back a pool
// record for it, or null when there is no candidate. Building projects draw straight from the site
// list; other kinds build a record for each candidate and keep one.
ProjectStartContainer* GameHexMap::getRandomCell4Project(int playerId, int provId, int projActionId,
                                                         int projSpecification) {
    if (projActionId == C::PROJ_BUILDING && MyPool::pool != nullptr) {
        // The draw over the building sites takes one record, for the chosen cell, instead of a
        // record for every site: the rivals try a building type up to ten times a province.
        if (playerId < 0 || playerId >= static_cast<int>(countries.size())) return nullptr;
        if (provId < -1 || provId >= static_cast<int>(provinces.size())) return nullptr;
        const Country* cnt = countries[static_cast<std::size_t>(playerId)].get();
        const std::vector<GameHexCell*>* sites = heldBuildSites(cnt, projSpecification);
        // Without a held list the sites are gathered into the buildSites member, whose storage is
        // reused by later calls; the pointer is good only until that member is filled again.
        if (sites == nullptr) {
            listBuildSites(cnt, projSpecification, buildSites);
            sites = &buildSites;
        }
        if (sites->empty()) return nullptr;
        const int n = static_cast<int>(sites->size());
        // With 4 sites a draw of 0.6 gives 2.4 and so index 2. The clamp below keeps the index
        // valid should the product reach n.
        int k = numbers::truncToInt(platform::Random::next() * n);
        if (k >= n) k = n - 1;
        GameHexCell* cl = (*sites)[static_cast<std::size_t>(k)];
        return MyPool::pool->getAContainer(cl, 1, cl->tmpVal, numbers::truncToInt(cl->tmpVal2));
    }
    const std::vector<ProjectStartContainer*> list =
        getCells4PlayerAction(playerId, provId, projActionId, projSpecification);
    if (list.empty()) return nullptr;
    const int n = static_cast<int>(list.size());
    int k = numbers::truncToInt(platform::Random::next() * n);
    if (k >= n) k = n - 1;
    // The whole list goes back to the pool, the chosen record included; clearing isInPool then
    // takes that one out again for the caller.
    releaseProjectContainers(list);
    ProjectStartContainer* chosen = list[static_cast<std::size_t>(k)];
    chosen->isInPool = false;
    return chosen;
}

// Starts the same kind of project again on the cheapest cell now available. A province project is
// repeated for the country that owns the province at this moment, which need not be the one that
// started it. With no owner or no candidate cell nothing starts.
void GameHexMap::repeatProject(Project* pr) {
    if (pr == nullptr) return;
    const Country* cnt = nullptr;
    int provId = -1;
    if (pr->isCountryLevel) {
        cnt = pr->countryOwner;
    } else if (pr->provOwner != nullptr) {
        cnt = pr->provOwner->ownerCountry;
        provId = pr->provOwner->arId;
    }
    if (cnt == nullptr) return;
    const std::vector<ProjectStartContainer*> list =
        getCells4PlayerAction(cnt->arId, provId, pr->completionActionId);
    if (const ProjectStartContainer* best = findCheapestCont(list)) {
        startProject(best->cell->coordX, best->cell->coordY, pr->completionActionId,
                     pr->competionSpecification, cnt->arId, provId);
    }
    // The records are released only after startProject has read the cell out of the best one.
    releaseProjectContainers(list);
}

// Ties are broken evenly in a single pass: the n-th equal record replaces the current choice with
// chance 1/n. With three equal prices the first survives with 1/2 times 2/3, which is 1/3, like
// the others. A random number is drawn only on a tie, so the number of draws depends on the
// prices. The result still belongs to the list, and an empty list gives null.
ProjectStartContainer* GameHexMap::findCheapestCont(const std::vector<ProjectStartContainer*>& ar) {
    ProjectStartContainer* best = nullptr;
    int equals = 0;
    for (ProjectStartContainer* c : ar) {
        if (best == nullptr || c->priceCoef < best->priceCoef) {
            best = c;
            equals = 1;
        } else if (c->priceCoef == best->priceCoef) {
            ++equals;
            if (platform::Random::next() * equals < 1) best = c;
        }
    }
    return best;
}

void GameHexMap::updateProjectsPendingResourceInProv(const Province* /*prov*/) {
    // Every propaganda project is re-priced, whatever province changed hands.
    const std::vector<Project*>& propaganda = indexedProjects().propaganda;
    for (std::size_t k = 0; k < propaganda.size(); ++k) {
        Project* pr = propaganda[k];
        if (!pr->isActive || pr->completionActionId != C::PROJ_PROPAGANDA) continue;
        const Province* where = pr->attachedCell != nullptr ? pr->attachedCell->ownerProv : nullptr;
        if (where == nullptr) continue;
        const bool ownCity = where->ownerCountry == pr->countryOwner;
        // Both entries are written, so exactly one of them is 1000 and the price of the former
        // situation does not linger.
        pr->requiredResources[C::PARAM_RULE] = ownCity ? 1000 : 0;
        pr->requiredResources[C::PARAM_SOFTPOWER] = ownCity ? 0 : 1000;
    }
}

void GameHexMap::cancelAllProjectsOfCountryInProvince(const Country* oldOwner, const Province* prov) {
    if (prov == nullptr) return;
    // An owner that is not one of this game's countries, null included, has no reliable list, so
    // all projects are walked. The loop goes by index because ending a project may append to the
    // vector and move its storage.
    if (!isOwnCountry(oldOwner)) {
        for (std::size_t k = 0; k < projects.size(); ++k) {
            Project* pr = projects[k].get();
            if (!pr->isActive || pr->countryOwner != oldOwner) continue;
            const bool cellInProv = pr->attachedCell != nullptr && pr->attachedCell->ownerProv == prov;
            if (cellInProv || pr->provOwner == prov) fixProjectCompletion(pr, false, true);
        }
        return;
    }
    // By index: an ended project may start others, and they join the end of the list.
    const auto& ofCountry = indexedProjects().ofCountry;
    const auto at = static_cast<std::size_t>(oldOwner->arId);
    // The inner list is looked up again on each pass, since a project started meanwhile can grow
    // the outer vector and move its lists. Ended projects that are still listed are passed over by
    // isActive.
    for (std::size_t k = 0; at < ofCountry.size() && k < ofCountry[at].size(); ++k) {
        Project* pr = ofCountry[at][k];
        if (!pr->isActive || pr->countryOwner != oldOwner) continue;
        const bool cellInProv = pr->attachedCell != nullptr && pr->attachedCell->ownerProv == prov;
        if (cellInProv || pr->provOwner == prov) fixProjectCompletion(pr, false, true);
    }
}

// Matches are appended and provProjects is not cleared first; a projType of -1 takes every kind.
// Both routes apply the same filter, so the index only shortens the walk.
void GameHexMap::updateProvProjects(const Province* prov, std::vector<Project*>& provProjects,
                                    int projType) const {
    const auto take = [&](Project* p) {
        if (!p->isActive || p->provOwner != prov) return;
        if (projType == -1 || p->completionActionId == projType) provProjects.push_back(p);
    };
    if (isOwnProvince(prov)) {
        for (Project* p : listOf(indexedProjects().ofProvince, prov->arId)) take(p);
    } else {
        for (const auto& p : projects) take(p.get());
    }
}

// A null country, a null province or a projType of -1 leaves that condition out. The list of the
// province is preferred, then that of the country, and the filter still tests every condition,
// because a list covers just one of them.
void GameHexMap::loadProjects2Array(std::vector<Project*>& ar, const Country* cnt, const Province* prov,
                                    int projType) const {
    const auto take = [&](Project* p) {
        if (!p->isActive) return;
        if (cnt != nullptr && p->countryOwner != cnt) return;
        if (prov != nullptr && p->provOwner != prov) return;
        if (projType != -1 && p->completionActionId != projType) return;
        ar.push_back(p);
    };
    if (isOwnProvince(prov)) {
        for (Project* p : listOf(indexedProjects().ofProvince, prov->arId)) take(p);
    } else if (isOwnCountry(cnt)) {
        for (Project* p : listOf(indexedProjects().ofCountry, cnt->arId)) take(p);
    } else {
        for (const auto& p : projects) take(p.get());
    }
}

// Returns the first active match in project order, or null. A given province decides alone and
// country is then ignored; without one the project must belong to country and be country level. A
// null cl or a projScpec of -1 matches anything.
Project* GameHexMap::getProjectOfProperties(const Country* country, const Province* prov, int projAction,
                                            const GameHexCell* cl, int projScpec) const {
    const auto matches = [&](const Project* pr) {
        if (!pr->isActive || pr->completionActionId != projAction) return false;
        if (prov != nullptr) {
            if (pr->provOwner != prov) return false;
        } else if (pr->countryOwner != country || !pr->isCountryLevel) {
            return false;
        }
        if (cl != nullptr && pr->attachedCell != cl) return false;
        return projScpec == -1 || pr->competionSpecification == projScpec;
    };
    const std::vector<Project*>* some = nullptr;
    if (prov != nullptr) {
        if (isOwnProvince(prov)) some = &listOf(indexedProjects().ofProvince, prov->arId);
    } else if (isOwnCountry(country)) {
        some = &listOf(indexedProjects().countryLevelOf, country->arId);
    }
    // An index list that was found is conclusive, even when empty; the full walk below is only for
    // a province or country that is not this game's own.
    if (some != nullptr) {
        for (Project* pr : *some) {
            if (matches(pr)) return pr;
        }
        return nullptr;
    }
    for (const auto& p : projects) {
        if (matches(p.get())) return p.get();
    }
    return nullptr;
}

// An id in range is not enough: the object stored under it must be this very one. The index lists
// are keyed by arId, so another object with the same id would otherwise read a list that is not
// its own.
bool GameHexMap::isOwnProvince(const Province* p) const {
    return p != nullptr && p->arId >= 0 && static_cast<std::size_t>(p->arId) < provinces.size() &&
           provinces[static_cast<std::size_t>(p->arId)].get() == p;
}

bool GameHexMap::isOwnCountry(const Country* c) const {
    return c != nullptr && c->arId >= 0 && static_cast<std::size_t>(c->arId) < countries.size() &&
           countries[static_cast<std::size_t>(c->arId)].get() == c;
}

bool GameHexMap::isOwnCell(const GameHexCell* c) const {
    return c != nullptr && c->linearArId >= 0 &&
           static_cast<std::size_t>(c->linearArId) < linearCells.size() &&
           linearCells[static_cast<std::size_t>(c->linearArId)] == c;
}

// The raw pointer stays valid when the vector grows, because only the unique_ptr moves and not the
// project.
Project* GameHexMap::addProject(std::unique_ptr<Project> pr) {
    Project* p = pr.get();
    indexedProjects();  // so that only this one is new to the index
    projects.push_back(std::move(pr));
    indexProject(p);
    return p;
}

void GameHexMap::clearProjects() {
    // The projects are moved to retiredProjects instead of being destroyed, so raw pointers to
    // them that are still held elsewhere do not dangle.
    for (auto& p : projects) retiredProjects.push_back(std::move(p));
    projects.clear();
    reindexProjects();
}

namespace {

// A negative id means not listed. The outer vector grows on demand: id 3 with two lists makes it
// four, the new ones empty.
void addTo(std::vector<std::vector<Project*>>& lists, int id, Project* pr) {
    if (id < 0) return;
    const auto at = static_cast<std::size_t>(id);
    if (lists.size() <= at) lists.resize(at + 1);
    lists[at].push_back(pr);
}

}  // namespace

// Files one project under each key that applies to it and notes those keys in listed, so that
// unindexEndedProjects can later find the lists without reading the project. The keys are those of
// this moment; a later change of owner, cell or kind does not move the project by itself.
void GameHexMap::indexProject(Project* pr) const {
    ProjectIndex& ix = projectIndex;
    ProjectIndex::Listed at;
    at.project = pr;
    // A province or country of no id of this game is found by a walk over the whole list.
    if (pr->provOwner != nullptr) at.province = pr->provOwner->arId;
    if (pr->countryOwner != nullptr) {
        at.country = pr->countryOwner->arId;
        if (pr->isCountryLevel) at.countryLevel = at.country;
    }
    const int kind = pr->completionActionId;
    // Only the kinds that settle or build on the map cell itself are listed by cell.
    if (pr->attachedCell != nullptr &&
        (kind == C::PROJ_EXPANSION || kind == C::PROJ_BUILDING || kind == C::PROJ_CITYBUILD)) {
        at.cell = pr->attachedCell->linearArId;
    }
    at.propaganda = kind == C::PROJ_PROPAGANDA;
    addTo(ix.ofProvince, at.province, pr);
    addTo(ix.ofCountry, at.country, pr);
    addTo(ix.countryLevelOf, at.countryLevel, pr);
    addTo(ix.onCell, at.cell, pr);
    if (at.propaganda) ix.propaganda.push_back(pr);
    ix.listed.push_back(at);
    // The payer is the country for country-level projects and the province otherwise; elsewhere
    // marks an owner that is not this game's own object. The entry is pushed even without an
    // owner, because payers and listed must keep one entry per project, in the projects' order.
    ProjectIndex::Payer payer;
    using PaidBy = ProjectIndex::PaidBy;
    if (pr->isCountryLevel) {
        if (pr->countryOwner != nullptr) {
            payer.of = isOwnCountry(pr->countryOwner) ? PaidBy::country : PaidBy::elsewhere;
            payer.id = pr->countryOwner->arId;
        }
    } else if (pr->provOwner != nullptr) {
        payer.of = isOwnProvince(pr->provOwner) ? PaidBy::province : PaidBy::elsewhere;
        payer.id = pr->provOwner->arId;
    }
    ix.payers.push_back(payer);
    // The count and the last pointer are what indexedProjects compares with the vector, so they
    // change together with the lists.
    ++ix.indexed;
    ix.last = pr;
}

void GameHexMap::reindexProjects() const {
    ProjectIndex& ix = projectIndex;
    // Only the inner lists are emptied; the outer vectors keep their size and the lists their
    // capacity for the refill.
    for (auto* lists : {&ix.ofProvince, &ix.countryLevelOf, &ix.ofCountry, &ix.onCell}) {
        for (auto& l : *lists) l.clear();
    }
    ix.propaganda.clear();
    ix.listed.clear();
    ix.payers.clear();
    ix.indexed = 0;
    ix.last = nullptr;
    for (const auto& p : projects) indexProject(p.get());
}

// Drops the projects flagged in ended from the index without rebuilding it. It has to run while
// the projects vector still holds them, since positions are compared one by one; afterwards the
// index describes the vector without them. A false result means the index may be partly pruned and
// cannot be used as it stands.
bool GameHexMap::unindexEndedProjects(const std::vector<char>& ended) {
    ProjectIndex& ix = projectIndex;
    // Only an index that lists the projects as they stand, in their order, is pruned.
    if (ix.indexed != projects.size() || ix.listed.size() != projects.size() ||
        ix.payers.size() != projects.size() || ended.size() != projects.size())
        return false;
    for (std::size_t k = 0; k < projects.size(); ++k) {
        if (ix.listed[k].project != projects[k].get()) return false;
    }
    // The ended projects by the list they were listed in, each list's in the projects' order:
    // a list holds its projects in that order too, so one pass in step with its ended ones drops
    // them, without reading the records or searching.
    struct Gone {
        int list;
        const Project* project;
    };
    // The lists are kept between calls for their capacity, one set per thread, and so have to be
    // cleared on entry.
    static thread_local std::vector<Gone> provs, cntrs, levels, onCells, propaganda;
    for (auto* g : {&provs, &cntrs, &levels, &onCells, &propaganda}) g->clear();
    std::size_t kept = 0;
    for (std::size_t k = 0; k < projects.size(); ++k) {
        const ProjectIndex::Listed& at = ix.listed[k];
        // Kept entries slide forward in place. kept never passes k, so no entry is overwritten
        // before it has been read.
        if (ended[k] == 0) {
            ix.payers[kept] = ix.payers[k];
            ix.listed[kept++] = at;
            continue;
        }
        if (at.province >= 0) provs.push_back({at.province, at.project});
        if (at.country >= 0) cntrs.push_back({at.country, at.project});
        if (at.countryLevel >= 0) levels.push_back({at.countryLevel, at.project});
        if (at.cell >= 0) onCells.push_back({at.cell, at.project});
        // There is a single propaganda list, so the list number is a plain 0 and is not used.
        if (at.propaganda) propaganda.push_back({0, at.project});
    }
    ix.listed.resize(kept);
    ix.payers.resize(kept);
    ix.indexed = kept;
    ix.last = kept > 0 ? ix.listed[kept - 1].project : nullptr;
    // Drops from `list` the ended ones of [from, to), in order; false if one of them is not there.
    const auto drop = [](std::vector<Project*>& list, const Gone* from, const Gone* to) {
        // Walks the list and the ended projects in step: from A B C D with B and D ended, A and C
        // are written back and from reaches to. An ended project that is absent or out of order
        // stops from short, which gives false.
        std::size_t w = 0;
        for (Project* p : list) {
            if (from != to && p == from->project) {
                ++from;
            } else {
                list[w++] = p;
            }
        }
        list.resize(w);
        return from == to;
    };
    // Each list keeps the rest in its order, as indexing the kept projects again would list them.
    const auto prune = [&drop](std::vector<std::vector<Project*>>& lists, std::vector<Gone>& gone) {
        // The sort has to be stable, because drop relies on the projects' order within each list.
        // Entries (2, A), (1, B), (2, C) become (1, B), (2, A), (2, C), and each run of equal
        // numbers is then dropped in one pass.
        std::stable_sort(gone.begin(), gone.end(),
                         [](const Gone& x, const Gone& y) { return x.list < y.list; });
        for (std::size_t i = 0; i < gone.size();) {
            std::size_t j = i;
            while (j < gone.size() && gone[j].list == gone[i].list) ++j;
            const auto id = static_cast<std::size_t>(gone[i].list);
            if (id >= lists.size() || !drop(lists[id], gone.data() + i, gone.data() + j)) return false;
            i = j;
        }
        return true;
    };
    // A list that did not hold an ended project where it was listed: the index is made again.
    return prune(ix.ofProvince, provs) && prune(ix.ofCountry, cntrs) && prune(ix.countryLevelOf, levels) &&
           prune(ix.onCell, onCells) &&
           drop(ix.propaganda, propaganda.data(), propaganda.data() + propaganda.size());
}

// Rebuilds the index on demand when the count or the last project differs from the vector. That
// notices projects being added or removed, but not a change inside a project that is already
// listed.
const GameHexMap::ProjectIndex& GameHexMap::indexedProjects() const {
    const ProjectIndex& ix = projectIndex;
    const Project* last = projects.empty() ? nullptr : projects.back().get();
    if (ix.indexed != projects.size() || ix.last != last) reindexProjects();
    return projectIndex;
}

// Gives the middle of the longest unbroken run of neighbours owned by the project's country, as a
// position from 0 up to but not including 6; halves fall between two neighbours. Without a project
// or cell the result is 0.
double GameHexMap::getDirectionFromCountry2Project(const Project* proj) const {
    if (proj == nullptr || proj->attachedCell == nullptr) return 0;
    const Country* cnt = proj->provOwner != nullptr ? proj->provOwner->ownerCountry : proj->countryOwner;
    const auto& nbs = proj->attachedCell->neighBours;
    // Positions of the neighbour list; the first and last rows leave the last two empty.
    std::array<bool, 6> marked{};
    bool any = false;
    for (std::size_t p = 0; p < nbs.size() && p < marked.size(); ++p) {
        marked[p] = cnt != nullptr && nbs[p]->getOwnerCountry() == cnt;
        any = any || marked[p];
    }
    if (!any) {
        // With no neighbour of its own, the last water neighbour gives the direction, or position
        // 0 if there is none.
        int last = 0;
        for (std::size_t p = 0; p < nbs.size(); ++p) {
            if (isWaterCell(nbs[p])) last = static_cast<int>(p);
        }
        return last;
    }
    int bestPos = 0;
    int bestRun = 0;
    for (int p = 0; p < 6; ++p) {
        if (!marked[p]) continue;
        // The run wraps past position 5 to 0, and the limit of 6 stops it when all neighbours are
        // marked. Of equally long runs the first one found stays.
        int run = 0;
        while (run < 6 && marked[(p + run) % 6]) ++run;
        if (run > bestRun) {
            bestRun = run;
            bestPos = p;
        }
    }
    // With 4, 5 and 0 marked the run starts at 4 with length 3, so the middle is 5. With 5, 0, 1
    // and 2 it is 5 + 1.5 = 6.5, which wraps to 0.5.
    double dir = bestPos + (bestRun - 1) / 2.0;
    if (dir >= 6) dir -= 6;
    return dir;
}

void GameHexMap::clearProjectsOfCountry(const Country* /*cnt*/) {
    // A country that drops out keeps its remaining projects; without provinces they gather nothing.
}

// Gives a province its two standing projects, growth and defence, both on the given cell and paid
// by the province. Without an owner country nothing is started, and startProject also refuses both
// for a country that is not active.
void GameHexMap::startProvinceProjects(GameHexCell* cl, Province* prov) {
    if (cl == nullptr || prov == nullptr || prov->ownerCountry == nullptr) return;
    const int cnt = prov->ownerCountry->arId;
    startProject(cl->coordX, cl->coordY, C::PROJ_GROWTH, -1, cnt, prov->arId);
    startProject(cl->coordX, cl->coordY, C::PROJ_WAR, C::PROJ_WAR_DEFENSE, cnt, prov->arId);
}
