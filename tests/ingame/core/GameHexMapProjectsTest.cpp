/*
 * Follows projects from their start to their repeat or cancellation. startProject is checked for
 * prices, flags and refused requests; the flow tests then fill a province's pool by hand, plan the
 * shares and hand them out. Further tests run a whole move or end a project directly to see where
 * the repeat goes, and cover the choice of a candidate cell, the direction of a marker and the
 * lookups. Most start from a ProjectsWorld province, which already brings a growth and a military
 * control project, and the expected counts include these.
 */
#include "ingame/core/GameHexMap.h"

#include "ConstLibrary.h"
#include "ProjectsWorld.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using C = Rux3Consts;

// One row of expectations: kind and sub go into startProject, the rest must come out of it. A
// single slot is enough because no kind in the table needs more than one resource; the colony,
// which needs two, is checked after the loop.
struct Kind {
    int kind;
    int sub;
    int slot;  // -1: needs nothing
    double amount;
    bool repeatable;
    bool perpetual;
    bool countryLevel;
};

TEST(Projects, NeedsAndFlagsByKind) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 2);
    // Kind alone does not settle the flags. The two war rows differ in nothing but sub, and yet
    // offence is at country level while defence is not.
    const std::array<Kind, 15> table{{
        {C::PROJ_GROWTH, -1, C::PARAM_FOOD, 20, true, false, false},
        {C::PROJ_WAR, C::PROJ_WAR_DEFENSE, C::PARAM_MILPOWER, 1000, false, true, false},
        {C::PROJ_WAR, C::PROJ_WAR_OFFENSE, C::PARAM_MILPOWER, 1000, false, true, true},
        {C::PROJ_EXPLORATION, -1, C::PARAM_SENTRY, 10, false, false, true},
        {C::PROJ_PROPAGANDA, 2, C::PARAM_RULE, 1000, false, true, true},
        {C::PROJ_BUILDING, C::BLDG_FIELD, C::PARAM_LABOR, 60, false, false, false},
        {C::PROJ_BUILDING, C::BLDG_CASTLE, C::PARAM_LABOR, 200, false, false, false},
        {C::PROJ_BUILDING_IN_CITY, C::BUILD_BARRACKS, C::PARAM_LABOR, 80, false, false, false},
        {C::PROJ_EXPLOITATION, -1, C::PARAM_SOFTPOWER, 200, false, false, true},
        {C::PROJ_LABORCONVERT, C::PARAM_RULE, C::PARAM_LABOR, 1000, false, true, false},
        {C::PROJ_ARMY_SUPPLY, 0, C::PARAM_MILPOWER, 1000, false, true, true},
        {C::PROJ_RESEARCH, -1, -1, 0, false, false, false},
        {C::PROJ_REVOLUTION, -1, -1, 0, false, false, false},
        {C::PROJ_RESSTORAGE, -1, -1, 0, false, false, false},
        {C::PROJ_ARMY, -1, -1, 0, false, false, false},
    }};
    for (const Kind& k : table) {
        SCOPED_TRACE(::testing::Message() << "kind " << k.kind << " sub " << k.sub);
        // All rows use the same cell and province while the earlier projects are still open, so
        // startProject does not refuse a cell that already has plans. No project is completed in
        // between, which keeps the prices at those of an untouched city.
        Project* pr = w.model->startProject(3, 2, k.kind, k.sub, cnt->arId, p->arId);
        ASSERT_NE(pr, nullptr);
        EXPECT_EQ(w.model->projects.back().get(), pr);
        EXPECT_EQ(pr->attachedCell, w.cell(3, 2));
        EXPECT_EQ(pr->countryOwner, cnt);
        EXPECT_EQ(pr->provOwner, p);
        EXPECT_EQ(pr->completionActionId, k.kind);
        EXPECT_EQ(pr->competionSpecification, k.sub);
        // Walks all slots rather than the expected one, so a stray requirement elsewhere is
        // caught. For a slot of -1 no index matches, and each requirement must be 0.
        for (int r = 0; r < C::CONST_NUM_PARAMS; ++r) {
            EXPECT_DOUBLE_EQ(pr->requiredResources[r], r == k.slot ? k.amount : 0) << "slot " << r;
        }
        EXPECT_EQ(pr->isRepeatable, k.repeatable);
        EXPECT_EQ(pr->isPerpetual, k.perpetual);
        EXPECT_EQ(pr->isCountryLevel, k.countryLevel);
        EXPECT_TRUE(pr->isActive);
        EXPECT_DOUBLE_EQ(pr->weight, 1);
    }
    // A colony asks for two resources.
    Project* colony = w.model->startProject(6, 4, C::PROJ_CITYBUILD, -1, cnt->arId, -1);
    ASSERT_NE(colony, nullptr);
    EXPECT_DOUBLE_EQ(colony->requiredResources[C::PARAM_OVERPOP], 200);
    EXPECT_DOUBLE_EQ(colony->requiredResources[C::PARAM_SOFTPOWER], 20);
    EXPECT_DOUBLE_EQ(colony->getTotalRequiredResources(), 220);
    EXPECT_TRUE(colony->isCountryLevel);
    // A province id of -1 is accepted for a colony and leaves it without a paying province.
    EXPECT_EQ(colony->provOwner, nullptr);
}

// The rows fit 10 * ((cells + pop) / 6) squared, with the city counted among the cells. Pop 2 with
// 4 cells gives 6 / 6 and a price of 10; pop 1 with 7 cells gives 8 / 6 and about 17.78; pop 3
// with 9 cells gives 12 / 6 and 40.
TEST(Projects, ExpansionPriceGrowsWithTheCityAndTheProvince) {
    struct Case {
        int pop;
        int extraCells;  // besides the city
        double rule;
    };
    for (const Case& c : {Case{2, 3, 10}, Case{1, 6, 10 * (8.0 / 6) * (8.0 / 6)}, Case{3, 8, 40}}) {
        ProjectsWorld w(12, 8);
        Country* cnt = w.country();
        std::vector<GameHexCell*> extra;
        // These cells lie in row 6, away from the city in row 2: the price depends on how many
        // cells the province has, not on where they are.
        for (int k = 0; k < c.extraCells; ++k) extra.push_back(w.cell(k, 6));
        Province* p = w.bareProvince(cnt, 6, 2, extra);
        // Must be set before startProject, which fixes the price when the project starts.
        p->capitalCity->cityPopLevel = c.pop;
        Project* pr = w.model->startProject(9, 3, C::PROJ_EXPANSION, -1, cnt->arId, p->arId);
        ASSERT_NE(pr, nullptr);
        // Compared with a tolerance because 8 / 6 has no exact binary value.
        EXPECT_NEAR(pr->requiredResources[C::PARAM_RULE], c.rule, 1e-9) << c.pop << " " << c.extraCells;
    }
}

TEST(Projects, CityBuildingCostsMoreForEveryLevelTheCityHas) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 2);
    // The base comes from the library, so the loop checks the growth by half per level and not the
    // base itself.
    const int base = ConstLibrary::getBuildingInCityLabor(C::BUILD_BARRACKS);
    double expected = base;
    for (int level = 0; level < 3; ++level) {
        Project* pr =
            w.model->startProject(3, 2, C::PROJ_BUILDING_IN_CITY, C::BUILD_BARRACKS, cnt->arId, p->arId);
        ASSERT_NE(pr, nullptr);
        EXPECT_DOUBLE_EQ(pr->requiredResources[C::PARAM_LABOR], expected);
        // Raises the level directly, without completing the project, so that the next start sees a
        // city one level higher: 80, then 120, then 180.
        p->capitalCity->createBuilding(C::BUILD_BARRACKS);
        expected *= 1.5;
    }
    // The loop multiplies once more after its last check, to 270, so one step is taken back. This
    // ties the series to a fixed figure, which the library's base alone would not.
    EXPECT_DOUBLE_EQ(expected / 1.5, 180);  // level 2 of an 80-labour building
}

TEST(Projects, RequestsTheRulesCannotServeStartNothing) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 2);
    // Coordinates, kind and ids for one request; the text names the row when a check fails.
    struct Bad {
        const char* what;
        int x, y, kind, country, prov;
    };
    // The grid is 8 by 6, so column 8 and row 6 are the first ones outside. For a province -1
    // means none and -2 is invalid, while for a country -1 is already invalid.
    const Bad bad[] = {
        {"column left of the grid", -1, 2, C::PROJ_GROWTH, 0, 0},
        {"column right of the grid", 8, 2, C::PROJ_GROWTH, 0, 0},
        {"row above the grid", 3, -1, C::PROJ_GROWTH, 0, 0},
        {"row below the grid", 3, 6, C::PROJ_GROWTH, 0, 0},
        {"no such country", 3, 2, C::PROJ_GROWTH, 1, 0},
        {"negative country", 3, 2, C::PROJ_GROWTH, -1, 0},
        {"no such province", 3, 2, C::PROJ_GROWTH, 0, 1},
        {"province below -1", 3, 2, C::PROJ_GROWTH, 0, -2},
        {"propaganda on an unowned cell", 7, 5, C::PROJ_PROPAGANDA, 0, -1},
        {"expansion without a province", 6, 4, C::PROJ_EXPANSION, 0, -1},
        {"city building without a province", 3, 2, C::PROJ_BUILDING_IN_CITY, 0, -1},
    };
    // The table holds plain ids. It relies on the single country and province having id 0, which
    // makes 0 valid and 1 the first id that does not exist.
    ASSERT_EQ(cnt->arId, 0);
    ASSERT_EQ(p->arId, 0);
    const std::size_t before = w.model->projects.size();
    const std::size_t ideas = p->ideas.size();
    for (const Bad& b : bad) {
        // Sub is 2 for all rows, a valid choice for propaganda, so that row is refused for its
        // unowned cell and not for its sub.
        EXPECT_EQ(w.model->startProject(b.x, b.y, b.kind, 2, b.country, b.prov), nullptr) << b.what;
    }
    EXPECT_EQ(w.model->projects.size(), before);
    // A refused request must leave no trace: propaganda normally adds support for an idea, so the
    // ideas are counted as well as the projects.
    EXPECT_EQ(p->ideas.size(), ideas);
}

TEST(Projects, PropagandaBacksAnIdeaAndIsPricedByWhoOwnsTheCity) {
    ProjectsWorld w(16, 8);
    Country* a = w.country();
    Country* b = w.country();
    Province* pa = w.province(a, 3, 3);
    Province* pb = w.province(b, 11, 3);
    (void)pa;

    // In a's own city the price is in rule, in b's city in soft power. Sub picks the idea: 3 is
    // joining the payer's country, 4 is independence.
    Project* own = w.model->startProject(3, 3, C::PROJ_PROPAGANDA, 2, a->arId, -1);
    Project* join = w.model->startProject(11, 3, C::PROJ_PROPAGANDA, 3, a->arId, -1);
    Project* revolt = w.model->startProject(11, 3, C::PROJ_PROPAGANDA, 4, a->arId, -1);
    ASSERT_TRUE(own && join && revolt);
    EXPECT_DOUBLE_EQ(own->requiredResources[C::PARAM_RULE], 1000);
    EXPECT_DOUBLE_EQ(join->requiredResources[C::PARAM_SOFTPOWER], 1000);
    EXPECT_DOUBLE_EQ(join->requiredResources[C::PARAM_RULE], 0);

    const Idea* joinIdea = pb->findIdea(C::IDEA_JOIN_COUNTRY_COMPLETELY, a);
    ASSERT_NE(joinIdea, nullptr);
    EXPECT_TRUE(joinIdea->isSupportedByCountry(a));
    // Independence names no country, so it is looked up with null, whereas the joining idea is
    // looked up under a.
    const Idea* revoltIdea = pb->findIdea(C::IDEA_DECLARE_INDEPENDENCE, nullptr);
    ASSERT_NE(revoltIdea, nullptr);
    EXPECT_TRUE(revoltIdea->isSupportedByCountry(a));

    // The city passes to A: A's propaganda there now costs rule; what was gathered stays.
    join->gatheredResources[C::PARAM_SOFTPOWER] = 30;
    // Province 0 is a's, the first one made. Moving the city's cell there is followed by a
    // separate call to price the projects anew, and that call gets pb, the province that lost the
    // city.
    w.model->attachCell2Province(w.cell(11, 3), w.model->provinces[0].get());
    w.model->updateProjectsPendingResourceInProv(pb);
    EXPECT_DOUBLE_EQ(join->requiredResources[C::PARAM_RULE], 1000);
    EXPECT_DOUBLE_EQ(join->requiredResources[C::PARAM_SOFTPOWER], 0);
    // The 30 stays in its slot although soft power is no longer asked for; the change of price
    // neither converts nor refunds it.
    EXPECT_DOUBLE_EQ(join->gatheredResources[C::PARAM_SOFTPOWER], 30);
}

// The pool and weights of one province, set for one flow.
void setPool(Province* p, int slot, double amount) {
    // Clears all slots, not just the one used, so a test sees one resource and one flow. The
    // carry-over is cleared too, because the tests read it as the result of this flow alone.
    p->resources2Spend2Projects.fill(0);
    p->resourcesDenominators4Projects.fill(0);
    p->resourcesConvertedFromPrevTurn.fill(0);
    p->resources2Spend2Projects[slot] = amount;
}

void flow(GameHexMap& m) {
    // Planning has to come first: setPool leaves the denominators at 0, and a share is the pool
    // times a project's weight over that denominator.
    m.planBringingResources2Projects();
    m.bringResources2Projects();
}

TEST(ProjectFlow, SharesByWeightAndCarriesOverWhatAProjectCannotTake) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 2);
    Project* g1 = w.model->getProjectOfProperties(cnt, p, C::PROJ_GROWTH);
    ASSERT_NE(g1, nullptr);
    // A second growth project in the same city, so two projects of weight 1 compete for the same
    // food.
    Project* g2 = w.model->startProject(3, 2, C::PROJ_GROWTH, -1, cnt->arId, p->arId);

    setPool(p, C::PARAM_FOOD, 30);
    flow(*w.model);
    // Two weights of 1 split 30 into 15 each. Both projects need 20, so all of it is taken and
    // nothing carries over.
    EXPECT_DOUBLE_EQ(g1->gatheredResources[C::PARAM_FOOD], 15);
    EXPECT_DOUBLE_EQ(g2->gatheredResources[C::PARAM_FOOD], 15);
    EXPECT_DOUBLE_EQ(p->resourcesConvertedFromPrevTurn[C::PARAM_FOOD], 0);

    // g1 lacks 5: it takes 5, g2 its 15, and the other 10 feed the province's next move.
    setPool(p, C::PARAM_FOOD, 30);
    // Only g2 is emptied; g1 keeps its 15 of 20, which is why it can take just 5 more.
    g2->gatheredResources.fill(0);
    flow(*w.model);
    EXPECT_DOUBLE_EQ(g1->gatheredResources[C::PARAM_FOOD], 20);
    EXPECT_DOUBLE_EQ(g2->gatheredResources[C::PARAM_FOOD], 15);
    EXPECT_DOUBLE_EQ(p->resourcesConvertedFromPrevTurn[C::PARAM_FOOD], 10);

    // A project of weight 0 receives nothing and takes nothing from the others.
    g1->gatheredResources.fill(0);
    g2->gatheredResources.fill(0);
    g2->weight = 0;
    setPool(p, C::PARAM_FOOD, 30);
    flow(*w.model);
    // With g2 out of the sum g1 is offered all 30, takes the 20 it needs, and 10 carries over.
    EXPECT_DOUBLE_EQ(g1->gatheredResources[C::PARAM_FOOD], 20);
    EXPECT_DOUBLE_EQ(g2->gatheredResources[C::PARAM_FOOD], 0);
    EXPECT_DOUBLE_EQ(p->resourcesConvertedFromPrevTurn[C::PARAM_FOOD], 10);
}

TEST(ProjectFlow, CountryLevelProjectsDrawFromEveryProvince) {
    ProjectsWorld w(16, 8);
    Country* cnt = w.country();
    Province* p1 = w.province(cnt, 3, 3);
    Province* p2 = w.province(cnt, 11, 3);
    Project* m1 = w.model->getProjectOfProperties(cnt, p1, C::PROJ_WAR);
    Project* m2 = w.model->getProjectOfProperties(cnt, p2, C::PROJ_WAR);
    ASSERT_TRUE(m1 && m2);
    // Paid by no single province, so the charge draws on both and competes with the military
    // control project of each one.
    Project* charge = w.model->startProject(3, 3, C::PROJ_WAR, C::PROJ_WAR_OFFENSE, cnt->arId, -1);
    ASSERT_TRUE(charge->isCountryLevel);

    setPool(p1, C::PARAM_MILPOWER, 300);
    setPool(p2, C::PARAM_MILPOWER, 200);
    flow(*w.model);
    EXPECT_DOUBLE_EQ(m1->gatheredResources[C::PARAM_MILPOWER], 150);
    EXPECT_DOUBLE_EQ(m2->gatheredResources[C::PARAM_MILPOWER], 100);
    // Each province splits its pool in two: 150 from the first and 100 from the second meet in the
    // charge.
    EXPECT_DOUBLE_EQ(charge->gatheredResources[C::PARAM_MILPOWER], 250);

    // Covered by the first province, it is skipped by the second, whose denominator still
    // counts it: the second's own project gets only half its pool.
    for (Project* pr : {m1, m2, charge}) pr->clearGatheredResources();
    // Half of 2000 is exactly the 1000 each project needs, so the charge is full before the second
    // province's turn.
    setPool(p1, C::PARAM_MILPOWER, 2000);
    setPool(p2, C::PARAM_MILPOWER, 100);
    flow(*w.model);
    EXPECT_DOUBLE_EQ(m1->gatheredResources[C::PARAM_MILPOWER], 1000);
    EXPECT_DOUBLE_EQ(charge->gatheredResources[C::PARAM_MILPOWER], 1000);
    EXPECT_DOUBLE_EQ(m2->gatheredResources[C::PARAM_MILPOWER], 50);
    // The share meant for the charge stays in the pool: 100 less the 50 that m2 took.
    EXPECT_DOUBLE_EQ(p2->resources2Spend2Projects[C::PARAM_MILPOWER], 50);
}

TEST(ProjectFlow, EndedProjectsAndProjectsWithoutPayerGatherNothing) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 2);
    Project* g = w.model->getProjectOfProperties(cnt, p, C::PROJ_GROWTH);
    // Growth is not at country level, so with no province given nobody pays for it. It still
    // starts, but draws nothing.
    Project* orphan = w.model->startProject(3, 2, C::PROJ_GROWTH, -1, cnt->arId, -1);
    g->isActive = false;
    setPool(p, C::PARAM_FOOD, 30);
    flow(*w.model);
    EXPECT_DOUBLE_EQ(g->gatheredResources[C::PARAM_FOOD], 0);
    EXPECT_DOUBLE_EQ(orphan->gatheredResources[C::PARAM_FOOD], 0);
    // The untouched pool shows that neither project took part: an ended one would otherwise claim
    // a share through its weight.
    EXPECT_DOUBLE_EQ(p->resources2Spend2Projects[C::PARAM_FOOD], 30);
}

TEST(Projects, CompletedGrowthRepeatsAtTheSameCityInTheSameMove) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 2);
    Project* g = w.model->getProjectOfProperties(cnt, p, C::PROJ_GROWTH);
    // Exactly the price of growth, so the project completes in the coming move.
    g->gatheredResources[C::PARAM_FOOD] = 20;
    w.model->makeAMove();
    EXPECT_FALSE(g->isActive);
    EXPECT_EQ(p->capitalCity->cityPopLevel, 2);
    Project* next = w.model->getProjectOfProperties(cnt, p, C::PROJ_GROWTH);
    ASSERT_NE(next, nullptr);
    // The repeat is a new object: the finished project stays inactive and is not reset for another
    // round.
    EXPECT_NE(next, g);
    EXPECT_EQ(next->attachedCell, w.cell(3, 2));
    EXPECT_DOUBLE_EQ(next->requiredResources[C::PARAM_FOOD], 20);
    EXPECT_EQ(w.countActive(C::PROJ_GROWTH), 1);
}

TEST(Projects, RepeatGoesToThePresentOwnerOfTheProvince) {
    ProjectsWorld w(16, 8);
    Country* a = w.country();
    Country* b = w.country();
    Province* p = w.province(a, 3, 3);
    w.province(b, 11, 3);
    Project* g = w.model->getProjectOfProperties(a, p, C::PROJ_GROWTH);
    // The province leaves a's list before it is given to b, so the two countries do not both list
    // it.
    a->excludeProvFromList(p);
    w.model->giveProv2Country(p, b);
    // Ended without success and without the override: growth is repeatable, so a new project still
    // follows, and it belongs to b although g was a's.
    w.model->fixProjectCompletion(g, false, false);
    Project* next = w.model->getProjectOfProperties(b, p, C::PROJ_GROWTH);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->countryOwner, b);
    EXPECT_EQ(p->capitalCity->cityPopLevel, 1);  // no success, no growth
}

// b and d tie at 1.2, below a and c, so each should win about half the draws.
TEST(Projects, CheapestCandidateIsChosenUniformlyAmongEquals) {
    ProjectStartContainer a, b, c, d;
    a.priceCoef = 2;
    b.priceCoef = 1.2;
    c.priceCoef = 3;
    d.priceCoef = 1.2;
    EXPECT_EQ(GameHexMap::findCheapestCont({}), nullptr);
    EXPECT_EQ(GameHexMap::findCheapestCont({&a, &c}), &a);
    // A fixed seed makes the draws the same on each run, so the counts below cannot fail by chance
    // from one run to the next.
    platform::Random::seed(7);
    int picksB = 0;
    for (int k = 0; k < 2000; ++k) {
        const ProjectStartContainer* best = GameHexMap::findCheapestCont({&a, &b, &c, &d});
        ASSERT_TRUE(best == &b || best == &d);
        if (best == &b) ++picksB;
    }
    // About 1000 of 2000 are expected, with a standard deviation near 22, so the bounds of 150
    // either way are wide for a fair choice but still catch always taking the first or the last of
    // the equals.
    EXPECT_GT(picksB, 850);
    EXPECT_LT(picksB, 1150);
}

TEST(Projects, RandomCandidateStaysOutOfThePoolTheRestGoBack) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    w.province(cnt, 3, 2);
    w.seeAll(cnt);
    ProjectStartContainer* one = w.model->getRandomCell4Project(cnt->arId, -1, C::PROJ_EXPANSION);
    ASSERT_NE(one, nullptr);
    // The caller holds the returned container, so it must not be handed out again while it is in
    // use. The candidates that lost go back, which leaves exactly one out.
    EXPECT_FALSE(one->isInPool);
    EXPECT_EQ(one->cell->ownerProv, nullptr);
    int held = 0;
    for (const auto& c : w.pool.containers) held += c->isInPool ? 0 : 1;
    EXPECT_EQ(held, 1);
    // Research has no place on the map, so there is no candidate and the result is null.
    EXPECT_EQ(w.model->getRandomCell4Project(cnt->arId, -1, C::PROJ_RESEARCH), nullptr);
}

// The direction is the middle of the longest run of own cells, counted in positions 0 to 5 around
// the target. The positions form a ring, so a run may pass from 5 to 0.
TEST(Projects, DirectionFacesTheLongestRunOfOwnNeighbours) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    Province* p = w.bareProvince(cnt, 7, 5, {});
    GameHexCell* target = w.cell(3, 2);
    ASSERT_EQ(target->neighBours.size(), 6u);
    Project* pr = w.model->startProject(3, 2, C::PROJ_EXPANSION, -1, cnt->arId, p->arId);
    ASSERT_NE(pr, nullptr);
    // Frees all owned neighbours before attaching the listed ones, since cells left from the
    // previous case would lengthen the runs.
    const auto own = [&](std::initializer_list<int> positions) {
        for (GameHexCell* n : target->neighBours) {
            if (n->ownerProv != nullptr) n->ownerProv->removeCell(n);
        }
        for (int k : positions) w.model->attachCell2Province(target->neighBours[k], p);
    };
    own({5, 0, 1});
    // The run 5, 0, 1 crosses the end of the ring and its middle is 0; a plain average of the
    // numbers would give 2.
    EXPECT_DOUBLE_EQ(w.model->getDirectionFromCountry2Project(pr), 0);
    own({1, 2});
    EXPECT_DOUBLE_EQ(w.model->getDirectionFromCountry2Project(pr), 1.5);
    own({0, 1, 2, 3, 4, 5});
    // A full ring has no ends, so it is counted from 0 to 5, with its middle at 2.5.
    EXPECT_DOUBLE_EQ(w.model->getDirectionFromCountry2Project(pr), 2.5);
    own({0, 3, 4});
    // Position 0 stands alone and does not pull on the result: the longer run 3, 4 gives 3.5.
    EXPECT_DOUBLE_EQ(w.model->getDirectionFromCountry2Project(pr), 3.5);
    // With no own neighbour the marker turns to the last water cell, else to 0.
    own({});
    EXPECT_DOUBLE_EQ(w.model->getDirectionFromCountry2Project(pr), 0);
}

// The two water cells lie opposite each other, at positions 1 and 4. The answer is the last one's
// position, not a middle between them, which would be 2.5.
TEST(Projects, DirectionWithoutOwnNeighboursFacesTheLastWaterCell) {
    ProjectsWorld w(8, 6);
    w.shape(2, 1, C::LAND_SEA);  // NW of (3, 2)
    w.shape(3, 3, C::LAND_SEA);  // SE
    w.start();
    Country* cnt = w.country();
    Province* p = w.bareProvince(cnt, 7, 5, {});
    Project* pr = w.model->startProject(3, 2, C::PROJ_EXPANSION, -1, cnt->arId, p->arId);
    EXPECT_DOUBLE_EQ(w.model->getDirectionFromCountry2Project(pr), 4);
}

// Both country and province must match: b's propaganda on the same city and a's growth in its
// other province go on.
TEST(Projects, CancellingACountrysProjectsInAProvince) {
    ProjectsWorld w(16, 8);
    Country* a = w.country();
    Country* b = w.country();
    Province* p = w.province(a, 3, 3);
    Province* q = w.province(a, 11, 3);
    Project* build = w.model->startProject(4, 3, C::PROJ_BUILDING, C::BLDG_FIELD, a->arId, p->arId);
    // Started without a province, so cancelling has to find it by the cell it stands on rather
    // than by a paying province.
    Project* propA = w.model->startProject(3, 3, C::PROJ_PROPAGANDA, 2, a->arId, -1);
    Project* propB = w.model->startProject(3, 3, C::PROJ_PROPAGANDA, 2, b->arId, -1);
    Project* elsewhere = w.model->getProjectOfProperties(a, q, C::PROJ_GROWTH);
    Project* ownGrowth = w.model->getProjectOfProperties(a, p, C::PROJ_GROWTH);
    Project* ownWar = w.model->getProjectOfProperties(a, p, C::PROJ_WAR);
    const Idea* content = p->findIdea(C::IDEA_STAYASWEARE, nullptr);
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(content->isSupportedByCountry(a));

    w.model->cancelAllProjectsOfCountryInProvince(a, p);
    for (const Project* pr : {build, propA, ownGrowth, ownWar}) EXPECT_FALSE(pr->isActive);
    EXPECT_TRUE(propB->isActive);
    EXPECT_TRUE(elsewhere->isActive);
    // Cancelling propaganda withdraws the support of a alone; b backs the same idea through its
    // own project and remains listed.
    EXPECT_FALSE(content->isSupportedByCountry(a));
    EXPECT_TRUE(content->isSupportedByCountry(b));
    // Cancelled, not repeated, not grown.
    EXPECT_EQ(w.model->getProjectOfProperties(a, p, C::PROJ_GROWTH), nullptr);
    // Ended without success, so the level stays 1.
    EXPECT_EQ(p->capitalCity->cityPopLevel, 1);
}

TEST(Projects, Lookups) {
    ProjectsWorld w(16, 8);
    Country* a = w.country();
    Country* b = w.country();
    Province* p = w.province(a, 3, 3);
    Province* q = w.province(b, 11, 3);
    Project* explore = w.model->startProject(6, 6, C::PROJ_EXPLORATION, -1, a->arId, -1);
    Project* field = w.model->startProject(4, 3, C::PROJ_BUILDING, C::BLDG_FIELD, a->arId, p->arId);
    Project* mine = w.model->startProject(2, 3, C::PROJ_BUILDING, C::BLDG_MINE, a->arId, p->arId);
    // Ended by hand, to show that the lookups below pass over inactive projects even when all else
    // matches.
    mine->isActive = false;

    EXPECT_EQ(w.model->getProjectOfProperties(a, nullptr, C::PROJ_EXPLORATION), explore);
    EXPECT_EQ(w.model->getProjectOfProperties(b, nullptr, C::PROJ_EXPLORATION), nullptr);
    EXPECT_EQ(w.model->getProjectOfProperties(a, p, C::PROJ_BUILDING, w.cell(4, 3), C::BLDG_FIELD), field);
    EXPECT_EQ(w.model->getProjectOfProperties(a, p, C::PROJ_BUILDING, w.cell(2, 3)), nullptr);

    std::vector<Project*> list{explore};
    w.model->updateProvProjects(p, list, C::PROJ_BUILDING);
    // The call appends and does not clear the list, so explore stays in front; the inactive mine
    // is left out.
    EXPECT_EQ(list, (std::vector<Project*>{explore, field}));
    list.clear();
    w.model->updateProvProjects(p, list);
    EXPECT_EQ(list.size(), 3u);  // growth, military control, field

    list.clear();
    w.model->loadProjects2Array(list, a, nullptr, -1);
    // Null and -1 leave province and kind open. Exploration, growth, military control and the
    // field make four, and the propaganda is the fifth.
    EXPECT_EQ(list.size(), 5u);  // with the keep-content propaganda its planner started
    list.clear();
    w.model->loadProjects2Array(list, nullptr, q, -1);
    EXPECT_EQ(list.size(), 2u);
    list.clear();
    w.model->loadProjects2Array(list, nullptr, nullptr, C::PROJ_WAR);
    // With country and province both open, one military control project for each of the two
    // provinces.
    EXPECT_EQ(list.size(), 2u);
}

}  // namespace
