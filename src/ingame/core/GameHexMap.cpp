#include "ingame/core/GameHexMap.h"

#include "Numbers.h"
#include "ResultEvent.h"
#include "ingame/CityNamesGenerator.h"
#include "ingame/InterfaceReceiver.h"
#include "ingame/core/MapViewReceiver.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {

using C = Rux3Consts;

// Every province of the country for a country-level project, else its own province.
template <class F>
void forEachPayingProvince(const Project* pr, F f) {
    if (!pr->isCountryLevel) {
        if (pr->provOwner != nullptr) f(pr->provOwner);
    } else if (pr->countryOwner != nullptr) {
        for (Province* p : pr->countryOwner->provsList) f(p);
    }
}

// The projects lie scattered: a walk over them asks for a project's lines a few ahead, so the
// reads overlap.
constexpr std::size_t kProjectsAhead = 4;

void prefetchProject(const Project* pr) {
    const char* at = reinterpret_cast<const char*>(pr);
    for (std::size_t line = 0; line < sizeof(Project); line += 64) __builtin_prefetch(at + line);
}

void prefetchProjectAhead(const std::vector<std::unique_ptr<Project>>& list, std::size_t k) {
    if (k + kProjectsAhead < list.size()) prefetchProject(list[k + kProjectsAhead].get());
}

bool isLandCell(const GameHexCell* cl) {
    return cl->hexLandScape != nullptr && cl->hexLandScape->isLand;
}

// Land that provinces may take: fresh lakes stay out.
bool isUsableLand(const GameHexCell* cl) {
    return isLandCell(cl) && cl->hexLandScape->rux3LandType != C::LAND_FRESHLAKE;
}

}  // namespace

GameHexMap::GameHexMap(GeneratedHexMap* mp) : landScapeMap(mp) {
    map = this;
    updateSides();
}

GameHexMap::~GameHexMap() {
    if (map == this) map = nullptr;
}

std::string GameHexMap::generateName() {
    CityNamesGenerator* names = CityNamesGenerator::generator;
    return names != nullptr ? names->generateName() : std::string();
}

bool GameHexMap::experimentalMode() {
    return experimentalModeSource && experimentalModeSource();
}

void GameHexMap::updateSides() {
    if (landScapeMap == nullptr) return;
    const int newW = landScapeMap->dim_i > 0 && landScapeMap->dim_j > 0 ? landScapeMap->dim_i : 0;
    const int newH = newW > 0 ? landScapeMap->dim_j : 0;
    if (newW == dim_i && newH == dim_j) return;
    dim_i = newW;
    dim_j = newH;

    for (GameHexCell* c : linearCells) {
        c->reset();
        c->neighBours.clear();
        c->flows.clear();
    }
    linearCells.clear();
    interFlows.clear();
    retiredFlows = std::move(flowStore);
    flowStore = std::vector<InterCellsFlow>();
    retiredCells.clear();
    // The flat copies of the war move describe the old grid, whatever addresses the new one gets.
    flowCache.cellCount = 0;
    flowCache.firstEdge = nullptr;

    const std::size_t n = static_cast<std::size_t>(dim_i) * dim_j;
    cellsVisibilitiesByCountries.resetCells(n);
    cellsMilControlByCountries.resetCells(n);
    cellsPropagandaByCountries.resetCells(n);

    // The positions new to the grid take their cells from one new block, made below in the same
    // walk that gives every cell its place, neighbours and edges.
    std::size_t fresh = 0;
    for (int i = 0; i < dim_i; ++i) {
        const std::size_t have = i < static_cast<int>(cells.size()) ? cells[i].size() : 0;
        if (have < static_cast<std::size_t>(dim_j)) fresh += static_cast<std::size_t>(dim_j) - have;
    }
    CellBlock* cellsMade = nullptr;
    if (fresh > 0) cellsMade = &cellStore.emplace_back(fresh);
    cells.resize(std::max<std::size_t>(cells.size(), static_cast<std::size_t>(dim_i)));
    linearCells.reserve(n);
    std::size_t placed = 0;
    for (int i = 0; i < dim_i; ++i) {
        auto& column = cells[i];
        for (int j = static_cast<int>(column.size()); j < dim_j; ++j)
            column.emplace_back(cellsMade->room(placed++));
    }
    for (auto& column : cells) {
        if (column.size() > static_cast<std::size_t>(dim_j)) column.resize(dim_j);
    }
    cells.resize(dim_i);
    for (const auto& column : cells) {
        for (const auto& c : column) linearCells.push_back(c.get());
    }

    // Cells are joined column by column, each to the neighbours met before it; a neighbour met later
    // has no edges yet and is not read. Three or more columns give every cell distinct neighbours,
    // each edge shared by its two ends: at most three edges a cell. Fewer columns may join a cell
    // to one neighbour twice, or to itself. The edges are kept in place, so none may be added past
    // this room.
    const std::size_t edgeRoom = n * (dim_i >= 3 ? 3 : 6);
    flowStore.reserve(edgeRoom);
    interFlows.reserve(edgeRoom);
    neighbourIds.assign(n * 6, -1);
    // Per cell, the neighbour slots filled so far.
    std::vector<std::uint8_t> slots(n, 0);
    // Blocks of 8 by 8 cells for the kept searches, and the cells with a neighbour in another block.
    constexpr int blockSide = 8;
    const int blocksPerColumn = (dim_j + blockSide - 1) / blockSide;
    const int blocks = (dim_i + blockSide - 1) / blockSide * blocksPerColumn;
    const auto blockOf = [blocksPerColumn](int i, int j) {
        return i / blockSide * blocksPerColumn + j / blockSide;
    };
    cellBlocks.resize(n);
    cellOnBlockEdge.resize(n);
    for (int i = 0; i < dim_i; ++i) {
        for (int j = 0; j < dim_j; ++j) {
            const int at = j + i * dim_j;
            const auto base = static_cast<std::size_t>(at) * 6;
            const int block = blockOf(i, j);
            bool onBlockEdge = false;
            GameHexCell* c = linearCells[static_cast<std::size_t>(at)];
            if (cellsMade != nullptr && cellsMade->isNextToMake(c)) {
                cellsMade->makeNext();
                c->setCoords(i, j);
            }
            c->linearArId = at;
            c->neighBours.clear();
            c->flows.clear();
            for (const HexOffset& d : neighCoords[j % 2]) {
                const int nj = j + d.y;
                if (nj < 0 || nj >= dim_j) continue;
                // Offsets are one column at most: the wrap needs no division.
                int ni = i + d.x;
                if (ni < 0) {
                    ni += dim_i;
                } else if (ni >= dim_i) {
                    ni -= dim_i;
                }
                const int nbAt = nj + ni * dim_j;
                onBlockEdge |= blockOf(ni, nj) != block;
                const auto nbBase = static_cast<std::size_t>(nbAt) * 6;
                GameHexCell* nb = linearCells[static_cast<std::size_t>(nbAt)];
                const int nbSlots = slots[static_cast<std::size_t>(nbAt)];
                InterCellsFlow* shared = nullptr;
                if (dim_i == 1) {
                    // A grid one column wide may make a cell its own neighbour: the first of the
                    // neighbour's edges so far that touches the cell.
                    for (int e = 0; e < nbSlots && shared == nullptr; ++e) {
                        InterCellsFlow* f = nb->flows[static_cast<std::size_t>(e)];
                        if (f->cell0 == c || f->cell1 == c) shared = f;
                    }
                } else if (nbAt < at) {
                    // A cell's k-th edge joins it to its k-th neighbour.
                    for (int e = 0; e < nbSlots && shared == nullptr; ++e) {
                        if (neighbourIds[nbBase + static_cast<std::size_t>(e)] == at)
                            shared = nb->flows[static_cast<std::size_t>(e)];
                    }
                }
                if (shared == nullptr) {
                    if (flowStore.size() == edgeRoom) throw std::logic_error("more edges than room");
                    shared = &flowStore.emplace_back(c, nb);
                    interFlows.emplace_back(shared);
                }
                std::uint8_t& filled = slots[static_cast<std::size_t>(at)];
                neighbourIds[base + filled] = nbAt;
                ++filled;
                c->neighBours.push_back(nb);
                c->flows.push_back(shared);
            }
            cellBlocks[static_cast<std::size_t>(at)] = block;
            cellOnBlockEdge[static_cast<std::size_t>(at)] = onBlockEdge ? 1 : 0;
        }
    }
    retireUnusedCellBlocks();
    searchDistances.assign(n, -1);
    takenStamps.assign(static_cast<std::size_t>(blocks), 0);
    sightStamps.clear();
    forgetSearches();
    provincesByCountry.stale = true;
}

void GameHexMap::retireUnusedCellBlocks() {
    if (cellStore.size() == 1 && !linearCells.empty()) return;
    std::vector<char> used(cellStore.size(), 0);
    for (const GameHexCell* c : linearCells) {
        for (std::size_t b = 0; b < cellStore.size(); ++b) {
            if (cellStore[b].holds(c)) {
                used[b] = 1;
                break;
            }
        }
    }
    std::size_t kept = 0;
    for (std::size_t b = 0; b < cellStore.size(); ++b) {
        if (used[b] != 0) {
            cellStore[kept++] = std::move(cellStore[b]);
        } else {
            retiredCells.push_back(std::move(cellStore[b]));
        }
    }
    cellStore.erase(cellStore.begin() + static_cast<std::ptrdiff_t>(kept), cellStore.end());
}

GameHexCell* GameHexMap::getCellAt(int ax, int ay) const {
    if (dim_i <= 0 || ay < 0 || ay >= dim_j) return nullptr;
    return cells[numbers::floorMod(ax, dim_i)][ay].get();
}

void GameHexMap::clearPrevGameData() {
    // The cells are reset by initGame, in the one walk that also gives them the new world.
    // What the previous game left behind goes now; this game's records wait for the next set-up.
    retiredCountries.clear();
    retiredProvinces.clear();
    retiredProjects.clear();
    retiredArmies.clear();
    for (auto& a : armies) retiredArmies.push_back(std::move(a));
    armies.clear();
    armyPlacesHeld = false;
    armyPlaces.clear();
    battles.clear();
    for (auto& p : projects) retiredProjects.push_back(std::move(p));
    for (auto& p : provinces) retiredProvinces.push_back(std::move(p));
    for (auto& c : countries) retiredCountries.push_back(std::move(c));
    projects.clear();
    reindexProjects();
    provinces.clear();
    countries.clear();
    landedCountries.clear();
    provincesByCountry.stale = true;
    cellsVisibilitiesByCountries.clearCountries();
    cellsMilControlByCountries.clearCountries();
    cellsPropagandaByCountries.clearCountries();
    forgetSearches();
}

bool GameHexMap::initGame(int numAIs) {
    clearPrevGameData();
    // One walk over the cells: each drops the last game and takes its land from the new world (a cell
    // the world does not reach keeps none).
    for (int i = 0; i < dim_i; ++i) {
        for (int j = 0; j < dim_j; ++j) {
            GameHexCell* c = cells[i][j].get();
            c->releaseRetiredBuildings();
            c->reset();
            GeneratedCellProperties* generated =
                landScapeMap != nullptr ? landScapeMap->cellAt(i, j) : nullptr;
            if (generated != nullptr) c->initPropertiesFromGenerated(generated);
        }
    }
    currentTurn = 0;
    // Every country needs a cell of its own, so no more seats are tried than the grid has cells;
    // this also keeps the count from overflowing.
    const long long seats =
        std::min(static_cast<long long>(numAIs) + 1, static_cast<long long>(dim_i) * dim_j);
    seedCountries(static_cast<int>(seats));
    // Without the player's country there is no game; the caller makes another world.
    if (countries.empty()) return false;
    if (experimentalMode()) growCountriesCompletely();
    return true;
}

void GameHexMap::makeAMove(bool needsRepeats) {
    if (experimentalMode()) {
        testFlowsModel();
        ++currentTurn;
        if (auto* ui = InterfaceReceiver::ruxInterface) ui->showCurrentTurn(currentTurn);
        return;
    }
    makeClassicMove(needsRepeats);
}

void GameHexMap::makeClassicMove(bool needsRepeats) {
    // The move reads the player's country; without one there is no game to move.
    if (countries.empty()) return;
    need2StopMoving = !needsRepeats;
    prepareCountries();
    moveCountries();
    moveCountriesPart2();
    fundProjects(true, true);
    handleCountriesDisasters();
    showPlayerYeldsOnTabs();
    completeProjects();
    visualizeActiveProjects();
    ++currentTurn;
    showTurnAndYelds();
    clearBattles();
    stepArmiesAndFormBattles();
    evaluateBattles();
    redrawArmies();
    removeBeatenArmies();
    captureCellsBelowArmies();
    redrawArmyRoutes();
    normalizeInfluencesInCities();
    handleVictoriousIdeas();
    purgeEndedProjects();
    dispatchEvent(ResultEvent("MoveMade", 0, 0));
}

// Countries founded during a step are visited by the same step: walks go by index.
void GameHexMap::prepareCountries() {
    for (std::size_t k = 0; k < countries.size(); ++k) countries[k]->prepare4NewTurn();
}

void GameHexMap::moveCountries() {
    const ArmyPlacesHeld places(this);
    for (std::size_t k = 0; k < countries.size(); ++k) countries[k]->makeAMove();
}

void GameHexMap::moveCountriesPart2() {
    for (std::size_t k = 0; k < countries.size(); ++k) countries[k]->makeAMovePart2();
}

void GameHexMap::handleCountriesDisasters() {
    for (std::size_t k = 0; k < countries.size(); ++k) countries[k]->handleDisasters();
}

void GameHexMap::showPlayerYeldsOnTabs() {
    if (auto* ui = InterfaceReceiver::ruxInterface) ui->showYeldsOnTabs(countries[0]->totalCountryYeld);
}

void GameHexMap::completeProjects() {
    // Completions may append projects (a repeat, a new province's); they are visited too.
    for (std::size_t k = 0; k < projects.size(); ++k) {
        prefetchProjectAhead(projects, k);
        Project* pr = projects[k].get();
        if (!pr->isActive) continue;
        if (pr->isPerpetual) {
            handlePerpetualProject(pr);
        } else if (pr->checkCompletion()) {
            fixProjectCompletion(pr, true, false);
        }
    }
}

void GameHexMap::visualizeActiveProjects() {
    auto* view = MapViewReceiver::map;
    if (view == nullptr) return;
    for (std::size_t k = 0; k < projects.size(); ++k) {
        if (projects[k]->isActive) view->visualizeProject(projects[k].get());
    }
}

void GameHexMap::showTurnAndYelds() {
    auto* ui = InterfaceReceiver::ruxInterface;
    if (ui == nullptr) return;
    if (countries[0]->isActive) {
        ui->updateYelds();
    } else {
        ui->hideYelds();
    }
    ui->showCurrentTurn(currentTurn);
}

void GameHexMap::clearBattles() {
    battles.clear();
}

void GameHexMap::stepArmiesAndFormBattles() {
    stepArmies();
}

void GameHexMap::evaluateBattles() {
    evaluateBattlesOfMove();
}

void GameHexMap::redrawArmies() {
    redrawAllArmies();
}

void GameHexMap::removeBeatenArmies() {
    removeWeakArmies();
}

void GameHexMap::captureCellsBelowArmies() {
    captureCellsUnderArmies();
}

void GameHexMap::redrawArmyRoutes() {
    if (auto* view = MapViewReceiver::map) view->updateStrategyView(2);
}

void GameHexMap::normalizeInfluencesInCities() {
    normalizeInfluences();
}

void GameHexMap::handleVictoriousIdeas() {
    actOnVictoriousIdeas();
}

void GameHexMap::purgeEndedProjects() {
    if (currentTurn % 10 != 0) return;
    // An ended project is freed here unless something outside the list may still point at it:
    // an army it supplies, or the map view, which shows only the player's projects. The rest
    // would pile up all game: hundreds of thousands in a long game on a large map.
    std::vector<const Project*> held;
    for (const auto* list : {&armies, &retiredArmies}) {
        for (const auto& a : *list) {
            if (a->associatedProject != nullptr) held.push_back(a->associatedProject);
        }
    }
    std::sort(held.begin(), held.end());
    // Each project's state is read once; the index drops the ended ones from their lists alone.
    indexedProjects();
    std::vector<char>& ended = endedAtPurge;
    ended.resize(projects.size());
    for (std::size_t k = 0; k < projects.size(); ++k) {
        if (k + 8 < projects.size()) __builtin_prefetch(&projects[k + 8]->isActive);
        ended[k] = projects[k]->isActive ? 0 : 1;
    }
    const bool indexKept = unindexEndedProjects(ended);
    const Country* player = countries.empty() ? nullptr : countries[0].get();
    std::size_t kept = 0;
    for (std::size_t k = 0; k < projects.size(); ++k) {
        std::unique_ptr<Project>& p = projects[k];
        if (ended[k] == 0) {
            projects[kept++] = std::move(p);
        } else if (p->countryOwner == player || std::binary_search(held.begin(), held.end(), p.get())) {
            retiredProjects.push_back(std::move(p));
        }
    }
    projects.resize(kept);
    if (!indexKept) reindexProjects();
}

void GameHexMap::planBringingResources2Projects() {
    fundProjects(true, false);
}

void GameHexMap::bringResources2Projects() {
    fundProjects(false, true);
}

void GameHexMap::fundProjects(bool plan, bool pay) {
    if (!groupProjectsByPayers()) {
        if (plan) planInListOrder();
        if (pay) payInListOrder();
        return;
    }
    const FundingGroups& g = fundingGroups;
    const auto recordAhead = [&g](std::size_t i, std::size_t end) {
        if (i + kProjectsAhead < end) prefetchProject(g.order[i + kProjectsAhead]);
    };
    // A group's planning is whole before its payments start, as in two walks over the list: no
    // other group reads its provinces or projects.
    for (std::size_t grp = 0; grp + 1 < g.start.size(); ++grp) {
        const std::size_t begin = g.start[grp];
        const std::size_t end = g.start[grp + 1];
        if (plan) {
            for (std::size_t i = begin; i < end; ++i) {
                recordAhead(i, end);
                const Project* pr = g.order[i];
                if (!pr->isActive) continue;
                const std::uint32_t wanted = pr->resourcesWanted4Planning();
                if (wanted != 0)
                    forEachPayingProvince(
                        pr, [pr, wanted](Province* p) { p->plan2SpendResources4Project(pr, wanted); });
            }
        }
        if (pay) {
            for (std::size_t i = begin; i < end; ++i) {
                recordAhead(i, end);
                Project* pr = g.order[i];
                if (!pr->isActive) continue;
                // Found before the first province pays: a province skips a resource whose need is
                // met and leaves it as it was, so every later province skips it too.
                const std::uint32_t wanted = pr->resourcesWanted4Spending();
                if (wanted != 0)
                    forEachPayingProvince(
                        pr, [pr, wanted](Province* p) { p->spendResources4Project(pr, wanted); });
            }
        }
    }
}

bool GameHexMap::groupProjectsByPayers() {
    FundingGroups& g = fundingGroups;
    std::vector<int>& up = g.up;
    up.resize(provinces.size());
    for (std::size_t p = 0; p < up.size(); ++p) up[p] = static_cast<int>(p);
    const auto root = [&up](int p) {
        while (up[static_cast<std::size_t>(p)] != p) {
            const int above = up[static_cast<std::size_t>(up[static_cast<std::size_t>(p)])];
            up[static_cast<std::size_t>(p)] = above;
            p = above;
        }
        return p;
    };
    // A country's provinces pay together into its country-level projects. A province may be listed
    // by more than one country: the groups then join. Each country's first province is noted.
    g.groupOfCountry.resize(countries.size());
    for (std::size_t c = 0; c < countries.size(); ++c) {
        if (c + 4 < countries.size()) __builtin_prefetch(&countries[c + 4]->provsList);
        const std::vector<Province*>& provs = countries[c]->provsList;
        g.groupOfCountry[c] = -1;
        if (provs.empty()) continue;
        for (std::size_t i = 0; i < provs.size() && i < 4; ++i) __builtin_prefetch(&provs[i]->arId);
        if (!isOwnProvince(provs[0])) return false;
        g.groupOfCountry[c] = provs[0]->arId;
        const int first = root(provs[0]->arId);
        for (std::size_t i = 1; i < provs.size(); ++i) {
            if (i + 4 < provs.size()) __builtin_prefetch(&provs[i + 4]->arId);
            if (!isOwnProvince(provs[i])) return false;
            const int other = root(provs[i]->arId);
            if (other != first) up[static_cast<std::size_t>(other)] = first;
        }
    }
    // Each project that has a province to pay into joins the group of its provinces. Ended
    // projects join too: the walks skip them.
    g.groupOfRoot.assign(provinces.size(), -1);
    g.start.assign(1, 0);
    const auto groupOf = [&g, &root](int prov) {
        int& of = g.groupOfRoot[static_cast<std::size_t>(root(prov))];
        if (of < 0) {
            of = static_cast<int>(g.start.size()) - 1;
            g.start.push_back(0);
        }
        return of;
    };
    for (int& of : g.groupOfCountry) {
        if (of >= 0) of = groupOf(of);
    }
    using PaidBy = ProjectIndex::PaidBy;
    const std::vector<ProjectIndex::Payer>& payers = indexedProjects().payers;
    g.groupOfProject.resize(projects.size());
    for (std::size_t k = 0; k < projects.size(); ++k) {
        const ProjectIndex::Payer payer = payers[k];
        int grp = -1;
        if (payer.of == PaidBy::province) {
            grp = groupOf(payer.id);
        } else if (payer.of == PaidBy::country) {
            grp = g.groupOfCountry[static_cast<std::size_t>(payer.id)];
        } else if (payer.of == PaidBy::elsewhere) {
            return false;
        }
        if (grp >= 0) ++g.start[static_cast<std::size_t>(grp) + 1];
        g.groupOfProject[k] = grp;
    }
    // The projects by group, each group in the list's order.
    for (std::size_t i = 1; i < g.start.size(); ++i) g.start[i] += g.start[i - 1];
    g.order.resize(g.start.back());
    g.next.assign(g.start.begin(), g.start.end() - 1);
    for (std::size_t k = 0; k < projects.size(); ++k) {
        const int grp = g.groupOfProject[k];
        if (grp >= 0) g.order[g.next[static_cast<std::size_t>(grp)]++] = projects[k].get();
    }
    return true;
}

void GameHexMap::planInListOrder() {
    for (std::size_t k = 0; k < projects.size(); ++k) {
        prefetchProjectAhead(projects, k);
        const Project* pr = projects[k].get();
        if (!pr->isActive) continue;
        const std::uint32_t wanted = pr->resourcesWanted4Planning();
        if (wanted != 0)
            forEachPayingProvince(pr,
                                  [pr, wanted](Province* p) { p->plan2SpendResources4Project(pr, wanted); });
    }
}

void GameHexMap::payInListOrder() {
    for (std::size_t k = 0; k < projects.size(); ++k) {
        prefetchProjectAhead(projects, k);
        Project* pr = projects[k].get();
        if (!pr->isActive) continue;
        const std::uint32_t wanted = pr->resourcesWanted4Spending();
        if (wanted != 0)
            forEachPayingProvince(pr, [pr, wanted](Province* p) { p->spendResources4Project(pr, wanted); });
    }
}

void GameHexMap::fixProjectCompletion(Project* pr, bool success, bool overrideRepeatProperty) {
    if (pr == nullptr || !pr->isActive) return;
    if (!pr->isPerpetual || overrideRepeatProperty) pr->isActive = false;
    applyProjectOutcome(pr, success);
    auto* ui = InterfaceReceiver::ruxInterface;
    if (pr->isPerpetual) {
        pr->clearGatheredResources();
        if (!pr->isActive && ui != nullptr) ui->updateProjectsInOpenCityIfNeeded(pr->attachedCell);
    } else if (ui != nullptr) {
        ui->updateProjectsInOpenCityIfNeeded(pr->attachedCell);
    }
    if (pr->isRepeatable && !overrideRepeatProperty) repeatProject(pr);
    if (auto* view = MapViewReceiver::map) view->visualizeProject(pr);
    // Timed moves stop once the player's plans hold nothing further of this kind.
    Country* owner = pr->countryOwner;
    if (owner != nullptr && !countries.empty() && owner == countries[0].get() && owner->controller.isHuman &&
        !owner->controller.hasSomething2DoAfterProject(pr->completionActionId)) {
        need2StopMoving = true;
    }
}

Country* GameHexMap::createNewCountry() {
    auto cnt = std::make_unique<Country>();
    cnt->arId = static_cast<int>(countries.size());
    countries.push_back(std::move(cnt));
    cellsVisibilitiesByCountries.addCountry();
    cellsPropagandaByCountries.addCountry();
    cellsMilControlByCountries.addCountry();
    return countries.back().get();
}

Province* GameHexMap::createProvWithCenter(GameHexCell* cl, Country* futureCountryOwner) {
    if (cl == nullptr || futureCountryOwner == nullptr) return nullptr;
    auto owned = std::make_unique<Province>();
    Province* prov = owned.get();
    prov->arId = static_cast<int>(provinces.size());
    provinces.push_back(std::move(owned));
    giveProv2Country(prov, futureCountryOwner);
    attachCell2Province(cl, prov);
    cl->clearBuildings();
    // The yields were taken with the old building still there; the city gives none of its bonus.
    cl->updateYelds();

    auto city = std::make_unique<CellBuilding>();
    city->setCity(true, generateName());
    if (futureCountryOwner->provsList.size() == 1) city->createBuilding(C::BUILD_CAPITOL);
    city->createBuilding(C::BUILD_CITYHALL);
    city->baseCell = cl;
    cl->building = std::move(city);
    prov->capitalCity = cl->building.get();
    provincesByCountry.stale = true;

    if (auto* view = MapViewReceiver::map) view->addCityPlank(cl);
    startProvinceProjects(cl, prov);
    return prov;
}

void GameHexMap::giveProv2Country(Province* prv, Country* cnt) {
    if (prv == nullptr || cnt == nullptr) return;
    prv->ownerCountry = cnt;
    cnt->provsList.push_back(prv);
    noteProvinceGained(cnt);
}

void GameHexMap::noteProvinceGained(Country* cnt) {
    provincesByCountry.stale = true;
    const auto at = std::lower_bound(landedCountries.begin(), landedCountries.end(), cnt->arId,
                                     [](const Country* c, int id) { return c->arId < id; });
    if (at == landedCountries.end() || *at != cnt) landedCountries.insert(at, cnt);
}

void GameHexMap::noteProvinceLost(Country* cnt) {
    provincesByCountry.stale = true;
    if (!cnt->provsList.empty()) return;
    const auto at = std::lower_bound(landedCountries.begin(), landedCountries.end(), cnt->arId,
                                     [](const Country* c, int id) { return c->arId < id; });
    if (at != landedCountries.end() && *at == cnt) landedCountries.erase(at);
}

Country* GameHexMap::nextCountryWithLand(int after) const {
    const auto at = std::upper_bound(landedCountries.begin(), landedCountries.end(), after,
                                     [](int id, const Country* c) { return id < c->arId; });
    return at != landedCountries.end() ? *at : nullptr;
}

const GameHexMap::ProvincesAtCapitals& GameHexMap::provincesInCountryOrder(std::size_t numCells) const {
    ProvincesAtCapitals& pc = provincesByCountry;
    if (!pc.stale && pc.numCells == numCells) return pc;
    pc.provs.clear();
    pc.capitals.clear();
    for (const Country* cnt : landedCountries) {
        for (Province* prov : cnt->provsList) {
            const CellBuilding* city = prov->capitalCity;
            const GameHexCell* capital = city != nullptr ? city->baseCell : nullptr;
            if (capital == nullptr || capital->linearArId < 0 ||
                static_cast<std::size_t>(capital->linearArId) >= numCells) {
                continue;
            }
            pc.provs.push_back(prov);
            pc.capitals.push_back(capital->linearArId);
        }
    }
    pc.numCells = numCells;
    pc.stale = false;
    return pc;
}

void GameHexMap::addAdjacentCells2ProvAroundCell(GameHexCell* cl0, Province* prv, bool canBNeutral,
                                                 const Country* alternateCountryOwner) {
    if (cl0 == nullptr || prv == nullptr) return;
    for (GameHexCell* nb : cl0->neighBours) {
        if (!isUsableLand(nb) || nb->ownerProv == prv) continue;
        if (nb->ownerProv == nullptr) {
            if (canBNeutral) attachCell2Province(nb, prv);
        } else if (alternateCountryOwner != nullptr && nb->ownerProv->ownerCountry == alternateCountryOwner) {
            attachCell2Province(nb, prv);
        }
    }
}

void GameHexMap::attachCell2Province(GameHexCell* cl, Province* prov) {
    if (cl == nullptr || prov == nullptr) return;
    if (cl->ownerProv != nullptr) {
        cl->ownerProv->removeCell(cl);
    } else {
        noteCellTaken(cl);
    }
    cl->ownerProv = prov;
    prov->cellsList.push_back(cl);
    cl->updateYelds();
    // Plans on a cell that changes hands are void, whoever made them.
    const auto voidPlan = [this, cl](Project* pr) {
        if (!pr->isActive || pr->attachedCell != cl) return;
        const int kind = pr->completionActionId;
        if (kind == C::PROJ_EXPANSION || kind == C::PROJ_BUILDING || kind == C::PROJ_CITYBUILD) {
            fixProjectCompletion(pr, false);
        }
    };
    // By index: an ended project may start others, and they join the end of the lists.
    if (isOwnCell(cl)) {
        const auto at = static_cast<std::size_t>(cl->linearArId);
        const auto& onCell = indexedProjects().onCell;
        for (std::size_t k = 0; at < onCell.size() && k < onCell[at].size(); ++k) voidPlan(onCell[at][k]);
    } else {
        for (std::size_t k = 0; k < projects.size(); ++k) voidPlan(projects[k].get());
    }
    giveCountryVisibilityAroundCell(prov->ownerCountry, cl);
}

void GameHexMap::markSeen(const Country* con, const GameHexCell* cl) {
    if (con->arId < 0 || con->arId >= static_cast<int>(cellsVisibilitiesByCountries.countries())) return;
    const auto country = static_cast<std::size_t>(con->arId);
    const auto cell = static_cast<std::size_t>(cl->linearArId);
    if (cellsVisibilitiesByCountries.seen(country, cell) == 1) return;
    cellsVisibilitiesByCountries.mark(country, cell);
    noteSightGrew(con, cl);
}

void GameHexMap::giveCountryVisibilityAroundCell(const Country* con, const GameHexCell* cl) {
    if (con == nullptr || cl == nullptr) return;
    markSeen(con, cl);
    const bool land0 = isLandCell(cl);
    for (const GameHexCell* nb : cl->neighBours) {
        markSeen(con, nb);
        const bool land1 = isLandCell(nb);
        for (const GameHexCell* far : nb->neighBours) {
            const bool land2 = isLandCell(far);
            if (land2 != land0 && land2 != land1) markSeen(con, far);
        }
    }
}

void GameHexMap::updateCellsVisibilityForCountry(const Country* cnt) {
    if (cnt == nullptr) return;
    for (const Province* p : cnt->provsList) {
        for (const GameHexCell* c : p->cellsList) {
            markSeen(cnt, c);
            for (const GameHexCell* nb : c->neighBours) markSeen(cnt, nb);
        }
    }
}

void GameHexMap::declineCity(CellBuilding* city) {
    if (city != nullptr) city->cityPopLevel -= 1;
}
