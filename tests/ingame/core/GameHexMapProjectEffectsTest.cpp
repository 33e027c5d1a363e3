/*
 * Checks what the end of a project, or one move of a perpetual one, does to the game map. A test
 * builds a small ProjectsWorld, takes a project that came with a province or starts one with
 * startProject, and then calls fixProjectCompletion or handlePerpetualProject itself, so nothing
 * has to be gathered for a project to complete. The two flags of fixProjectCompletion are success,
 * which decides whether the effect happens, and override, which ends the project without a repeat.
 * Results are read from the model, and where the view matters, from the calls a RecordingReceivers
 * collected.
 */
#include "ingame/core/GameHexMap.h"

#include "ProjectsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using C = Rux3Consts;

// Matches the whole recorded text, so a call recorded with an argument must be given with it, as
// in "updateStrategyView 4".
bool called(const RecordingReceivers& rec, const std::string& call) {
    return std::find(rec.calls.begin(), rec.calls.end(), call) != rec.calls.end();
}

// Hands back a reference into the model's own table, indexed by cell first and country second, so
// that a test can both set a starting control and read the result.
double& control(ProjectsWorld& w, const GameHexCell* cl, const Country* cnt) {
    return w.model->cellsMilControlByCountries[cl->linearArId][cnt->arId];
}

// The growth project is not started here: founding the province already supplied it, with a city
// at level 1.
TEST(ProjectEffects, GrowthGrowsThePayingCity) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 2);
    Project* g = w.model->getProjectOfProperties(cnt, p, C::PROJ_GROWTH);
    RecordingReceivers rec;
    w.model->fixProjectCompletion(g, true, false);
    EXPECT_EQ(p->capitalCity->cityPopLevel, 2);
    EXPECT_TRUE(called(rec, "updateCityPlank"));
    // The override ends it for good: no growth repeats.
    Project* next = w.model->getProjectOfProperties(cnt, p, C::PROJ_GROWTH);
    // The lookup passes over ended projects, so what it finds after the first completion is the
    // repeat. It is then completed with both flags set: the growth still happens, 2 to 3, but no
    // third project follows.
    ASSERT_NE(next, nullptr);
    w.model->fixProjectCompletion(next, true, true);
    EXPECT_EQ(p->capitalCity->cityPopLevel, 3);
    EXPECT_EQ(w.countActive(C::PROJ_GROWTH), 0);
}

// Five plans share the free cell (5, 3), just outside a's province. Completing one of them must
// end those that need the cell to stay free or to belong to someone else, across both countries.
TEST(ProjectEffects, ExpansionTakesTheCellAndVoidsEveryOtherPlanOnIt) {
    ProjectsWorld w(16, 8);
    Country* a = w.country();
    Country* b = w.country();
    Province* p = w.province(a, 3, 3);
    Province* q = w.province(b, 9, 3);
    GameHexCell* target = w.cell(5, 3);
    ASSERT_EQ(target->ownerProv, nullptr);
    Project* mine = w.model->startProject(5, 3, C::PROJ_EXPANSION, -1, a->arId, p->arId);
    Project* theirs = w.model->startProject(5, 3, C::PROJ_EXPANSION, -1, b->arId, q->arId);
    Project* colony = w.model->startProject(5, 3, C::PROJ_CITYBUILD, -1, b->arId, -1);
    Project* building = w.model->startProject(5, 3, C::PROJ_BUILDING, C::BLDG_FIELD, b->arId, q->arId);
    Project* explore = w.model->startProject(5, 3, C::PROJ_EXPLORATION, -1, b->arId, -1);
    RecordingReceivers rec;
    w.model->fixProjectCompletion(mine, true, false);
    EXPECT_EQ(target->ownerProv, p);
    // The taken cell goes to the end of the province's list.
    EXPECT_EQ(p->cellsList.back(), target);
    // Owning the cell also brings sight of its neighbour (6, 3).
    EXPECT_TRUE(w.sees(a, w.cell(6, 3)));
    for (const Project* pr : {mine, theirs, colony, building}) EXPECT_FALSE(pr->isActive);
    // Exploration does not need the ground itself, so b's plan outlives the change of owner.
    EXPECT_TRUE(explore->isActive);
    EXPECT_TRUE(called(rec, "updateBordersAroundCell"));
    // The player's expansion also refreshes the fog and the planning tab.
    EXPECT_TRUE(called(rec, "updateHexVisibility"));
    EXPECT_TRUE(called(rec, "updateStrategyView 4"));
}

TEST(ProjectEffects, ExplorationGivesSightAroundTheCell) {
    ProjectsWorld w(16, 8);
    Country* cnt = w.country();
    w.province(cnt, 3, 3);
    GameHexCell* far = w.cell(10, 4);
    // Guards the test: if the cell were seen from the start, the checks after completion would
    // prove nothing.
    ASSERT_FALSE(w.sees(cnt, far));
    Project* pr = w.model->startProject(10, 4, C::PROJ_EXPLORATION, -1, cnt->arId, -1);
    w.model->fixProjectCompletion(pr, true, false);
    EXPECT_TRUE(w.sees(cnt, far));
    for (const GameHexCell* n : far->neighBours) EXPECT_TRUE(w.sees(cnt, n));
    // Three columns from the explored cell, so sight reaches the direct neighbours but not this
    // far.
    EXPECT_FALSE(w.sees(cnt, w.cell(13, 4)));
}

TEST(ProjectEffects, LandBuildingStandsOnAFreeCellOnly) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 2);
    GameHexCell* cl = w.cell(4, 2);
    // Read before anything is built, because the field's effect is checked as a difference of one
    // food.
    const double food = cl->getYeldOfType(C::PARAM_FOOD);
    Project* field = w.model->startProject(4, 2, C::PROJ_BUILDING, C::BLDG_FIELD, cnt->arId, p->arId);
    // Starting a building does not reserve the cell, so both plans can be open on it at once. The
    // first to complete gets the cell, and completing the second leaves the field in place.
    Project* mine = w.model->startProject(4, 2, C::PROJ_BUILDING, C::BLDG_MINE, cnt->arId, p->arId);
    w.model->fixProjectCompletion(field, true, false);
    ASSERT_TRUE(cl->building);
    EXPECT_EQ(cl->building->bldType, C::BLDG_FIELD);
    EXPECT_DOUBLE_EQ(cl->getYeldOfType(C::PARAM_FOOD), food + 1);
    w.model->fixProjectCompletion(mine, true, false);
    EXPECT_EQ(cl->building->bldType, C::BLDG_FIELD);
}

TEST(ProjectEffects, CityBuildingAddsALevelInTheCity) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 2);
    // A project adds one level and is then over, so each pass starts a new one for the same
    // building and finds the city one level higher.
    for (int level = 1; level <= 2; ++level) {
        Project* pr =
            w.model->startProject(3, 2, C::PROJ_BUILDING_IN_CITY, C::BUILD_GRANARY, cnt->arId, p->arId);
        w.model->fixProjectCompletion(pr, true, false);
        EXPECT_EQ(p->capitalCity->getBuildingLevel(C::BUILD_GRANARY), level);
    }
    // Cancelled from the city panel: no level, no repeat.
    Project* pr = w.model->startProject(3, 2, C::PROJ_BUILDING_IN_CITY, C::BUILD_GRANARY, cnt->arId, p->arId);
    // Labour has been gathered here, which shows that without the success flag the amount gathered
    // does not buy a level.
    pr->gatheredResources[C::PARAM_LABOR] = 100;
    // Counted after the start, so an equal count later means that the cancellation appended no
    // repeat.
    const std::size_t count = w.model->projects.size();
    w.model->fixProjectCompletion(pr, false, true);
    EXPECT_FALSE(pr->isActive);
    EXPECT_EQ(p->capitalCity->getBuildingLevel(C::BUILD_GRANARY), 2);
    EXPECT_EQ(w.model->projects.size(), count);
}

// The founder pays with its own city: starting at level 4, it drops to 3, while the new country
// gets a province with a capitol of level 1 and names the founder as its metropolis.
TEST(ProjectEffects, ColonyFoundsANewCountryOnTheCell) {
    ProjectsWorld w(20, 8);
    Country* founder = w.country();
    Province* home = w.province(founder, 3, 3);
    home->capitalCity->cityPopLevel = 4;
    // A colony is started without a paying province, hence the -1; the home city that loses a
    // level is found through the founder.
    Project* pr = w.model->startProject(12, 4, C::PROJ_CITYBUILD, -1, founder->arId, -1);
    RecordingReceivers rec;
    w.model->fixProjectCompletion(pr, true, false);
    ASSERT_EQ(w.model->countries.size(), 2u);
    Country* colony = w.model->countries[1].get();
    EXPECT_EQ(colony->countryStatus, C::STATUS_COLONY);
    EXPECT_EQ(colony->countryMetro, founder);
    ASSERT_EQ(colony->provsList.size(), 1u);
    EXPECT_EQ(w.cell(12, 4)->ownerProv, colony->provsList[0]);
    EXPECT_EQ(colony->provsList[0]->capitalCity->getBuildingLevel(C::BUILD_CAPITOL), 1);
    EXPECT_EQ(home->capitalCity->cityPopLevel, 3);
    EXPECT_TRUE(w.sees(colony, w.cell(13, 4)));
    EXPECT_TRUE(called(rec, "updateViewOfProvince"));
    EXPECT_TRUE(called(rec, "updateHexVisibility"));
}

// With no city to send settlers from, success cannot take effect, yet the project still ends
// instead of staying open on the cell.
TEST(ProjectEffects, ColonyOfAFounderWithoutProvincesFoundsNothing) {
    ProjectsWorld w(8, 6);
    Country* founder = w.country();
    Project* pr = w.model->startProject(3, 2, C::PROJ_CITYBUILD, -1, founder->arId, -1);
    w.model->fixProjectCompletion(pr, true, false);
    EXPECT_FALSE(pr->isActive);
    EXPECT_EQ(w.model->countries.size(), 1u);
    EXPECT_EQ(w.cell(3, 2)->ownerProv, nullptr);
}

TEST(ProjectEffects, PerpetualProjectsEndOnlyWithTheOverride) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 2);
    Project* war = w.model->getProjectOfProperties(cnt, p, C::PROJ_WAR);
    war->gatheredResources[C::PARAM_MILPOWER] = 12;
    // Without the override a perpetual project only loses what it gathered, here 12, and stays
    // active for the next move.
    w.model->fixProjectCompletion(war, false, false);
    EXPECT_TRUE(war->isActive);
    EXPECT_DOUBLE_EQ(war->getTotalGatheredResources(), 0);
    w.model->fixProjectCompletion(war, false, true);
    EXPECT_FALSE(war->isActive);
    // Ending an ended project changes nothing.
    const std::size_t count = w.model->projects.size();
    Project* g = w.model->getProjectOfProperties(cnt, p, C::PROJ_GROWTH);
    w.model->fixProjectCompletion(g, true, false);
    // The first call on g grows the city and appends one repeat. The second finds g ended and must
    // do neither, so the level stays 2 and the list is longer by one, not two.
    w.model->fixProjectCompletion(g, true, false);
    EXPECT_EQ(p->capitalCity->cityPopLevel, 2);
    EXPECT_EQ(w.model->projects.size(), count + 1);
}

TEST(ProjectEffects, MilitaryControlSpreadsOverTheProvinceEveryMove) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 2);
    ASSERT_EQ(p->cellsList.size(), 7u);
    Project* war = w.model->getProjectOfProperties(cnt, p, C::PROJ_WAR);
    // Divided evenly over the seven cells asserted above: 14 / 7 = 2 each. The gathered amount is
    // spent in the same call.
    war->gatheredResources[C::PARAM_MILPOWER] = 14;
    w.model->handlePerpetualProject(war);
    for (const GameHexCell* c : p->cellsList) EXPECT_DOUBLE_EQ(control(w, c, cnt), 2);
    EXPECT_DOUBLE_EQ(war->getTotalGatheredResources(), 0);
    EXPECT_TRUE(war->isActive);
    // A move that gathered nothing adds nothing.
    w.model->handlePerpetualProject(war);
    for (const GameHexCell* c : p->cellsList) EXPECT_DOUBLE_EQ(control(w, c, cnt), 2);
}

// The target gains the charge itself plus what leaves the source, and what leaves is the smaller
// of the charge and half the source's control.
TEST(ProjectEffects, MilitaryChargeMovesAtMostHalfTheSourceControl) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    w.province(cnt, 3, 2);
    GameHexCell* from = w.cell(3, 2);
    GameHexCell* to = w.cell(4, 2);
    control(w, from, cnt) = 10;
    // Half of 10 is 5, less than the charge of 8, so 5 moves: the source keeps 5 and the target
    // gets 8 + 5 = 13.
    w.model->applyMilitaryChargeFromTo(cnt, from, to, 8);
    EXPECT_DOUBLE_EQ(control(w, from, cnt), 5);
    EXPECT_DOUBLE_EQ(control(w, to, cnt), 13);
    // Now half of 5 is 2.5, more than the charge of 2, so 2 moves: 5 - 2 = 3 and 13 + 2 + 2 = 17.
    w.model->applyMilitaryChargeFromTo(cnt, from, to, 2);
    EXPECT_DOUBLE_EQ(control(w, from, cnt), 3);
    EXPECT_DOUBLE_EQ(control(w, to, cnt), 17);

    // With no direction set, a charge project charges its own cell by what it gathered.
    Project* charge = w.model->startProject(4, 2, C::PROJ_WAR, C::PROJ_WAR_OFFENSE, cnt->arId, -1);
    charge->gatheredResources[C::PARAM_MILPOWER] = 6;
    w.model->handlePerpetualProject(charge);
    // Source and target are the same cell, so nothing is moved and just the charge counts: 17 + 6
    // = 23.
    EXPECT_DOUBLE_EQ(control(w, to, cnt), 23);
    // A target beyond the last row is skipped.
    charge->repeatDirection = {0, 10};
    charge->gatheredResources[C::PARAM_MILPOWER] = 6;
    // From row 2, ten rows further is row 12 in a grid of six. The call must not touch the control
    // table, so the cell keeps its 23.
    w.model->handlePerpetualProject(charge);
    EXPECT_DOUBLE_EQ(control(w, to, cnt), 23);
}

TEST(ProjectEffects, PropagandaAndLabourConversionUseWhatTheyGathered) {
    ProjectsWorld w(8, 6);
    Country* cnt = w.country();
    Province* p = w.province(cnt, 3, 2);
    Project* prop = w.model->startProject(3, 2, C::PROJ_PROPAGANDA, 2, cnt->arId, -1);
    prop->gatheredResources[C::PARAM_RULE] = 7;
    w.model->handlePerpetualProject(prop);
    // The first call spent the 7, so the second has nothing to add and the total stays 7 rather
    // than 14.
    w.model->handlePerpetualProject(prop);
    EXPECT_DOUBLE_EQ(w.model->cellsPropagandaByCountries[w.cell(3, 2)->linearArId][cnt->arId], 7);

    Project* convert = w.model->startProject(3, 2, C::PROJ_LABORCONVERT, C::PARAM_SENTRY, cnt->arId, p->arId);
    convert->gatheredResources[C::PARAM_LABOR] = 50;
    // Cleared first so that the figure checked below comes from this conversion alone: 50 labour
    // gives 5, a tenth.
    p->resourcesConvertedFromPrevTurn.fill(0);
    w.model->handlePerpetualProject(convert);
    EXPECT_DOUBLE_EQ(p->resourcesConvertedFromPrevTurn[C::PARAM_SENTRY], 5);
    EXPECT_DOUBLE_EQ(convert->getTotalGatheredResources(), 0);
}

TEST(ProjectEffects, CancelledPropagandaWithdrawsItsSupportButTheShareStays) {
    ProjectsWorld w(16, 8);
    Country* metro = w.country();
    Country* colony = w.country();
    colony->countryStatus = C::STATUS_COLONY;
    colony->countryMetro = metro;
    w.province(metro, 3, 3);
    Province* cp = w.province(colony, 11, 3);
    // Propaganda of sub 3 backs the idea of joining the country that pays for it, so the idea is
    // looked up under metro, not under the colony.
    Project* join = w.model->startProject(11, 3, C::PROJ_PROPAGANDA, 3, metro->arId, -1);
    Idea* idea = cp->findIdea(C::IDEA_JOIN_COUNTRY_COMPLETELY, metro);
    ASSERT_NE(idea, nullptr);
    EXPECT_EQ(idea->supportingCountries, (std::vector<Country*>{metro}));
    idea->percentageSupporters = 0.25;
    // A second start by the same country lists it once.
    Project* again = w.model->startProject(11, 3, C::PROJ_PROPAGANDA, 3, metro->arId, -1);
    EXPECT_EQ(idea->supportingCountries.size(), 1u);
    w.model->fixProjectCompletion(again, false, true);
    w.model->fixProjectCompletion(join, false, true);
    EXPECT_TRUE(idea->supportingCountries.empty());
    EXPECT_DOUBLE_EQ(idea->percentageSupporters, 0.25);
    // The same idea object is still in the province: losing its last supporting country does not
    // remove it or its followers.
    EXPECT_EQ(cp->findIdea(C::IDEA_JOIN_COUNTRY_COMPLETELY, metro), idea);
}

TEST(ProjectEffects, GrowCitySetsOrAdds) {
    ProjectsWorld w(8, 6);
    Province* p = w.province(w.country(), 3, 2);
    CellBuilding* city = p->capitalCity;
    // The amount defaults to 1 and is added: 1 to 2, then 2 + 3 = 5. With the last flag false the
    // amount becomes the level itself, so a city can also shrink, here from 5 to 1.
    w.model->growCity(city);
    EXPECT_EQ(city->cityPopLevel, 2);
    w.model->growCity(city, 3);
    EXPECT_EQ(city->cityPopLevel, 5);
    w.model->growCity(city, 1, false);
    EXPECT_EQ(city->cityPopLevel, 1);
    // There may be no city to grow; the call must simply return.
    w.model->growCity(nullptr);
}

}  // namespace
