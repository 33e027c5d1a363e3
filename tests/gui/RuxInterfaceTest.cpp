/*
 * Sends touches at stage points through the interface and checks who takes them: a tab, an action
 * button, the clock, the message box, the city panel or the map below. The map side is a fake that
 * logs its calls as text; mapEvents counts the touch events that got through to the map and
 * movesAsked the requests for a move. These run on within a test unless it clears them, so later
 * expectations include earlier taps. Further tests cover new games, tree buttons and the pointers
 * through which model and controller reach the interface.
 */
#include "gui/InterfaceFixture.h"
#include "ingame/core/ProjectsWorld.h"

#include <functional>

namespace {

using T = PlanningActionIds;

// The interface over a small hand-made game whose player has one plan in each zone.
class InterfaceRoutingTest : public InterfaceFixture {
public:
    // The last number of an expected "area" call is the count of cells placed here: two building
    // cells give "area 8 2", one scouting cell "area 5 1". A cell added to a zone changes the
    // strings expected below.
    InterfaceRoutingTest() {
        Country* player = world.country();
        Controller& planner = player->controller;
        planner.explZoneOfInterest.cells.emplace_back(world.cell(1, 1));
        planner.buildingZoneOfInterest.cells.emplace_back(world.cell(1, 2), 1);
        planner.buildingZoneOfInterest.cells.emplace_back(world.cell(2, 2), 2);
        planner.outerPolicyZoneOfInterest.cells.emplace_back(world.cell(3, 1), 2);
        planner.expansionZoneOfInterest.cells.emplace_back(world.cell(4, 1));
    }
    // The mode source is static and outlives the fixture. Clearing it here, not at the end of a
    // test, also covers a test that a failed ASSERT leaves early.
    ~InterfaceRoutingTest() override { GameHexMap::experimentalModeSource = {}; }

    void tapTab(int i) { tap(50, tabY(i)); }
    // The panel starts at x = 100 and its buttons stand at 50 inside it, hence 150. n has to be
    // the number of buttons in the open panel, because they share its height evenly.
    void tapAction(int i, int n) { tap(150, actionY(i, n)); }
    const std::string& status() const { return rux->statusBar.tf.prevText; }

    ProjectsWorld world{8, 8};
};

TEST_F(InterfaceRoutingTest, TouchSequencesOnTheTabsDriveTheMapAndTheStatusLine) {
    struct Case {
        const char* name;
        std::function<void(InterfaceRoutingTest&)> touches;
        const char* mapCalls;
        int selectedTab;
        int action;
        const char* status;
    };
    // Opening a tab makes its index the action, a button makes its tag the action, and the same
    // button again gives -1 but leaves the layers. Closing the tab clears the layers too; the
    // status text stays in both cases. Going straight to another tab logs one clear and no -1
    // between. The castle case gives 28 because that tag is at index 4 in Build's list of seven.
    const Case cases[] = {
        {"open Scout", [](auto& f) { f.tapTab(0); }, "clear, area 5 1, action 0", 0, 0, "Scout"},
        {"open and close Scout",
         [](auto& f) {
             f.tapTab(0);
             f.tapTab(0);
         },
         "clear, area 5 1, action 0, clear, action -1", -1, -1, "Scout"},
        {"Scout, then Expand directly",
         [](auto& f) {
             f.tapTab(0);
             f.tapTab(4);
         },
         "clear, area 5 1, action 0, clear, area 3 1, action 4", 4, 4, "Expand"},
        {"Build", [](auto& f) { f.tapTab(1); }, "clear, area 8 2, action 1", 1, 1, "Build"},
        {"War", [](auto& f) { f.tapTab(2); }, "clear, routes, filter 2, action 2", 2, 2, "War"},
        {"Soft power", [](auto& f) { f.tapTab(3); }, "clear, area 6 1, action 3", 3, 3, "Soft power"},
        {"Science", [](auto& f) { f.tapTab(5); }, "clear, filter 5, action 5", 5, 5,
         "Science (partially implemented only the sea branch)"},
        {"Plan Scout keeps the zone drawn",
         [](auto& f) {
             f.tapTab(0);
             f.tapAction(0, 2);
         },
         "clear, area 5 1, action 0, action 6", 0, 6, "Plan Scout"},
        {"Plan Scout off again keeps layers and text",
         [](auto& f) {
             f.tapTab(0);
             f.tapAction(0, 2);
             f.tapAction(0, 2);
         },
         "clear, area 5 1, action 0, action 6, action -1", 0, -1, "Plan Scout"},
        {"a second action moves the choice",
         [](auto& f) {
             f.tapTab(0);
             f.tapAction(0, 2);
             f.tapAction(1, 2);
         },
         "clear, area 5 1, action 0, action 6, action 7", 0, 7, "Cancel Scout"},
        {"castle, fifth of seven in Build",
         [](auto& f) {
             f.tapTab(1);
             f.tapAction(4, 7);
         },
         "clear, area 8 2, action 1, action 28", 1, 28, "Castle (+1 mil) labor:200"},
        {"closing a tab with an action chosen",
         [](auto& f) {
             f.tapTab(3);
             f.tapAction(0, 6);
             f.tapTab(3);
         },
         "clear, area 6 1, action 3, action 17, clear, action -1", -1, -1, "Found colony"},
        {"panel background and a drag over the buttons do nothing",
         [](auto& f) {
             f.tapTab(2);
             f.tap(150, 590);
             f.down(150, 590);
             f.move(150, f.actionY(0, 4));
             f.up(150, f.actionY(1, 4));
         },
         "clear, routes, filter 2, action 2", 2, 2, "War"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing the tab left open by the case before can itself call the map, so the log is
        // emptied after it. No case expects -99 or "-", so touches that set no action or text fail
        // the checks.
        rux->planningTabs.setSelectedTab(-1);
        rux->logVal("-");
        mapFake.calls.clear();
        mapFake.action = -99;
        mapEvents = 0;
        c.touches(*this);
        EXPECT_EQ(mapFake.joined(), c.mapCalls);
        EXPECT_EQ(rux->selectedTabId(), c.selectedTab);
        EXPECT_EQ(mapFake.action, c.action);
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(mapEvents, 0);
    }
}

TEST_F(InterfaceRoutingTest, OpeningATabShowsItsPanelWithNoActionHighlighted) {
    PlanningTabs& tabs = rux->planningTabs;
    tapTab(0);
    tapAction(1, 2);
    // Without this, the checks after the return to the tab would pass even if no action had ever
    // been chosen.
    ASSERT_TRUE(tabs.planningDetails[0]->btns[1]->isSelected);
    tapTab(4);
    EXPECT_EQ(tabs.planningDetails[0]->parent(), nullptr);
    EXPECT_EQ(tabs.planningDetails[4]->parent(), &tabs);
    EXPECT_TRUE(tabs.planningButtons[4]->highlightMark.visible());
    EXPECT_FALSE(tabs.planningButtons[0]->highlightMark.visible());
    tapTab(0);
    EXPECT_FALSE(tabs.planningDetails[0]->btns[1]->isSelected);
    EXPECT_FALSE(tabs.planningDetails[0]->btns[1]->highlightMark.visible());
}

TEST_F(InterfaceRoutingTest, PanelsHoldTheirButtonsAndBuildsSevenAreScaledToFit) {
    const PlanningTabs& tabs = rux->planningTabs;
    // Tags from top to bottom in each tab, the order that tapAction's index counts in. Science has
    // none, so its button loop below never runs and never divides by 0.
    const std::vector<std::vector<int>> want = {
        {6, 7}, {13, 14, 12, 16, 28, 15, 11}, {10, 18, 26, 27}, {17, 24, 20, 23, 22, 25}, {8, 9}, {}};
    const std::uint32_t tints[] = {0x669900, 0x660033, 0x990000, 0x707070, 0xCC6600, 13260};
    for (int t = 0; t < 6; ++t) {
        SCOPED_TRACE(t);
        const PlanningDetailTab& panel = *tabs.planningDetails[t];
        EXPECT_EQ(panel.bgd.color(), tints[t]);
        EXPECT_DOUBLE_EQ(panel.x(), 100);
        EXPECT_DOUBLE_EQ(panel.bgd.height(), 600);
        ASSERT_EQ(panel.btns.size(), want[t].size());
        const int n = static_cast<int>(want[t].size());
        for (int i = 0; i < n; ++i) {
            const PlanningButton& b = *panel.btns[i];
            EXPECT_EQ(b.tag, want[t][i]);
            EXPECT_DOUBLE_EQ(b.x(), 50);
            // Each button is centred in an equal share of the 600 height: of two, the first stands
            // at 150 and the second at 450. Six shares are 100 high and take buttons at full size;
            // seven are about 85.7 high, hence the scale 6 / 7.
            EXPECT_DOUBLE_EQ(b.y(), 600.0 / n * (i + 0.5));
            EXPECT_DOUBLE_EQ(b.scaleX(), n > 6 ? 6.0 / 7 : 1.0);
        }
    }
    // Faces by tag: the cancel buttons share frame 7.
    const std::pair<int, int> faces[] = {{0, 0},   {8, 8},   {9, 7},   {11, 7},  {18, 7},  {25, 7},  {10, 9},
                                         {12, 10}, {13, 11}, {14, 12}, {15, 13}, {16, 14}, {17, 15}, {20, 17},
                                         {22, 18}, {23, 16}, {24, 19}, {26, 24}, {27, 25}, {28, 26}, {19, 0}};
    for (const auto& [tag, frame] : faces) EXPECT_EQ(PlanningButton::faceFrame(tag), frame) << tag;
}

TEST_F(InterfaceRoutingTest, TabValuesShowFiveYieldsWithOneDecimal) {
    ResourceVector y{};
    y[Rux3Consts::PARAM_SENTRY] = 1.25;
    y[Rux3Consts::PARAM_LABOR] = 2;
    y[Rux3Consts::PARAM_MILPOWER] = 3.04;
    y[Rux3Consts::PARAM_SOFTPOWER] = 4.5;
    y[Rux3Consts::PARAM_RULE] = 5.55;
    const auto& buttons = rux->planningTabs.planningButtons;
    EXPECT_EQ(buttons[0]->ptsTxt->prevText, " ");
    rux->showYeldsOnTabs(y);
    // The first five tabs show sentry, labor, military power, soft power and rule, and Science
    // stays blank. 1.25 is an exact tie in binary and has to come out as 1.3, so formatting that
    // rounds ties to even, as printf commonly does, would fail here.
    const char* want[] = {"1.3", "2.0", "3.0", "4.5", "5.6", " "};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(buttons[i]->ptsTxt->prevText, want[i]) << i;
}

TEST_F(InterfaceRoutingTest, TheStatusBackgroundIsTakenAndTextsAloneLetTouchesThrough) {
    world.model->countries[0]->totalCountryYeld[Rux3Consts::PARAM_FOOD] = 12;
    rux->updateYelds();
    ASSERT_FALSE(rux->yeldInformer.tf.letterSprites.empty());
    // On the status line's background: taken, and nothing happens.
    tap(300, 550);
    EXPECT_EQ(mapEvents, 0);
    EXPECT_TRUE(mapFake.calls.empty());
    // On the yield line's letters, which lie on no background: the map gets it.
    const auto& glyph = *rux->yeldInformer.tf.letterSprites[1];
    // Taken from the letter itself, so the tap hits it wherever the line is laid out.
    const platform::Point at = glyph.localToGlobal({10, 10});
    tap(at.x, at.y);
    EXPECT_EQ(mapEvents, 2);
    // Open map: the map.
    tap(400, 400);
    EXPECT_EQ(mapEvents, 4);
}

TEST_F(InterfaceRoutingTest, InTheWarOnlyModeOnlyTheClockAndAShownMessageTakeTouches) {
    GameHexMap::experimentalModeSource = [] { return true; };
    // The widgets follow the mode on reset(), so the test calls it after each change of the
    // source.
    rux->reset();
    EXPECT_FALSE(rux->statusBar.visible());
    EXPECT_FALSE(rux->planningTabs.visible());
    EXPECT_FALSE(rux->yeldInformer.visible());
    EXPECT_TRUE(rux->speedController.visible());
    tap(300, 550);
    tapTab(0);
    // Both taps fall where widgets are now hidden, and each brings the map a press and a lift: 2 *
    // 2 = 4. The count then stays at 4, which shows that the clock and the message box keep their
    // touches.
    EXPECT_EQ(mapEvents, 4);
    EXPECT_EQ(rux->selectedTabId(), -1);
    tap(clockX(0), clockY(-10));
    EXPECT_EQ(mapEvents, 4);
    EXPECT_EQ(movesAsked, 1);
    rux->showMessage("Draw arrows");
    tap(400, 150);
    EXPECT_EQ(mapEvents, 4);
    EXPECT_TRUE(rux->projConfTab.visible());

    GameHexMap::experimentalModeSource = [] { return false; };
    rux->reset();
    EXPECT_TRUE(rux->statusBar.visible());
    EXPECT_TRUE(rux->planningTabs.visible());
    EXPECT_TRUE(rux->yeldInformer.visible());
    EXPECT_FALSE(rux->projConfTab.visible());
}

TEST_F(InterfaceRoutingTest, TheMessageBoxTakesItsTouchesAndItsAcceptButtonHidesIt) {
    rux->showMessage("hello there");
    const ProjectConfirmatonTab& box = rux->projConfTab;
    ASSERT_TRUE(box.visible());
    EXPECT_DOUBLE_EQ(box.x(), 250);
    EXPECT_DOUBLE_EQ(box.y(), 80);
    tap(300, 150);  // on the box, off the button
    EXPECT_TRUE(box.visible());
    // Down on the accept button, slide onto the map, lift: the rest of the touch stays ours.
    down(400, 280);
    // The button is centred on the box's bottom edge: 250 + 150 = 400 and 80 + 200 = 280. The box
    // hides on the press, so the move and the lift come over open map and must still be kept from
    // it.
    EXPECT_FALSE(box.visible());
    move(400, 400);
    up(420, 420);
    EXPECT_EQ(mapEvents, 0);
    tap(400, 150);  // where the box was
    EXPECT_EQ(mapEvents, 2);
}

TEST_F(InterfaceRoutingTest, TheClockIsAskedFirstWhereItOverlapsTheCityPanel) {
    Province* prov = world.province(world.model->countries[0].get(), 3, 3);
    rux->openCityDialogue(true, prov->capitalCity);
    ASSERT_TRUE(rux->cityDialogue.visible());
    tap(clockX(40), 490);  // the panel ends at 500; the clock's base starts at 476
    // y = 490 lies in both areas. One move asked and a panel still open show that the clock takes
    // the touch and the panel does not act on it.
    EXPECT_EQ(movesAsked, 1);
    EXPECT_TRUE(rux->cityDialogue.visible());
}

TEST_F(InterfaceRoutingTest, ATouchOnTheClosedCityPanelsButtonNeverReachesTheMap) {
    Province* prov = world.province(world.model->countries[0].get(), 3, 3);
    tapTab(0);
    tapAction(0, 2);  // Plan Scout: a finger on the map would paint plans
    rux->openCityDialogue(true, prov->capitalCity);
    const platform::Point close = rux->cityDialogue.closeBtn.localToGlobal({0, 0});
    mapEvents = 0;
    down(close.x + 5, close.y + 5);
    EXPECT_FALSE(rux->cityDialogue.visible());
    move(close.x - 100, close.y + 100);
    move(close.x - 200, close.y + 200);
    up(close.x - 200, close.y + 200);
    EXPECT_EQ(mapEvents, 0);
}

TEST_F(InterfaceRoutingTest, AMoveRequestWithoutCountriesDoesNothing) {
    world.model->countries.clear();
    rux->doNextTurn();
    EXPECT_EQ(world.model->currentTurn, 0);
    // No player: the tabs still open, with nothing to draw of a zone.
    tapTab(0);
    // Without a player the "area" call drops out, and for War below the "routes" call, while
    // clear, filter and action still go to the map. The log is not emptied between the taps, so
    // the second string repeats the first.
    EXPECT_EQ(mapFake.joined(), "clear, action 0");
    tapTab(2);
    EXPECT_EQ(mapFake.joined(), "clear, action 0, clear, filter 2, action 2");
}

}  // namespace

namespace {

TEST_F(InterfaceRoutingTest, ANewGameKeepsTheTabsTheActionAndTheTurnShown) {
    tapTab(1);
    tapAction(0, 7);
    rux->showCurrentTurn(12);
    rux->openCityDialogue(true, world.province(world.model->countries[0].get(), 3, 3)->capitalCity);
    rux->showMessage("m");
    // Emptied just before the reset, so the empty log below shows that the kept tab and action are
    // not sent to the map a second time.
    mapFake.calls.clear();
    rux->reset();
    EXPECT_EQ(rux->selectedTabId(), 1);
    EXPECT_TRUE(rux->planningTabs.planningDetails[1]->btns[0]->isSelected);
    EXPECT_TRUE(mapFake.calls.empty());
    EXPECT_EQ(rux->speedController.currentStepNum.prevText, "12");
    EXPECT_FALSE(rux->cityDialogue.visible());
    EXPECT_FALSE(rux->projConfTab.visible());
}

TEST_F(InterfaceRoutingTest, TreeLeavesSlideOutOfTheirRootAndBackIn) {
    ScreenTreeButton root(2), leaf(3);
    root.registerLeaf(&leaf);
    root.setPos(100, 100);
    // A leaf's position counts from its root: (0, 60) under a root at (100, 100) ends at (100,
    // 160).
    leaf.setPos(0, 60);
    EXPECT_TRUE(root.visible());
    EXPECT_FALSE(leaf.visible());
    // A button made with 2 shows frame 2 * 2 = 4, and the one after it while highlighted.
    EXPECT_EQ(root.mc.currentFrame(), 4);
    root.setHighlighted(true);
    EXPECT_EQ(root.mc.currentFrame(), 5);
    EXPECT_TRUE(leaf.visible());
    // The slide starts at the root's own place with the leaf already visible.
    EXPECT_DOUBLE_EQ(leaf.y(), 100);
    tick(20);
    EXPECT_DOUBLE_EQ(leaf.x(), 100);
    EXPECT_DOUBLE_EQ(leaf.y(), 160);
    leaf.setHighlighted(true);
    root.clearHighlightedLeaf();
    EXPECT_FALSE(leaf.isHighlighted);
    EXPECT_TRUE(root.isHighlighted);
    root.setHighlighted(false);
    // The leaf stays visible on its way back and is hidden only after the slide; hiding it at once
    // would cut the movement off.
    EXPECT_TRUE(leaf.visible());
    tick(21);
    EXPECT_DOUBLE_EQ(leaf.y(), 100);
    EXPECT_FALSE(leaf.visible());
}

}  // namespace

namespace {

TEST_F(InterfaceRoutingTest, TheInterfaceInstallsItselfForTheModelAndTheControllerWhileItLives) {
    EXPECT_EQ(RuxInterface::ruxInterface, rux.get());
    EXPECT_EQ(InterfaceReceiver::ruxInterface, rux.get());
    EXPECT_EQ(MapControllerReceiver::ruxInterface, rux.get());
    // The controller's calls reach the interface through its receiver.
    tapTab(3);
    EXPECT_EQ(MapControllerReceiver::ruxInterface->selectedTabId(), 3);
    Province* prov = world.province(world.model->countries[0].get(), 3, 3);
    MapControllerReceiver::ruxInterface->openCityDialogue(true, prov->capitalCity);
    EXPECT_TRUE(rux->cityDialogue.visible());
    // The dot destroys the interface, where rux->reset() in other tests starts a new game on it.
    // All three pointers have to become null with it, or the model's next move would call a dead
    // object.
    rux.reset();
    EXPECT_EQ(RuxInterface::ruxInterface, nullptr);
    EXPECT_EQ(InterfaceReceiver::ruxInterface, nullptr);
    EXPECT_EQ(MapControllerReceiver::ruxInterface, nullptr);
    // The model's calls are skipped now.
    world.model->makeAMove();
    EXPECT_EQ(world.model->currentTurn, 1);
}

}  // namespace
