#include "ingame/core/GameHexMap.h"

#include "ProjectsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using C = Rux3Consts;
// Cell, value, price and whole value of each record, in order.
using Answer = std::vector<std::tuple<int, double, double, int>>;

Answer ask(ProjectsWorld& w, const Country* cnt, int provId, int kind) {
    const auto list = w.model->getCells4PlayerAction(cnt->arId, provId, kind);
    Answer out;
    for (const ProjectStartContainer* c : list)
        out.emplace_back(c->cell->linearArId, c->tmpVal, c->priceCoef, c->tmpIntVal);
    GameHexMap::releaseProjectContainers(list);
    return out;
}

// The same question searched anew.
Answer askAnew(ProjectsWorld& w, const Country* cnt, int provId, int kind) {
    w.model->forgetSearches();
    return ask(w, cnt, provId, kind);
}

// A change, and whether the country's city-site answer must still be empty after it.
struct CitySiteStep {
    std::string name;
    std::function<void()> change;
    bool empty;
};

// After each step the answer is what a new search gives, and it was kept exactly while it stays
// empty: no site can have come.
void checkCitySiteSteps(ProjectsWorld& w, const Country* own, const std::vector<CitySiteStep>& steps) {
    for (const CitySiteStep& s : steps) {
        s.change();
        const std::uint64_t reused = w.model->keptSearchCounts().reused;
        const Answer got = ask(w, own, -1, C::PROJ_CITYBUILD);
        EXPECT_EQ(got.empty(), s.empty) << s.name;
        EXPECT_EQ(w.model->keptSearchCounts().reused > reused, s.empty)
            << s.name << ": an empty answer is kept exactly while no site can have come";
        EXPECT_EQ(got, askAnew(w, own, -1, C::PROJ_CITYBUILD)) << s.name;
        // Asked anew, the searches were forgotten: the next step starts from a kept answer again.
        ask(w, own, -1, C::PROJ_CITYBUILD);
    }
}

struct CheckingKeptSearches {
    std::uint64_t faults = GameHexMap::keptSearchFaults;
    CheckingKeptSearches() { GameHexMap::checkKeptSearches = true; }
    ~CheckingKeptSearches() { GameHexMap::checkKeptSearches = false; }
    std::uint64_t newFaults() const { return GameHexMap::keptSearchFaults - faults; }
};

TEST(KeptSearches, AnUnchangedQuestionGetsTheSameAnswerOnTheSameRecords) {
    ProjectsWorld w(16, 8);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 5, 3);
    w.province(cnt, 11, 3);
    w.seeAll(cnt);
    w.model->forgetSearches();
    for (const int kind : {C::PROJ_EXPANSION, C::PROJ_CITYBUILD}) {
        for (const int provId : {-1, p->arId}) {
            if (kind == C::PROJ_CITYBUILD && provId != -1) continue;
            const auto first = w.model->getCells4PlayerAction(cnt->arId, provId, kind);
            const Answer firstAnswer = [&] {
                Answer a;
                for (const ProjectStartContainer* c : first)
                    a.emplace_back(c->cell->linearArId, c->tmpVal, c->priceCoef, c->tmpIntVal);
                return a;
            }();
            GameHexMap::releaseProjectContainers(first);
            const std::uint64_t reused = w.model->keptSearchCounts().reused;
            const std::size_t poolSize = w.pool.containers.size();
            const auto again = w.model->getCells4PlayerAction(cnt->arId, provId, kind);
            EXPECT_EQ(w.model->keptSearchCounts().reused, reused + 1) << kind;
            EXPECT_EQ(again, first) << "the same records in the same order, " << kind;
            GameHexMap::releaseProjectContainers(again);
            EXPECT_EQ(w.pool.containers.size(), poolSize);
            EXPECT_EQ(ask(w, cnt, provId, kind), firstAnswer);
            EXPECT_EQ(askAnew(w, cnt, provId, kind), firstAnswer);
        }
    }
    // Expansion marks the searched cells as the walk does, whether or not it walks, or how far.
    for (GameHexCell* c : p->cellsList) c->tmpVal2 = 7;
    ask(w, cnt, p->arId, C::PROJ_EXPANSION);
    for (const GameHexCell* c : p->cellsList) EXPECT_EQ(c->tmpVal2, 0);
    w.model->forgetSearches();
    for (const Province* q : cnt->provsList) {
        for (GameHexCell* c : q->cellsList) c->tmpVal2 = 7;
    }
    EXPECT_TRUE(w.model->hasCells2Attach2Country(cnt));
    for (const Province* q : cnt->provsList) {
        for (const GameHexCell* c : q->cellsList) EXPECT_EQ(c->tmpVal2, 0);
    }
}

// Each change that the answer depends on, made the way the game makes it: the next answer is the
// one a new search gives, and differs from the kept one.
TEST(KeptSearches, EveryChangeTheAnswerReadsIsNoticed) {
    struct Case {
        std::string name;
        int kind;
        std::function<void(ProjectsWorld&, Country* own, Country* other)> change;
        double waterPrice = 5;
    };
    const std::vector<Case> cases = {
        {"sight grows across the strait", C::PROJ_EXPANSION,
         [](ProjectsWorld& w, Country* own, Country*) {
             w.model->giveCountryVisibilityAroundCell(own, w.cell(7, 3));
         },
         0.333},
        {"another country takes a candidate", C::PROJ_EXPANSION,
         [](ProjectsWorld& w, Country*, Country* other) {
             w.model->attachCell2Province(w.cell(3, 4), other->provsList[0]);
         }},
        {"the province takes a candidate", C::PROJ_EXPANSION,
         [](ProjectsWorld& w, Country* own, Country*) {
             w.model->attachCell2Province(w.cell(3, 4), own->provsList[0]);
         }},
        {"the sea tech cheapens water", C::PROJ_EXPANSION,
         [](ProjectsWorld&, Country* own, Country*) { own->expandPriceOverWater = 0.333; }},
        {"a field makes an own cell feed", C::PROJ_CITYBUILD,
         [](ProjectsWorld& w, Country*, Country*) { w.cell(10, 3)->buildBuilding(C::BLDG_FIELD); }},
        {"sight grows next to a site", C::PROJ_CITYBUILD,
         [](ProjectsWorld& w, Country* own, Country*) {
             w.model->giveCountryVisibilityAroundCell(own, w.cell(12, 2));
         }},
        {"another country takes a site's neighbour", C::PROJ_CITYBUILD,
         [](ProjectsWorld& w, Country*, Country* other) {
             w.model->attachCell2Province(w.cell(11, 3), other->provsList[0]);
         }},
        {"a foreign province joins", C::PROJ_CITYBUILD,
         [](ProjectsWorld& w, Country* own, Country* other) {
             w.model->attachProv2AnotherCountry(other->provsList[0], own, false);
         }},
    };
    for (const Case& c : cases) {
        // Tundra feeds one: a site needs a neighbour with a field. The strait east of the city is
        // crossed cheaply only with the sea tech; the walk to the sites goes round it.
        ProjectsWorld w(24, 8);
        for (int x = 0; x < 24; ++x) {
            for (int y = 0; y < 8; ++y) w.shape(x, y, C::LAND_TUNDRA);
        }
        for (int y = 2; y < 6; ++y) w.shape(6, y, C::LAND_SEA);
        w.start();
        Country* own = w.country();
        Country* other = w.country();
        Province* home = w.bareProvince(own, 3, 3, {w.cell(4, 3), w.cell(5, 3)});
        w.bareProvince(other, 20, 3, {});
        // An own cell far from the city, with a field next to where the sites will be.
        w.model->attachCell2Province(w.cell(10, 2), home);
        w.cell(10, 2)->buildBuilding(C::BLDG_FIELD);
        w.model->attachCell2Province(w.cell(10, 3), home);
        for (const GameHexCell* cl : w.model->linearCells) {
            if (cl->coordX <= 16 && cl != w.cell(7, 3) && cl != w.cell(12, 2)) w.see(own, cl);
        }
        if (c.name == "a foreign province joins") {
            // The foreign city next to the sites, seen, blocks them until it joins.
            w.model->attachCell2Province(w.cell(11, 3), other->provsList[0]);
        }
        own->expandPriceOverWater = c.waterPrice;
        const Answer before = ask(w, own, -1, c.kind);
        const Answer beforeOne = ask(w, own, home->arId, c.kind);
        c.change(w, own, other);
        const Answer after = ask(w, own, -1, c.kind);
        const Answer afterOne = ask(w, own, home->arId, c.kind);
        EXPECT_NE(after, before) << c.name << ": the case changes nothing";
        EXPECT_EQ(after, askAnew(w, own, -1, c.kind)) << c.name;
        if (c.kind == C::PROJ_EXPANSION) {
            EXPECT_NE(afterOne, beforeOne) << c.name << ": the case changes nothing";
            EXPECT_EQ(afterOne, askAnew(w, own, home->arId, c.kind)) << c.name;
        }
    }
}

// An answer known to be empty is kept as well; new sight or new own land asks again.
TEST(KeptSearches, AnEmptyCitySiteAnswerIsAskedAgainOnceSightOrLandGrows) {
    struct Case {
        std::string name;
        bool foreignAround;
        std::function<void(ProjectsWorld&, Country* own, Province* foreign)> change;
    };
    const std::vector<Case> cases = {
        // The city sees only its neighbours; then a band of free land four steps long.
        {"sight grows along a band of free land", false,
         [](ProjectsWorld& w, Country* own, Province*) {
             for (int x = 4; x < 12; ++x) w.model->giveCountryVisibilityAroundCell(own, w.cell(x, 3));
         }},
        // Everything is seen, and the other country holds all but the three columns round the city.
        {"a foreign province joins", true,
         [](ProjectsWorld& w, Country* own, Province* foreign) {
             w.model->attachProv2AnotherCountry(foreign, own, false);
         }},
    };
    for (const Case& c : cases) {
        // Six rows: no cell of the city's columns is four steps from it.
        ProjectsWorld w(24, 6);
        Country* own = w.country();
        Country* other = w.country();
        w.bareProvince(own, 3, 3, {});
        Province* foreign = w.bareProvince(other, 18, 3, {});
        if (c.foreignAround) {
            for (const GameHexCell* cl : w.model->linearCells) {
                if (cl->ownerProv == nullptr && (cl->coordX <= 1 || cl->coordX >= 5))
                    w.model->attachCell2Province(w.cell(cl->coordX, cl->coordY), foreign);
            }
            w.seeAll(own);
        }
        ASSERT_TRUE(ask(w, own, -1, C::PROJ_CITYBUILD).empty()) << c.name;
        const std::uint64_t reused = w.model->keptSearchCounts().reused;
        EXPECT_TRUE(ask(w, own, -1, C::PROJ_CITYBUILD).empty()) << c.name;
        EXPECT_EQ(w.model->keptSearchCounts().reused, reused + 1)
            << c.name << ": the empty answer was not kept";
        c.change(w, own, foreign);
        const Answer after = ask(w, own, -1, C::PROJ_CITYBUILD);
        EXPECT_FALSE(after.empty()) << c.name << ": the case changes nothing";
        EXPECT_EQ(after, askAnew(w, own, -1, C::PROJ_CITYBUILD)) << c.name;
    }
}

// An empty city-site answer outlives own cells gained where no site can be, and is asked again
// once a gained cell, or a change in what an own cell feeds, could make one.
TEST(KeptSearches, AnEmptyCitySiteAnswerFollowsTheOwnCellsThatChange) {
    // Tundra feeds one: a site needs a neighbour with a field.
    ProjectsWorld w(24, 6);
    for (int x = 0; x < 24; ++x) {
        for (int y = 0; y < 6; ++y) w.shape(x, y, C::LAND_TUNDRA);
    }
    w.start();
    Country* own = w.country();
    Country* other = w.country();
    Province* home = w.bareProvince(own, 3, 3, {});
    w.bareProvince(other, 20, 3, {});
    w.seeAll(own);
    const std::vector<CitySiteStep> steps = {
        {"a cell next to the capital joins", [&] { w.model->attachCell2Province(w.cell(4, 3), home); }, true},
        {"a far cell that feeds nothing joins", [&] { w.model->attachCell2Province(w.cell(12, 3), home); },
         true},
        {"a field makes the far cell feed its free neighbours",
         [&] { w.cell(12, 3)->buildBuilding(C::BLDG_FIELD); }, false},
    };
    ASSERT_TRUE(ask(w, own, -1, C::PROJ_CITYBUILD).empty());
    checkCitySiteSteps(w, own, steps);
}

// Sites the walk cannot reach yet: an empty answer is kept while the own cells change where no
// site can be, and asked again once sight opens a way to them, though no new cell is a site.
TEST(KeptSearches, AnEmptyCitySiteAnswerBeyondTheWalkWaitsForSight) {
    // A strait in column 7 with one foreign, unseen ford at (7, 3), and a sea in the last column
    // so that the rows' wrap is closed too. The free land beyond the strait holds sites; the
    // city's columns are walled in by foreign land, which the walk crosses but holds no site.
    ProjectsWorld w(24, 6);
    for (int y = 0; y < 6; ++y) {
        w.shape(23, y, C::LAND_SEA);
        if (y != 3) w.shape(7, y, C::LAND_SEA);
    }
    w.start();
    Country* own = w.country();
    Country* other = w.country();
    Province* home = w.bareProvince(own, 3, 3, {});
    Province* foreign = w.bareProvince(other, 20, 3, {});
    for (const GameHexCell* cl : w.model->linearCells) {
        const int x = cl->coordX;
        if (x <= 1 || x == 5 || x == 6 || cl == w.cell(7, 3))
            w.model->attachCell2Province(w.cell(x, cl->coordY), foreign);
        if (cl != w.cell(7, 3)) w.see(own, cl);
    }
    const std::vector<CitySiteStep> steps = {
        {"a cell next to the capital joins", [&] { w.model->attachCell2Province(w.cell(4, 3), home); }, true},
        {"the gap in the wall is seen", [&] { w.model->giveCountryVisibilityAroundCell(own, w.cell(7, 3)); },
         false},
    };
    ASSERT_TRUE(ask(w, own, -1, C::PROJ_CITYBUILD).empty());
    checkCitySiteSteps(w, own, steps);
}

// An empty exploration answer is handed out again while the own cells and the scoutable land
// stay the same, and searched again once either changes or sight is lost; new sight alone never
// makes it wrong.
TEST(KeptSearches, AnEmptyExplorationAnswerIsKeptUntilOwnCellsOrScoutableLandChange) {
    ProjectsWorld w(20, 8);
    // Two straits no scout may cross yet, the rows wrapping round: land from 11 to 18 beyond them.
    for (int y = 0; y < 8; ++y) {
        w.shape(10, y, C::LAND_SEA);
        w.shape(19, y, C::LAND_SEA);
    }
    w.start();
    Country* cnt = w.country();
    Province* prov = w.bareProvince(cnt, 4, 3, {});
    for (const GameHexCell* c : w.model->linearCells) {
        if (c->coordX <= 10 || c->coordX == 19) w.see(cnt, c);
    }
    // The answer's size, and whether it was the kept one; each answer is also the new walk's.
    const auto answer = [&] {
        const std::uint64_t reused = w.model->keptSearchCounts().reused;
        const Answer got = ask(w, cnt, -1, C::PROJ_EXPLORATION);
        const bool kept = w.model->keptSearchCounts().reused > reused;
        EXPECT_EQ(got, askAnew(w, cnt, -1, C::PROJ_EXPLORATION));
        // Asked anew, the searches were forgotten: the first question rebuilds what was kept.
        ask(w, cnt, -1, C::PROJ_EXPLORATION);
        return std::make_pair(got.size(), kept);
    };
    ASSERT_TRUE(ask(w, cnt, -1, C::PROJ_EXPLORATION).empty());
    ASSERT_EQ(answer(), std::make_pair(std::size_t{0}, true));
    // Sight beyond the strait, given the way the game gives it, keeps the answer empty.
    w.model->giveCountryVisibilityAroundCell(cnt, w.cell(15, 3));
    EXPECT_EQ(answer(), std::make_pair(std::size_t{0}, true));

    struct Step {
        const char* what;
        std::function<void()> change;
        bool found;
    };
    const Step steps[] = {
        {"the sea may be scouted", [&] { cnt->cellsWhereSentryAllowed[C::LAND_SEA] = 1; }, true},
        {"the sea closed again", [&] { cnt->cellsWhereSentryAllowed[C::LAND_SEA] = 0; }, false},
        {"a cell held across the strait", [&] { w.model->attachCell2Province(w.cell(12, 3), prov); }, true},
    };
    for (const Step& s : steps) {
        s.change();
        const auto [found, kept] = answer();
        EXPECT_EQ(found != 0, s.found) << s.what;
        EXPECT_FALSE(kept) << s.what;
    }

    // Sight taken away behind the model's back is noticed too: the cell is a candidate at once,
    // and checking finds nothing stale.
    for (const GameHexCell* c : w.model->linearCells) w.model->giveCountryVisibilityAroundCell(cnt, c);
    ASSERT_EQ(answer().first, 0u);
    w.model->cellsVisibilitiesByCountries[w.cell(18, 5)->linearArId][cnt->arId] = 0;
    Answer after;
    {
        CheckingKeptSearches checking;
        after = ask(w, cnt, -1, C::PROJ_EXPLORATION);
        EXPECT_EQ(checking.newFaults(), 0u);
    }
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(std::get<0>(after[0]), w.cell(18, 5)->linearArId);
}

// The marks of taken land follow the grid when it is resized between games.
TEST(KeptSearches, AResizedGridIsMarkedAnew) {
    ProjectsWorld w(10, 8);
    Country* cnt = w.country();
    w.province(cnt, 3, 3);
    w.seeAll(cnt);
    ask(w, cnt, -1, C::PROJ_CITYBUILD);  // lists the open land of the small grid
    for (const auto& [side, height] : {std::pair{24, 20}, std::pair{6, 6}, std::pair{30, 30}}) {
        w.gen.setMapSides(side, height);
        for (auto& rec : w.gen.allCells()) ModelWorld::land(rec, C::LAND_GRASSLAND);
        w.model->updateSides();
        w.start();
        Country* c = w.country();
        // Cells of the first columns border cells beyond the last grid's marks.
        w.province(c, 3, 4);
        w.seeAll(c);
        w.model->attachCell2Province(w.cell(side - 1, height - 1), c->provsList[0]);
        EXPECT_EQ(ask(w, c, -1, C::PROJ_CITYBUILD), askAnew(w, c, -1, C::PROJ_CITYBUILD)) << side;
    }
}

// Seeded worlds changed step by step as a game changes them: after every step, each kept answer
// (and each answer known to be empty) is checked against a new walk.
TEST(KeptSearches, RandomChangesNeverLeaveAStaleAnswer) {
    CheckingKeptSearches checking;
    const int lands[] = {C::LAND_GRASSLAND, C::LAND_TUNDRA, C::LAND_FRESHLAKE, C::LAND_SEA, C::LAND_STEPPES};
    std::uint64_t reused = 0;
    for (unsigned seed = 0; seed < 12; ++seed) {
        std::mt19937 rng(seed);
        ProjectsWorld w(20, 14);
        for (int x = 0; x < 20; ++x) {
            for (int y = 0; y < 14; ++y) {
                if (rng() % 3 == 0) w.shape(x, y, lands[rng() % 5]);
            }
        }
        w.start();
        std::vector<Country*> cnts{w.country(), w.country(), w.country()};
        const auto randomCell = [&] {
            return w.cell(static_cast<int>(rng() % 20), static_cast<int>(rng() % 14));
        };
        const auto usableFree = [](const GameHexCell* cl) {
            return cl->ownerProv == nullptr && cl->hexLandScape->isLand &&
                   cl->hexLandScape->rux3LandType != C::LAND_FRESHLAKE;
        };
        for (Country* cnt : cnts) {
            for (int tries = 0; tries < 20 && cnt->provsList.empty(); ++tries) {
                GameHexCell* cl = randomCell();
                if (usableFree(cl)) w.model->createProvWithCenter(cl, cnt);
            }
            w.model->updateCellsVisibilityForCountry(cnt);
        }
        for (int step = 0; step < 40; ++step) {
            Country* cnt = cnts[rng() % 3];
            GameHexCell* cl = randomCell();
            switch (rng() % 6) {
                case 0:
                    w.model->giveCountryVisibilityAroundCell(cnt, cl);
                    break;
                case 1:
                    if (!cnt->provsList.empty() && (usableFree(cl) || rng() % 2 == 0))
                        w.model->attachCell2Province(cl, cnt->provsList[rng() % cnt->provsList.size()]);
                    break;
                case 2:
                    if (usableFree(cl)) w.model->createProvWithCenter(cl, cnt);
                    break;
                case 3:
                    cnt->expandPriceOverWater = rng() % 2 == 0 ? 0.333 : 5;
                    break;
                case 4:
                    if (cl->getOwnerCountry() != nullptr && !cl->building) cl->buildBuilding(C::BLDG_FIELD);
                    break;
                default:
                    if (!cnt->provsList.empty()) {
                        Country* to = cnts[rng() % 3];
                        if (to != cnt) w.model->attachProv2AnotherCountry(cnt->provsList.back(), to, false);
                    }
                    break;
            }
            for (const Country* c : cnts) {
                // Asked first whether the list holds a cell: the walk may stop short, and what
                // it leaves must not spoil the whole answer asked next.
                const bool any = w.model->hasCells2Attach2Country(c);
                EXPECT_EQ(any, !ask(w, c, -1, C::PROJ_EXPANSION).empty())
                    << "seed " << seed << ", step " << step;
                for (const int kind : {C::PROJ_EXPANSION, C::PROJ_CITYBUILD, C::PROJ_EXPLORATION}) {
                    ask(w, c, -1, kind);
                    ask(w, c, -1, kind);
                }
                for (const Province* p : c->provsList) ask(w, c, p->arId, C::PROJ_EXPANSION);
            }
        }
        reused += w.model->keptSearchCounts().reused;
    }
    EXPECT_EQ(checking.newFaults(), 0u);
    EXPECT_GT(reused, 0u) << "nothing was kept: the test shows nothing";
}

}  // namespace
