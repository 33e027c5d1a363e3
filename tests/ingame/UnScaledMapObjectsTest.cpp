/*
 * These tests pin the text, layout, layering and pooling of the map objects: city name planks,
 * army markers, project markers and filter labels. Each object puts one group on an art layer and
 * one on a text layer, and the tests read those layers to see whether it is shown. Model data goes
 * in through a constructor or setProperties, and later changes to it appear once an update method
 * is called. Objects that stand on a cell find their place through the registered host, which
 * FakeHost replaces with simple arithmetic.
 */
#include "gui/FilteredMark.h"
#include "gui/MapArtFixture.h"
#include "ingame/Army.h"
#include "ingame/CellBuilding.h"
#include "ingame/CityNamePlank.h"
#include "ingame/Country.h"
#include "ingame/ModelWorld.h"
#include "ingame/Project.h"
#include "ingame/Rux3Consts.h"
#include "ingame/UnScaledMapHost.h"
#include "ingame/VisualArmy.h"
#include "ingame/VisualProject.h"

#include <gtest/gtest.h>

#include <array>
#include <numbers>
#include <string>

namespace {

using platform::Sprite;
constexpr double kPi = std::numbers::pi;

// A stand-in view: the view cell of grid cell (x, y) is the address of slot x * 10 + y, and its
// scaled centre is (100 x, 10 y); nothing dereferences the cells.
struct FakeHost : UnScaledMapHost {
    // Registers itself on construction, so a test only has to keep a FakeHost alive while markers
    // look up cells; it is never handed to them.
    FakeHost() { host = this; }
    // Clears the pointer so that a later test cannot reach a view that has gone out of scope.
    ~FakeHost() { host = nullptr; }
    VisualHexCell* visualCellOf(const GameHexCell& cell) const override {
        return cellAt(cell.coordX, cell.coordY);
    }
    platform::Point scaledCentreOf(const VisualHexCell& vcl) const override {
        // The distance from the first slot gives the index back: cell (4, 2) is slot 42, whose
        // centre is (400, 20).
        const int i = static_cast<int>(reinterpret_cast<const char*>(&vcl) - slots.data());
        // The division i / 10 is done on integers before the multiplication, which drops the row
        // part; in floating point slot 42 would give x = 420.
        return {100.0 * (i / 10), 10.0 * (i % 10)};
    }
    // Both coordinates must stay within 0 to 9: a y of 12 would land on a slot of the next column,
    // and a larger x would leave the array.
    VisualHexCell* cellAt(int x, int y) const {
        return reinterpret_cast<VisualHexCell*>(const_cast<char*>(&slots[x * 10 + y]));
    }
    std::array<char, 100> slots{};
};

// The two layers are fixture members, so they outlive the markers that a test body creates on them
// as locals.
class UnScaledObjectsTest : public MapArtFixture {
protected:
    Sprite art, text;
};

// The limit is 13 letters: a name of 14 or more keeps its first 12 and gains two dots. Cyrillic
// letters take two bytes each in UTF-8, so the 13-letter Cyrillic name is 26 bytes long and must
// still come back whole.
TEST_F(UnScaledObjectsTest, CityNamesAreCutByLetterNotByByte) {
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"Abcdefghijklm", "Abcdefghijklm"},
        {"Abcdefghijklmn", "Abcdefghijkl.."},
        {"Abcdefghijklmnopqrst", "Abcdefghijkl.."},
        {"Новгородский", "Новгородский"},
        {"Новгородскийй", "Новгородскийй"},
        {"Новгородскийяя", "Новгородский.."},
        {"Ёлкино-на-Волге", "Ёлкино-на-Во.."},
        {"", ""},
        {"A", "A"},
    };
    for (const Case& c : cases) EXPECT_EQ(CityNamePlank::shortenedName(c.name), c.shown) << c.name;
}

// The plank is centred on x = -5. For "Rome", 30 units wide, the left piece stands at -20, the
// right one at 10 and the population at 19, while the middle is stretched to 1.5. An empty name
// closes the plank to a middle of zero width.
TEST_F(UnScaledObjectsTest, ThePlankSpansTheNameAndThePopulationFollowsIt) {
    struct Case {
        const char* name;
        double width;
    };
    // 7.5 units per letter at size 16; 14 letters are shown as 12 and "..".
    const Case cases[] = {{"Rome", 30}, {"Abcdefghijklmn", 105}, {"Київ", 30}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellBuilding city;
        city.cityName = c.name;
        city.cityPopLevel = 3;
        CityNamePlank p(&city, nullptr, &art, &text);
        EXPECT_DOUBLE_EQ(p.nameText.getTextWidth(), c.width);
        EXPECT_DOUBLE_EQ(p.plankLeft.x(), -5 - c.width / 2);
        EXPECT_DOUBLE_EQ(p.plankMiddle.x(), -5 - c.width / 2);
        EXPECT_DOUBLE_EQ(p.plankMiddle.scaleX(), c.width / 20);
        EXPECT_DOUBLE_EQ(p.plankRight.x(), -5 + c.width / 2);
        EXPECT_DOUBLE_EQ(p.popText.x(), -5 + c.width / 2 + 9);
        // The element type is spelled out so that pointers to different display classes convert to
        // their common base; a bare braced list would need them all to be of one type.
        for (const platform::DisplayObject* d : std::initializer_list<const platform::DisplayObject*>{
                 &p.plankLeft, &p.plankMiddle, &p.plankRight, &p.nameText, &p.popText}) {
            EXPECT_DOUBLE_EQ(d->y(), 20);
        }
        // The pivot of 14 puts the left piece's own x = 14 on the plank's edge, so it extends
        // outwards, as the right piece does from its pivot of 0.
        EXPECT_DOUBLE_EQ(p.plankLeft.pivotX(), 14);
        EXPECT_DOUBLE_EQ(p.plankRight.pivotX(), 0);
        EXPECT_EQ(p.popText.prevText, "3");
        // The plank keeps a pointer to the city, so updateView is enough to pick up the new level.
        city.cityPopLevel = 12;
        p.updateView();
        EXPECT_EQ(p.popText.prevText, "12");
    }
}

TEST_F(UnScaledObjectsTest, ObjectsKeepArtBelowTextsAndOnlyScaledArtZooms) {
    CellBuilding city;
    city.cityName = "Rome";
    CityNamePlank plank(&city, nullptr, &art, &text);
    VisualProject marker(&art, &text);
    ASSERT_EQ(art.numChildren(), 2);
    EXPECT_EQ(plank.artGroup.parent(), &art);
    EXPECT_EQ(plank.txtGroup.parent(), &text);

    plank.setCoords(40, 50);
    EXPECT_DOUBLE_EQ(plank.artGroup.x(), 40);
    EXPECT_DOUBLE_EQ(plank.txtGroup.y(), 50);
    // Both objects get the same scale, but the plank ignores it and stays at 1. The marker applies
    // it to its art group alone, which keeps its text at a readable size.
    plank.setScale(0.25);
    marker.setScale(0.25);
    EXPECT_DOUBLE_EQ(plank.artGroup.scaleX(), 1);
    EXPECT_DOUBLE_EQ(marker.artGroup.scaleX(), 0.25);
    EXPECT_DOUBLE_EQ(marker.txtGroup.scaleX(), 1);

    // Back on top of both layers.
    plank.placeObjectsOnLayers();
    // The marker was created after the plank and so lay above it at index 1; the plank now has to
    // hold that index on both layers.
    EXPECT_EQ(art.getChildAt(1), &plank.artGroup);
    EXPECT_EQ(text.getChildAt(1), &plank.txtGroup);

    plank.setVisible(false);
    EXPECT_FALSE(plank.visible() || plank.artGroup.visible() || plank.txtGroup.visible());

    // A label just leaves; a pooled marker goes back to the pool as well.
    plank.getRemoved();
    // The marker was never given a project, so it is marked as in use by hand; otherwise the last
    // check could pass without getRemoved doing anything.
    marker.isInPool = false;
    marker.getRemoved();
    EXPECT_EQ(art.numChildren(), 0);
    EXPECT_EQ(text.numChildren(), 0);
    EXPECT_TRUE(marker.isInPool);
}

TEST_F(UnScaledObjectsTest, ArmyStrengthShowsOneDecimalEach) {
    struct Case {
        double current, target;
        const char* shown;
    };
    // 12.25 is exact in binary, so it is a true tie and must go up to 12.3; formatting that rounds
    // ties to even would give 12.2.
    const Case cases[] = {{3.26, 5, "3.3/5.0"}, {0, 5, "0.0/5.0"}, {12.25, 10, "12.3/10.0"}};
    VisualArmy m(&art, &text);
    for (const Case& c : cases) {
        Army a(c.target);
        a.currentStrength = c.current;
        m.setProperties(nullptr, &a);
        EXPECT_EQ(m.strengthText.prevText, c.shown);
    }
}

TEST_F(UnScaledObjectsTest, ArmyMarkerFollowsItsArmyAndShowsItsPhase) {
    ModelWorld world(8, 8);
    world.start();
    FakeHost view;
    // Route (2,2) -> (3,2) -> (4,2): direction 3 (east) from each cell to the next.
    Army a;
    a.movementRoute = {world.cell(2, 2), world.cell(3, 2), world.cell(4, 2)};
    // The route runs straight along row 2, so this one angle serves for both of its steps.
    const double east = world.model->getDirectionFromCell2Cell(2, 2, 3, 2);
    struct Case {
        const char* what;
        int phase, routeId, frame;
        double x, y, rotation;
        int atX;
    };
    // One marker goes through all the rows in order, so each row also proves that the frame,
    // offset and rotation of the row before are undone. Reordering them weakens the test. Only a
    // moving army with a next cell turns its icon; at the route's end it gets frame 3, moved to
    // (20, -50) and upright.
    const Case cases[] = {
        {"moving with a next cell", Army::ARMY_PHASE_MOVEMENT, 0, 1, 0, 0, kPi + east, 2},
        {"moving at the route's end", Army::ARMY_PHASE_MOVEMENT, 2, 3, 20, -50, 0, 4},
        {"gathering", Army::ARMY_PHASE_PREPARATION, 1, 0, 0, 0, 0, 3},
        {"fighting", Army::ARMY_PHASE_BATTLE, 2, 2, 20, -50, 0, 4},
        // After a fight, a gathering marker from the pool goes back to the centre, upright.
        {"gathering again", Army::ARMY_PHASE_PREPARATION, 0, 0, 0, 0, 0, 2},
        {"moving again", Army::ARMY_PHASE_MOVEMENT, 1, 1, 0, 0, kPi + east, 3},
        {"moving, last cell", Army::ARMY_PHASE_MOVEMENT, 2, 3, 20, -50, 0, 4},
    };
    VisualArmy m(&art, &text);
    m.setProperties(nullptr, &a);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a.existansePhase = c.phase;
        a.currentCellIdInRoute = c.routeId;
        m.updateArmyView();
        EXPECT_EQ(m.statusIcon.currentFrame(), c.frame);
        EXPECT_DOUBLE_EQ(m.statusIcon.x(), c.x);
        EXPECT_DOUBLE_EQ(m.statusIcon.y(), c.y);
        EXPECT_NEAR(m.statusIcon.rotation(), c.rotation, 1e-12);
        // The marker stands on the route cell picked by currentCellIdInRoute: index 2 is cell (4,
        // 2), so its groups move to (400, 20).
        EXPECT_EQ(m.attachedVisCell, view.cellAt(c.atX, 2));
        EXPECT_DOUBLE_EQ(m.artGroup.x(), 100.0 * c.atX);
        EXPECT_DOUBLE_EQ(m.txtGroup.y(), 20);
    }
    // An army without a cell leaves the marker where it stands.
    a.movementRoute.clear();
    m.updateArmyView();
    EXPECT_EQ(m.attachedVisCell, view.cellAt(4, 2));
    EXPECT_DOUBLE_EQ(m.artGroup.x(), 400);
}

TEST_F(UnScaledObjectsTest, ArmyMarkerLayout) {
    VisualArmy m(&art, &text);
    ASSERT_EQ(m.artGroup.numChildren(), 4);
    // Child order is drawing order: the status icon lies behind everything else and the figure in
    // front.
    EXPECT_EQ(m.artGroup.getChildAt(0), &m.statusIcon);
    EXPECT_EQ(m.artGroup.getChildAt(3), &m.figure);
    EXPECT_DOUBLE_EQ(m.statusIcon.pivotX(), 0);
    EXPECT_DOUBLE_EQ(m.flag.pivotX(), 50);
    EXPECT_DOUBLE_EQ(m.flag.x(), -20);
    EXPECT_DOUBLE_EQ(m.flag.y(), -155);
    EXPECT_DOUBLE_EQ(m.figure.y(), -100);
    EXPECT_DOUBLE_EQ(m.strengthText.y(), -20);
    EXPECT_TRUE(m.needsScaling);
}

// Resource 1 has 50 gathered but none required, so it must not count: the gauge shows 5 of 20, or
// 0.25.
TEST_F(UnScaledObjectsTest, ProjectGaugeCountsOnlyRequiredResources) {
    Project p;
    p.completionActionId = Rux3Consts::PROJ_GROWTH;
    p.requiredResources[0] = 20;
    p.gatheredResources[0] = 5;
    p.gatheredResources[1] = 50;
    VisualProject m(&art, &text);
    m.setProperties(nullptr, &p);
    EXPECT_DOUBLE_EQ(m.gauge.fill.scaleX(), 0.25);
    EXPECT_DOUBLE_EQ(m.gauge.x(), -48);
    EXPECT_DOUBLE_EQ(m.gauge.y(), 30);
    EXPECT_FALSE(m.buildingIcon.visible());
    // With a second requirement, 20 are gathered of 40 required, so the gauge stands at half.
    p.requiredResources[2] = 20;
    p.gatheredResources[2] = 15;
    m.updateProjectState();
    EXPECT_DOUBLE_EQ(m.gauge.fill.scaleX(), 0.5);
    // Nothing required: an empty gauge.
    p.requiredResources = {};
    // The share would be 0 / 0 here; the gauge must give a plain zero, and a NaN would fail the
    // check.
    m.updateProjectState();
    EXPECT_DOUBLE_EQ(m.gauge.fill.scaleX(), 0);
}

TEST_F(UnScaledObjectsTest, AnEndedProjectsMarkerHidesAndFreesItself) {
    Project p;
    VisualProject m(&art, &text);
    m.setProperties(nullptr, &p);
    EXPECT_FALSE(m.isInPool);
    EXPECT_EQ(art.numChildren(), 1);
    p.isActive = false;
    // The marker notices the end of its project only in this update, which takes it off both
    // layers and marks it as pooled.
    m.updateProjectState();
    EXPECT_TRUE(m.isInPool);
    EXPECT_FALSE(m.artGroup.visible());
    EXPECT_EQ(art.numChildren(), 0);
    EXPECT_EQ(text.numChildren(), 0);
    // Reused for another project, it shows again.
    Project q;
    // setProperties alone puts a pooled marker back on its layers and makes it visible, so reuse
    // needs no other call.
    m.setProperties(nullptr, &q);
    EXPECT_TRUE(m.artGroup.visible());
    EXPECT_TRUE(m.txtGroup.visible());
    EXPECT_EQ(art.numChildren(), 1);
}

TEST_F(UnScaledObjectsTest, ProjectIconsByKindAndTheExpansionPointsHome) {
    ModelWorld world(8, 8);
    world.start();
    Country* c = world.country();
    // The country needs land for the expansion icon to have a home to point to.
    world.province(c, 2, 2);
    Project exp;
    exp.completionActionId = Rux3Consts::PROJ_EXPANSION;
    exp.countryOwner = c;
    exp.attachedCell = world.cell(5, 5);
    Project bld;
    bld.completionActionId = Rux3Consts::PROJ_BUILDING;
    bld.competionSpecification = 2;
    bld.attachedCell = world.cell(3, 3);

    VisualProject m(&art, &text);
    m.setProperties(nullptr, &exp);
    EXPECT_EQ(m.projectIcon.currentFrame(),
              Rux3Consts::convertProjectCode2Frame(Rux3Consts::PROJ_EXPANSION, 0));
    // This direction is a hex side number, so it is multiplied by 60 degrees: side 3 gives a half
    // turn.
    EXPECT_NEAR(m.projectIcon.rotation(), world.model->getDirectionFromCountry2Project(&exp) * kPi / 3,
                1e-12);
    EXPECT_FALSE(m.buildingIcon.visible());
    EXPECT_DOUBLE_EQ(m.gauge.y(), 10);
    m.back2Pool();
    m.setProperties(nullptr, &bld);
    // The icon was left turned by the expansion, so the reused marker must set it upright again.
    EXPECT_DOUBLE_EQ(m.projectIcon.rotation(), 0);
    EXPECT_TRUE(m.buildingIcon.visible());
    EXPECT_EQ(m.buildingIcon.currentFrame(), Rux3Consts::convertBuildingCode2Frame(2));
    EXPECT_DOUBLE_EQ(m.buildingIcon.scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(m.buildingIcon.x(), -50);
}

TEST_F(UnScaledObjectsTest, FilterLabelShowsItsTextOnTheTextLayer) {
    FilteredMark f(&art, &text);
    FakeHost view;
    f.setProperties(view.cellAt(1, 1), "1.5");
    EXPECT_EQ(f.label.prevText, "1.5");
    EXPECT_DOUBLE_EQ(f.label.y(), 20);
    EXPECT_EQ(f.attachedVisCell, view.cellAt(1, 1));
    // The label is text only, so its art group stays empty.
    EXPECT_EQ(f.artGroup.numChildren(), 0);
    f.back2Pool();
    EXPECT_TRUE(f.isInPool);
    EXPECT_EQ(text.numChildren(), 0);
    f.setProperties(view.cellAt(2, 2), "3, 7");
    // Pooling emptied the layer, so finding the group at index 0 shows that setProperties added it
    // again.
    EXPECT_EQ(text.getChildAt(0), &f.txtGroup);
    EXPECT_EQ(f.label.prevText, "3, 7");
}

}  // namespace
