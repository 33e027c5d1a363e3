/*
 * Builds a side panel from two lookups on the tab's tag, one for the tint and one for the action
 * list. The buttons are owned by btns and shown as children of the panel. PlanningTabs opens and
 * closes panels through showOnScreen and uses the highlight method to keep one action selected.
 */
#include "gui/PlanningDetailTab.h"

#include "AssetsSelector.h"
#include "ConstLibrary.h"
#include "ingame/PlanningActionIds.h"

namespace {

using T = PlanningActionIds;

}  // namespace

std::uint32_t PlanningDetailTab::tintOf(int tid) {
    switch (tid) {
        case T::TAB_SCOUT:
            return 0x669900;
        case T::TAB_BUILD:
            return 0x660033;
        case T::TAB_WAR:
            return 0x990000;
        case T::TAB_DIPLO:
            return 0x707070;
        case T::TAB_EXPAND:
            return 0xCC6600;
        case T::TAB_SCIENCE:
            return 0x0033CC;
        default:
            return 0xFFFFFF;
    }
}

// The order of each list is the order of the buttons from top to bottom.
std::vector<int> PlanningDetailTab::actionsOf(int tid) {
    switch (tid) {
        case T::TAB_SCOUT:
            return {T::TAB_PLAN_SCOUT, T::TAB_CLEAR_SCOUT};
        case T::TAB_BUILD:
            return {T::TAB_BUILD_FIELD,  T::TAB_BUILD_HUNTER,  T::TAB_BUILD_FISH, T::TAB_BUILD_MINE,
                    T::TAB_BUILD_CASTLE, T::TAB_BUILD_OBELISK, T::TAB_CLEAR_BUILD};
        case T::TAB_WAR:
            return {T::TAB_PLAN_WAR, T::TAB_CLEAR_WAR, T::TAB_INCREASE_ARMY, T::TAB_DECREASE_ARMY};
        case T::TAB_DIPLO:
            return {T::TAB_FOUND_CITY,      T::TAB_INF_STAYASWEARE, T::TAB_INF_JOINCOMPLETELY,
                    T::TAB_INF_MAKE_COLONY, T::TAB_INF_REVOLT,      T::TAB_CANCEL_INF};
        case T::TAB_EXPAND:
            return {T::TAB_PLAN_EXPAND, T::TAB_CLEAR_EXPAND};
        // TAB_SCIENCE has a tint but no actions, so its panel is an empty column.
        default:
            return {};
    }
}

PlanningDetailTab::PlanningDetailTab(int tid) : bgd(AssetsSelector::AssetsClass::TEX_BGD), tag(tid) {
    const int gh = ConstLibrary::gameHeight;
    if (bgd.texture() != nullptr) {
        bgd.setWidth(100);
        bgd.setHeight(gh);
    }
    bgd.setColor(tintOf(tid));
    addChild(&bgd);
    const std::vector<int> tags = actionsOf(tid);
    const int n = static_cast<int>(tags.size());
    for (int i = 0; i < n; ++i) {
        auto b = std::make_unique<PlanningButton>(tags[i]);
        // Each button is centred in an equal share of the height: four buttons stand at 1/8, 3/8,
        // 5/8 and 7/8. An empty list skips the loop, so n is never 0 in the division.
        b->setPosition(50, static_cast<double>(gh) / n * (i + 0.5));
        // More than six buttons shrink to fit: seven are scaled to 6/7, about 0.86.
        if (n > 6) b->setScale(6.0 / n);
        addChild(b.get());
        btns.push_back(std::move(b));
    }
}

void PlanningDetailTab::showOnScreen(platform::Sprite* par, bool b) {
    if (par == nullptr) return;
    if (b) {
        par->addChild(this);
        // An action selected before the panel was closed does not stay selected on reopening.
        for (auto& btn : btns) btn->setHighlighted(false);
    } else if (parent() == par) {
        par->removeChild(this);
    }
}

// A null pb matches no button and so clears them all.
void PlanningDetailTab::cancelHighlightOfAllButtonsExcept(const PlanningButton* pb) {
    for (auto& btn : btns)
        if (btn.get() != pb) btn->setHighlighted(false);
}
