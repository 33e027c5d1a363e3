#include "ingame/core/GameHexMap.h"

#include "Numbers.h"
#include "ProjectsWorld.h"
#include "Routines.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <functional>

#include <map>
#include <random>
#include <set>

// The model's own marking of sight, and its kept exploration walks.
struct GameHexMapSearchesPeer {
    static void markSeen(GameHexMap& m, const Country* cnt, const GameHexCell* cl) { m.markSeen(cnt, cl); }
    static std::uint64_t& keptSightLosses(GameHexMap& m, const Country* cnt) {
        return m.keptExplorations[static_cast<std::size_t>(cnt->arId)]->sightLosses;
    }
};

namespace {

using Peer = GameHexMapSearchesPeer;

using C = Rux3Consts;
using Cells = std::vector<std::pair<int, int>>;

int dist(const GameHexCell* a, const GameHexCell* b) {
    return Routines::findAffinDistance(a->coordAffinX, a->coordAffinY, b->coordAffinX, b->coordAffinY);
}

bool has(const Cells& cells, int x, int y) {
    return std::find(cells.begin(), cells.end(), std::make_pair(x, y)) != cells.end();
}

TEST(ExpansionSearch, FreeSeenLandNextToTheProvincePricedByDistance) {
    ProjectsWorld w(16, 8);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 5, 3);
    w.seeAll(cnt);
    const GameHexCell* capital = w.cell(5, 3);
    const auto list = w.model->getCells4PlayerAction(cnt->arId, -1, C::PROJ_EXPANSION);
    EXPECT_TRUE(w.allScratchAtRest());
    ASSERT_EQ(list.size(), 12u);
    std::set<const GameHexCell*> unique;
    for (const ProjectStartContainer* c : list) {
        EXPECT_EQ(c->cell->ownerProv, nullptr);
        EXPECT_EQ(dist(c->cell, capital), 2);
        EXPECT_DOUBLE_EQ(c->priceCoef, 1.4);
        EXPECT_FALSE(c->isInPool);
        unique.insert(c->cell);
    }
    EXPECT_EQ(unique.size(), 12u);
    GameHexMap::releaseProjectContainers(list);
    for (const ProjectStartContainer* c : list) EXPECT_TRUE(c->isInPool);

    // Unseen cells are not offered; a province ringed by owned land has nothing to take.
    w.model->cellsVisibilitiesByCountries[w.cell(7, 3)->linearArId][cnt->arId] = 0;
    w.model->forgetSearches();  // sight written behind the model's back
    EXPECT_FALSE(has(w.candidates(cnt, -1, C::PROJ_EXPANSION), 7, 3));
    Country* other = w.country();
    Province* ring = w.bareProvince(other, 12, 6, {});
    for (const auto& [x, y] : w.candidates(cnt, -1, C::PROJ_EXPANSION))
        w.model->attachCell2Province(w.cell(x, y), ring);
    w.model->attachCell2Province(w.cell(7, 3), ring);
    EXPECT_TRUE(w.candidates(cnt, -1, C::PROJ_EXPANSION).empty());
    EXPECT_TRUE(w.allScratchAtRest());
    (void)p;
}

TEST(ExpansionSearch, WaterIsCrossedOnlyOnceTheSeaTechMakesItCheap) {
    ProjectsWorld w(16, 8);
    for (int y = 0; y < 8; ++y) {
        w.shape(5, y, C::LAND_SEA);
        w.shape(9, y, C::LAND_SEA);
        w.shape(10, y, C::LAND_SEA);
    }
    w.start();
    Country* cnt = w.country();
    Province* west = w.bareProvince(cnt, 4, 3, {});
    Province* east = w.bareProvince(cnt, 8, 3, {});
    w.seeAll(cnt);
    struct Case {
        double waterPrice;
        bool acrossOne;  // (6, 3), one sea cell east of the western city
        bool acrossTwo;  // (11, 3), two sea cells east of the eastern city
    };
    for (const Case& c : {Case{5, false, false}, Case{0.49, true, false}, Case{0.333, true, true}}) {
        cnt->expandPriceOverWater = c.waterPrice;
        const Cells fromWest = w.candidates(cnt, west->arId, C::PROJ_EXPANSION);
        const Cells fromEast = w.candidates(cnt, east->arId, C::PROJ_EXPANSION);
        EXPECT_TRUE(has(fromWest, 3, 3)) << c.waterPrice;
        EXPECT_EQ(has(fromWest, 6, 3), c.acrossOne) << c.waterPrice;
        EXPECT_FALSE(has(fromWest, 7, 3)) << "a water step and a land step, " << c.waterPrice;
        EXPECT_EQ(has(fromEast, 11, 3), c.acrossTwo) << c.waterPrice;
        for (const auto& [x, y] : fromWest) EXPECT_FALSE(w.cell(x, y)->hexLandScape->isSea);
        EXPECT_TRUE(w.allScratchAtRest());
    }
    // Searching one province prices by its own capital only.
    const auto list = w.model->getCells4PlayerAction(cnt->arId, east->arId, C::PROJ_EXPANSION);
    for (const ProjectStartContainer* c : list) {
        EXPECT_DOUBLE_EQ(c->priceCoef, 1 + dist(c->cell, w.cell(8, 3)) / 5.0);
    }
    GameHexMap::releaseProjectContainers(list);
}

// The sea cell (2, 4) is first listed at a dear price from the land west of the city, then
// cheapened from (3, 4) before its turn: it reaches the shore beyond it from that early place.
TEST(ExpansionSearch, CandidatesComeInTheOrderOfTheWalk) {
    ProjectsWorld w(8, 7);
    for (const auto& [x, y] : Cells{{2, 1}, {2, 4}, {3, 2}, {3, 4}}) w.shape(x, y, C::LAND_SEA);
    w.start();
    Country* cnt = w.country();
    w.bareProvince(cnt, 3, 3, {});
    w.seeAll(cnt);
    cnt->expandPriceOverWater = 0.333;
    const auto list = w.model->getCells4PlayerAction(cnt->arId, -1, C::PROJ_EXPANSION);
    Cells order;
    for (const ProjectStartContainer* c : list) order.emplace_back(c->cell->coordX, c->cell->coordY);
    GameHexMap::releaseProjectContainers(list);
    const Cells expected = {{2, 3}, {4, 2}, {4, 3}, {4, 4}, {2, 2}, {3, 1}, {3, 5},
                            {2, 5}, {1, 4}, {1, 3}, {1, 5}, {1, 1}, {2, 0}, {3, 0}};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(w.allScratchAtRest());
}

bool isWater(const GameHexCell* c) {
    return c->hexLandScape->isSea || c->hexLandScape->rux3LandType == C::LAND_FRESHLAKE;
}

// The two walks step by step as the rules give them, with values kept aside, for comparison.
std::vector<const GameHexCell*> plainExpansionWalk(const ProjectsWorld& w, const Country* cnt) {
    std::map<const GameHexCell*, double> val;
    std::vector<const GameHexCell*> list, res;
    for (const Province* p : cnt->provsList) {
        for (const GameHexCell* c : p->cellsList) {
            val[c] = 0;
            list.push_back(c);
        }
    }
    for (std::size_t k = 0; k < list.size(); ++k) {
        const GameHexCell* c = list[k];
        for (const GameHexCell* n : c->neighBours) {
            if (n->ownerProv != nullptr || !w.sees(cnt, n)) continue;
            const double v = val[c] + (isWater(n) || isWater(c) ? cnt->expandPriceOverWater : 0.9999);
            const bool usable = !isWater(n) && n->hexLandScape->isLand;
            const auto it = val.find(n);
            if (it == val.end()) {
                val[n] = v;
                list.push_back(n);
                if (v <= 1 && usable) res.push_back(n);
            } else if (v < it->second) {
                const double old = it->second;
                it->second = v;
                list.push_back(n);
                if (v <= 1 && old > 1 && usable) res.push_back(n);
            }
        }
    }
    return res;
}

// Each candidate with its distance; `farMet` counts the unseen cells met at 100 steps or more.
std::vector<std::pair<const GameHexCell*, double>> plainExplorationWalk(const ProjectsWorld& w,
                                                                        const Country* cnt,
                                                                        int* farMet = nullptr) {
    std::map<const GameHexCell*, double> val;
    std::vector<const GameHexCell*> list;
    std::vector<std::pair<const GameHexCell*, double>> res;
    for (const Province* p : cnt->provsList) {
        for (const GameHexCell* c : p->cellsList) {
            val[c] = 0;
            list.push_back(c);
        }
    }
    for (std::size_t k = 0; k < list.size(); ++k) {
        const GameHexCell* c = list[k];
        const double v = val[c] + 1;
        for (const GameHexCell* n : c->neighBours) {
            const auto it = val.find(n);
            if (w.sees(cnt, n)) {
                if (cnt->cellsWhereSentryAllowed[n->hexLandScape->rux3LandType] != 0 &&
                    (it == val.end() || v < it->second)) {
                    val[n] = v;
                    list.push_back(n);
                }
            } else if (it == val.end()) {
                val[n] = v;
                if (v < 100) res.emplace_back(n, v);
                if (v >= 100 && farMet != nullptr) ++*farMet;
            } else if (v < it->second) {
                if (it->second >= 100 && v < 100) res.emplace_back(n, v);
                it->second = v;
            }
        }
    }
    return res;
}

// The records' answer; asked again without records, the candidates must be the same cells in the
// same order, with the records' places and prices.
std::vector<std::pair<const GameHexCell*, double>> explorationAnswer(ProjectsWorld& w, const Country* cnt) {
    const auto list = w.model->getCells4PlayerAction(cnt->arId, -1, C::PROJ_EXPLORATION);
    std::vector<std::pair<const GameHexCell*, double>> got;
    for (const ProjectStartContainer* c : list) got.emplace_back(c->cell, c->tmpVal);
    // Not checked again: a test that counts the checking walk's faults counts the records' search.
    const bool checking = GameHexMap::checkKeptSearches;
    GameHexMap::checkKeptSearches = false;
    const GameHexMap::ExploreCandidates bare = w.model->explorationCandidates(cnt->arId);
    GameHexMap::checkKeptSearches = checking;
    EXPECT_EQ(bare.size(), list.size()) << "candidates without records";
    for (std::size_t k = 0; k < std::min(bare.size(), list.size()); ++k) {
        const GameHexCell* cl = list[k]->cell;
        EXPECT_EQ(bare.cell(k), cl) << "candidate " << k;
        EXPECT_EQ(bare.affinX(k), cl->coordAffinX) << "candidate " << k;
        EXPECT_EQ(bare.affinY(k), cl->coordAffinY) << "candidate " << k;
        EXPECT_EQ(bare.price(k), list[k]->priceCoef) << "candidate " << k;
    }
    GameHexMap::releaseProjectContainers(list);
    return got;
}

// Seeded worlds of land, sea and lakes, partly seen, with several countries and provinces: the
// searches give the same candidates in the same order as the plain walks.
TEST(CandidateSearches, WalksMatchThePlainWalksOnMixedWorlds) {
    const int lands[] = {C::LAND_DESERT, C::LAND_TUNDRA, C::LAND_FRESHLAKE, C::LAND_SEA, C::LAND_SHORE};
    // Down to a fifth: the expansion walk stops after the longest chain of cheap steps.
    const double waterPrices[] = {0.49, 0.333, 0.333, 5, 0.2};
    for (unsigned seed = 0; seed < 60; ++seed) {
        std::mt19937 rng(seed);
        ProjectsWorld w(14, 10);
        for (int x = 0; x < 14; ++x) {
            for (int y = 0; y < 10; ++y) {
                if (rng() % 2 == 0) w.shape(x, y, lands[rng() % 5]);
            }
        }
        w.start();
        std::vector<Country*> cnts{w.country(), w.country(), w.country()};
        for (int k = 0; k < 5; ++k) {
            GameHexCell* cl = w.cell(static_cast<int>(rng() % 14), static_cast<int>(rng() % 10));
            if (isWater(cl) || cl->ownerProv != nullptr) continue;
            Country* cnt = cnts[rng() % 3];
            if (cnt->provsList.empty()) {
                cnt->foundNewProvinceWithCenter(cl);
            } else {
                w.model->createProvWithCenter(cl, cnt);
            }
        }
        for (Country* cnt : cnts) {
            for (const GameHexCell* c : w.model->linearCells) {
                if (rng() % 4 != 0) w.see(cnt, c);
            }
            cnt->expandPriceOverWater = waterPrices[rng() % 5];
            for (int& allowed : cnt->cellsWhereSentryAllowed) allowed = static_cast<int>(rng() % 2);
        }
        for (const Country* cnt : cnts) {
            const auto list = w.model->getCells4PlayerAction(cnt->arId, -1, C::PROJ_EXPANSION);
            std::vector<const GameHexCell*> got;
            for (const ProjectStartContainer* c : list) got.push_back(c->cell);
            GameHexMap::releaseProjectContainers(list);
            EXPECT_EQ(got, plainExpansionWalk(w, cnt)) << "seed " << seed;
            EXPECT_EQ(explorationAnswer(w, cnt), plainExplorationWalk(w, cnt)) << "seed " << seed;
            EXPECT_TRUE(w.allScratchAtRest());
        }
    }
}

// Crowded worlds of land, sea and lakes, most cells held, own water among them: whether a country
// has a cell to take is what its whole list says, empty or not.
TEST(ExpansionSearch, WhetherACellCanBeTakenIsWhatTheWholeListSays) {
    const int lands[] = {C::LAND_DESERT, C::LAND_FRESHLAKE, C::LAND_SEA, C::LAND_SHORE};
    const double waterPrices[] = {0.49, 0.333, 5, 0.2};
    int empty = 0;
    int found = 0;
    for (unsigned seed = 0; seed < 40; ++seed) {
        std::mt19937 rng(seed);
        ProjectsWorld w(12, 10);
        for (int x = 0; x < 12; ++x) {
            for (int y = 0; y < 10; ++y) {
                if (rng() % 3 == 0) w.shape(x, y, lands[rng() % 4]);
            }
        }
        w.start();
        std::vector<Country*> cnts{w.country(), w.country(), w.country()};
        for (Country* cnt : cnts) {
            for (int tries = 0; tries < 20 && cnt->provsList.empty(); ++tries) {
                GameHexCell* cl = w.cell(static_cast<int>(rng() % 12), static_cast<int>(rng() % 10));
                if (!isWater(cl) && cl->ownerProv == nullptr) w.model->createProvWithCenter(cl, cnt);
            }
        }
        for (GameHexCell* cl : w.model->linearCells) {
            Country* cnt = cnts[rng() % 3];
            if (cl->ownerProv == nullptr && !cnt->provsList.empty() && rng() % 40 != 0)
                w.model->attachCell2Province(cl, cnt->provsList[0]);
        }
        for (Country* cnt : cnts) {
            for (const GameHexCell* c : w.model->linearCells) {
                if (rng() % 5 != 0) w.see(cnt, c);
            }
            cnt->expandPriceOverWater = waterPrices[rng() % 4];
        }
        for (const Country* cnt : cnts) {
            const bool any = w.model->hasCells2Attach2Country(cnt);
            EXPECT_TRUE(w.allScratchAtRest());
            const bool listed = !plainExpansionWalk(w, cnt).empty();
            EXPECT_EQ(any, listed) << "seed " << seed << ", country " << cnt->arId;
            ++(listed ? found : empty);
        }
    }
    EXPECT_GT(empty, 10) << "the worlds are not crowded enough to show anything";
    EXPECT_GT(found, 10);
}

// Long worlds, mostly seen, with provinces at their edges and inside: the walk runs past 99
// steps, and its candidates and distances stay those of the plain walk.
TEST(ExplorationSearch, LongWalksMatchThePlainWalkUpToNinetyNineSteps) {
    for (unsigned seed = 0; seed < 6; ++seed) {
        std::mt19937 rng(seed);
        ProjectsWorld w(250, 5);
        for (int x = 0; x < 250; ++x) {
            for (int y = 0; y < 5; ++y) {
                if (rng() % 16 == 0) w.shape(x, y, rng() % 2 == 0 ? C::LAND_SEA : C::LAND_DESERT);
            }
        }
        w.start();
        Country* cnt = w.country();
        cnt->cellsWhereSentryAllowed[C::LAND_SEA] = static_cast<int>(seed % 2);
        const std::pair<int, int> centres[] = {{0, 0}, {2, 2}};
        for (const auto& [x, y] : centres) {
            if (w.cell(x, y)->ownerProv == nullptr) w.bareProvince(cnt, x, y, {});
        }
        for (const GameHexCell* c : w.model->linearCells) {
            if (rng() % 40 != 0) w.see(cnt, c);
        }
        int farMet = 0;
        const auto want = plainExplorationWalk(w, cnt, &farMet);
        EXPECT_GT(farMet, 0) << "seed " << seed << ": the walk should run past 99 steps";
        EXPECT_EQ(explorationAnswer(w, cnt), want) << "seed " << seed;
    }
}

// The walk reads land types listed once; land edited behind the model's back is read once the
// searches are forgotten, and a search checked before that tells the stale list.
TEST(ExplorationSearch, LandEditedBehindTheModelsBackIsReadOnceSearchesAreForgotten) {
    ProjectsWorld w(20, 10);
    w.start();
    Country* cnt = w.country();
    w.bareProvince(cnt, 6, 4, {});
    for (int x = 4; x <= 9; ++x) {
        for (int y = 2; y <= 6; ++y) w.see(cnt, w.cell(x, y));
    }
    const auto before = explorationAnswer(w, cnt);
    ASSERT_EQ(before, plainExplorationWalk(w, cnt));
    // The seen cell east of the capital turns to sea, which no scout may cross yet.
    w.shape(7, 4, C::LAND_SEA);
    w.cell(7, 4)->initPropertiesFromGenerated(&w.rec(7, 4));
    const auto after = plainExplorationWalk(w, cnt);
    ASSERT_NE(after, before);
    const std::uint64_t faults = GameHexMap::keptSearchFaults;
    GameHexMap::checkKeptSearches = true;
    explorationAnswer(w, cnt);
    GameHexMap::checkKeptSearches = false;
    EXPECT_EQ(GameHexMap::keptSearchFaults, faults + 1);
    w.model->forgetSearches();
    EXPECT_EQ(explorationAnswer(w, cnt), after);
}

// The walk is kept between searches and walked again from the first generation that can have
// changed. Each change, made as the game makes it or behind the model's back, and chained at
// random: every answer is the one a plain walk gives, in order and with its distances.
TEST(ExplorationSearch, AKeptWalkTakenUpAgainGivesThePlainWalksAnswer) {
    struct Case {
        const char* name;
        std::function<void(ProjectsWorld&, Country*, std::mt19937&)> change;
    };
    const auto candidate = [](ProjectsWorld& w, Country* cnt, std::mt19937& rng, bool nearest) {
        const auto answer = explorationAnswer(w, cnt);
        if (answer.empty()) return static_cast<GameHexCell*>(nullptr);
        const std::size_t at = nearest ? 0 : rng() % answer.size();
        return w.model->linearCells[static_cast<std::size_t>(answer[at].first->linearArId)];
    };
    const std::vector<Case> cases = {
        {"a scout reveals a far candidate",
         [&](ProjectsWorld& w, Country* cnt, std::mt19937& rng) {
             if (GameHexCell* cl = candidate(w, cnt, rng, false))
                 w.model->giveCountryVisibilityAroundCell(cnt, cl);
         }},
        {"the nearest candidate is seen",
         [&](ProjectsWorld& w, Country* cnt, std::mt19937& rng) {
             if (GameHexCell* cl = candidate(w, cnt, rng, true)) Peer::markSeen(*w.model, cnt, cl);
         }},
        {"sight grows where the walk never reached",
         [](ProjectsWorld& w, Country* cnt, std::mt19937& rng) {
             const std::size_t at = rng() % w.model->linearCells.size();
             w.model->giveCountryVisibilityAroundCell(cnt, w.model->linearCells[at]);
         }},
        {"sight is lost behind the model's back",
         [](ProjectsWorld& w, Country* cnt, std::mt19937& rng) {
             const std::size_t at = rng() % w.model->linearCells.size();
             w.model->cellsVisibilitiesByCountries[at][static_cast<std::size_t>(cnt->arId)] = 0;
         }},
        {"the province takes a cell",
         [](ProjectsWorld& w, Country* cnt, std::mt19937& rng) {
             const std::size_t at = rng() % w.model->linearCells.size();
             GameHexCell* cl = w.model->linearCells[at];
             if (cl->ownerProv == nullptr && cl->hexLandScape->isLand)
                 w.model->attachCell2Province(cl, cnt->provsList[0]);
         }},
        {"a cell moves to the other own province",
         [](ProjectsWorld& w, Country* cnt, std::mt19937& rng) {
             // As many own cells as before, in another order; or, with none to move, one more.
             if (cnt->provsList.size() < 2) return;
             Province* from = cnt->provsList[rng() % 2];
             Province* to = cnt->provsList[0] == from ? cnt->provsList[1] : cnt->provsList[0];
             if (from->cellsList.size() > 1) {
                 w.model->attachCell2Province(from->cellsList.back(), to);
                 return;
             }
             for (GameHexCell* n : from->cellsList[0]->neighBours) {
                 if (n->ownerProv == nullptr && n->hexLandScape->isLand) {
                     w.model->attachCell2Province(n, from);
                     return;
                 }
             }
         }},
        {"the sea may be scouted or not",
         [](ProjectsWorld&, Country* cnt, std::mt19937&) {
             int& sea = cnt->cellsWhereSentryAllowed[C::LAND_SEA];
             sea = 1 - sea;
         }},
        {"every cell is seen for a while",
         [](ProjectsWorld& w, Country* cnt, std::mt19937& rng) {
             for (const GameHexCell* c : w.model->linearCells) Peer::markSeen(*w.model, cnt, c);
             EXPECT_TRUE(explorationAnswer(w, cnt).empty());
             for (int k = 0; k < 3; ++k) {
                 const std::size_t at = rng() % w.model->linearCells.size();
                 w.model->cellsVisibilitiesByCountries[at][static_cast<std::size_t>(cnt->arId)] = 0;
             }
         }},
    };
    std::uint64_t faults = GameHexMap::keptSearchFaults;
    for (const bool checking : {false, true}) {
        GameHexMap::checkKeptSearches = checking;
        for (std::size_t chosen = 0; chosen <= cases.size(); ++chosen) {
            for (unsigned seed = 0; seed < 4; ++seed) {
                std::mt19937 rng(seed * 31 + static_cast<unsigned>(chosen));
                ProjectsWorld w(36, 14);
                for (int x = 0; x < 36; ++x) {
                    for (int y = 0; y < 14; ++y) {
                        if (rng() % 5 == 0) w.shape(x, y, rng() % 2 == 0 ? C::LAND_SEA : C::LAND_DESERT);
                    }
                }
                w.start();
                Country* cnt = w.country();
                w.bareProvince(cnt, 4, 6, {});
                if (w.cell(9, 5)->ownerProv == nullptr) w.bareProvince(cnt, 9, 5, {});
                w.model->forgetSearches();
                w.model->giveCountryVisibilityAroundCell(cnt, w.cell(4, 6));
                for (int x = 0; x < 14; ++x) {
                    for (int y = 0; y < 14; ++y) {
                        if (rng() % 6 != 0) Peer::markSeen(*w.model, cnt, w.cell(x, y));
                    }
                }
                const auto before = w.model->keptSearchCounts();
                for (int step = 0; step < 25; ++step) {
                    // One change at a time, or all of them mixed.
                    const Case& c = cases[chosen < cases.size() ? chosen : rng() % cases.size()];
                    c.change(w, cnt, rng);
                    const auto want = plainExplorationWalk(w, cnt);
                    ASSERT_EQ(explorationAnswer(w, cnt), want)
                        << c.name << ", seed " << seed << ", step " << step;
                    ASSERT_EQ(explorationAnswer(w, cnt), want) << "asked twice, " << c.name;
                }
                const auto& after = w.model->keptSearchCounts();
                // Asked twice, the second answer is the kept walk's whole; a candidate seen is
                // walked again from its generation.
                const char* name = chosen < cases.size() ? cases[chosen].name : "mixed";
                EXPECT_GT(after.reused, before.reused) << name << ": no kept walk served";
                if (chosen < 2 || chosen == cases.size()) {
                    EXPECT_GT(after.explorationsResumed, before.explorationsResumed)
                        << name << ": no walk was taken up again";
                }
            }
        }
    }
    GameHexMap::checkKeptSearches = false;
    EXPECT_EQ(GameHexMap::keptSearchFaults, faults) << "the checking walk disagreed with a kept one";
}

// A country that sees the whole world has nothing to explore, however its own cells change. Once
// one cell is unseen again, in any word of the sight, the answer is the plain walk's: sight was
// lost, so the walk kept from before is not taken up.
TEST(ExplorationSearch, AllSeenAnswersNothingUntilACellIsUnseen) {
    // 13 by 11 cells: two whole words of sight and 15 cells in the last one; none seen at first.
    const int unseen[][2] = {{0, 0}, {10, 1}, {12, 0}, {12, 10}};
    for (const bool back : {true, false}) {
        for (const auto& [ux, uy] : unseen) {
            ProjectsWorld w(13, 11);
            w.shape(3, 8, C::LAND_SEA);
            w.start();
            Country* cnt = w.country();
            Province* west = w.bareProvince(cnt, 4, 5, {w.cell(4, 6)});
            Province* east = w.bareProvince(cnt, 7, 5, {});
            w.model->forgetSearches();
            w.model->giveCountryVisibilityAroundCell(cnt, w.cell(4, 5));
            ASSERT_FALSE(explorationAnswer(w, cnt).empty());
            ASSERT_FALSE(w.sees(cnt, w.cell(ux, uy)));
            for (const GameHexCell* c : w.model->linearCells) Peer::markSeen(*w.model, cnt, c);
            const std::uint64_t faults = GameHexMap::keptSearchFaults;
            GameHexMap::checkKeptSearches = true;
            EXPECT_TRUE(explorationAnswer(w, cnt).empty());
            // The same own cells in another order, and back as they were or not.
            w.model->attachCell2Province(w.cell(4, 6), east);
            EXPECT_TRUE(explorationAnswer(w, cnt).empty()) << "own cells changed";
            if (back) w.model->attachCell2Province(w.cell(4, 6), west);
            GameHexMap::checkKeptSearches = false;
            EXPECT_EQ(GameHexMap::keptSearchFaults, faults);
            w.model->cellsVisibilitiesByCountries[w.cell(ux, uy)->linearArId]
                                                 [static_cast<std::size_t>(cnt->arId)] = 0;
            const auto want = plainExplorationWalk(w, cnt);
            ASSERT_EQ(want.size(), 1u);
            const std::uint64_t resumed = w.model->keptSearchCounts().explorationsResumed;
            EXPECT_EQ(explorationAnswer(w, cnt), want)
                << ux << "," << uy << (back ? ", own cells as before" : "");
            EXPECT_EQ(w.model->keptSearchCounts().explorationsResumed, resumed);
        }
    }
}

// The checking mode walks afresh beside a kept walk and tells a difference: sight lost where the
// walk already went, and the kept walk's count of losses edited too, so it cannot see the loss.
TEST(ExplorationSearch, CheckingTellsAKeptWalkThatMissedAChange) {
    ProjectsWorld w(20, 10);
    w.start();
    Country* cnt = w.country();
    w.bareProvince(cnt, 6, 4, {});
    w.model->forgetSearches();
    for (int x = 3; x <= 10; ++x) {
        for (int y = 1; y <= 7; ++y) Peer::markSeen(*w.model, cnt, w.cell(x, y));
    }
    const auto before = explorationAnswer(w, cnt);
    ASSERT_EQ(before, plainExplorationWalk(w, cnt));
    // A walked cell unseen, and the loss kept as already walked over, which the game never does.
    w.model->cellsVisibilitiesByCountries[w.cell(8, 4)->linearArId][static_cast<std::size_t>(cnt->arId)] = 0;
    Peer::keptSightLosses(*w.model, cnt) = w.model->cellsVisibilitiesByCountries.losses();
    const std::uint64_t faults = GameHexMap::keptSearchFaults;
    GameHexMap::checkKeptSearches = true;
    EXPECT_EQ(explorationAnswer(w, cnt), before) << "the kept walk is stale by construction";
    GameHexMap::checkKeptSearches = false;
    EXPECT_EQ(GameHexMap::keptSearchFaults, faults + 1);
    w.model->forgetSearches();
    EXPECT_EQ(explorationAnswer(w, cnt), plainExplorationWalk(w, cnt));
}

// A country out of the game explores no more, and its kept walk goes with it.
TEST(ExplorationSearch, ACountryOutOfTheGameKeepsNoWalk) {
    ProjectsWorld w(24, 10);
    Country* metro = w.country();
    Country* joining = w.country();
    w.bareProvince(metro, 5, 4, {});
    w.bareProvince(joining, 17, 4, {});
    for (Country* cnt : {metro, joining}) w.model->updateCellsVisibilityForCountry(cnt);
    EXPECT_EQ(w.model->keptExplorationWalks(), 0u);
    for (Country* cnt : {metro, joining}) explorationAnswer(w, cnt);
    EXPECT_EQ(w.model->keptExplorationWalks(), 2u);
    w.model->attachCountryAsProvince2Metro(joining, metro);
    ASSERT_FALSE(joining->isActive);
    EXPECT_EQ(w.model->keptExplorationWalks(), 1u);
    EXPECT_EQ(explorationAnswer(w, metro), plainExplorationWalk(w, metro)) << "walked from both provinces";
}

TEST(ExplorationSearch, UnseenCellsBorderingTheScoutableSeenWorld) {
    ProjectsWorld w(20, 10);
    w.shape(8, 4, C::LAND_SEA);  // two steps east, seen: a scout does not pass through it
    w.start();
    Country* cnt = w.country();
    w.province(cnt, 6, 4);
    w.model->updateCellsVisibilityForCountry(cnt);
    const GameHexCell* capital = w.cell(6, 4);
    const auto list = w.model->getCells4PlayerAction(cnt->arId, -1, C::PROJ_EXPLORATION);
    EXPECT_TRUE(w.allScratchAtRest());
    Cells found;
    for (const ProjectStartContainer* c : list) {
        found.emplace_back(c->cell->coordX, c->cell->coordY);
        EXPECT_FALSE(w.sees(cnt, c->cell));
        EXPECT_EQ(dist(c->cell, capital), 3);
        EXPECT_DOUBLE_EQ(c->priceCoef, 1.6);
    }
    GameHexMap::releaseProjectContainers(list);
    EXPECT_TRUE(has(found, 3, 4));
    EXPECT_FALSE(has(found, 9, 4)) << "reached only through the seen sea cell";
    EXPECT_TRUE(has(found, 8, 3));
    // Unseen water next to seen land is a candidate too, though no scout may cross it.
    w.shape(3, 4, C::LAND_SEA);
    EXPECT_TRUE(has(w.candidates(cnt, -1, C::PROJ_EXPLORATION), 3, 4));
    // Once the sea may be scouted the walk passes through it.
    cnt->cellsWhereSentryAllowed[C::LAND_SEA] = 1;
    EXPECT_TRUE(has(w.candidates(cnt, -1, C::PROJ_EXPLORATION), 9, 4));
    EXPECT_TRUE(w.allScratchAtRest());
}

TEST(PropagandaSearch, WhichCitiesACountryMayInfluence) {
    ProjectsWorld w(40, 8);
    Country* a = w.country();
    Country* k = w.country();
    Country* b = w.country();
    k->countryStatus = C::STATUS_COLONY;
    k->countryMetro = a;
    w.province(a, 3, 3);
    w.province(k, 11, 3);
    w.province(k, 19, 3);
    w.province(b, 27, 3);
    w.province(b, 35, 3);
    for (Country* c : {a, b}) w.seeAll(c);
    w.model->cellsVisibilitiesByCountries[w.cell(35, 3)->linearArId][a->arId] = 0;

    const Cells all{{3, 3}, {11, 3}, {19, 3}, {27, 3}};
    EXPECT_EQ(w.candidates(a, -1, C::PROJ_PROPAGANDA, 2), all);
    EXPECT_EQ(w.candidates(a, -1, C::PROJ_PROPAGANDA, 3), (Cells{{11, 3}, {19, 3}}));
    EXPECT_EQ(w.candidates(a, -1, C::PROJ_PROPAGANDA, 4), (Cells{{19, 3}}));
    EXPECT_EQ(w.candidates(a, -1, C::PROJ_PROPAGANDA, 5), (Cells{{27, 3}}));
    EXPECT_TRUE(w.candidates(a, -1, C::PROJ_PROPAGANDA, 1).empty());
    EXPECT_TRUE(w.candidates(b, -1, C::PROJ_PROPAGANDA, 3).empty());
    EXPECT_EQ(w.candidates(b, -1, C::PROJ_PROPAGANDA, 4), (Cells{{11, 3}, {19, 3}}));
    // A country without provinces still finds the capitals it has seen.
    Country* none = w.country();
    w.see(none, w.cell(27, 3));
    EXPECT_EQ(w.candidates(none, -1, C::PROJ_PROPAGANDA, 2), (Cells{{27, 3}}));
    EXPECT_EQ(w.candidates(none, -1, C::PROJ_EXPLOITATION), (Cells{{27, 3}}));
    // Diplomatic influence: other countries' first capitals that were seen.
    EXPECT_EQ(w.candidates(a, -1, C::PROJ_EXPLOITATION), (Cells{{11, 3}, {27, 3}}));
}

TEST(LandBuildingSearch, OwnCellsWhereTheBuildingMayStand) {
    ProjectsWorld w(8, 6);
    w.shape(4, 2, C::LAND_GRASSLAND, {C::OVERLAY_FOREST});
    w.start();
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 2);
    w.cell(2, 2)->buildBuilding(C::BLDG_MINE);
    const Cells obelisk = w.candidates(cnt, -1, C::PROJ_BUILDING, C::BLDG_OBELISK);
    EXPECT_EQ(obelisk.size(), p->cellsList.size() - 3);  // not the city, the mine or the forest
    EXPECT_FALSE(has(obelisk, 3, 2));
    EXPECT_FALSE(has(obelisk, 2, 2));
    EXPECT_FALSE(has(obelisk, 4, 2));
    for (const auto& [x, y] : obelisk) EXPECT_EQ(w.cell(x, y)->ownerProv, p);
}

// A rival's draw of a building site takes one record, yet must pick what the draw over the whole
// list picks, with the same random number, and draw none when there is no site; the land's answer
// is kept by cell, so a building put up since must still rule its cell out.
TEST(LandBuildingSearch, ARivalsDrawPicksWhatTheWholeListWouldGive) {
    const int lands[] = {C::LAND_GRASSLAND, C::LAND_STEPPES, C::LAND_DESERT, C::LAND_FRESHLAKE,
                         C::LAND_TUNDRA};
    const int overlays[] = {C::OVERLAY_NONE,   C::OVERLAY_RIVER,  C::OVERLAY_HILLS, C::OVERLAY_MOUNTAINS,
                            C::OVERLAY_FOREST, C::OVERLAY_JUNGLE, C::OVERLAY_MARSH};
    for (unsigned seed = 0; seed < 20; ++seed) {
        std::mt19937 rng(seed);
        ProjectsWorld w(12, 8);
        for (int x = 0; x < 12; ++x) {
            for (int y = 0; y < 8; ++y) w.shape(x, y, lands[rng() % 5], {overlays[rng() % 7]});
        }
        w.start();
        Country* cnt = w.country();
        for (int k = 0; k < 4; ++k) {
            GameHexCell* cl = w.cell(static_cast<int>(rng() % 12), static_cast<int>(rng() % 8));
            if (cl->ownerProv != nullptr || cl->hexLandScape->rux3LandType == C::LAND_FRESHLAKE) continue;
            cnt->foundNewProvinceWithCenter(cl);
        }
        ASSERT_FALSE(cnt->provsList.empty());
        for (int round = 0; round < 3; ++round) {
            for (int type = -1; type <= 7; ++type) {
                const auto list = w.model->getCells4PlayerAction(cnt->arId, -1, C::PROJ_BUILDING, type);
                std::vector<GameHexCell*> all;
                for (const ProjectStartContainer* c : list) all.push_back(c->cell);
                GameHexMap::releaseProjectContainers(list);
                std::vector<GameHexCell*> plain;
                for (const Province* p : cnt->provsList) {
                    for (GameHexCell* c : p->cellsList) {
                        if (c->canBuildBuilding(type)) plain.push_back(c);
                    }
                }
                EXPECT_EQ(all, plain) << "seed " << seed << ", type " << type;

                platform::Random::seed(seed * 31 + static_cast<unsigned>(type + 1));
                GameHexCell* want = nullptr;
                if (!all.empty()) {
                    const int n = static_cast<int>(all.size());
                    const int k = numbers::truncToInt(platform::Random::next() * n);
                    want = all[static_cast<std::size_t>(std::min(k, n - 1))];
                }
                const double after = platform::Random::next();
                platform::Random::seed(seed * 31 + static_cast<unsigned>(type + 1));
                ProjectStartContainer* got =
                    w.model->getRandomCell4Project(cnt->arId, -1, C::PROJ_BUILDING, type);
                EXPECT_EQ(platform::Random::next(), after) << "seed " << seed << ", type " << type;
                if (want == nullptr) {
                    EXPECT_EQ(got, nullptr) << "seed " << seed << ", type " << type;
                    continue;
                }
                ASSERT_NE(got, nullptr) << "seed " << seed << ", type " << type;
                EXPECT_EQ(got->cell, want) << "seed " << seed << ", type " << type;
                EXPECT_FALSE(got->isInPool);
                got->back2Pool();
                // The drawn cell takes a building; the next round must pass it over.
                if (round < 2 && type == C::BLDG_CASTLE) want->buildBuilding(C::BLDG_CASTLE);
            }
        }
    }
}

// While a country's sites are held, every type is listed in one walk: each draw picks what the
// draw over a new list picks, with the same random number; another country's sites are listed as
// ever. A building put up behind the hold is told in checking mode, and passed over once the hold
// ends.
TEST(LandBuildingSearch, HeldSitesDrawWhatANewListDraws) {
    const int lands[] = {C::LAND_GRASSLAND, C::LAND_STEPPES, C::LAND_DESERT, C::LAND_TUNDRA};
    const int overlays[] = {C::OVERLAY_NONE,   C::OVERLAY_RIVER,  C::OVERLAY_HILLS, C::OVERLAY_MOUNTAINS,
                            C::OVERLAY_FOREST, C::OVERLAY_JUNGLE, C::OVERLAY_MARSH};
    for (unsigned seed = 0; seed < 10; ++seed) {
        std::mt19937 rng(seed);
        ProjectsWorld w(12, 8);
        for (int x = 0; x < 12; ++x) {
            for (int y = 0; y < 8; ++y) w.shape(x, y, lands[rng() % 4], {overlays[rng() % 7]});
        }
        w.start();
        Country* held = w.country();
        Country* other = w.country();
        w.province(held, 2, 2);
        w.province(held, 9, 5);
        w.province(other, 6, 2);
        if (rng() % 2 == 0) w.cell(3, 3)->buildBuilding(C::BLDG_FIELD);
        const auto draw = [&w](const Country* cnt, int type, unsigned draw) -> const GameHexCell* {
            platform::Random::seed(draw);
            ProjectStartContainer* got =
                w.model->getRandomCell4Project(cnt->arId, -1, C::PROJ_BUILDING, type);
            if (got == nullptr) return nullptr;
            const GameHexCell* cl = got->cell;
            got->back2Pool();
            return cl;
        };
        std::vector<const GameHexCell*> want;
        for (const Country* cnt : {held, other}) {
            for (int type = -1; type <= 7; ++type) want.push_back(draw(cnt, type, seed * 17 + type + 2));
        }
        std::vector<const GameHexCell*> got;
        {
            const GameHexMap::BuildSitesHeld hold(w.model.get(), held);
            for (const Country* cnt : {held, other}) {
                for (int type = -1; type <= 7; ++type) got.push_back(draw(cnt, type, seed * 17 + type + 2));
            }
        }
        EXPECT_EQ(got, want) << "seed " << seed;
    }

    ProjectsWorld w(12, 8);
    Country* cnt = w.country();
    w.province(cnt, 4, 4);
    GameHexCell* only = nullptr;
    {
        const GameHexMap::BuildSitesHeld hold(w.model.get(), cnt);
        const std::uint64_t faults = GameHexMap::keptSearchFaults;
        GameHexMap::checkKeptSearches = true;
        platform::Random::seed(3);
        ProjectStartContainer* first =
            w.model->getRandomCell4Project(cnt->arId, -1, C::PROJ_BUILDING, C::BLDG_FIELD);
        ASSERT_NE(first, nullptr);
        only = first->cell;
        first->back2Pool();
        only->buildBuilding(C::BLDG_FIELD);
        EXPECT_EQ(GameHexMap::keptSearchFaults, faults);
        ProjectStartContainer* again =
            w.model->getRandomCell4Project(cnt->arId, -1, C::PROJ_BUILDING, C::BLDG_FIELD);
        GameHexMap::checkKeptSearches = false;
        EXPECT_EQ(GameHexMap::keptSearchFaults, faults + 1) << "the building behind the hold's back";
        if (again != nullptr) again->back2Pool();
    }
    // Drawn anew, and from a new hold.
    for (unsigned draw = 0; draw < 20; ++draw) {
        const GameHexMap::BuildSitesHeld hold(w.model.get(), draw % 2 == 0 ? cnt : nullptr);
        platform::Random::seed(draw);
        ProjectStartContainer* c =
            w.model->getRandomCell4Project(cnt->arId, -1, C::PROJ_BUILDING, C::BLDG_FIELD);
        ASSERT_NE(c, nullptr);
        EXPECT_NE(c->cell, only);
        c->back2Pool();
    }
}

TEST(ColonySearch, FarFromOwnCapitalsAmongSeenFreeLand) {
    ProjectsWorld w(30, 10);
    w.shape(15, 4, C::LAND_SEA);
    w.start();
    Country* a = w.country();
    Country* b = w.country();
    Province* home = w.province(a, 5, 4);
    w.province(b, 22, 4);
    w.seeAll(a);
    w.model->attachCell2Province(w.cell(10, 4), home);  // an own cell far from the city
    w.model->cellsVisibilitiesByCountries[w.cell(13, 1)->linearArId][a->arId] = 0;
    const auto list = w.model->getCells4PlayerAction(a->arId, -1, C::PROJ_CITYBUILD);
    EXPECT_TRUE(w.allScratchAtRest());
    Cells found;
    for (const ProjectStartContainer* c : list) {
        found.emplace_back(c->cell->coordX, c->cell->coordY);
        EXPECT_DOUBLE_EQ(c->priceCoef, 1 + dist(c->cell, w.cell(5, 4)) / 5.0);
    }
    GameHexMap::releaseProjectContainers(list);
    EXPECT_FALSE(has(found, 8, 4)) << "three steps from the capital";
    EXPECT_TRUE(has(found, 9, 4)) << "four steps";
    EXPECT_TRUE(has(found, 10, 4)) << "an own cell";
    EXPECT_TRUE(has(found, 18, 4));
    EXPECT_FALSE(has(found, 20, 4)) << "next to a foreign cell";
    EXPECT_FALSE(has(found, 15, 4)) << "sea";
    EXPECT_FALSE(has(found, 13, 2)) << "next to an unseen cell";
    EXPECT_FALSE(has(found, 23, 4)) << "foreign";
}

TEST(ArmySearches, FreeOwnCellsAwayFromForeignArmiesAndTheCellsOfOwnArmies) {
    ProjectsWorld w(20, 8);
    Country* a = w.country();
    Country* b = w.country();
    Province* home = w.province(a, 4, 3);
    Province* other = w.province(a, 14, 3);
    ASSERT_NE(w.model->createNewArmy4Player(a->arId, 4, 3), nullptr);  // own army in the city
    ASSERT_NE(w.model->createNewArmy4Player(b->arId, 6, 3), nullptr);  // foreign army east of the province
    Army* gone = w.model->createNewArmy4Player(b->arId, 14, 3);
    gone->isActive = false;  // a beaten army threatens nobody
    const Cells supply = w.candidates(a, -1, C::PROJ_ARMY_SUPPLY);
    EXPECT_FALSE(has(supply, 4, 3)) << "an army stands there";
    EXPECT_FALSE(has(supply, 5, 3)) << "next to the foreign army";
    EXPECT_TRUE(has(supply, 3, 3));
    EXPECT_TRUE(has(supply, 14, 3));
    EXPECT_EQ(supply.size(), home->cellsList.size() - 2 + other->cellsList.size());
    // With one province only its cells.
    std::vector<ProjectStartContainer*> one;
    w.model->findCells2StartArmyBuilding(a, one, other);
    EXPECT_EQ(one.size(), other->cellsList.size());
    for (const ProjectStartContainer* c : one) EXPECT_EQ(c->cell->ownerProv, other);
    GameHexMap::releaseProjectContainers(one);
    // Army size: where the country's active armies stand.
    EXPECT_EQ(w.candidates(a, -1, C::PROJ_ARMY_CHANGESIZE), (Cells{{4, 3}}));
    EXPECT_EQ(w.candidates(b, -1, C::PROJ_ARMY_CHANGESIZE), (Cells{{6, 3}}));
}

TEST(CandidateSearches, ListsHeldTogetherHoldDistinctRecords) {
    ProjectsWorld w(16, 8);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 3);
    w.province(cnt, 11, 3);
    w.seeAll(cnt);
    const auto whole = w.model->getCells4PlayerAction(cnt->arId, -1, C::PROJ_EXPANSION);
    const auto one = w.model->getCells4PlayerAction(cnt->arId, p->arId, C::PROJ_EXPANSION);
    ASSERT_FALSE(whole.empty());
    ASSERT_FALSE(one.empty());
    for (const ProjectStartContainer* c : one) {
        EXPECT_EQ(std::find(whole.begin(), whole.end(), c), whole.end());
    }
    EXPECT_EQ(w.pool.containers.size(), whole.size() + one.size());
    GameHexMap::releaseProjectContainers(whole);
    GameHexMap::releaseProjectContainers(one);
    for (const auto& c : w.pool.containers) EXPECT_TRUE(c->isInPool);
    // The next search reuses them.
    const auto again = w.model->getCells4PlayerAction(cnt->arId, -1, C::PROJ_EXPANSION);
    EXPECT_EQ(w.pool.containers.size(), whole.size() + one.size());
    GameHexMap::releaseProjectContainers(again);
}

TEST(CandidateSearches, GrowthOffersTheCapitalAndBadRequestsGetNothing) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 2);
    p->capitalCity->cityPopLevel = 3;
    const auto growth = w.model->getCells4PlayerAction(cnt->arId, p->arId, C::PROJ_GROWTH);
    ASSERT_EQ(growth.size(), 1u);
    EXPECT_EQ(growth[0]->cell, w.cell(3, 2));
    EXPECT_DOUBLE_EQ(growth[0]->priceCoef, 3);
    EXPECT_DOUBLE_EQ(growth[0]->tmpVal, 0);
    EXPECT_EQ(growth[0]->tmpIntVal, 0);
    GameHexMap::releaseProjectContainers(growth);
    w.seeAll(cnt);
    EXPECT_TRUE(w.candidates(cnt, -1, C::PROJ_GROWTH).empty());
    EXPECT_TRUE(w.model->getCells4PlayerAction(5, -1, C::PROJ_EXPANSION).empty());
    EXPECT_TRUE(w.model->getCells4PlayerAction(-1, -1, C::PROJ_EXPANSION).empty());
    EXPECT_TRUE(w.model->getCells4PlayerAction(cnt->arId, 4, C::PROJ_EXPANSION).empty());
    EXPECT_TRUE(w.candidates(cnt, -1, C::PROJ_RESEARCH).empty());
}

}  // namespace
