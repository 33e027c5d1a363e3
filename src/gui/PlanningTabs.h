#pragma once

#include "gui/PlanningButton.h"
#include "gui/PlanningDetailTab.h"
#include "ingame/ResourceVector.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/TouchEvent.h"

#include <memory>
#include <vector>

// The column of six planning tabs on the left edge, each opening a side panel of action buttons.
// A touch that begins on a button sends "interfaceClick" (a ResultEvent) with the button's tag and 1
// when it is selected after the touch, else 0.
class PlanningTabs : public platform::Sprite {
public:
    static constexpr const char* INTERFACE_CLICK = "interfaceClick";

    PlanningTabs();

    bool react2TouchEvent(const platform::TouchEvent& e);
    // The open panel's tag, or -1.
    int getSselectedTabId() const;
    // Five of the player's yields under the tabs.
    void showYelds(const ResourceVector& yelds);
    void setSelectedTab(int tid);

    std::vector<std::unique_ptr<PlanningButton>> planningButtons;
    std::vector<std::unique_ptr<PlanningDetailTab>> planningDetails;
    int numTabs = 6;
    PlanningDetailTab* selectedTab = nullptr;

private:
    void pressButton(PlanningButton& btn);
};
