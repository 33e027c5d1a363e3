/*
 * Checks one map cell at a time: its coordinates, the yields it draws from land, overlays,
 * buildings and technology, where land buildings may stand, its links to neighbours, and what a
 * reset clears. Tests of plain yields fill a loose record through ModelWorld::land and hand it to
 * a bare cell. Tests that need owners or neighbours build a ModelWorld, and those that need land
 * shape its records before start() passes them to the cells. The placement test reshapes one cell
 * many times and calls start() again after each change.
 */
#include "ingame/GameHexCell.h"

#include "ModelWorld.h"
#include "ingame/InterCellsFlow.h"

#include <gtest/gtest.h>

namespace {

using C = Rux3Consts;

// The affine x is the column less half the row, rounded down: 4 - 1 = 3 for (4, 3) and 2 - 3 = -1
// for (2, 6), so it can be negative. Columns lie 1.74 apart, and an odd row has half a column more
// in x than an even one; rows lie 1.5 apart, starting at 1.
TEST(GameHexCell, CoordinatesInTheThreeSystems) {
    GameHexCell c;
    c.setCoords(4, 3);
    EXPECT_EQ(c.coordAffinX, 3);
    EXPECT_EQ(c.coordAffinY, 3);
    EXPECT_DOUBLE_EQ(c.coordGeomX(), 2 * 0.5 * 1.74 + 4 * 1.74);
    EXPECT_DOUBLE_EQ(c.coordGeomY(), 1 + 1.5 * 3);
    c.setCoords(2, 6);
    EXPECT_EQ(c.coordAffinX, -1);
    EXPECT_DOUBLE_EQ(c.coordGeomX(), 0.5 * 1.74 + 2 * 1.74);
    EXPECT_EQ(c.toString(), "Cell 2, 6");
}

// Overlays do not simply add. Hills set food to 1: grassland drops from 2, while land -3, which
// gives no food, still reaches 1 from the hills and 1 from the river, 2 together. Mountains bring
// tundra's food from 1 to 0. Labour builds up: steppes with forest and hills give 1 + 2 + 2 = 5.
TEST(GameHexCell, BaseYieldsByLandTypeAndOverlays) {
    const struct {
        int land;
        std::initializer_list<int> overlays;
        double food, wealth, labor;
    } cases[] = {
        {C::LAND_GRASSLAND, {}, 2, 0, 0},
        {C::LAND_GRASSLAND, {C::OVERLAY_RIVER}, 3, 1, 0},
        {C::LAND_GRASSLAND, {C::OVERLAY_HILLS}, 1, 0, 2},
        {C::LAND_GRASSLAND, {C::OVERLAY_HILLS, C::OVERLAY_RIVER}, 2, 1, 2},
        {C::LAND_DESERT, {}, 0, 0, 1},
        {C::LAND_DESERT, {C::OVERLAY_FOREST}, 1, 0, 3},
        {C::LAND_DESERT, {C::OVERLAY_MOUNTAINS}, 0, 0, 2},
        {C::LAND_STEPPES, {C::OVERLAY_FOREST, C::OVERLAY_HILLS}, 1, 0, 5},
        {C::LAND_TUNDRA, {C::OVERLAY_MOUNTAINS}, 0, 0, 1},
        {C::LAND_TUNDRA, {}, 1, 0, 0},
        {C::LAND_FRESHLAKE, {}, 2, 2, 0},
        {C::LAND_SHORE, {}, 1, 2, 0},
        {C::LAND_SEA, {}, 1, 1, 0},
        {C::LAND_OCEAN, {}, 1, 1, 0},
        // Jungle and marsh clear labour and wealth; the river still adds afterwards.
        {C::LAND_STEPPES, {C::OVERLAY_JUNGLE}, 1, 0, 0},
        {C::LAND_FRESHLAKE, {C::OVERLAY_MARSH, C::OVERLAY_RIVER}, 2, 1, 0},
        {C::LAND_GRASSLAND, {C::OVERLAY_FOREST, C::OVERLAY_JUNGLE}, 1, 0, 0},
        {0, {}, 0, 0, 0},
        {9, {C::OVERLAY_RIVER}, 1, 1, 0},
        // Land types past the known ones, and the flag of no overlay, count as nothing.
        {40, {C::OVERLAY_FOREST}, 1, 0, 2},
        {-3, {C::OVERLAY_HILLS, C::OVERLAY_RIVER}, 2, 1, 2},
        {C::LAND_DESERT, {C::OVERLAY_NONE, C::OVERLAY_FOREST}, 1, 0, 3},
    };
    for (const auto& c : cases) {
        GeneratedCellProperties rec;
        ModelWorld::land(rec, c.land, c.overlays);
        GameHexCell cell;
        cell.initPropertiesFromGenerated(&rec);
        // Names the table row in a failure, since the same checks run for the whole table in one
        // test.
        SCOPED_TRACE(testing::Message() << "land " << c.land << " overlays " << rec.rux3OverlayFlags);
        EXPECT_DOUBLE_EQ(cell.getYeldOfType(C::PARAM_FOOD), c.food);
        EXPECT_DOUBLE_EQ(cell.getYeldOfType(C::PARAM_WEALTH), c.wealth);
        EXPECT_DOUBLE_EQ(cell.getYeldOfType(C::PARAM_LABOR), c.labor);
        // Land and overlays must leave the resources from science onwards at 0.
        for (int r = C::PARAM_SCIENCE; r < C::CONST_NUM_PARAMS; ++r)
            EXPECT_DOUBLE_EQ(cell.getYeldOfType(r), 0);
    }
}

// A cell keeps base yields, from the land, apart from current yields, which add the building on
// top. The building's 1 must show in the second and leave the first as it was.
TEST(GameHexCell, LandBuildingsAddToTheCurrentYields) {
    const struct {
        int bldg;
        int resource;
    } cases[] = {
        {C::BLDG_OBELISK, C::PARAM_RULE},  {C::BLDG_FIELD, C::PARAM_FOOD},
        {C::BLDG_MINE, C::PARAM_LABOR},    {C::BLDG_FISHERMEN, C::PARAM_FOOD},
        {C::BLDG_HUNTER, C::PARAM_SENTRY}, {C::BLDG_CASTLE, C::PARAM_MILPOWER},
    };
    for (const auto& c : cases) {
        GeneratedCellProperties rec;
        ModelWorld::land(rec, C::LAND_DESERT);
        GameHexCell cell;
        cell.initPropertiesFromGenerated(&rec);
        // Copied before building, because the cell's own vector is about to change.
        const ResourceVector before = cell.currentYelds();
        cell.buildBuilding(c.bldg);
        ASSERT_TRUE(cell.building);
        EXPECT_EQ(cell.building->bldType, c.bldg);
        EXPECT_EQ(cell.building->baseCell, &cell);
        EXPECT_DOUBLE_EQ(cell.getYeldOfType(c.resource), before[c.resource] + 1) << "building " << c.bldg;
        EXPECT_DOUBLE_EQ(cell.baseYelds()[c.resource], before[c.resource]);
        // New land keeps the building's addition.
        GeneratedCellProperties other;
        // New land replaces the base while the building stays: a field has 0 + 1 food on desert,
        // and 3 + 1 = 4 on grassland with a river.
        ModelWorld::land(other, C::LAND_GRASSLAND, {C::OVERLAY_RIVER});
        cell.initPropertiesFromGenerated(&other);
        EXPECT_DOUBLE_EQ(cell.getYeldOfType(c.resource), cell.baseYelds()[c.resource] + 1)
            << "building " << c.bldg;
        EXPECT_DOUBLE_EQ(cell.getYeldOfType(C::PARAM_WEALTH), 1);  // the new land's own
    }
    GeneratedCellProperties rec;
    ModelWorld::land(rec, C::LAND_DESERT);
    GameHexCell hunter;
    hunter.initPropertiesFromGenerated(&rec);
    hunter.buildBuilding(C::BLDG_HUNTER);
    // The hunter adds to two resources: the table checks its sentry point, this line its food.
    // Desert yields no food, so the 1 is the hunter's own.
    EXPECT_DOUBLE_EQ(hunter.getYeldOfType(C::PARAM_FOOD), 1);
}

// The bonus comes with the second step of sea technology, not the first, and must reach cells
// already owned without the test calling updateYelds().
TEST(GameHexCell, SeaTechTwoGivesWealthToEveryOwnedCellWithTheField) {
    ModelWorld w(8, 6);
    w.shape(4, 3, C::LAND_SEA);
    w.start();
    Country* cnt = w.country();
    Province* p = w.bareProvince(cnt, 2, 2, {w.cell(3, 2), w.cell(4, 3)});
    GameHexCell* grass = w.cell(3, 2);
    grass->buildBuilding(C::BLDG_FIELD);
    // 2 from the grassland plus 1 from the field.
    EXPECT_DOUBLE_EQ(grass->getYeldOfType(C::PARAM_FOOD), 3);
    EXPECT_DOUBLE_EQ(grass->getYeldOfType(C::PARAM_WEALTH), 0);
    cnt->handleTechAdvance(C::TECH_SEA);
    EXPECT_DOUBLE_EQ(grass->getYeldOfType(C::PARAM_WEALTH), 0);
    cnt->handleTechAdvance(C::TECH_SEA);
    EXPECT_DOUBLE_EQ(grass->getYeldOfType(C::PARAM_FOOD), 3);
    EXPECT_DOUBLE_EQ(grass->getYeldOfType(C::PARAM_WEALTH), 1);
    // The sea's own 1 plus the bonus; this cell has no building.
    EXPECT_DOUBLE_EQ(w.cell(4, 3)->getYeldOfType(C::PARAM_WEALTH), 2);
    // An unowned cell never gets it.
    EXPECT_DOUBLE_EQ(w.cell(6, 4)->getYeldOfType(C::PARAM_WEALTH), 0);
    // A cell that leaves keeps its old additions until it is recomputed.
    p->removeCell(grass);
    EXPECT_DOUBLE_EQ(grass->getYeldOfType(C::PARAM_WEALTH), 1);
    // With no owner province there is no country technology to draw on, so the recomputed wealth
    // falls back to the grassland's 0.
    grass->updateYelds();
    EXPECT_DOUBLE_EQ(grass->getYeldOfType(C::PARAM_WEALTH), 0);
}

TEST(GameHexCell, BuildingOnACityOnlyRecomputesAndCityBuildingsNeedACity) {
    ModelWorld w(8, 6);
    w.start();
    Province* p = w.bareProvince(w.country(), 2, 2, {});
    GameHexCell* cityCell = w.cell(2, 2);
    // Kept as a raw pointer to tell whether the city's building object is replaced: the castle
    // request must leave the same object in place.
    CellBuilding* city = cityCell->building.get();
    cityCell->buildBuilding(C::BLDG_CASTLE);
    EXPECT_EQ(cityCell->building.get(), city);
    EXPECT_TRUE(city->isCity);
    // On free land a castle adds 1 here, as the building table above shows, so 0 means the request
    // on the city cell added nothing.
    EXPECT_DOUBLE_EQ(cityCell->getYeldOfType(C::PARAM_MILPOWER), 0);
    cityCell->buildCityBuilding(C::BUILD_TEMPLE);
    EXPECT_EQ(p->capitalCity->getBuildingLevel(C::BUILD_TEMPLE), 1);

    GameHexCell* plain = w.cell(5, 4);
    // Without a city the call does nothing: an empty cell stays empty, and below, a mine gains no
    // city buildings.
    plain->buildCityBuilding(C::BUILD_TEMPLE);
    EXPECT_FALSE(plain->building);
    plain->buildBuilding(C::BLDG_MINE);
    plain->buildCityBuilding(C::BUILD_TEMPLE);
    EXPECT_TRUE(plain->building->cityBuildings().empty());
}

// The rows pin the terrain rules down by near misses: hills rule out a field on grassland, forest
// rules out a mine on hills that would otherwise do, and marsh rules out a hunter on steppes but
// not an obelisk on grassland. Ids 6 and -1 are refused.
TEST(GameHexCell, WhereLandBuildingsMayStand) {
    ModelWorld w(8, 6);
    const struct {
        int land;
        std::initializer_list<int> overlays;
        int bldg;
        bool allowed;
    } cases[] = {
        {C::LAND_GRASSLAND, {C::OVERLAY_RIVER}, C::BLDG_FIELD, true},
        {C::LAND_GRASSLAND, {C::OVERLAY_HILLS}, C::BLDG_FIELD, false},
        {C::LAND_STEPPES, {}, C::BLDG_FIELD, true},
        {C::LAND_DESERT, {}, C::BLDG_FIELD, false},
        {C::LAND_TUNDRA, {C::OVERLAY_HILLS}, C::BLDG_MINE, true},
        {C::LAND_TUNDRA, {C::OVERLAY_HILLS, C::OVERLAY_FOREST}, C::BLDG_MINE, false},
        {C::LAND_DESERT, {C::OVERLAY_MOUNTAINS}, C::BLDG_MINE, true},
        {C::LAND_GRASSLAND, {}, C::BLDG_MINE, false},
        {C::LAND_GRASSLAND, {C::OVERLAY_FOREST}, C::BLDG_OBELISK, false},
        {C::LAND_GRASSLAND, {C::OVERLAY_MARSH}, C::BLDG_OBELISK, true},
        {C::LAND_GRASSLAND, {C::OVERLAY_JUNGLE}, C::BLDG_HUNTER, true},
        {C::LAND_STEPPES, {}, C::BLDG_HUNTER, true},
        {C::LAND_STEPPES, {C::OVERLAY_MARSH}, C::BLDG_HUNTER, false},
        {C::LAND_GRASSLAND, {}, C::BLDG_HUNTER, false},
        {C::LAND_GRASSLAND, {C::OVERLAY_RIVER}, C::BLDG_FISHERMEN, true},
        {C::LAND_GRASSLAND, {}, C::BLDG_FISHERMEN, false},
        {C::LAND_DESERT, {C::OVERLAY_MOUNTAINS}, C::BLDG_CASTLE, true},
        {C::LAND_GRASSLAND, {}, 6, false},
        {C::LAND_GRASSLAND, {}, -1, false},
    };
    for (const auto& c : cases) w.shape(3, 2, c.land, c.overlays);
    for (const auto& c : cases) {
        w.shape(3, 2, c.land, c.overlays);
        w.start();
        EXPECT_EQ(w.cell(3, 2)->canBuildBuilding(c.bldg), c.allowed)
            << "land " << c.land << " building " << c.bldg;
    }

    // Fishermen: the coast line, or a fresh lake next door.
    w.shape(3, 2, C::LAND_GRASSLAND);
    // Set by hand because land() leaves this flag alone. For the same reason it has to be cleared
    // again before the lake case, or the coast could still be what allows the building.
    w.rec(3, 2).isCoastLine = true;
    w.start();
    EXPECT_TRUE(w.cell(3, 2)->canBuildBuilding(C::BLDG_FISHERMEN));
    w.rec(3, 2).isCoastLine = false;
    // (4, 2) lies beside (3, 2) in the same row. With the coast flag gone and no river, the lake
    // alone decides.
    w.shape(4, 2, C::LAND_FRESHLAKE);
    w.start();
    EXPECT_TRUE(w.cell(3, 2)->canBuildBuilding(C::BLDG_FISHERMEN));
    // Nothing goes where something already stands.
    w.cell(3, 2)->buildBuilding(C::BLDG_CASTLE);
    EXPECT_FALSE(w.cell(3, 2)->canBuildBuilding(C::BLDG_CASTLE));
}

// Neighbours and flows are parallel lists: flow k joins the cell to neighbour k. The links come
// with the world, so start() is not needed here. A cell of the top row lacks the two neighbours
// above it, hence 4 instead of 6.
TEST(GameHexCell, NeighboursAndSharedFlows) {
    ModelWorld w(6, 5);
    const GameHexCell* top = w.cell(2, 0);
    EXPECT_EQ(top->neighBours.size(), 4u);
    EXPECT_EQ(top->flows.size(), 4u);
    GameHexCell* mid = w.cell(2, 2);
    ASSERT_EQ(mid->neighBours.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        GameHexCell* nb = mid->neighBours[k];
        EXPECT_EQ(mid->getNeighbourIdOfCell(nb), static_cast<int>(k));
        InterCellsFlow* f = mid->flows[k];
        // Compared by address: the two cells share one flow object, so a change made through one
        // side is seen from the other.
        EXPECT_EQ(f, nb->findFlow2Cell(mid));
        EXPECT_EQ(f->getCellOtherThan(mid), nb);
        EXPECT_EQ(f->flowMode01, InterCellsFlow::FLOW_BLOCK);
        EXPECT_EQ(f->flowMode10, InterCellsFlow::FLOW_BLOCK);
    }
    // For a cell that is not adjacent the lookups give -1 and null, which a caller has to check
    // before using them as an index or a pointer.
    EXPECT_EQ(mid->getNeighbourIdOfCell(w.cell(5, 4)), -1);
    EXPECT_EQ(mid->findFlow2Cell(w.cell(5, 4)), nullptr);
}

TEST(GameHexCell, ResetClearsTheGameButKeepsThePlace) {
    ModelWorld w(6, 5);
    w.start();
    Country* cnt = w.country();
    w.province(cnt, 2, 2);
    GameHexCell* c = w.cell(2, 2);
    // Values other than -1, so that the reset is visible.
    c->tmpVal = 4;
    c->tmpVal2 = 5;
    // Copies of the link lists, so that their order and contents can be compared after the reset.
    const auto neighbours = c->neighBours;
    const auto flows = c->flows;
    c->reset();
    EXPECT_EQ(c->hexLandScape, nullptr);
    EXPECT_EQ(c->ownerProv, nullptr);
    EXPECT_FALSE(c->building);
    for (int r = 0; r < C::CONST_NUM_PARAMS; ++r) {
        EXPECT_EQ(c->getYeldOfType(r), 0);
        EXPECT_EQ(c->baseYelds()[r], 0);
    }
    EXPECT_EQ(c->tmpVal, -1);
    EXPECT_EQ(c->tmpVal2, -1);
    EXPECT_EQ(c->coordX, 2);
    // Ids run along a column first: x times the map height of 5, plus y, gives 12. Counting by the
    // width of 6 would give 14.
    EXPECT_EQ(c->linearArId, 2 + 2 * 5);
    EXPECT_EQ(c->neighBours, neighbours);
    EXPECT_EQ(c->flows, flows);
    // With no province the lookup must give null instead of following the pointer.
    EXPECT_EQ(c->getOwnerCountry(), nullptr);
}

}  // namespace
