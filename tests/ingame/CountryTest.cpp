/*
 * Checks how a country gathers tech points, applies sea tech levels, passes tribute from colony to
 * metropolis, founds colonies and names itself. Each test that needs a map edits the cell records
 * first, then calls start(), and only then adds countries and provinces and fetches cells. Turns
 * are driven by hand through makeAMove() and makeAMovePart2(), so a test can look at the state
 * between the two halves. Expected numbers follow from the small worlds built here, so changing a
 * coast length, population or province count changes them too.
 */
#include "ingame/Country.h"

#include "ModelWorld.h"
#include "ingame/CityNamesGenerator.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

namespace {

using C = Rux3Consts;

// A country whose only province holds its city at (1, 2) and `coast` coastal cells of column 4.
struct CoastWorld : ModelWorld {
    Country* cnt;
    Province* prov;

    explicit CoastWorld(int coast, int pop) : ModelWorld(8, 8) {
        // The province below owns all eight cells of column 4 whatever the value of coast, so only
        // this flag varies between tests. The map is 8 rows high, which limits coast to 8.
        for (int y = 0; y < coast; ++y) rec(4, y).isCoastLine = true;
        start();
        cnt = country();
        std::vector<GameHexCell*> cells;
        for (int y = 0; y < 8; ++y) cells.push_back(cell(4, y));
        prov = bareProvince(cnt, 1, 2, cells);
        // Set directly, so the population that caps sea points is exact from the first move.
        prov->capitalCity->cityPopLevel = pop;
    }
};

TEST(Country, SeaPointsAreCoastalCellsCappedByPopulation) {
    CoastWorld w(5, 2);
    int moves = 0;
    while (w.cnt->techLevels[C::TECH_SEA] < 1) {
        w.cnt->makeAMove();
        ++moves;
    }
    // With 5 coastal cells but population 2, a move earns min(5, 2) = 2 points, so level 1 arrives
    // with 10 points after five moves.
    EXPECT_EQ(moves, 5);
    while (w.cnt->techLevels[C::TECH_SEA] < 2) {
        w.cnt->makeAMove();
        ++moves;
    }
    EXPECT_EQ(moves, 8);
    // Reaching a level does not spend points: 8 moves at 2 points leave the full 16 even after two
    // levels.
    EXPECT_DOUBLE_EQ(w.cnt->gatheredTechPoints[C::TECH_SEA], 16);
    // Starting at 1 skips the sea branch, which relies on TECH_SEA being index 0.
    for (int t = 1; t < C::CONST_NUM_TECHBRANCHES; ++t) {
        EXPECT_EQ(w.cnt->techLevels[t], 0);
        EXPECT_DOUBLE_EQ(w.cnt->gatheredTechPoints[t], 0);
    }
}

TEST(Country, NoCoastNoSeaPoints) {
    // Population 9 leaves plenty of room under the cap, so the zero can only come from the missing
    // coast.
    CoastWorld w(0, 9);
    for (int k = 0; k < 3; ++k) w.cnt->makeAMove();
    EXPECT_DOUBLE_EQ(w.cnt->gatheredTechPoints[C::TECH_SEA], 0);
}

TEST(Country, SeveralLevelsInOneMove) {
    CoastWorld w(8, 8);
    // The call adds min(8, 8) = 8 to these 8, and the resulting 16 is enough for both levels, so
    // one call has to keep advancing until the next threshold, 22.5, is out of reach.
    w.cnt->gatheredTechPoints[C::TECH_SEA] = 8;
    w.cnt->gatherTechAdvance();
    EXPECT_EQ(w.cnt->techLevels[C::TECH_SEA], 2);
    EXPECT_DOUBLE_EQ(w.cnt->neededTechPoints[C::TECH_SEA], 22.5);
    // Level 2 gives every owned cell a wealth at once.
    EXPECT_DOUBLE_EQ(w.cell(4, 3)->getYeldOfType(C::PARAM_WEALTH), 1);
}

TEST(Country, SeaLevelsOpenWaterAndCheapenCrossings) {
    const struct {
        int level;
        double price;
        int lake, shore, sea, ocean;
    } cases[] = {
        {1, 5, 0, 0, 0, 0},     {2, 5, 0, 0, 0, 0},     {3, 5, 1, 1, 0, 0},     {4, 0.49, 1, 1, 0, 0},
        {5, 0.333, 1, 1, 0, 0}, {6, 0.333, 1, 1, 1, 0}, {7, 0.333, 1, 1, 1, 0}, {8, 0.333, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        // A fresh country per row, with no world or provinces, climbs one level per call. Each row
        // therefore shows the accumulated effect of all levels up to its own: level 6 keeps the
        // lake and shore access gained at level 3.
        Country cnt;
        for (int k = 0; k < c.level; ++k) cnt.handleTechAdvance(C::TECH_SEA);
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        EXPECT_DOUBLE_EQ(cnt.expandPriceOverWater, c.price);
        EXPECT_EQ(cnt.cellsWhereSentryAllowed[C::LAND_FRESHLAKE], c.lake);
        EXPECT_EQ(cnt.cellsWhereSentryAllowed[C::LAND_SHORE], c.shore);
        EXPECT_EQ(cnt.cellsWhereSentryAllowed[C::LAND_SEA], c.sea);
        EXPECT_EQ(cnt.cellsWhereSentryAllowed[C::LAND_OCEAN], c.ocean);
        EXPECT_EQ(cnt.cellsWhereSentryAllowed[C::LAND_GRASSLAND], 1);
    }
    // Other branches only count their level.
    Country cnt;
    cnt.handleTechAdvance(C::TECH_WAR);
    EXPECT_EQ(cnt.techLevels[C::TECH_WAR], 1);
    EXPECT_DOUBLE_EQ(cnt.expandPriceOverWater, 5);
    // Nothing is expected of these two calls except that they return.
    cnt.handleTechAdvance(6);
    cnt.handleTechAdvance(-1);
}

TEST(Country, AColonyPaysATenthThatTheMetropolisSharesOutNextMove) {
    ModelWorld w(16, 8);
    w.shape(3, 2, C::LAND_DESERT);
    w.start();
    Country* metro = w.country();
    Province* m1 = w.bareProvince(metro, 1, 1, {});
    Province* m2 = w.bareProvince(metro, 1, 5, {});
    Country* colony = w.country();
    colony->countryStatus = C::STATUS_COLONY;
    colony->countryMetro = metro;
    Province* c1 = w.bareProvince(colony, 8, 2, {w.cell(9, 2)});
    Province* c2 = w.bareProvince(colony, 12, 5, {w.cell(13, 5)});

    colony->makeAMove();
    // Each colony city: its cell yields nothing; city hall, capitol (first only) and 2 food.
    EXPECT_DOUBLE_EQ(c1->resourcesGivenAsTribute[C::PARAM_RULE], 0.1);
    EXPECT_DOUBLE_EQ(c1->resourcesTotalGathered[C::PARAM_FOOD], 0.9 * 4);
    colony->makeAMovePart2();
    EXPECT_DOUBLE_EQ(c1->resourcesGivenAsTribute[C::PARAM_RULE], 0);
    // Both colony cities pay 0.1 rule, and the 0.2 is split evenly between the two metropolis
    // provinces. Soft power comes from the capitol alone, so its single 0.1 becomes 0.05 each.
    // Food is 0.4 from each city, 0.8 in all, giving 0.4 each.
    EXPECT_DOUBLE_EQ(m1->resourcesReceivedAsTribute[C::PARAM_RULE], 0.1);
    EXPECT_DOUBLE_EQ(m2->resourcesReceivedAsTribute[C::PARAM_SOFTPOWER], 0.05);
    EXPECT_DOUBLE_EQ(m1->resourcesReceivedAsTribute[C::PARAM_FOOD], 0.4);
    // The colony's totals are what its provinces had left for projects after eating.
    EXPECT_DOUBLE_EQ(
        colony->totalCountryYeld[C::PARAM_FOOD],
        c1->resourcesBeforeProjectsStart[C::PARAM_FOOD] + c2->resourcesBeforeProjectsStart[C::PARAM_FOOD]);
    // Each of the two provinces keeps 0.9 of its 1 rule.
    EXPECT_DOUBLE_EQ(colony->totalCountryYeld[C::PARAM_RULE], 1.8);

    metro->makeAMove();
    // The province's own 1 plus the 0.1 received. The received amount is then cleared, so the same
    // tribute is not counted again next move.
    EXPECT_DOUBLE_EQ(m1->resourcesAfterTributeReceiving[C::PARAM_RULE], 1.1);
    EXPECT_DOUBLE_EQ(m1->resourcesReceivedAsTribute[C::PARAM_RULE], 0);
    EXPECT_DOUBLE_EQ(m2->resourcesTotalGathered[C::PARAM_RULE], 1.1);
}

TEST(Country, AnInactiveCountryTakesNoSteps) {
    // The same world would earn 8 sea points in a move if the country were active, so the zeros
    // below are down to the flag.
    CoastWorld w(8, 8);
    w.cnt->isActive = false;
    w.cnt->makeAMove();
    w.cnt->makeAMovePart2();
    EXPECT_DOUBLE_EQ(w.cnt->gatheredTechPoints[C::TECH_SEA], 0);
    EXPECT_DOUBLE_EQ(w.prov->resourcesTotalGathered[C::PARAM_FOOD], 0);
}

TEST(Country, ColonyFoundingTakesAPersonFromTheMostCrowdedProvince) {
    ModelWorld w(20, 10);
    w.shape(16, 5, C::LAND_SEA);
    w.start();
    Country* founder = w.country();
    Province* a = w.province(founder, 2, 2);
    Province* b = w.province(founder, 8, 6);
    a->capitalCity->cityPopLevel = 3;
    b->capitalCity->cityPopLevel = 5;
    // Created after the founder's provinces, so the list compared below holds only the calls made
    // by the founding.
    RecordingReceivers rec;
    founder->foundNewColonyCountryWithCenter(w.cell(14, 4));
    EXPECT_EQ(a->capitalCity->cityPopLevel, 3);
    EXPECT_EQ(b->capitalCity->cityPopLevel, 4);
    ASSERT_EQ(w.model->countries.size(), 2u);
    // The model owns its countries; this pointer is borrowed. The colony's position, 1, is also
    // the second index into the visibility table below.
    Country* colony = w.model->countries[1].get();
    EXPECT_EQ(colony->countryStatus, C::STATUS_COLONY);
    EXPECT_EQ(colony->countryMetro, founder);
    EXPECT_TRUE(founder->canHaveProject(C::PROJ_CITYBUILD));
    EXPECT_FALSE(colony->canHaveProject(C::PROJ_CITYBUILD));
    EXPECT_TRUE(colony->canHaveProject(C::PROJ_EXPANSION));
    ASSERT_EQ(colony->provsList.size(), 1u);
    const CellBuilding* city = colony->provsList[0]->capitalCity;
    EXPECT_EQ(city->getBuildingLevel(C::BUILD_CAPITOL), 1);
    // Shown as they start: the new city's growth and military-control projects, then the
    // keep-content propaganda of the colony and of its metropolis.
    const std::vector<std::string> expected = {"updateCityPlank",  "addCityPlank",     "visualizeProject",
                                               "visualizeProject", "visualizeProject", "visualizeProject"};
    EXPECT_EQ(rec.calls, expected);
    // The colony sees around its cells, with the water next to its land neighbours.
    const auto& vis = w.model->cellsVisibilitiesByCountries;
    EXPECT_EQ(vis[w.cell(16, 5)->linearArId][1], 1);
    EXPECT_EQ(vis[w.cell(2, 2)->linearArId][1], 0);

    // With nobody above capacity the capital gives, but never below 1.
    b->capitalCity->cityPopLevel = 1;
    a->capitalCity->cityPopLevel = 1;
    founder->foundNewColonyCountryWithCenter(w.cell(14, 8));
    EXPECT_EQ(a->capitalCity->cityPopLevel, 1);
    EXPECT_EQ(b->capitalCity->cityPopLevel, 1);
    // The colony is founded even though neither province could give up a person.
    EXPECT_EQ(w.model->countries.size(), 3u);
}

TEST(Country, NamesColourAndProvinceList) {
    platform::Random::seed(5);
    ModelWorld w(10, 8);
    // The generator is never handed to the country, yet naming depends on one being alive: after
    // reset() below, a new country gets an empty name.
    auto names = std::make_unique<CityNamesGenerator>(std::vector<std::string>{"Velar"});
    w.start();
    Country* cnt = w.country();
    EXPECT_EQ(cnt->countryName, "Velar");
    EXPECT_EQ(cnt->getCapitalCityName(), "Velar");
    EXPECT_EQ(cnt->borderColor >> 24, 0xFFu);
    EXPECT_EQ(cnt->countryStatus, C::STATUS_INDEPENDENT);
    EXPECT_EQ(cnt->toString(), "Country 0");
    // The new generator is constructed before the assignment destroys the old one, and the
    // province added next must still take its name from the new one.
    names = std::make_unique<CityNamesGenerator>(std::vector<std::string>{"Ostra"});
    Province* p = w.province(cnt, 3, 3);
    names.reset();
    EXPECT_EQ(cnt->getCapitalCityName(), "Ostra");
    EXPECT_EQ(w.country()->countryName, "");
    EXPECT_TRUE(cnt->hasProjectInAllProvs(C::PROJ_GROWTH));  // every city starts one
    EXPECT_FALSE(cnt->hasProjectInAllProvs(C::PROJ_EXPANSION));
    cnt->excludeProvFromList(p);
    EXPECT_TRUE(cnt->provsList.empty());
    // With no provinces left, the capital's name falls back to the country's own name.
    EXPECT_EQ(cnt->getCapitalCityName(), "Velar");
    // True for an empty list as well, so a caller cannot take it as proof that a province exists.
    EXPECT_TRUE(cnt->hasProjectInAllProvs(C::PROJ_GROWTH));
    EXPECT_TRUE(cnt->doesCountryPolicyAllowAttack(cnt));
}

}  // namespace
