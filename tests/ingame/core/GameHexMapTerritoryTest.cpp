#include "ingame/core/GameHexMap.h"

#include "ProjectsWorld.h"
#include "Routines.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <climits>

#include <algorithm>

namespace {

using C = Rux3Consts;

int dist(const GameHexCell* a, const GameHexCell* b) {
    return Routines::findAffinDistance(a->coordAffinX, a->coordAffinY, b->coordAffinX, b->coordAffinY);
}

// Land masses given as lists of cell records: a block, a row and a short row.
struct SeatingWorld : ProjectsWorld {
    SeatingWorld() : ProjectsWorld(60, 12) {
        std::vector<GeneratedCellProperties*> block;
        for (int x = 2; x <= 6; ++x) {
            for (int y = 3; y <= 7; ++y) block.push_back(&rec(x, y));
        }
        std::vector<GeneratedCellProperties*> row;
        for (int x = 25; x <= 31; ++x) row.push_back(&rec(x, 5));
        std::vector<GeneratedCellProperties*> small{&rec(45, 5), &rec(46, 5), &rec(47, 5)};
        gen.cellsByLandMass = {row, block, small};
    }

    static int massOf(const GameHexCell* cl) {
        if (cl->coordX <= 6) return 1;
        return cl->coordX <= 31 ? 0 : 2;
    }
};

TEST(Seating, ThePlayerGetsTheLargestMassAndAFullFirstProvince) {
    SeatingWorld w;
    platform::Random::seed(3);
    ASSERT_TRUE(w.model->initGame(0));
    ASSERT_EQ(w.model->countries.size(), 1u);
    Country* player = w.model->countries[0].get();
    EXPECT_TRUE(player->controller.isHuman);
    ASSERT_EQ(player->provsList.size(), 1u);
    Province* p = player->provsList[0];
    const CellBuilding* city = p->capitalCity;
    ASSERT_NE(city, nullptr);
    GameHexCell* seat = city->baseCell;
    EXPECT_EQ(SeatingWorld::massOf(seat), 1);
    EXPECT_EQ(seat->building.get(), city);
    EXPECT_EQ(city->cityPopLevel, 1);
    EXPECT_EQ(city->getBuildingLevel(C::BUILD_CAPITOL), 1);
    EXPECT_EQ(city->getBuildingLevel(C::BUILD_CITYHALL), 1);

    // The city and every usable neighbour.
    EXPECT_EQ(p->cellsList.size(), 1 + seat->neighBours.size());
    EXPECT_EQ(p->cellsList[0], seat);
    for (const GameHexCell* n : seat->neighBours) EXPECT_EQ(n->ownerProv, p);

    // Its growth and military control, and the keep-content propaganda its planner started at once.
    EXPECT_NE(w.model->getProjectOfProperties(player, p, C::PROJ_GROWTH, seat), nullptr);
    const Project* war = w.model->getProjectOfProperties(player, p, C::PROJ_WAR, seat, C::PROJ_WAR_DEFENSE);
    ASSERT_NE(war, nullptr);
    EXPECT_TRUE(war->isPerpetual);
    EXPECT_FALSE(war->isCountryLevel);
    const Project* content = w.model->getProjectOfProperties(player, nullptr, C::PROJ_PROPAGANDA, seat, 2);
    ASSERT_NE(content, nullptr);
    EXPECT_DOUBLE_EQ(content->requiredResources[C::PARAM_RULE], 1000);
    EXPECT_EQ(w.model->projects.size(), 3u);
    const Idea* idea = p->findIdea(C::IDEA_STAYASWEARE, nullptr);
    ASSERT_NE(idea, nullptr);
    EXPECT_EQ(idea->supportingCountries, (std::vector<Country*>{player}));

    // Sight over its cells and their neighbours, no further.
    for (const GameHexCell* c : w.model->linearCells) {
        EXPECT_EQ(w.sees(player, c), dist(c, seat) <= 2) << c->coordX << "," << c->coordY;
    }
    EXPECT_TRUE(w.allScratchAtRest());
}

TEST(Seating, LaterSeatsAreDrawnByTheWeightOfTheMasses) {
    SeatingWorld w;
    w.country();  // seated or not, a country exists
    platform::Random::seed(11);
    int counts[3] = {0, 0, 0};
    for (int k = 0; k < 900; ++k) {
        const GameHexCell* seat = w.model->getRandomUnoccupiedLandCell2SeedCountry();
        ASSERT_NE(seat, nullptr);
        ++counts[SeatingWorld::massOf(seat)];
    }
    // Weights 2 (7 cells), 4 (25 cells) and 0 (3 cells).
    EXPECT_EQ(counts[2], 0);
    EXPECT_GT(counts[1], 540);
    EXPECT_LT(counts[1], 660);
    EXPECT_EQ(counts[0] + counts[1], 900);
}

TEST(Seating, CapitalsAreMoreThanSevenCellsApart) {
    ProjectsWorld w(40, 12);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 10, 5);
    const GameHexCell* capital = w.cell(10, 5);
    struct Case {
        int x;
        bool seat;
    };
    for (const Case& c : {Case{17, false}, Case{18, true}}) {
        ASSERT_EQ(dist(w.cell(c.x, 5), capital), c.x - 10);
        // One free record among owned ones, so the mass weighs 1 and the free cell is drawn.
        w.gen.cellsByLandMass = {{&w.rec(c.x, 5), &w.rec(10, 5), &w.rec(11, 5), &w.rec(9, 5)}};
        const GameHexCell* seat = w.model->getRandomUnoccupiedLandCell2SeedCountry();
        EXPECT_EQ(seat, c.seat ? w.cell(c.x, 5) : nullptr) << c.x;
        EXPECT_EQ(w.model->hasCitiesAtDistFromCell(w.cell(c.x, 5), 7), !c.seat);
    }
    // Room for a city: unowned and at least 3 cells from every capital.
    EXPECT_FALSE(w.model->isCellAvailable4CityBuilding(w.cell(12, 5), cnt));  // free, but 2 away
    EXPECT_TRUE(w.model->isCellAvailable4CityBuilding(w.cell(13, 5), nullptr));
    EXPECT_FALSE(w.model->isCellAvailable4CityBuilding(w.cell(11, 5), nullptr));
    EXPECT_EQ(w.cell(11, 5)->ownerProv, p);
    EXPECT_EQ(w.cell(12, 5)->ownerProv, nullptr);
}

TEST(Seating, NoSeatWithoutFoodOrOnLakes) {
    ProjectsWorld w(30, 10);
    // Tundra everywhere (food 1): nothing to feed a city.
    std::vector<GeneratedCellProperties*> mass;
    for (int x = 0; x < 30; ++x) {
        for (int y = 0; y < 10; ++y) {
            w.shape(x, y, C::LAND_TUNDRA);
            if (x >= 3 && x <= 9 && y >= 2 && y <= 6) mass.push_back(&w.rec(x, y));
        }
    }
    w.gen.cellsByLandMass = {mass};
    EXPECT_FALSE(w.model->initGame(3));
    EXPECT_TRUE(w.model->countries.empty());

    // Grassland all around, but the only mass is a lake.
    for (int x = 0; x < 30; ++x) {
        for (int y = 0; y < 10; ++y) w.shape(x, y, C::LAND_GRASSLAND);
    }
    mass.clear();
    for (int x = 10; x <= 13; ++x) {
        w.shape(x, 5, C::LAND_FRESHLAKE);
        mass.push_back(&w.rec(x, 5));
    }
    w.gen.cellsByLandMass = {mass};
    EXPECT_FALSE(w.model->initGame(0));
    EXPECT_TRUE(w.model->countries.empty());
}

TEST(Seating, AWorldWithoutASeatLeavesAnEmptyGameAndSaysSo) {
    SeatingWorld w;
    platform::Random::seed(5);
    ASSERT_TRUE(w.model->initGame(2));
    ASSERT_FALSE(w.model->countries.empty());
    w.model->makeAMove();

    w.gen.cellsByLandMass.clear();
    RecordingReceivers rec;
    EXPECT_FALSE(w.model->initGame(2));
    EXPECT_TRUE(w.model->countries.empty());
    EXPECT_TRUE(w.model->provinces.empty());
    EXPECT_TRUE(w.model->projects.empty());
    EXPECT_TRUE(w.model->armies.empty());
    EXPECT_EQ(w.model->currentTurn, 0);
    for (const GameHexCell* c : w.model->linearCells) {
        EXPECT_EQ(c->ownerProv, nullptr);
        EXPECT_FALSE(c->building);
    }
    for (const auto& row : w.model->cellsVisibilitiesByCountries) EXPECT_TRUE(row.empty());
    // A move of an empty game changes and shows nothing.
    w.model->makeAMove();
    EXPECT_EQ(w.model->currentTurn, 0);
    EXPECT_TRUE(rec.calls.empty());

    // Nor does the war-only mode find anybody to move.
    GameHexMap::experimentalModeSource = [] { return true; };
    EXPECT_FALSE(w.model->initGame(2));
    w.model->makeAMove();
    GameHexMap::experimentalModeSource = nullptr;
    EXPECT_TRUE(w.model->countries.empty());
    EXPECT_TRUE(w.allScratchAtRest());
}

void makeOneLandMassOfTheWholeGrid(ProjectsWorld& w) {
    std::vector<GeneratedCellProperties*> mass;
    for (auto& r : w.gen.allCells()) mass.push_back(&r);
    w.gen.cellsByLandMass = {mass};
}

// Any count of rivals is served, the largest too: no more seats are tried than the grid has cells.
TEST(Seating, HugeAndNegativeRivalCountsNeitherOverflowNorSeatTheImpossible) {
    ProjectsWorld w(20, 20);
    makeOneLandMassOfTheWholeGrid(w);
    platform::Random::seed(9);
    ASSERT_TRUE(w.model->initGame(INT_MAX));
    EXPECT_GT(w.model->countries.size(), 1u);
    EXPECT_LE(w.model->countries.size(), 400u);
    EXPECT_FALSE(w.model->initGame(INT_MIN));
    EXPECT_FALSE(w.model->initGame(-1));
    EXPECT_TRUE(w.model->countries.empty());
}

TEST(Seating, ASmallWorldSeatsFewerCountriesThanAsked) {
    ProjectsWorld w(20, 20);
    makeOneLandMassOfTheWholeGrid(w);
    platform::Random::seed(9);
    ASSERT_TRUE(w.model->initGame(99));
    const auto& countries = w.model->countries;
    EXPECT_LT(countries.size(), 100u);
    EXPECT_GT(countries.size(), 1u);
    for (std::size_t a = 0; a < countries.size(); ++a) {
        EXPECT_EQ(countries[a]->arId, static_cast<int>(a));
        ASSERT_EQ(countries[a]->provsList.size(), 1u);
        EXPECT_EQ(countries[a]->controller.isHuman, a == 0);
        const GameHexCell* ca = countries[a]->provsList[0]->capitalCity->baseCell;
        for (std::size_t b = a + 1; b < countries.size(); ++b) {
            EXPECT_GT(dist(ca, countries[b]->provsList[0]->capitalCity->baseCell), 7);
        }
    }
    for (const auto& row : w.model->cellsMilControlByCountries) EXPECT_EQ(row.size(), countries.size());
    for (int k = 0; k < 5; ++k) w.model->makeAMove();
    EXPECT_EQ(w.model->currentTurn, 5);
}

TEST(Territory, AColonyOnAFoundersCellTakesOnlyThatCellAndFreeLandAround) {
    ProjectsWorld w(16, 8);
    w.shape(9, 3, C::LAND_FRESHLAKE);
    w.start();
    Country* founder = w.country();
    Province* home = w.province(founder, 3, 3);
    GameHexCell* site = w.cell(8, 3);
    w.model->attachCell2Province(site, home);
    w.model->attachCell2Province(w.cell(7, 3), home);  // a founder's cell next to the site
    site->buildBuilding(C::BLDG_FIELD);
    founder->foundNewColonyCountryWithCenter(site);
    ASSERT_EQ(w.model->countries.size(), 2u);
    Province* colony = w.model->countries[1]->provsList[0];
    EXPECT_EQ(site->ownerProv, colony);
    EXPECT_TRUE(site->building->isCity);  // the field made way for the city
    EXPECT_DOUBLE_EQ(site->getYeldOfType(C::PARAM_FOOD), site->baseYelds()[C::PARAM_FOOD]);  // and its food
    EXPECT_EQ(w.cell(7, 3)->ownerProv, home);
    EXPECT_EQ(w.cell(9, 3)->ownerProv, nullptr);  // a lake joins no province
    // The city, and the free land around it but the founder's cell and the lake.
    EXPECT_EQ(colony->cellsList.size(), 1 + site->neighBours.size() - 2);
    EXPECT_EQ(std::find(home->cellsList.begin(), home->cellsList.end(), site), home->cellsList.end());
}

TEST(Territory, SightFromACoastReachesTheWaterBesideItsLandNeighbours) {
    ProjectsWorld w(16, 8);
    for (int x = 8; x < 16; ++x) {
        for (int y = 0; y < 8; ++y) w.shape(x, y, C::LAND_SEA);
    }
    w.start();
    Country* cnt = w.country();
    GameHexCell* coast = w.cell(6, 4);
    w.model->giveCountryVisibilityAroundCell(cnt, coast);
    EXPECT_TRUE(w.sees(cnt, w.cell(7, 4)));
    EXPECT_TRUE(w.sees(cnt, w.cell(8, 4)));  // water next to the land neighbour (7, 4)
    EXPECT_FALSE(w.sees(cnt, w.cell(9, 4)));
    EXPECT_FALSE(w.sees(cnt, w.cell(4, 4)));  // land two rings away stays unseen
}

}  // namespace
