/*
 * Checks what city buildings contribute: yields that add up, factors that multiply, housing
 * capacity and labour conversion rates. A CityBuilding scales its one-level values by its level,
 * and CellBuilding holds a city's buildings and combines them. Creating a type that already exists
 * raises its level instead of adding another entry. The combined sums are kept between reads, so
 * every change has to be visible to the next read. Most tests use a bare CellBuilding; the last
 * one founds cities through a ModelWorld.
 */
#include "ingame/CellBuilding.h"

#include "ModelWorld.h"

#include <gtest/gtest.h>

namespace {

using C = Rux3Consts;

// Additions are multiplied by the level, while factors grow by their part above 1: a granary of
// 1.1 at level 3 gives 1 + 3 x 0.1 = 1.3, not 1.1 cubed.
TEST(CityBuilding, LevelScalesAdditionsAndFactors) {
    const struct {
        int type;
        int level;
        int resource;
        double add;
        double factor;
    } cases[] = {
        {C::BUILD_CAPITOL, 1, C::PARAM_SOFTPOWER, 1, 1},
        {C::BUILD_CITYHALL, 1, C::PARAM_FOOD, 2, 1},
        {C::BUILD_CITYHALL, 1, C::PARAM_LABOR, 1, 1},
        {C::BUILD_CITYHALL, 1, C::PARAM_SENTRY, 2, 1},
        {C::BUILD_CITYHALL, 1, C::PARAM_RULE, 1, 1},
        {C::BUILD_CITYHALL, 1, C::PARAM_MILPOWER, 1, 1},
        {C::BUILD_CITYHALL, 1, C::PARAM_WEALTH, 0, 1},
        {C::BUILD_GRANARY, 3, C::PARAM_FOOD, 0, 1.3},
        {C::BUILD_TEMPLE, 2, C::PARAM_SOFTPOWER, 2, 1},
        {C::BUILD_BARRACKS, 2, C::PARAM_RULE, 4, 1},
        {C::BUILD_BARRACKS, 2, C::PARAM_MILPOWER, 0, 1.2},
        {C::BUILD_HOUSING, 3, C::PARAM_FOOD, 0, 1},
        {C::BUILD_FORGE, 1, C::PARAM_LABOR, 0, 1.1},
        {C::BUILD_DIPLOACADEMY, 2, C::PARAM_SOFTPOWER, 0, 1.2},
        {C::BUILD_SCOUTSCHOOL, 4, C::PARAM_SENTRY, 0, 1.4},
    };
    for (const auto& c : cases) {
        CityBuilding b;
        // The type is set before the level, because the level scales the values that belong to the
        // type.
        b.setBuildingType(c.type);
        b.setBuildingLevel(c.level);
        SCOPED_TRACE(testing::Message()
                     << "type " << c.type << " level " << c.level << " res " << c.resource);
        EXPECT_DOUBLE_EQ(b.absYeld[c.resource], c.add);
        EXPECT_DOUBLE_EQ(b.relYeld[c.resource], c.factor);
        // The one-level values stay as the base for the next level change.
        b.setBuildingLevel(1);
        // Going back to level 1 must return the original value: barracks at level 2 add 4 rule and
        // then 2 again. Scaling the current values instead of the base would compound.
        EXPECT_DOUBLE_EQ(b.absYeld[c.resource], c.add / c.level);
    }
}

TEST(CellBuilding, BuildingTwiceRaisesTheLevelAndHousingTheCapacity) {
    CellBuilding city;
    city.setCity(true, "Orla");
    EXPECT_EQ(city.cityPopLevel, 1);
    // A city at population level 1 houses 2, and each housing level adds 2 more, so two levels
    // give 2 + 2 x 2 = 6.
    EXPECT_DOUBLE_EQ(city.getLivingCapacity(), 2);
    EXPECT_EQ(city.getBuildingLevel(C::BUILD_HOUSING), 0);
    EXPECT_DOUBLE_EQ(city.getBuildingsModfier(C::PARAM_FOOD), 1);
    EXPECT_DOUBLE_EQ(city.getBuildingsYeld(C::PARAM_FOOD), 0);

    city.createBuilding(C::BUILD_HOUSING);
    city.createBuilding(C::BUILD_GRANARY);
    city.createBuilding(C::BUILD_HOUSING);
    // Three calls give two entries: the second housing call raises the first entry, which keeps
    // its place at the front.
    ASSERT_EQ(city.cityBuildings().size(), 2u);
    EXPECT_EQ(city.cityBuildings()[0]->buildingType, C::BUILD_HOUSING);
    EXPECT_EQ(city.getBuildingLevel(C::BUILD_HOUSING), 2);
    EXPECT_DOUBLE_EQ(city.getLivingCapacity(), 6);

    city.reset();
    EXPECT_TRUE(city.cityBuildings().empty());
    // Only the buildings are cleared; the name survives the reset.
    EXPECT_EQ(city.cityName, "Orla");
}

TEST(CellBuilding, YieldsSumAndFactorsMultiplyOverTheCity) {
    CellBuilding city;
    city.setCity(true);
    city.createBuilding(C::BUILD_CITYHALL);
    city.createBuilding(C::BUILD_BARRACKS);
    city.createBuilding(C::BUILD_BARRACKS);
    city.createBuilding(C::BUILD_FORGE);
    // The city hall gives 1 rule and the barracks 2 per level, here at level 2.
    EXPECT_DOUBLE_EQ(city.getBuildingsYeld(C::PARAM_RULE), 1 + 4);
    EXPECT_DOUBLE_EQ(city.getBuildingsModfier(C::PARAM_MILPOWER), 1.2);
    EXPECT_DOUBLE_EQ(city.getBuildingsModfier(C::PARAM_LABOR), 1.1);
    // Codes outside the resource vector are neutral, not a read past its end.
    EXPECT_DOUBLE_EQ(city.getBuildingsYeld(11), 0);
    EXPECT_DOUBLE_EQ(city.getBuildingsModfier(-1), 1);
}

// The sums and levels are kept between changes: each new building, level and reset is seen by the
// next read, in every read, even when they were read just before the change.
TEST(CellBuilding, KeptYieldSumsFollowEveryChangeOfTheBuildings) {
    CellBuilding city;
    city.setCity(true);
    // Reads the same state through the level getter, the combined getter and the single getters,
    // so that a stale copy behind one of them shows up. It must run between changes, since these
    // reads are what fill the kept sums that the next change has to invalidate.
    const auto expect = [&city](double rule, double milFactor, double labourFactor, const char* when) {
        SCOPED_TRACE(when);
        // The barracks level is worked out from the expected rule: 1 from the city hall plus 2 per
        // level, so 3 means level 1 and 5 means level 2. A new step with another source of rule
        // would break this mapping.
        const int barracks = rule >= 5 ? 2 : (rule >= 3 ? 1 : 0);
        EXPECT_EQ(city.getBuildingLevel(C::BUILD_BARRACKS), barracks);
        EXPECT_EQ(city.getBuildingLevel(C::BUILD_FORGE), labourFactor > 1 ? 1 : 0);
        ResourceVector yelds{};
        ResourceVector modifiers{};
        city.getBuildingsYeldsAndModifiers(yelds, modifiers);
        EXPECT_DOUBLE_EQ(yelds[C::PARAM_RULE], rule);
        EXPECT_DOUBLE_EQ(city.getBuildingsYeld(C::PARAM_RULE), rule);
        EXPECT_DOUBLE_EQ(modifiers[C::PARAM_MILPOWER], milFactor);
        EXPECT_DOUBLE_EQ(city.getBuildingsModfier(C::PARAM_MILPOWER), milFactor);
        EXPECT_DOUBLE_EQ(modifiers[C::PARAM_LABOR], labourFactor);
        EXPECT_DOUBLE_EQ(city.getBuildingsModfier(C::PARAM_LABOR), labourFactor);
    };
    expect(0, 1, 1, "no buildings");
    city.createBuilding(C::BUILD_CITYHALL);
    expect(1, 1, 1, "a city hall");
    city.createBuilding(C::BUILD_BARRACKS);
    expect(1 + 2, 1.1, 1, "barracks");
    city.createBuilding(C::BUILD_BARRACKS);
    expect(1 + 4, 1.2, 1, "barracks one level up");
    city.createBuilding(C::BUILD_FORGE);
    expect(1 + 4, 1.2, 1.1, "a forge");
    city.reset();
    expect(0, 1, 1, "reset");
    city.createBuilding(C::BUILD_FORGE);
    // The forge starts again at level 1, so the factor is 1.1; a level left over from before the
    // reset would give 1.2.
    expect(0, 1, 1.1, "a forge after the reset");
}

// Soft power, sentry and rule convert at 0.1, and each level of the matching school adds 0.1: two
// academy levels give 0.3. Food cannot be made from labour, so its rate is 0.
TEST(CellBuilding, LabourConversionRates) {
    CellBuilding city;
    city.setCity(true);
    city.createBuilding(C::BUILD_DIPLOACADEMY);
    city.createBuilding(C::BUILD_DIPLOACADEMY);
    EXPECT_DOUBLE_EQ(city.getLaborConvertCoef2Res(C::PARAM_SOFTPOWER), 0.3);
    EXPECT_DOUBLE_EQ(city.getLaborConvertCoef2Res(C::PARAM_SENTRY), 0.1);
    city.createBuilding(C::BUILD_SCOUTSCHOOL);
    EXPECT_DOUBLE_EQ(city.getLaborConvertCoef2Res(C::PARAM_SENTRY), 0.2);
    EXPECT_DOUBLE_EQ(city.getLaborConvertCoef2Res(C::PARAM_RULE), 0.1);
    EXPECT_DOUBLE_EQ(city.getLaborConvertCoef2Res(C::PARAM_FOOD), 0);
}

TEST(CellBuilding, NewCitiesGetTheCityHallAndTheFirstOneTheCapitol) {
    ModelWorld w(10, 8);
    w.start();
    // Both provinces belong to one country, so the second city shows that the capitol goes to the
    // country's first city and not to every province's capital.
    Country* cnt = w.country();
    Province* first = w.province(cnt, 2, 2);
    Province* second = w.province(cnt, 7, 5);
    const CellBuilding* capital = first->capitalCity;
    ASSERT_NE(capital, nullptr);
    EXPECT_TRUE(capital->isCity);
    EXPECT_EQ(capital->cityPopLevel, 1);
    EXPECT_EQ(capital->getBuildingLevel(C::BUILD_CITYHALL), 1);
    EXPECT_EQ(capital->getBuildingLevel(C::BUILD_CAPITOL), 1);
    EXPECT_DOUBLE_EQ(capital->getLivingCapacity(), 2);
    EXPECT_EQ(capital->baseCell, w.cell(2, 2));
    EXPECT_EQ(second->capitalCity->getBuildingLevel(C::BUILD_CITYHALL), 1);
    EXPECT_EQ(second->capitalCity->getBuildingLevel(C::BUILD_CAPITOL), 0);
}

}  // namespace
