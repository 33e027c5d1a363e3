/*
 * Pairs each main tab button with a detail panel at the same index, which is also their tag.
 * react2TouchEvent finds the pressed button, pressButton changes the selection, and the event goes
 * out last. At most one panel is open, and selectedTab points to it without owning it.
 */
#include "gui/PlanningTabs.h"

#include "ConstLibrary.h"
#include "ResultEvent.h"
#include "ingame/PlanningActionIds.h"
#include "ingame/Rux3Consts.h"

#include <array>

PlanningTabs::PlanningTabs() {
    const double gh = ConstLibrary::gameHeight;
    for (int i = 0; i < numTabs; ++i) {
        auto b = std::make_unique<PlanningButton>(i, true);
        // With a height of 600 the six centres fall at 50, 150 and so on to 550.
        b->setPosition(50, gh / numTabs * (i + 0.5));
        addChild(b.get());
        planningButtons.push_back(std::move(b));
        auto d = std::make_unique<PlanningDetailTab>(i);
        d->setPosition(100, 0);
        planningDetails.push_back(std::move(d));
    }
    // No index equals -1, so this starts with every panel closed.
    setSelectedTab(-1);
}

// Sends no event; only pressButton does, so calls from code stay silent.
void PlanningTabs::setSelectedTab(int tid) {
    selectedTab = nullptr;
    for (int i = 0; i < numTabs; ++i) {
        planningButtons[i]->setHighlighted(i == tid);
        planningDetails[i]->showOnScreen(this, i == tid);
        if (i == tid) selectedTab = planningDetails[i].get();
    }
}

int PlanningTabs::getSselectedTabId() const {
    return selectedTab != nullptr ? selectedTab->tag : -1;
}

void PlanningTabs::showYelds(const ResourceVector& yelds) {
    using R = Rux3Consts;
    constexpr std::array<int, 5> slots{R::PARAM_SENTRY, R::PARAM_LABOR, R::PARAM_MILPOWER, R::PARAM_SOFTPOWER,
                                       R::PARAM_RULE};
    // Five slots serve six tabs, so the last tab's text is left alone.
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) planningButtons[i]->showVal(yelds[slots[i]]);
}

void PlanningTabs::pressButton(PlanningButton& btn) {
    if (btn.tag < PlanningActionIds::MAIN_TAB_COUNT) {
        // Pressing the open tab closes it.
        setSelectedTab(btn.isSelected ? -1 : btn.tag);
    } else {
        btn.setHighlighted(!btn.isSelected);
        if (btn.isSelected && selectedTab != nullptr) selectedTab->cancelHighlightOfAllButtonsExcept(&btn);
    }
    // Sent after the change, so the flag is the new state.
    dispatchEvent(ResultEvent(INTERFACE_CLICK, btn.tag, btn.isSelected ? 1 : 0));
}

bool PlanningTabs::react2TouchEvent(const platform::TouchEvent& e) {
    if (!visible()) return false;
    const auto mine = e.getTouches(*this);
    if (mine.empty()) return false;
    for (const platform::Touch* t : mine) {
        if (t->phase() != platform::TouchPhase::Began) continue;
        auto* btn = dynamic_cast<PlanningButton*>(t->target());
        if (btn == nullptr) continue;
        // An action button counts only while its panel is the open one.
        if (btn->tag >= PlanningActionIds::MAIN_TAB_COUNT &&
            (selectedTab == nullptr || !selectedTab->contains(btn)))
            continue;
        pressButton(*btn);
    }
    // True means the touch was on this column or its open panel, even if no button was pressed.
    return true;
}
