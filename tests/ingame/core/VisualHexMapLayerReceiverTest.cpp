#include "MapTouchFixture.h"

#include "ConstLibrary.h"
#include "ingame/CellPlan.h"
#include "ingame/MapLayerReceiver.h"
#include "ingame/Rux3Consts.h"
#include "ingame/RuxInterface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace touchfixture;
using R = Rux3Consts;

// The interface opens and closes tabs through its layer receiver; the view is that receiver for as
// long as it lives, so a tab opened in the app shows its plans on the real map.
class VisualHexMapLayerReceiverTest : public MapTouchFixture {
public:
    VisualHexMapLayerReceiverTest() { begin(); }
};

TEST_F(VisualHexMapLayerReceiverTest, TheInterfaceDrawsAndClearsPlansOnTheViewThroughItsReceiver) {
    ASSERT_EQ(MapLayerReceiver::layers, &view);
    const std::vector<CellPlan> plans{CellPlan(world.cell(5, 4)), CellPlan(world.cell(3, 4))};
    MapLayerReceiver::layers->showStrategyArea(&plans, R::PROJ_EXPLORATION);
    ASSERT_EQ(view.strategyMarks.size(), 2u);
    EXPECT_EQ(view.strategyMarks[0]->cellX, 5);
    EXPECT_EQ(view.strategyMarks[1]->cellX, 3);
    EXPECT_EQ(view.strategyMarks[0]->clip.currentFrame(),
              ConstLibrary::getHighlightFrameFromProject(R::PROJ_EXPLORATION, -1));
    MapLayerReceiver::layers->clearStrategyAndFilteredLayer();
    EXPECT_TRUE(view.strategyMarks.empty());
}

// The model asks the view to redraw a tab's plans only while that tab is open in the interface.
TEST_F(VisualHexMapLayerReceiverTest, TheInterfaceTellsTheViewWhichTabIsOpen) {
    player->controller.explZoneOfInterest.cells.emplace_back(world.cell(5, 4));
    {
        RuxInterface rux;
        view.updateStrategyView(PlanningActionIds::TAB_SCOUT);
        EXPECT_TRUE(view.strategyMarks.empty());  // no tab open
        rux.planningTabs.setSelectedTab(PlanningActionIds::TAB_SCOUT);
        view.updateStrategyView(PlanningActionIds::TAB_BUILD);
        EXPECT_TRUE(view.strategyMarks.empty());  // another tab's redraw
        view.updateStrategyView(PlanningActionIds::TAB_SCOUT);
        ASSERT_EQ(view.strategyMarks.size(), 1u);
        EXPECT_EQ(view.strategyMarks[0]->cellX, 5);
    }
    // Once the interface is gone no tab reads as open.
    view.clearStrategyAndFilteredLayer();
    view.updateStrategyView(PlanningActionIds::TAB_SCOUT);
    EXPECT_TRUE(view.strategyMarks.empty());
}

TEST_F(VisualHexMapLayerReceiverTest, AViewLeavesTheReceiverEmptyWhenItGoes) {
    {
        VisualHexMap other(&world.gen, world.model.get());
        EXPECT_EQ(MapLayerReceiver::layers, &other);
    }
    EXPECT_EQ(MapLayerReceiver::layers, nullptr);
}

}  // namespace
