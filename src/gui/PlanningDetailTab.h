#pragma once

#include "gui/PlanningButton.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/Sprite.h"

#include <memory>
#include <vector>

// One planning tab's side panel: a tinted column with the tab's action buttons, top to bottom.
class PlanningDetailTab : public platform::Sprite {
public:
    explicit PlanningDetailTab(int tid);

    // True adds the panel to par with no button highlighted; false takes it out of par.
    void showOnScreen(platform::Sprite* par, bool b);
    void cancelHighlightOfAllButtonsExcept(const PlanningButton* pb);

    // The tint and the action tags of a tab's panel.
    static std::uint32_t tintOf(int tid);
    static std::vector<int> actionsOf(int tid);

    platform::Image bgd;
    std::vector<std::unique_ptr<PlanningButton>> btns;
    int tag;
};
