/*
 * Drives the city panel with finger taps over a live world model and checks its rows, texts and
 * the projects it starts. The fixture gives the player and a rival one city each. Tests open the
 * panel through rux->openCityDialogue, tap points converted from row to page coordinates, and
 * compare the result with expectRows or the model's project list. A change made straight in the
 * model needs a refresh before the rows are read, so those tests call
 * updateOpenCityProjectsProgress themselves.
 */
#include "Numbers.h"
#include "gui/InterfaceFixture.h"
#include "ingame/core/ProjectsWorld.h"

#include <algorithm>

namespace {

using R = Rux3Consts;

// The player's city on (3, 3) and a rival's on (6, 6), the interface over them.
class CityPanelTest : public InterfaceFixture {
public:
    CityPanelTest() {
        player = world.country();
        rival = world.country();
        prov = world.province(player, 3, 3);
        rivalProv = world.province(rival, 6, 6);
        city = prov->capitalCity;
        city->cityName = "Alpha";
        // The two food values differ on purpose: the yield line reads 7.0 when it shows the
        // country and 3.0 when it shows this city.
        player->totalCountryYeld[R::PARAM_FOOD] = 7;
        prov->resourcesBeforeProjectsStart[R::PARAM_FOOD] = 3;
        // The open panel and the city influences are refreshed whenever the model reports a move.
        world.model->addEventListener("MoveMade", [this](const platform::Event&) {
            rux->updateOpenCityProjectsProgress();
            rux->updateCityInfluences();
        });
    }

    CityDialogue& panel() { return rux->cityDialogue; }
    CityBuildingUpgradeButton& row(int i) { return *panel().bldButtons[i]; }
    // A point of a row, in row coordinates.
    platform::Point onRow(int i, double lx, double ly) { return row(i).imgHolder.localToGlobal({lx, ly}); }
    // In row coordinates, x = 150 falls on the start and cancel button, x = 50 on the icon and x =
    // 100 on the level text.
    void tapRowButton(int i) {
        const auto p = onRow(i, 150, 33);
        tap(p.x, p.y);
    }
    void tapRowIcon(int i) {
        const auto p = onRow(i, 50, 33);
        tap(p.x, p.y);
    }
    void tapClose() {
        const auto p = panel().closeBtn.localToGlobal({5, 5});
        tap(p.x, p.y);
    }
    // Counts over the whole model without looking at the owner, so a project started for the wrong
    // country is counted too. 10 is the same action id that these tests pass to startProject.
    int activeCityProjects(int type) const {
        return static_cast<int>(
            std::count_if(world.model->projects.begin(), world.model->projects.end(), [&](const auto& p) {
                return p->isActive && p->completionActionId == 10 && p->competionSpecification == type;
            }));
    }
    struct RowLook {
        int level;
        bool gauge;
        int face;
    };
    // Checks only as many rows as are given, from the top, so a short list says nothing about the
    // rows below it. The level is compared both as the row's number and as the text it shows.
    void expectRows(const std::vector<RowLook>& want) {
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(row(i).buildingTypeLevel, want[i].level);
            EXPECT_EQ(row(i).bldNameText.prevText, std::to_string(want[i].level));
            EXPECT_EQ(row(i).bldProgressGauge.visible(), want[i].gauge);
            EXPECT_EQ(row(i).bldUpgradeBtn.currentFrame(), want[i].face);
        }
    }
    const std::string& yields() const { return rux->yeldInformer.tf.prevText; }

    ProjectsWorld world{10, 10};
    Country* player;
    Country* rival;
    Province* prov;
    Province* rivalProv;
    CellBuilding* city;
};

constexpr int kStart = CityBuildingUpgradeButton::FRAME_START;
constexpr int kCancel = CityBuildingUpgradeButton::FRAME_CANCEL;

TEST_F(CityPanelTest, ItLaysOutSixRowsOnTheRightEdge) {
    EXPECT_FALSE(panel().visible());
    EXPECT_EQ(panel().dlgWidth, 200);
    EXPECT_EQ(panel().dlgHeight, 500);
    // The stage is 800 wide, so a panel of 200 at the right edge starts at 600.
    EXPECT_DOUBLE_EQ(panel().x(), 600);
    // Both arrays are in row order, and the other tests rely on it: row 0 is the granary, row 1
    // the forge and row 2 housing.
    const int types[] = {3, 8, 6, 4, 9, 5};
    const int icons[] = {54, 65, 61, 56, 66, 58};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(row(i).buildingTypeId, types[i]);
        EXPECT_EQ(row(i).bldMc.currentFrame(), icons[i]);
        // Art and text sit in separate holders, so both must follow the same steps of 70: row 0 at
        // 40, row 5 at 390.
        EXPECT_DOUBLE_EQ(row(i).imgHolder.y(), 40 + 70 * i);
        EXPECT_DOUBLE_EQ(row(i).txtHolder.y(), 40 + 70 * i);
    }
    EXPECT_EQ(panel().closeBtn.mc.currentFrame(), 50);
    // Every text lies above every row's art.
    EXPECT_LT(panel().getChildIndex(&panel().projArtLayer), panel().getChildIndex(&panel().projTextLayer));
}

TEST_F(CityPanelTest, ACityWithoutBuildingsShowsLevelZeroAndTheStartFaces) {
    rux->openCityDialogue(true, city);
    ASSERT_TRUE(panel().visible());
    expectRows({{0, false, kStart},
                {0, false, kStart},
                {0, false, kStart},
                {0, false, kStart},
                {0, false, kStart},
                {0, false, kStart}});
}

TEST_F(CityPanelTest, StartAndCancelAProjectFromARow) {
    rux->openCityDialogue(true, city);
    tapRowButton(0);
    EXPECT_EQ(activeCityProjects(R::BUILD_GRANARY), 1);
    expectRows({{0, true, kCancel}, {0, false, kStart}});
    // Nothing gathered yet: an empty fill over the blue base.
    EXPECT_DOUBLE_EQ(row(0).bldProgressGauge.fill.scaleX(), 0);
    // The same button now shows the cancel face, so a second tap withdraws the project instead of
    // starting another.
    tapRowButton(0);
    EXPECT_EQ(activeCityProjects(R::BUILD_GRANARY), 0);
    expectRows({{0, false, kStart}});
    // The interface took both taps, so none was passed on to the map.
    EXPECT_EQ(mapEvents, 0);
}

TEST_F(CityPanelTest, RowsMatchProjectsByProvinceAndType) {
    const GameHexCell* other = nullptr;
    // Picks a cell of the province other than the city's own, so the row can find the project only
    // by province and type, not by its cell.
    for (const GameHexCell* c : prov->cellsList)
        if (c != city->baseCell) other = c;
    ASSERT_NE(other, nullptr);
    Project* pr = world.model->startProject(other->coordX, other->coordY, 10, R::BUILD_FORGE, player->arId,
                                            prov->arId, -1);
    ASSERT_NE(pr, nullptr);
    // Twice the need would give a fill of 2 if the gauge did not limit it.
    pr->gatheredResources[R::PARAM_LABOR] = pr->getTotalRequiredResources() * 2;
    rux->openCityDialogue(true, city);
    expectRows({{0, false, kStart}, {0, true, kCancel}});
    // More gathered than needed still shows a full bar, no more.
    EXPECT_DOUBLE_EQ(row(1).bldProgressGauge.fill.scaleX(), 1);
}

TEST_F(CityPanelTest, ACompletedProjectRaisesTheLevelAtTheNextRefresh) {
    rux->openCityDialogue(true, city);
    tapRowButton(2);
    Project* pr = world.model->getProjectOfProperties(player, prov, 10, city->baseCell, R::BUILD_HOUSING);
    ASSERT_NE(pr, nullptr);
    // The project is completed directly in the model, which is why the refresh on the next line is
    // needed before the rows are read.
    world.model->fixProjectCompletion(pr, true);
    rux->updateOpenCityProjectsProgress();
    // With its project finished, the row loses the gauge and goes back to the start face, now at
    // level 1.
    expectRows({{0, false, kStart}, {0, false, kStart}, {1, false, kStart}});
}

TEST_F(CityPanelTest, TheIconWritesTheNextLevelsPriceIntoTheStatusLine) {
    rux->openCityDialogue(true, city);
    // The text before the price is the same at both levels; only the number changes, from 120.0 at
    // level 0 to 180.0 at level 1.
    const std::string head = ConstLibrary::getCityBuildingName(R::BUILD_GRANARY) + ": +10% to Food. " +
                             ConstLibrary::GetTranslation("Labor") + ": ";
    tapRowIcon(0);
    EXPECT_EQ(rux->statusBar.tf.prevText, head + "120.0");
    city->createBuilding(R::BUILD_GRANARY);
    // The building was added behind the panel's back, so the row is refreshed before its next
    // price is asked for.
    rux->updateOpenCityProjectsProgress();
    tapRowIcon(0);
    EXPECT_EQ(rux->statusBar.tf.prevText, head + "180.0");
    // Tapping the icon only informs; it must not start a project as the button beside it does.
    EXPECT_EQ(activeCityProjects(R::BUILD_GRANARY), 0);
}

TEST_F(CityPanelTest, ThePopulationLineInBothLanguages) {
    // The capacity is taken from the city itself, so the test holds whatever the formula gives.
    const std::string cap = std::to_string(numbers::roundToInt(city->getLivingCapacity()));
    rux->openCityDialogue(true, city);
    EXPECT_EQ(panel().cityPopCap.prevText, "pop:1/" + cap + ":cap");
    // Setting the language does not redraw the panel, so updateInformers() has to build the line
    // again. The fixture's destructor puts English back for the next test.
    ConstLibrary::gameLanguageId = ConstLibrary::LANG_RU;
    panel().updateInformers();
    EXPECT_EQ(panel().cityPopCap.prevText, "нас:1/" + cap + ":дом");
}

TEST_F(CityPanelTest, OpeningSwitchingAndClosingMoveTheYieldLineWithThePanel) {
    Province* second = world.province(player, 7, 2);
    second->capitalCity->cityName = "Beta";
    rux->openCityDialogue(true, city);
    // The city's yield line begins with its name on a line of its own; the country's begins
    // straight with the food.
    EXPECT_EQ(yields().substr(0, city->cityName.size() + 1), city->cityName + "\n");
    EXPECT_NE(yields().find("food: 3.0"), std::string::npos);
    rux->openCityDialogue(true, second->capitalCity);
    EXPECT_TRUE(panel().visible());
    EXPECT_EQ(panel().selectedCity, second->capitalCity);
    // The shown city again closes it; the yield line returns to the country's.
    rux->openCityDialogue(true, second->capitalCity);
    EXPECT_FALSE(panel().visible());
    EXPECT_EQ(yields().substr(0, 9), "food: 7.0");
    // A hidden panel opens even for the city it showed last.
    rux->openCityDialogue(true, second->capitalCity);
    EXPECT_TRUE(panel().visible());
    tapClose();
    EXPECT_FALSE(panel().visible());
    EXPECT_EQ(yields().substr(0, 9), "food: 7.0");
    rux->openCityDialogue(true, city);
    // Called without a city, openCityDialogue closes the panel that is showing.
    rux->openCityDialogue(true);
    EXPECT_FALSE(panel().visible());
}

TEST_F(CityPanelTest, APanelWhoseCityChangedHandsClosesAndNeverBuildsForTheNewOwner) {
    rux->openCityDialogue(true, city);
    tapRowButton(1);
    ASSERT_EQ(activeCityProjects(R::BUILD_FORGE), 1);
    // The panel is still open on a city that now belongs to the rival, and nothing has refreshed
    // it yet.
    world.model->giveProv2Country(prov, rival);
    // Before the refresh: a tap on a row starts nothing for the new owner and closes the panel.
    tapRowButton(0);
    EXPECT_EQ(activeCityProjects(R::BUILD_GRANARY), 0);
    EXPECT_FALSE(panel().visible());
    // After a move's refresh: closed, as by its close button, with the country's yields.
    rux->openCityDialogue(true, city);
    rux->updateOpenCityProjectsProgress();
    EXPECT_FALSE(panel().visible());
    EXPECT_EQ(yields().substr(0, 9), "food: 7.0");
}

TEST_F(CityPanelTest, TouchesOnTheBackgroundAndLevelTextAreTakenAndDoNothing) {
    rux->openCityDialogue(true, city);
    const auto text = onRow(0, 100, 33);
    tap(text.x, text.y);
    const auto bgd = onRow(0, 190, 60);
    tap(bgd.x, bgd.y);
    // The six rows take up the panel down to 40 + 6 * 70 = 460, so y = 480 is below them but still
    // within its height of 500.
    tap(700, 480);  // the panel below the rows
    EXPECT_TRUE(panel().visible());
    EXPECT_EQ(activeCityProjects(R::BUILD_GRANARY), 0);
    EXPECT_EQ(mapEvents, 0);
    // No map layer or map action was called either, so the touches had no effect behind the panel.
    EXPECT_TRUE(mapFake.calls.empty());
}

}  // namespace
