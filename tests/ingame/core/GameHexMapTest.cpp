#include "ingame/core/GameHexMap.h"

#include "../ModelWorld.h"
#include "ResultEvent.h"
#include "ingame/core/MovesHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using C = Rux3Consts;

// A project with no needs, by default of a kind that completes at the first completion check.
Project* addProject(GameHexMap& m, GameHexCell* cl, Country* cnt, bool perpetual = false,
                    int kind = C::PROJ_RESEARCH) {
    auto pr = std::make_unique<Project>();
    pr->completionActionId = kind;
    pr->attachedCell = cl;
    pr->countryOwner = cnt;
    pr->isPerpetual = perpetual;
    return m.addProject(std::move(pr));
}

TEST(GameHexMap, SizingBuildsOneSharedFlowPerAdjacentPair) {
    ModelWorld w(6, 5);
    GameHexMap& m = *w.model;
    ASSERT_EQ(m.dim_i, 6);
    ASSERT_EQ(m.dim_j, 5);
    ASSERT_EQ(m.linearCells.size(), 30u);
    std::size_t ends = 0;
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 5; ++j) {
            GameHexCell* c = m.cells[i][j].get();
            EXPECT_EQ(m.linearCells[c->linearArId], c);
            EXPECT_EQ(c->linearArId, j + i * 5);
            EXPECT_EQ(c->coordX, i);
            EXPECT_EQ(c->coordY, j);
            ASSERT_EQ(c->flows.size(), c->neighBours.size());
            ends += c->flows.size();
            for (std::size_t k = 0; k < c->flows.size(); ++k) {
                const InterCellsFlow* f = c->flows[k];
                EXPECT_EQ(f->getCellOtherThan(c), c->neighBours[k]);
                EXPECT_EQ(f, c->neighBours[k]->flows[c->neighBours[k]->getNeighbourIdOfCell(c)]);
            }
        }
    }
    EXPECT_EQ(m.interFlows.size() * 2, ends);
    std::set<std::pair<const GameHexCell*, const GameHexCell*>> pairs;
    for (const auto& f : m.interFlows) {
        EXPECT_TRUE(pairs.insert({std::min(f->cell0, f->cell1), std::max(f->cell0, f->cell1)}).second);
    }
    // Row 0 wraps west: the west neighbour of column 0 is the last column.
    EXPECT_EQ(m.cells[0][0]->neighBours[0], m.cells[5][0].get());
    // Row 0 has no north-west or north-east: the east neighbour sits at list position 1.
    EXPECT_EQ(m.cells[5][0]->neighBours[1], m.cells[0][0].get());
    EXPECT_EQ(m.cellsMilControlByCountries.size(), 30u);
}

// The grid joined the plain way: cell by cell, column by column, each neighbour in turn given the first
// flow of its own that reaches the cell, else a new flow; narrow grids meet a neighbour twice or
// are their own neighbour. The model must build the very same flows in the very same order.
TEST(GameHexMap, SizingBuildsTheFlowsOfThePlainWalkOnEveryGridWidth) {
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 4}, {2, 1}, {2, 5}, {3, 3}, {4, 6}, {7, 2}, {6, 5}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        ModelWorld world(w, h);
        const GameHexMap& m = *world.model;
        // Each flow as the ids of its two ends, and each cell's flows as indices into that list.
        std::vector<std::pair<int, int>> flows;
        std::vector<std::vector<int>> cellFlows(static_cast<std::size_t>(w * h));
        std::vector<std::vector<int>> cellNeighbours(static_cast<std::size_t>(w * h));
        for (int i = 0; i < w; ++i) {
            for (int j = 0; j < h; ++j) {
                const int at = j + i * h;
                for (const HexOffset& d : GameHexMap::neighCoords[j % 2]) {
                    const int nj = j + d.y;
                    if (nj < 0 || nj >= h) continue;
                    const int nb = nj + (i + d.x + w) % w * h;
                    cellNeighbours[at].push_back(nb);
                    int shared = -1;
                    for (int f : cellFlows[nb]) {
                        if (flows[f].first == at || flows[f].second == at) {
                            shared = f;
                            break;
                        }
                    }
                    if (shared == -1) {
                        shared = static_cast<int>(flows.size());
                        flows.emplace_back(at, nb);
                    }
                    cellFlows[at].push_back(shared);
                }
            }
        }
        ASSERT_EQ(m.interFlows.size(), flows.size());
        for (std::size_t f = 0; f < flows.size(); ++f) {
            EXPECT_EQ(m.interFlows[f]->cell0->linearArId, flows[f].first);
            EXPECT_EQ(m.interFlows[f]->cell1->linearArId, flows[f].second);
        }
        for (const GameHexCell* c : m.linearCells) {
            const auto at = static_cast<std::size_t>(c->linearArId);
            ASSERT_EQ(c->neighBours.size(), cellNeighbours[at].size());
            ASSERT_EQ(c->flows.size(), cellFlows[at].size());
            for (std::size_t k = 0; k < c->flows.size(); ++k) {
                EXPECT_EQ(c->neighBours[k]->linearArId, cellNeighbours[at][k]);
                EXPECT_EQ(c->flows[k], m.interFlows[static_cast<std::size_t>(cellFlows[at][k])].get());
            }
        }
    }
}

TEST(GameHexMap, FirstCellOfAFlowComesFirstColumnByColumn) {
    ModelWorld w(6, 5);
    for (const auto& f : w.model->interFlows) {
        // Along the wrap the pair is met first from column 0, reaching back to the last column.
        const bool wrapped = f->cell0->coordX == 0 && f->cell1->coordX == 5;
        EXPECT_TRUE(wrapped || f->cell0->linearArId < f->cell1->linearArId)
            << f->cell0->toString() << " / " << f->cell1->toString();
    }
}

TEST(GameHexMap, SameSizeKeepsCellsAndFlowsAndANewSizeReusesKeptPositions) {
    ModelWorld w(6, 5);
    GameHexMap& m = *w.model;
    GameHexCell* kept = m.cells[2][3].get();
    GameHexCell* dropped = m.cells[5][4].get();
    const auto flows = kept->flows;
    const InterCellsFlow* firstFlow = m.interFlows[0].get();
    m.updateSides();
    EXPECT_EQ(m.cells[2][3].get(), kept);
    EXPECT_EQ(kept->flows, flows);
    EXPECT_EQ(m.interFlows[0].get(), firstFlow);

    w.start();
    Country* cnt = w.country();
    w.province(cnt, 2, 2);
    w.gen.setMapSides(4, 4);
    m.updateSides();
    EXPECT_EQ(m.dim_i, 4);
    ASSERT_EQ(m.linearCells.size(), 16u);
    EXPECT_EQ(m.cells[2][3].get(), kept);
    EXPECT_EQ(kept->linearArId, 3 + 2 * 4);
    EXPECT_EQ(kept->ownerProv, nullptr);
    EXPECT_EQ(kept->hexLandScape, nullptr);
    for (const GameHexCell* c : m.linearCells) EXPECT_NE(c, dropped);
    // Row 3 is now the last row: four neighbours, and the new column count wraps.
    EXPECT_EQ(kept->neighBours.size(), 4u);
    EXPECT_EQ(m.cells[0][1]->neighBours[0], m.cells[3][1].get());
    for (const auto& row : m.cellsVisibilitiesByCountries) EXPECT_TRUE(row.empty());
    ASSERT_EQ(m.cellsPropagandaByCountries.size(), 16u);

    w.gen.setMapSides(7, 6);
    m.updateSides();
    EXPECT_EQ(m.cells[2][3].get(), kept);
    EXPECT_EQ(kept->neighBours.size(), 6u);
    EXPECT_EQ(m.linearCells.size(), 42u);
    EXPECT_EQ(m.linearCells[6 * 6 + 5]->coordX, 6);
}

// Each resize makes the new positions' cells together and frees a batch of cells only once none
// of them is on the grid; under the sanitizers a cell read after its batch was freed fails here.
TEST(GameHexMap, ResizesKeepEveryPositionsCellWholeAcrossShrinkingAndGrowing) {
    ModelWorld w(6, 5);
    GameHexMap& m = *w.model;
    const std::pair<int, int> sizes[] = {{3, 3}, {7, 6}, {2, 2}, {1, 4}, {8, 3},
                                         {8, 3}, {5, 5}, {0, 0}, {4, 4}};
    std::vector<std::vector<const GameHexCell*>> before;
    for (const auto& [wd, ht] : sizes) {
        SCOPED_TRACE(std::to_string(wd) + "x" + std::to_string(ht));
        w.gen.setMapSides(wd, ht);
        m.updateSides();
        ASSERT_EQ(m.linearCells.size(), static_cast<std::size_t>(m.dim_i) * m.dim_j);
        for (int i = 0; i < m.dim_i; ++i) {
            for (int j = 0; j < m.dim_j; ++j) {
                const GameHexCell* c = m.cells[i][j].get();
                EXPECT_EQ(c->coordX, i);
                EXPECT_EQ(c->coordY, j);
                EXPECT_EQ(c->linearArId, j + i * m.dim_j);
                EXPECT_EQ(m.linearCells[c->linearArId], c);
                EXPECT_EQ(c->flows.size(), c->neighBours.size());
                for (const GameHexCell* nb : c->neighBours) EXPECT_EQ(m.linearCells[nb->linearArId], nb);
                if (i < static_cast<int>(before.size()) && j < static_cast<int>(before[i].size())) {
                    EXPECT_EQ(c, before[i][j]);
                }
            }
        }
        for (const auto& f : m.interFlows) {
            EXPECT_EQ(m.linearCells[f->cell0->linearArId], f->cell0);
            EXPECT_EQ(m.linearCells[f->cell1->linearArId], f->cell1);
        }
        before.assign(static_cast<std::size_t>(m.dim_i), {});
        for (int i = 0; i < m.dim_i; ++i) {
            for (int j = 0; j < m.dim_j; ++j) before[i].push_back(m.cells[i][j].get());
        }
    }
}

TEST(GameHexMap, GetCellAtWrapsColumnsButNotRows) {
    ModelWorld w(6, 5);
    GameHexMap& m = *w.model;
    EXPECT_EQ(m.getCellAt(-1, 0), m.cells[5][0].get());
    EXPECT_EQ(m.getCellAt(6, 0), m.cells[0][0].get());
    EXPECT_EQ(m.getCellAt(-12, 3), m.cells[0][3].get());
    EXPECT_EQ(m.getCellAt(13, 4), m.cells[1][4].get());
    EXPECT_EQ(m.getCellAt(0, -1), nullptr);
    EXPECT_EQ(m.getCellAt(0, 5), nullptr);

    GeneratedHexMap empty(0, 0);
    GameHexMap none(&empty);
    EXPECT_EQ(none.getCellAt(0, 0), nullptr);
    EXPECT_TRUE(none.linearCells.empty());
}

TEST(GameHexMap, NewCountriesAddAColumnToEveryPerCellTable) {
    ModelWorld w(6, 5);
    GameHexMap& m = *w.model;
    w.start();
    Country* a = w.country();
    w.province(a, 1, 2);
    m.cellsMilControlByCountries[7][0] = 3;
    Country* b = w.country();
    EXPECT_EQ(a->arId, 0);
    EXPECT_EQ(b->arId, 1);
    for (std::size_t k = 0; k < m.linearCells.size(); ++k) {
        ASSERT_EQ(m.cellsVisibilitiesByCountries[k].size(), 2u);
        ASSERT_EQ(m.cellsMilControlByCountries[k].size(), 2u);
        ASSERT_EQ(m.cellsPropagandaByCountries[k].size(), 2u);
        EXPECT_EQ(m.cellsVisibilitiesByCountries[k][1], 0);
        EXPECT_EQ(m.cellsPropagandaByCountries[k][1], 0);
    }
    EXPECT_EQ(m.cellsMilControlByCountries[7][0], 3);
    EXPECT_EQ(m.cellsMilControlByCountries[7][1], 0);

    // A second game on the same map keeps the cells and starts the tables over.
    GameHexCell* c = m.cells[1][2].get();
    m.initGame(0);
    EXPECT_EQ(m.cells[1][2].get(), c);
    EXPECT_TRUE(m.countries.empty());
    EXPECT_TRUE(m.provinces.empty());
    EXPECT_FALSE(c->building);
    EXPECT_EQ(c->ownerProv, nullptr);
    w.country();
    for (const auto& row : m.cellsMilControlByCountries) EXPECT_EQ(row.size(), 1u);
    EXPECT_DOUBLE_EQ(m.cellsMilControlByCountries[7][0], 0);
}

TEST(GameHexMap, InitGameGivesEveryCellItsRecordAndItsYields) {
    ModelWorld w(6, 5);
    w.shape(3, 1, C::LAND_DESERT, {C::OVERLAY_FOREST});
    w.model->currentTurn = 12;
    w.start();
    EXPECT_EQ(w.model->currentTurn, 0);
    EXPECT_EQ(w.cell(3, 1)->hexLandScape, &w.rec(3, 1));
    EXPECT_DOUBLE_EQ(w.cell(3, 1)->getYeldOfType(C::PARAM_LABOR), 3);
    EXPECT_DOUBLE_EQ(w.cell(0, 0)->getYeldOfType(C::PARAM_FOOD), 2);
}

TEST(GameHexMap, ClassicMoveNotifiesInItsStepOrder) {
    ModelWorld w(8, 6);
    GameHexMap& m = *w.model;
    w.start();
    Country* player = w.country();
    Province* p = w.province(player, 3, 2);
    p->disasterPoints[C::DISASTER_FAMINE] = 40;
    m.clearProjects();  // only this test's projects, not the city's own
    // Nor any its planner would start: the player's planner with no plans and nothing unseen.
    player->controller.isHuman = true;
    player->controller.outerPolicyZoneOfInterest.cells.clear();
    for (auto row : m.cellsVisibilitiesByCountries) row[0] = 1;
    addProject(m, w.cell(3, 2), player);
    addProject(m, w.cell(3, 2), player, true);

    RecordingReceivers rec;
    m.addEventListener("MoveMade", [&](const platform::Event& e) {
        const auto& r = static_cast<const ResultEvent&>(e);
        rec.calls.push_back("MoveMade " + std::to_string(r.value1) + " " + std::to_string(r.value2));
    });
    m.makeAMove();
    const std::vector<std::string> expected = {
        "updateCityPlank",                   // a famine disaster
        "showYeldsOnTabs",                   // after the disasters
        "updateProjectsInOpenCityIfNeeded",  // the project that completes
        "visualizeProject",                  // ... shows its end
        "visualizeProject",                  // the one still active
        "updateYelds",
        "showCurrentTurn 1",
        "updateStrategyView 2",
        "MoveMade 0 0",
    };
    EXPECT_EQ(rec.calls, expected);

    // Once the player's country is out, the yield line is cleared instead.
    player->isActive = false;
    rec.calls.clear();
    m.makeAMove();
    EXPECT_NE(std::find(rec.calls.begin(), rec.calls.end(), "hideYelds"), rec.calls.end());
    EXPECT_EQ(std::find(rec.calls.begin(), rec.calls.end(), "updateYelds"), rec.calls.end());
}

TEST(GameHexMap, MovesWithoutReceiversStillRun) {
    ModelWorld w(8, 6);
    w.start();
    Country* player = w.country();
    Province* p = w.province(player, 3, 2);
    p->disasterPoints[C::DISASTER_FAMINE] = 40;
    w.model->clearProjects();  // only this test's project, not the city's own
    addProject(*w.model, w.cell(3, 2), player);
    int heard = 0;
    w.model->addEventListener("MoveMade", [&](const platform::Event&) { ++heard; });
    w.model->makeAMove();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(w.model->currentTurn, 1);
    EXPECT_FALSE(w.model->projects[0]->isActive);
}

TEST(GameHexMap, AClassicMoveWithoutCountriesDoesNothing) {
    ModelWorld w(6, 5);
    w.start();
    RecordingReceivers rec;
    w.model->makeAMove();
    EXPECT_EQ(w.model->currentTurn, 0);
    EXPECT_TRUE(rec.calls.empty());
}

TEST(GameHexMap, RepeatsFlagSetsTheStopFlag) {
    ModelWorld w(6, 5);
    w.start();
    w.province(w.country(), 2, 2);
    w.model->makeAMove(true);
    EXPECT_FALSE(w.model->need2StopMoving);
    w.model->makeAMove(false);
    EXPECT_TRUE(w.model->need2StopMoving);
}

TEST(GameHexMap, EndedProjectsArePurgedEveryTenthMoveKeepingOrder) {
    ModelWorld w(6, 5);
    GameHexMap& m = *w.model;
    w.start();
    Country* cnt = w.country();
    w.province(cnt, 2, 2);
    m.clearProjects();      // only this test's projects, not the city's own
    cnt->isActive = false;  // nor those its planner would start
    Project* a = addProject(m, w.cell(2, 2), cnt, true);
    Project* ended = addProject(m, w.cell(2, 2), cnt);
    Project* b = addProject(m, w.cell(2, 2), cnt, true);
    for (int k = 0; k < 9; ++k) m.makeAMove();
    ASSERT_EQ(m.projects.size(), 3u);
    EXPECT_FALSE(ended->isActive);
    // Ended in the first move and still listed after the ninth; one that ends in the tenth
    // goes with it, since the purge follows the completions.
    addProject(m, w.cell(2, 2), cnt);
    m.makeAMove();
    ASSERT_EQ(m.projects.size(), 2u);
    EXPECT_EQ(m.projects[0].get(), a);
    EXPECT_EQ(m.projects[1].get(), b);
}

TEST(GameHexMap, ExperimentalMoveOnlyCountsAndShows) {
    ModelWorld w(6, 5);
    w.start();
    w.province(w.country(), 2, 2);
    w.model->need2StopMoving = true;
    GameHexMap::experimentalModeSource = [] { return true; };
    RecordingReceivers rec;
    int heard = 0;
    w.model->addEventListener("MoveMade", [&](const platform::Event&) { ++heard; });
    w.model->makeAMove(true);
    GameHexMap::experimentalModeSource = nullptr;
    EXPECT_EQ(w.model->currentTurn, 1);
    ASSERT_FALSE(rec.calls.empty());
    EXPECT_EQ(rec.calls.back(), "showCurrentTurn 1");
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(w.model->need2StopMoving);
}

TEST(GameHexMap, TheModelAndTheLogInstallThemselves) {
    {
        ModelWorld w(4, 4);
        EXPECT_EQ(GameHexMap::map, w.model.get());
    }
    EXPECT_EQ(GameHexMap::map, nullptr);

    MovesHistory log;
    EXPECT_EQ(MovesHistory::history, &log);
    log.storeEvent2History(7);
    log.storeEvent2History(9);
    EXPECT_EQ(log.getLastEvent(), 7u);
    EXPECT_EQ(log.getLastEvent(), 9u);
    EXPECT_EQ(log.getLastEvent(), 0u);
}

TEST(GameHexMap, ACityTakesTheUsableLandAroundItAndGivesSight) {
    ModelWorld w(12, 8);
    GameHexMap& m = *w.model;
    // West of the city a fresh lake; two cells east a sea cell with land beyond it.
    w.shape(3, 4, C::LAND_FRESHLAKE);
    w.shape(6, 4, C::LAND_SEA);
    w.start();
    Country* cnt = w.country();
    Province* p = w.province(cnt, 4, 4);
    EXPECT_EQ(p->cellsList[0], w.cell(4, 4));
    EXPECT_EQ(p->cellsList.size(), 6u);
    EXPECT_EQ(w.cell(3, 4)->ownerProv, nullptr);
    const auto seen = [&](int x, int y, int country) {
        return m.cellsVisibilitiesByCountries[w.cell(x, y)->linearArId][country];
    };
    EXPECT_EQ(seen(3, 4, 0), 1);
    EXPECT_EQ(seen(5, 4, 0), 1);
    // From land, sight reaches one ring further only onto water next to a land neighbour.
    EXPECT_EQ(seen(6, 4, 0), 1);
    EXPECT_EQ(seen(7, 4, 0), 0);
    EXPECT_EQ(seen(2, 4, 0), 0);

    // A second country's city next door takes none of the first one's cells.
    Country* other = w.country();
    Province* q = w.province(other, 7, 4);
    for (const GameHexCell* c : q->cellsList) EXPECT_EQ(c->ownerProv, q);
    EXPECT_EQ(w.cell(5, 4)->ownerProv, p);
    EXPECT_EQ(w.cell(6, 4)->ownerProv, nullptr);
    EXPECT_EQ(seen(7, 4, 1), 1);
    EXPECT_EQ(seen(4, 4, 1), 0);
}

TEST(GameHexMap, ANewProvinceOnALandBuildingReplacesIt) {
    ModelWorld w(10, 8);
    w.start();
    w.cell(4, 4)->buildBuilding(C::BLDG_CASTLE);
    Province* p = w.province(w.country(), 4, 4);
    ASSERT_TRUE(w.cell(4, 4)->building);
    EXPECT_TRUE(w.cell(4, 4)->building->isCity);
    EXPECT_EQ(p->capitalCity, w.cell(4, 4)->building.get());
}

TEST(GameHexMap, ChangingOwnerEndsPlansOnTheCell) {
    ModelWorld w(10, 8);
    GameHexMap& m = *w.model;
    w.start();
    Country* a = w.country();
    Country* b = w.country();
    Province* pa = w.bareProvince(a, 2, 2, {});
    Province* pb = w.bareProvince(b, 6, 2, {});
    GameHexCell* target = w.cell(4, 2);
    Project* expansion = addProject(m, target, b, false, C::PROJ_EXPANSION);
    Project* growth = addProject(m, target, b, false, C::PROJ_GROWTH);
    m.attachCell2Province(target, pa);
    EXPECT_FALSE(expansion->isActive);
    EXPECT_TRUE(growth->isActive);
    m.attachCell2Province(target, pb);
    EXPECT_EQ(target->ownerProv, pb);
    EXPECT_EQ(std::count(pa->cellsList.begin(), pa->cellsList.end(), target), 0);
}

}  // namespace

namespace {

// Under the address sanitizer these reads fail if a record that the view may hold was freed early.
TEST(GameHexMap, RecordsOfTheLastGameOutliveTheNextSetUp) {
    ModelWorld w(10, 8);
    GameHexMap& m = *w.model;
    w.start();
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 3);
    const CellBuilding* city = p->capitalCity;
    w.cell(6, 6)->buildBuilding(Rux3Consts::BLDG_MINE);
    const CellBuilding* mine = w.cell(6, 6)->building.get();
    m.initGame(0);
    EXPECT_TRUE(city->isCity);
    EXPECT_EQ(mine->bldType, Rux3Consts::BLDG_MINE);
    EXPECT_EQ(p->arId, 0);
    EXPECT_EQ(cnt->arId, 0);
    EXPECT_FALSE(w.cell(3, 3)->building);
}

TEST(GameHexMap, PurgedProjectsAndCellsCutByAResizeStayReadable) {
    ModelWorld w(10, 8);
    GameHexMap& m = *w.model;
    w.start();
    Country* cnt = w.country();
    w.province(cnt, 3, 3);
    m.clearProjects();      // only this test's project, not the city's own
    cnt->isActive = false;  // nor those its planner would start
    Project* ended = addProject(m, w.cell(3, 3), cnt);
    for (int k = 0; k < 10; ++k) m.makeAMove();
    EXPECT_TRUE(m.projects.empty());
    EXPECT_FALSE(ended->isActive);

    const GameHexCell* cut = m.cells[9][7].get();
    const InterCellsFlow* oldFlow = m.interFlows[0].get();
    w.gen.setMapSides(6, 6);
    m.updateSides();
    EXPECT_EQ(cut->coordX, 9);
    EXPECT_EQ(oldFlow->flowMode01, InterCellsFlow::FLOW_BLOCK);
}

TEST(GameHexMap, SetUpOnAGridSmallerThanTheGeneratorsGivesWhatExists) {
    ModelWorld w(6, 5);
    // The generator grew but the model was not resized: the set-up must not read past the grid.
    w.gen.setMapSides(8, 8);
    w.model->initGame(0);
    EXPECT_EQ(w.model->linearCells.size(), 30u);
    EXPECT_NE(w.cell(5, 4)->hexLandScape, nullptr);
    w.gen.setMapSides(3, 3);
    w.model->initGame(0);
    EXPECT_EQ(w.cell(5, 4)->hexLandScape, nullptr);
    EXPECT_NE(w.cell(2, 2)->hexLandScape, nullptr);
}

}  // namespace

namespace {

TEST(GameHexMap, AStarvingCrowdedCityShrinksAfterFiveMoves) {
    ModelWorld w(10, 8);
    for (int x = 2; x <= 4; ++x) {
        for (int y = 2; y <= 4; ++y) w.shape(x, y, Rux3Consts::LAND_TUNDRA);
    }
    w.start();
    Province* p = w.province(w.country(), 3, 3);
    ASSERT_EQ(p->cellsList.size(), 7u);
    p->capitalCity->cityPopLevel = 4;
    RecordingReceivers rec;
    for (int move = 1; move <= 4; ++move) {
        w.model->makeAMove();
        // Four tundra cells and the city hall feed 6 of the 12 needed; two people too many.
        EXPECT_DOUBLE_EQ(p->disasterPoints[Rux3Consts::DISASTER_FAMINE], 6.0 * move);
        EXPECT_DOUBLE_EQ(p->disasterPoints[Rux3Consts::DISASTER_OVERPOPULATION], 2.0 * move);
        EXPECT_EQ(p->capitalCity->cityPopLevel, 4);
    }
    EXPECT_DOUBLE_EQ(rec.lastYelds[Rux3Consts::PARAM_FOOD], 0);
    EXPECT_DOUBLE_EQ(rec.lastYelds[Rux3Consts::PARAM_SOFTPOWER], 1);
    EXPECT_DOUBLE_EQ(rec.lastYelds[Rux3Consts::PARAM_OVERPOP], 2);
    rec.calls.clear();
    w.model->makeAMove();
    EXPECT_EQ(p->capitalCity->cityPopLevel, 3);
    EXPECT_DOUBLE_EQ(p->disasterPoints[Rux3Consts::DISASTER_FAMINE], 0);
    EXPECT_DOUBLE_EQ(p->disasterPoints[Rux3Consts::DISASTER_OVERPOPULATION], 0);
    EXPECT_EQ(rec.calls.front(), "updateCityPlank");
}

}  // namespace
