#include "ingame/Province.h"

#include "ModelWorld.h"
#include "core/GameInvariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {

using C = Rux3Consts;

// A province on a 10 x 8 grassland world: its city at (1, 1) and, apart from it, the cells
// (5, 1), (5, 3), (5, 5), (7, 1) and (7, 3) shaped to yield food 3, 2, 2, 1 and 0 (labour 3).
struct ProvinceWorld : ModelWorld {
    Country* cnt;
    Province* prov;
    CellBuilding* city;

    ProvinceWorld() : ModelWorld(10, 8) {
        shape(5, 1, C::LAND_GRASSLAND, {C::OVERLAY_RIVER});
        shape(7, 1, C::LAND_TUNDRA);
        shape(7, 3, C::LAND_DESERT, {C::OVERLAY_MOUNTAINS});
        start();
        cnt = country();
        prov = bareProvince(cnt, 1, 1, {cell(5, 1), cell(5, 3), cell(5, 5), cell(7, 1), cell(7, 3)});
        city = prov->capitalCity;
        // Without buildings, so the territory's part is seen alone.
        city->reset();
        // Without the city's own projects, so the tests' projects share the pools alone.
        model->clearProjects();
    }

    void gather(int pop) {
        city->cityPopLevel = pop;
        prov->gatherResources();
    }
};

TEST(Province, GathersTheBestYieldsUpToThePopulationPerResource) {
    const struct {
        int pop;
        double food, labor, wealth;
    } cases[] = {
        {0, 0, 0, 0}, {1, 3, 2, 1}, {2, 5, 2, 1}, {4, 8, 2, 1}, {10, 8, 2, 1},
    };
    for (const auto& c : cases) {
        ProvinceWorld w;
        w.gather(c.pop);
        SCOPED_TRACE(testing::Message() << "population " << c.pop);
        EXPECT_DOUBLE_EQ(w.prov->resourcesFromTerritory[C::PARAM_FOOD], c.food);
        EXPECT_DOUBLE_EQ(w.prov->resourcesFromTerritory[C::PARAM_LABOR], c.labor);
        EXPECT_DOUBLE_EQ(w.prov->resourcesFromTerritory[C::PARAM_WEALTH], c.wealth);
    }
}

// The sum of the province's best yields of a resource, one per person, as a sort of its cells but
// the city gives.
double sortedBest(const Province* p, int r) {
    std::vector<double> v;
    for (const GameHexCell* c : p->cellsList) {
        if (c != p->capitalCity->baseCell) v.push_back(c->getYeldOfType(r));
    }
    std::sort(v.begin(), v.end(), std::greater<>());
    double want = 0;
    for (std::size_t k = 0; k < v.size() && k < static_cast<std::size_t>(p->capitalCity->cityPopLevel); ++k)
        want += v[k];
    return want;
}

// Seeded lands, overlays and buildings: each resource is the sum of its best yields, one per person,
// added largest first, as a sort of the province's cells but the city would give.
TEST(Province, TerritoryMatchesTheSortedSumOnSeededLand) {
    const int lands[] = {C::LAND_GRASSLAND, C::LAND_STEPPES, C::LAND_DESERT, C::LAND_TUNDRA};
    const int overlays[] = {C::OVERLAY_NONE,   C::OVERLAY_RIVER,  C::OVERLAY_HILLS, C::OVERLAY_MOUNTAINS,
                            C::OVERLAY_FOREST, C::OVERLAY_JUNGLE, C::OVERLAY_MARSH};
    for (unsigned seed = 0; seed < 20; ++seed) {
        std::mt19937 rng(seed);
        ModelWorld w(10, 8);
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 8; ++y) w.shape(x, y, lands[rng() % 4], {overlays[rng() % 7]});
        }
        w.start();
        std::vector<GameHexCell*> extra;
        for (GameHexCell* c : w.model->linearCells) {
            if (c != w.cell(4, 4) && rng() % 3 == 0) extra.push_back(c);
        }
        Province* p = w.bareProvince(w.country(), 4, 4, extra);
        for (GameHexCell* c : p->cellsList) {
            if (c != p->capitalCity->baseCell && rng() % 3 == 0)
                c->buildBuilding(static_cast<int>(rng() % 6));
        }
        p->capitalCity->cityPopLevel = static_cast<int>(rng() % 30);
        p->gatherResources();
        for (int r = 0; r < C::CONST_NUM_PARAMS; ++r)
            EXPECT_EQ(p->resourcesFromTerritory[r], sortedBest(p, r))
                << "seed " << seed << ", resource " << r;
    }
}

// A territory gathered again as it was reuses its sums; each change of its cells' yields, of its
// cells or of its people is summed anew. Steps drawn at random, checked after each.
TEST(Province, TheTerritoryGatheredAgainFollowsEveryChange) {
    std::mt19937 rng(5);
    ModelWorld w(10, 8);
    const int lands[] = {C::LAND_GRASSLAND, C::LAND_STEPPES, C::LAND_DESERT, C::LAND_TUNDRA};
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 8; ++y)
            w.shape(x, y, lands[rng() % 4], {rng() % 2 == 0 ? C::OVERLAY_RIVER : C::OVERLAY_HILLS});
    }
    w.start();
    Country* cnt = w.country();
    std::vector<GameHexCell*> extra;
    for (GameHexCell* c : w.model->linearCells) {
        if (c != w.cell(4, 4) && rng() % 3 == 0) extra.push_back(c);
    }
    Province* p = w.bareProvince(cnt, 4, 4, extra);
    p->capitalCity->cityPopLevel = 6;
    const auto outside = [&w] {
        std::vector<GameHexCell*> free;
        for (GameHexCell* c : w.model->linearCells) {
            if (c->ownerProv == nullptr) free.push_back(c);
        }
        return free;
    };
    for (int step = 0; step < 60; ++step) {
        const int kind = static_cast<int>(rng() % 5);
        if (kind == 1) {
            GameHexCell* c = p->cellsList[rng() % p->cellsList.size()];
            if (c != p->capitalCity->baseCell) {
                c->clearBuildings();
                c->buildBuilding(static_cast<int>(rng() % 6));
            }
        } else if (kind == 2) {
            p->capitalCity->cityPopLevel = 1 + static_cast<int>(rng() % 12);
        } else if (kind == 3) {
            const auto free = outside();
            if (!free.empty()) w.model->attachCell2Province(free[rng() % free.size()], p);
        } else if (kind == 4 && p->cellsList.size() > 2) {
            GameHexCell* c = p->cellsList[1 + rng() % (p->cellsList.size() - 1)];
            if (c != p->capitalCity->baseCell) p->removeCell(c);
        }
        p->gatherResources();
        for (int r = 0; r < C::CONST_NUM_PARAMS; ++r)
            ASSERT_EQ(p->resourcesFromTerritory[r], sortedBest(p, r))
                << "step " << step << ", resource " << r;
    }
}

// The n largest by level counting, lane by lane: ties, negative values, the byte's whole range,
// n past the end, and more rows than a byte counts.
TEST(Province, SumsOfLargestMatchASortInEveryLane) {
    const struct {
        std::vector<std::int8_t> values;
        std::size_t n;
        long sum;
    } cases[] = {
        {{}, 3, 0},
        {{5}, 0, 0},
        {{2, 2, 2, 2}, 3, 6},
        {{0, 3, 1, 3, 2}, 2, 6},
        {{0, 3, 1, 3, 2}, 3, 8},
        {{-3, -1, -2}, 2, -3},
        {{-2, 4, -2, 1}, 9, 1},
        {{-128, 127, 0}, 1, 127},
        {{-128, 127, 0}, 2, 127},
        {{-128, 127, 0}, 3, -1},
        {{-128, -128}, 1, -128},
    };
    for (const auto& c : cases) {
        // In lane 3, with the other lanes holding what lane 3 holds reversed and shifted.
        std::vector<YieldLanes> rows(c.values.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].fill(static_cast<std::int8_t>(i % 2 == 0 ? 1 : -1));
            rows[i][3] = c.values[i];
        }
        EXPECT_EQ(sumsOfLargest(rows, c.n)[3], c.sum) << "n " << c.n << ", " << c.values.size() << " values";
    }
    std::mt19937 rng(11);
    for (int round = 0; round < 120; ++round) {
        // Narrow spans as yields have, and the whole byte; past 255 rows in some.
        const std::size_t numRows = round % 10 == 9 ? 600 + rng() % 100 : rng() % 40;
        const int span = round % 2 == 0 ? 6 : 256;
        const int low = round % 2 == 0 ? -1 : -128;
        std::vector<YieldLanes> rows(numRows);
        for (auto& row : rows) {
            for (auto& x : row) x = static_cast<std::int8_t>(low + static_cast<int>(rng() % span));
        }
        const std::size_t n = rng() % (numRows + 5);
        const std::array<long, 16> sums = sumsOfLargest(rows, n);
        for (std::size_t j = 0; j < 16; ++j) {
            std::vector<int> lane;
            for (const auto& row : rows) lane.push_back(row[j]);
            std::sort(lane.begin(), lane.end(), std::greater<>());
            long want = 0;
            for (std::size_t k = 0; k < n && k < lane.size(); ++k) want += lane[k];
            EXPECT_EQ(sums[j], want) << "round " << round << ", lane " << j;
        }
    }
}

TEST(Province, TheCityCellYieldsNothingButItsBuildingsDo) {
    ModelWorld w(8, 6);
    w.shape(2, 2, C::LAND_GRASSLAND, {C::OVERLAY_RIVER});
    w.start();
    Province* p = w.bareProvince(w.country(), 2, 2, {});
    p->capitalCity->cityPopLevel = 2;
    p->gatherResources();
    EXPECT_DOUBLE_EQ(p->resourcesFromTerritory[C::PARAM_FOOD], 0);
    // City hall and capitol of the first city.
    EXPECT_DOUBLE_EQ(p->resourcesTotalGathered[C::PARAM_FOOD], 2);
    EXPECT_DOUBLE_EQ(p->resourcesTotalGathered[C::PARAM_SOFTPOWER], 1);
    EXPECT_DOUBLE_EQ(p->resourcesTotalGathered[C::PARAM_SENTRY], 2);
    EXPECT_DOUBLE_EQ(p->resourcesTotalGathered[C::PARAM_MILPOWER], 1);
}

TEST(Province, CityBuildingsAddThenMultiplyAndCrowdingCounts) {
    ProvinceWorld w;
    w.city->createBuilding(C::BUILD_CITYHALL);
    for (int k = 0; k < 3; ++k) w.city->createBuilding(C::BUILD_GRANARY);
    w.gather(2);
    EXPECT_DOUBLE_EQ(w.prov->resourcesAfterCapitalBuildings[C::PARAM_FOOD], (5 + 2) * 1.3);
    EXPECT_DOUBLE_EQ(w.prov->resourcesAfterCapitalBuildings[C::PARAM_OVERPOP], 0);
    w.gather(5);
    EXPECT_DOUBLE_EQ(w.prov->resourcesAfterCapitalBuildings[C::PARAM_OVERPOP], 3);
    EXPECT_DOUBLE_EQ(w.prov->getOverPopulation(), 3);
    w.city->createBuilding(C::BUILD_HOUSING);
    w.gather(5);
    EXPECT_DOUBLE_EQ(w.prov->resourcesAfterCapitalBuildings[C::PARAM_OVERPOP], 1);
}

TEST(Province, CarryOverAndTributeEnterOnceAndAColonyPaysATenth) {
    ProvinceWorld w;
    w.shape(5, 1, C::LAND_GRASSLAND);
    w.prov->resourcesConvertedFromPrevTurn[C::PARAM_RULE] = 4;
    w.prov->resourcesReceivedAsTribute[C::PARAM_WEALTH] = 19;
    w.gather(1);
    EXPECT_DOUBLE_EQ(w.prov->resourcesAfterLastTurnConversion[C::PARAM_RULE], 4);
    EXPECT_DOUBLE_EQ(w.prov->resourcesAfterTributeReceiving[C::PARAM_WEALTH], 20);
    EXPECT_DOUBLE_EQ(w.prov->resourcesGivenAsTribute[C::PARAM_WEALTH], 0);
    EXPECT_DOUBLE_EQ(w.prov->resourcesTotalGathered[C::PARAM_WEALTH], 20);
    EXPECT_DOUBLE_EQ(w.prov->resourcesConvertedFromPrevTurn[C::PARAM_RULE], 0);
    EXPECT_DOUBLE_EQ(w.prov->resourcesReceivedAsTribute[C::PARAM_WEALTH], 0);

    w.cnt->countryStatus = C::STATUS_COLONY;
    w.prov->resourcesReceivedAsTribute[C::PARAM_WEALTH] = 19;
    w.gather(1);
    EXPECT_DOUBLE_EQ(w.prov->resourcesGivenAsTribute[C::PARAM_WEALTH], 2);
    EXPECT_DOUBLE_EQ(w.prov->resourcesTotalGathered[C::PARAM_WEALTH], 18);
    ResourceVector pool{};
    pool[C::PARAM_WEALTH] = 1;
    w.prov->giveTribute2Array(pool);
    EXPECT_DOUBLE_EQ(pool[C::PARAM_WEALTH], 3);
    EXPECT_DOUBLE_EQ(w.prov->resourcesGivenAsTribute[C::PARAM_WEALTH], 0);
}

TEST(Province, PeopleEatThreeFoodEachAndFamineFollowsTheBalance) {
    const struct {
        int pop;
        double food, famineBefore, foodAfter, famineAfter;
    } cases[] = {
        {4, 10, 0, 0, 2},        // short by 2
        {1, 6, 0.4, 3, 0},       // surplus 3 clears small famine points
        {1, 3.5, 5, 0.5, 4.75},  // surplus 0.5 lowers them by a quarter
        {1, 9, 5, 6, 4},         // never by more than 1
        {2, 6, 0, 0, 0},         // exactly fed
    };
    for (const auto& c : cases) {
        ProvinceWorld w;
        w.city->cityPopLevel = c.pop;
        w.prov->resourcesTotalGathered.fill(0);
        w.prov->resourcesTotalGathered[C::PARAM_FOOD] = c.food;
        w.prov->resourcesTotalGathered[C::PARAM_LABOR] = 7;
        w.prov->disasterPoints[C::DISASTER_FAMINE] = c.famineBefore;
        w.prov->spendGatheredResources();
        SCOPED_TRACE(testing::Message() << "pop " << c.pop << " food " << c.food);
        EXPECT_DOUBLE_EQ(w.prov->resourcesBeforeProjectsStart[C::PARAM_FOOD], c.foodAfter);
        EXPECT_DOUBLE_EQ(w.prov->resources2Spend2Projects[C::PARAM_FOOD], c.foodAfter);
        EXPECT_DOUBLE_EQ(w.prov->resources2Spend2Projects[C::PARAM_LABOR], 7);
        EXPECT_DOUBLE_EQ(w.prov->disasterPoints[C::DISASTER_FAMINE], c.famineAfter);
    }
}

TEST(Province, OnlyTheOwnersMilitaryControlDecays) {
    ProvinceWorld w;
    Country* other = w.country();
    GameHexMap& m = *w.model;
    const int id = w.cell(5, 3)->linearArId;
    m.cellsMilControlByCountries[id][0] = 10;
    m.cellsMilControlByCountries[id][1] = 10;
    const int outside = w.cell(3, 6)->linearArId;
    m.cellsMilControlByCountries[outside][0] = 10;
    w.gather(1);
    w.prov->spendGatheredResources();
    EXPECT_DOUBLE_EQ(m.cellsMilControlByCountries[id][0], 9);
    EXPECT_DOUBLE_EQ(m.cellsMilControlByCountries[id][other->arId], 10);
    EXPECT_DOUBLE_EQ(m.cellsMilControlByCountries[outside][0], 10);

    // Spreading shares evenly over the province's six cells, the city's included.
    w.prov->spreadMilPower2Cells(12);
    EXPECT_DOUBLE_EQ(m.cellsMilControlByCountries[id][0], 11);
    const int cityId = w.cell(1, 1)->linearArId;
    EXPECT_DOUBLE_EQ(m.cellsMilControlByCountries[cityId][0], 2);
    EXPECT_DOUBLE_EQ(w.prov->getCapitalMilControl(), 2);
}

// A province of many cells, more than the walk reads ahead: the decay and the spread reach every
// cell once, in place; the decay adds no entry where the owner holds none, the spread does, and
// the values of other countries stay as they were.
TEST(Province, MilitaryControlReachesEveryCellOfALargeProvinceOnce) {
    ModelWorld w(12, 8);
    w.start();
    Country* cnt = w.country();
    Country* other = w.country();
    std::vector<GameHexCell*> extra;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 12; ++x) {
            if (x != 1 || y != 1) extra.push_back(w.cell(x, y));
        }
    }
    Province* p = w.bareProvince(cnt, 1, 1, extra);
    ASSERT_EQ(p->cellsList.size(), 96u);
    auto& table = w.model->cellsMilControlByCountries;
    const auto& read = std::as_const(table);
    // Every third cell holds none of the owner's control, and every fourth holds the other's.
    const auto own = [](std::size_t k) { return k % 3 == 0 ? 0.0 : static_cast<double>(k + 1); };
    for (std::size_t k = 0; k < p->cellsList.size(); ++k) {
        const auto id = static_cast<std::size_t>(p->cellsList[k]->linearArId);
        if (k % 3 != 0) table[id][0] = own(k);
        if (k % 4 == 0) table[id][1] = 100;
    }
    const std::size_t heldBefore = table.entries();
    p->spendGatheredResources();
    EXPECT_EQ(table.entries(), heldBefore);
    for (std::size_t k = 0; k < p->cellsList.size(); ++k) {
        const auto& row = table[static_cast<std::size_t>(p->cellsList[k]->linearArId)];
        SCOPED_TRACE(testing::Message() << "cell " << k);
        EXPECT_EQ(read[static_cast<std::size_t>(p->cellsList[k]->linearArId)][0], own(k) * 0.9);
        EXPECT_EQ(row.entries().size(), (k % 3 != 0 ? 1u : 0u) + (k % 4 == 0 ? 1u : 0u));
        EXPECT_EQ(read[static_cast<std::size_t>(p->cellsList[k]->linearArId)][other->arId],
                  k % 4 == 0 ? 100 : 0);
    }
    p->spreadMilPower2Cells(48);
    for (std::size_t k = 0; k < p->cellsList.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "cell " << k);
        const auto id = static_cast<std::size_t>(p->cellsList[k]->linearArId);
        EXPECT_EQ(read[id][0], own(k) * 0.9 + 0.5);
        EXPECT_EQ(read[id][other->arId], k % 4 == 0 ? 100 : 0);
        EXPECT_EQ(table[id].entries().size(), 1u + (k % 4 == 0 ? 1u : 0u));
    }
}

// The walks find the cells by ids listed from the cell list: after cells leave, join or move
// between provinces, each walk reaches exactly the province's cells as they are now.
TEST(Province, MilitaryControlFollowsTheCellsAsTheyChangeProvince) {
    ModelWorld w(12, 8);
    w.start();
    Country* cnt = w.country();
    std::vector<GameHexCell*> extra;
    for (int x = 2; x < 10; ++x) extra.push_back(w.cell(x, 1));
    Province* p = w.bareProvince(cnt, 1, 1, extra);
    Province* q = w.bareProvince(cnt, 6, 5, {});
    const auto& read = std::as_const(w.model->cellsMilControlByCountries);
    const auto control = [&](const GameHexCell* c) {
        return read[static_cast<std::size_t>(c->linearArId)][0];
    };
    const auto spreadOne = [](Province* prov) {
        prov->spreadMilPower2Cells(static_cast<double>(prov->cellsList.size()));
    };
    std::map<const GameHexCell*, double> want;
    const auto expectWanted = [&](const char* when) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 12; ++x) {
                const GameHexCell* c = w.cell(x, y);
                EXPECT_EQ(control(c), want.count(c) != 0 ? want[c] : 0.0) << when << " at " << x << "," << y;
            }
        }
    };
    const auto spreadAll = [&](Province* prov) {
        spreadOne(prov);
        for (const GameHexCell* c : prov->cellsList) want[c] += 1;
    };
    spreadAll(p);
    spreadAll(q);
    expectWanted("first spread");
    GameHexCell* moved = w.cell(4, 1);
    w.model->attachCell2Province(moved, q);
    spreadAll(p);
    spreadAll(q);
    expectWanted("a cell moved from one province to the other");
    w.model->attachCell2Province(w.cell(3, 2), p);
    p->removeCell(w.cell(9, 1));
    spreadAll(p);
    expectWanted("a free cell joined and one left");
    p->spendGatheredResources();
    for (const GameHexCell* c : p->cellsList) want[c] *= 0.9;
    expectWanted("the decay");
}

TEST(Province, CapitalMilitaryControlCountsTheCityAndItsOwnNeighbours) {
    ModelWorld w(10, 8);
    w.start();
    Country* cnt = w.country();
    Province* p = w.province(cnt, 4, 4);
    GameHexMap& m = *w.model;
    for (const GameHexCell* c : p->cellsList) m.cellsMilControlByCountries[c->linearArId][0] = 1;
    // A neighbour of the city in another province does not count.
    Province* q = w.bareProvince(cnt, 8, 4, {});
    GameHexCell* taken = w.cell(5, 4);
    m.attachCell2Province(taken, q);
    EXPECT_DOUBLE_EQ(p->getCapitalMilControl(), static_cast<double>(p->cellsList.size()));
}

TEST(Province, DisastersStrikeAtTenPointsPerPerson) {
    const struct {
        int pop;
        double famine, overpop, poolOverpop;
        double famineAfter, overpopAfter;
        int popAfter;
        bool redrawn;
    } cases[] = {
        {1, 6, 4, 0, 0, 0, 1, true},       // at the threshold: cleared, but the city keeps 1
        {2, 40, 18, 2, 80, 40, 1, true},   // three times the threshold doubles both
        {3, 10, 10, 5, 10, 15, 3, false},  // below: only the crowding points grow
    };
    for (const auto& c : cases) {
        ProvinceWorld w;
        RecordingReceivers rec;
        w.city->cityPopLevel = c.pop;
        w.prov->disasterPoints[C::DISASTER_FAMINE] = c.famine;
        w.prov->disasterPoints[C::DISASTER_OVERPOPULATION] = c.overpop;
        w.prov->resources2Spend2Projects[C::PARAM_OVERPOP] = c.poolOverpop;
        w.prov->handleDisasters();
        SCOPED_TRACE(testing::Message() << "pop " << c.pop);
        EXPECT_DOUBLE_EQ(w.prov->disasterPoints[C::DISASTER_FAMINE], c.famineAfter);
        EXPECT_DOUBLE_EQ(w.prov->disasterPoints[C::DISASTER_OVERPOPULATION], c.overpopAfter);
        EXPECT_EQ(w.city->cityPopLevel, c.popAfter);
        EXPECT_EQ(rec.calls == std::vector<std::string>{"updateCityPlank"}, c.redrawn);
    }
}

// A bare project needing `need` of one resource, paid by the province, or by every province of
// the country for a country-level one.
Project* fund(ProvinceWorld& w, int res, double need, double weight = 1, bool countryLevel = false,
              Province* in = nullptr) {
    auto pr = std::make_unique<Project>();
    pr->completionActionId = C::PROJ_RESEARCH;
    pr->provOwner = countryLevel ? nullptr : in != nullptr ? in : w.prov;
    pr->isCountryLevel = countryLevel;
    pr->countryOwner = w.cnt;
    pr->attachedCell = w.cell(1, 1);
    pr->requiredResources[res] = need;
    pr->weight = weight;
    return w.model->addProject(std::move(pr));
}

void pourPool(ProvinceWorld& w, int res, double amount) {
    w.prov->resources2Spend2Projects.fill(0);
    w.prov->resourcesDenominators4Projects.fill(0);
    w.prov->resources2Spend2Projects[res] = amount;
    w.model->planBringingResources2Projects();
    w.model->bringResources2Projects();
}

TEST(Province, ProjectsShareThePoolByWeight) {
    ProvinceWorld w;
    Project* a = fund(w, C::PARAM_FOOD, 100, 1);
    Project* b = fund(w, C::PARAM_FOOD, 100, 3);
    Project* none = fund(w, C::PARAM_FOOD, 100, 0);
    pourPool(w, C::PARAM_FOOD, 8);
    EXPECT_DOUBLE_EQ(a->gatheredResources[C::PARAM_FOOD], 2);
    EXPECT_DOUBLE_EQ(b->gatheredResources[C::PARAM_FOOD], 6);
    EXPECT_DOUBLE_EQ(none->gatheredResources[C::PARAM_FOOD], 0);
    EXPECT_NEAR(w.prov->resources2Spend2Projects[C::PARAM_FOOD], 0, 1e-12);
}

TEST(Province, AShareBeyondTheNeedIsIncomeNextMove) {
    ProvinceWorld w;
    Project* small = fund(w, C::PARAM_FOOD, 5);
    Project* big = fund(w, C::PARAM_FOOD, 20);
    pourPool(w, C::PARAM_FOOD, 30);
    EXPECT_DOUBLE_EQ(small->gatheredResources[C::PARAM_FOOD], 5);
    EXPECT_DOUBLE_EQ(big->gatheredResources[C::PARAM_FOOD], 15);
    EXPECT_DOUBLE_EQ(w.prov->resourcesConvertedFromPrevTurn[C::PARAM_FOOD], 10);
    // A project that already has all it needs takes no weight and no share.
    pourPool(w, C::PARAM_FOOD, 4);
    EXPECT_DOUBLE_EQ(small->gatheredResources[C::PARAM_FOOD], 5);
    EXPECT_DOUBLE_EQ(big->gatheredResources[C::PARAM_FOOD], 19);
}

TEST(Province, ACountryLevelProjectDrawsFromEveryProvince) {
    ProvinceWorld w;
    Province* second = w.bareProvince(w.cnt, 8, 6, {});
    Project* pr = fund(w, C::PARAM_SOFTPOWER, 10, 1, true);
    second->resources2Spend2Projects[C::PARAM_SOFTPOWER] = 3;
    pourPool(w, C::PARAM_SOFTPOWER, 4);
    EXPECT_DOUBLE_EQ(pr->gatheredResources[C::PARAM_SOFTPOWER], 7);
    EXPECT_TRUE(w.cnt->hasProject(C::PROJ_RESEARCH));
    EXPECT_FALSE(w.prov->hasProject(C::PROJ_RESEARCH));
}

void expectFunded(const invariants::Funded& f, const std::vector<Project*>& projects,
                  const std::vector<Province*>& provs, unsigned seed) {
    for (std::size_t k = 0; k < projects.size(); ++k)
        EXPECT_EQ(projects[k]->gatheredResources, f.gathered[k]) << "seed " << seed << " project " << k;
    for (std::size_t i = 0; i < provs.size(); ++i) {
        EXPECT_EQ(provs[i]->resources2Spend2Projects, f.pools[i].spend)
            << "seed " << seed << " province " << i;
        EXPECT_EQ(provs[i]->resourcesDenominators4Projects, f.pools[i].denominators)
            << "seed " << seed << " province " << i;
        EXPECT_EQ(provs[i]->resourcesConvertedFromPrevTurn, f.pools[i].converted)
            << "seed " << seed << " province " << i;
    }
}

// Seeded needs and pools: needs met before, needs an earlier province meets, pools below zero.
// The funding gives, bit for bit, what every paying province of every project in turn gives,
// resource by resource. The first seeds weigh in halves; the rest in whole numbers as the game
// does, some with denominators that start at thirds or past what whole sums keep exact.
TEST(Province, FundingMatchesThePlainWalkOverProjectsProvincesAndResources) {
    constexpr int kParams = C::CONST_NUM_PARAMS;
    for (unsigned seed = 0; seed < 60; ++seed) {
        const bool whole = seed >= 30;
        std::mt19937 rng(seed);
        ProvinceWorld w;
        const std::vector<Province*> provs{w.prov, w.bareProvince(w.cnt, 8, 6, {}),
                                           w.bareProvince(w.cnt, 3, 6, {})};
        w.model->clearProjects();  // the new cities' own
        const auto amount = [&rng] { return static_cast<double>(static_cast<int>(rng() % 13) - 2) / 3; };
        std::vector<Project*> projects;
        for (int k = 0; k < 8; ++k) {
            const double weight = static_cast<double>(rng() % 4) / (whole ? 1 : 2);
            const bool countryLevel = rng() % 2 == 0;
            Province* in = countryLevel ? nullptr : provs[rng() % provs.size()];
            Project* pr = fund(w, C::PARAM_FOOD, 0, weight, countryLevel, in);
            for (int r = 0; r < kParams; ++r) {
                pr->gatheredResources[r] = amount();
                pr->requiredResources[r] = rng() % 3 == 0 ? pr->gatheredResources[r] - rng() % 2
                                                          : pr->gatheredResources[r] + amount();
            }
            pr->isActive = rng() % 8 != 0;
            projects.push_back(pr);
        }
        for (Province* p : provs) {
            p->resourcesDenominators4Projects.fill(0);
            p->resourcesConvertedFromPrevTurn.fill(0);
            for (int r = 0; r < kParams; ++r) p->resources2Spend2Projects[r] = amount() * 2;
        }
        if (whole && seed % 3 == 0) {
            for (int r = 0; r < kParams; ++r)
                provs[rng() % provs.size()]->resourcesDenominators4Projects[r] = amount();
        } else if (whole && seed % 3 == 1) {
            // Past the whole numbers a double holds one by one: adding one at a time rounds.
            provs[rng() % provs.size()]->resourcesDenominators4Projects[rng() % kParams] = 0x1p53;
        }

        // The plain walk, on copies.
        const invariants::Funded plain = invariants::fundedByWalkingTheList(projects, provs);
        w.model->planBringingResources2Projects();
        w.model->bringResources2Projects();
        expectFunded(plain, projects, provs, seed);
    }
}

// The move funds projects by groups that share no province. Several countries, a province that two
// countries list (one given to another keeps its place in the old owner's list), a country with
// no province, and projects of all of them in one seeded list: each group in list order gives,
// bit for bit, the walk over the whole list. On some seeds a project names a province of no game,
// and the move walks the list as it stands.
TEST(Province, FundingByGroupsOfProvincesMatchesTheWalkOverTheList) {
    constexpr int kParams = C::CONST_NUM_PARAMS;
    for (unsigned seed = 0; seed < 40; ++seed) {
        std::mt19937 rng(seed);
        ProvinceWorld w;
        Country* b = w.country();
        Country* landless = w.country();
        Country* d = w.country();
        Province* shared = w.bareProvince(w.cnt, 3, 6, {});
        Province* ofB = w.bareProvince(b, 8, 6, {});
        Province* ofD = w.bareProvince(d, 1, 4, {});
        w.model->giveProv2Country(shared, b);
        Province stray;
        stray.arId = 1000;
        std::vector<Province*> provs{w.prov, shared, ofB, ofD};
        const bool strayToo = seed % 4 == 3;
        if (strayToo) provs.push_back(&stray);
        w.model->clearProjects();
        const std::vector<Country*> owners{w.cnt, b, landless, d};
        const auto amount = [&rng] { return static_cast<double>(static_cast<int>(rng() % 13) - 2) / 3; };
        std::vector<Project*> projects;
        for (int k = 0; k < 24; ++k) {
            auto pr = std::make_unique<Project>();
            pr->completionActionId = C::PROJ_RESEARCH;
            pr->isCountryLevel = rng() % 2 == 0;
            pr->countryOwner = owners[rng() % owners.size()];
            if (!pr->isCountryLevel) pr->provOwner = provs[rng() % provs.size()];
            pr->weight = static_cast<double>(rng() % 4) / 2;
            for (int r = 0; r < kParams; ++r) {
                pr->gatheredResources[r] = amount();
                pr->requiredResources[r] = rng() % 3 == 0 ? pr->gatheredResources[r] - rng() % 2
                                                          : pr->gatheredResources[r] + amount();
            }
            pr->isActive = rng() % 8 != 0;
            projects.push_back(w.model->addProject(std::move(pr)));
        }
        for (Province* p : provs) {
            p->resourcesDenominators4Projects.fill(0);
            p->resourcesConvertedFromPrevTurn.fill(0);
            for (int r = 0; r < kParams; ++r) p->resources2Spend2Projects[r] = amount() * 2;
        }
        const invariants::Funded plain = invariants::fundedByWalkingTheList(projects, provs);
        // The move's one call on even seeds, the two steps one after the other on odd ones.
        if (seed % 2 == 0) {
            w.model->fundProjects(true, true);
        } else {
            w.model->planBringingResources2Projects();
            w.model->bringResources2Projects();
        }
        expectFunded(plain, projects, provs, seed);
    }
}

// Each project's weight joins a province's denominator in the projects' order: where that order
// rounds, a sum of the weights added at once would give another number.
TEST(Province, PlanningAddsWeightsInProjectOrderWhereASumWouldRound) {
    ProvinceWorld w;
    Province* second = w.bareProvince(w.cnt, 8, 6, {});
    w.model->clearProjects();
    fund(w, C::PARAM_FOOD, 10, 1, true);
    fund(w, C::PARAM_FOOD, 10, 1, true);
    fund(w, C::PARAM_WEALTH, 10, 2);
    for (Province* p : {w.prov, second}) p->resourcesDenominators4Projects.fill(0);
    w.prov->resourcesDenominators4Projects[C::PARAM_FOOD] = 0x1p53;
    w.model->planBringingResources2Projects();
    EXPECT_EQ(w.prov->resourcesDenominators4Projects[C::PARAM_FOOD], 0x1p53);
    EXPECT_EQ(w.prov->resourcesDenominators4Projects[C::PARAM_WEALTH], 2);
    EXPECT_EQ(second->resourcesDenominators4Projects[C::PARAM_FOOD], 2);
    EXPECT_EQ(second->resourcesDenominators4Projects[C::PARAM_WEALTH], 0);
}

TEST(Province, LabourConversionArrivesNextMove) {
    ProvinceWorld w;
    w.city->createBuilding(C::BUILD_DIPLOACADEMY);
    Project pr;
    pr.completionActionId = C::PROJ_LABORCONVERT;
    pr.competionSpecification = C::PARAM_SOFTPOWER;
    pr.gatheredResources[C::PARAM_LABOR] = 50;
    w.prov->applyResourceGainFromLabor(&pr);
    EXPECT_DOUBLE_EQ(w.prov->resourcesConvertedFromPrevTurn[C::PARAM_SOFTPOWER], 10);
    pr.competionSpecification = 42;
    w.prov->applyResourceGainFromLabor(&pr);
    EXPECT_DOUBLE_EQ(w.prov->resourcesConvertedFromPrevTurn[C::PARAM_SOFTPOWER], 10);
}

Idea* addIdea(Province* p, int type, Country* named, double share) {
    p->try2CreateIdea(type, named, nullptr);
    Idea* id = p->findIdea(type, named);
    id->supportingCountries.clear();
    id->percentageSupporters = share;
    p->ideas[0]->percentageSupporters -= share;
    return id;
}

double shareSum(const Province* p) {
    double s = 0;
    for (const auto& id : p->ideas) s += id->percentageSupporters;
    return s;
}

TEST(Province, ALoneIdeaDecaysThenLeadsBackAlmostToWhereItWas) {
    ProvinceWorld w;
    Idea* id = addIdea(w.prov, C::IDEA_DECLARE_INDEPENDENCE, nullptr, 0.4);
    w.prov->handleIdeas();
    EXPECT_DOUBLE_EQ(id->percentageSupporters, 0.396 + 0.00396);
    EXPECT_LT(id->percentageSupporters, 0.4);
    EXPECT_NEAR(shareSum(w.prov), 1, 1e-12);
}

TEST(Province, TiedIdeasGainNothingFromTheLead) {
    ProvinceWorld w;
    Idea* a = addIdea(w.prov, C::IDEA_DECLARE_INDEPENDENCE, nullptr, 0.3);
    Idea* b = addIdea(w.prov, C::IDEA_STAYASWEARE, nullptr, 0.3);
    w.prov->handleIdeas();
    EXPECT_DOUBLE_EQ(a->percentageSupporters, 0.297);
    EXPECT_DOUBLE_EQ(b->percentageSupporters, 0.297);
}

TEST(Province, PropagandaPullsShareFromNoIdeaByWeight) {
    ProvinceWorld w;
    Country* other = w.country();
    Idea* a = addIdea(w.prov, C::IDEA_STAYASWEARE, nullptr, 0);
    Idea* b = addIdea(w.prov, C::IDEA_JOIN_COUNTRY_COMPLETELY, other, 0);
    w.prov->try2CreateIdea(C::IDEA_STAYASWEARE, nullptr, w.cnt);
    w.prov->try2CreateIdea(C::IDEA_JOIN_COUNTRY_COMPLETELY, other, other);
    w.prov->try2CreateIdea(C::IDEA_JOIN_COUNTRY_COMPLETELY, other, other);
    EXPECT_EQ(b->supportingCountries.size(), 1u);
    const int cityId = w.cell(1, 1)->linearArId;
    w.model->cellsPropagandaByCountries[cityId][0] = 3;
    w.model->cellsPropagandaByCountries[cityId][1] = 1;
    w.prov->handleIdeas();
    // 0.1 moves 3 : 1; then a leads b by 0.05 and takes 1% of that.
    EXPECT_DOUBLE_EQ(a->percentageSupporters, 0.075 + 0.0005);
    EXPECT_DOUBLE_EQ(b->percentageSupporters, 0.025);
    EXPECT_NEAR(shareSum(w.prov), 1, 1e-12);
    EXPECT_EQ(w.prov->findVictoriousIdea(), nullptr);
    a->percentageSupporters = 0.51;
    EXPECT_EQ(w.prov->findVictoriousIdea(), a);

    w.prov->stopIdeaSupportByCountry(C::IDEA_JOIN_COUNTRY_COMPLETELY, other, other);
    EXPECT_TRUE(b->supportingCountries.empty());
    EXPECT_DOUBLE_EQ(b->percentageSupporters, 0.025);
}

TEST(Province, AVictoriousIdeaHandsItsShareAndSupportersOn) {
    ProvinceWorld w;
    Country* other = w.country();
    Idea* win = addIdea(w.prov, C::IDEA_JOIN_COUNTRY_COMPLETELY, other, 0.6);
    win->addSupporterCountry(other);
    w.prov->convertIdeaSupporters2NewIdea(win, C::IDEA_STAYASWEARE, nullptr);
    const Idea* stay = w.prov->findIdea(C::IDEA_STAYASWEARE, nullptr);
    ASSERT_NE(stay, nullptr);
    EXPECT_DOUBLE_EQ(stay->percentageSupporters, 0.6);
    EXPECT_TRUE(stay->isSupportedByCountry(other));
    EXPECT_DOUBLE_EQ(win->percentageSupporters, 0);
    EXPECT_FALSE(win->isSupportedByCountry(other));

    // Without supporters the share still lands on the target idea.
    Idea* lone = addIdea(w.prov, C::IDEA_DECLARE_INDEPENDENCE, nullptr, 0.2);
    w.prov->convertIdeaSupporters2NewIdea(lone, C::IDEA_BECOME_COLONY, other);
    const Idea* colony = w.prov->findIdea(C::IDEA_BECOME_COLONY, other);
    ASSERT_NE(colony, nullptr);
    EXPECT_DOUBLE_EQ(colony->percentageSupporters, 0.2);
    EXPECT_NEAR(shareSum(w.prov), 1, 1e-12);
    // Converting to its own kind changes nothing.
    w.prov->convertIdeaSupporters2NewIdea(w.prov->findIdea(C::IDEA_BECOME_COLONY, other),
                                          C::IDEA_BECOME_COLONY, nullptr);
    EXPECT_DOUBLE_EQ(colony->percentageSupporters, 0.2);
}

TEST(Province, CellsCapitalAndName) {
    ProvinceWorld w;
    EXPECT_TRUE(w.prov->isCapital());
    Province* second = w.bareProvince(w.cnt, 8, 6, {});
    EXPECT_FALSE(second->isCapital());
    EXPECT_EQ(second->toString(), "Province 1");
    GameHexCell* c = w.cell(5, 3);
    w.prov->removeCell(c);
    EXPECT_EQ(c->ownerProv, nullptr);
    EXPECT_EQ(std::count(w.prov->cellsList.begin(), w.prov->cellsList.end(), c), 0);
    const auto before = second->cellsList;
    second->removeCell(w.cell(5, 5));
    EXPECT_EQ(second->cellsList, before);
    EXPECT_EQ(w.cell(5, 5)->ownerProv, w.prov);
}

}  // namespace
