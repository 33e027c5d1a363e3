/*
 * Builds a button whose tag picks its face frame, with a hidden selection mark and an optional
 * value text. PlanningTabs makes the main tabs with a text and PlanningDetailTab the action
 * buttons without one; both change the selection through setHighlighted.
 */
#include "gui/PlanningButton.h"

#include "AssetsSelector.h"
#include "Numbers.h"
#include "ingame/PlanningActionIds.h"

namespace {

using A = AssetsSelector::AssetsClass;
using T = PlanningActionIds;

}  // namespace

int PlanningButton::faceFrame(int tid) {
    // These tags are their own frame numbers; tags above 8 need the table below.
    if (tid >= 0 && tid <= 8) return tid;
    switch (tid) {
        case T::TAB_CLEAR_EXPAND:
        case T::TAB_CLEAR_BUILD:
        case T::TAB_CLEAR_WAR:
        case T::TAB_CANCEL_INF:
            return 7;
        case T::TAB_PLAN_WAR:
            return 9;
        case T::TAB_BUILD_FISH:
            return 10;
        case T::TAB_BUILD_FIELD:
            return 11;
        case T::TAB_BUILD_HUNTER:
            return 12;
        case T::TAB_BUILD_OBELISK:
            return 13;
        case T::TAB_BUILD_MINE:
            return 14;
        case T::TAB_FOUND_CITY:
            return 15;
        case T::TAB_INF_JOINCOMPLETELY:
            return 17;
        case T::TAB_INF_REVOLT:
            return 18;
        case T::TAB_INF_MAKE_COLONY:
            return 16;
        case T::TAB_INF_STAYASWEARE:
            return 19;
        case T::TAB_INCREASE_ARMY:
            return 24;
        case T::TAB_DECREASE_ARMY:
            return 25;
        case T::TAB_BUILD_CASTLE:
            return 26;
        default:
            // An unlisted tag shows the same face as tag 0.
            return 0;
    }
}

PlanningButton::PlanningButton(int tid, bool needsTxt)
    : tag(tid), baseMc(&A::TXS_TABSBTNS), highlightMark(A::TEX_TABHIGHLIGHT) {
    setTouchGroup(true);
    // The first frame's size sets the pivot for whichever frame is shown.
    if (!A::TXS_TABSBTNS.empty() && A::TXS_TABSBTNS.front() != nullptr) {
        baseMc.setPivotX(A::TXS_TABSBTNS.front()->width / 2.0);
        baseMc.setPivotY(A::TXS_TABSBTNS.front()->height / 2.0);
    }
    baseMc.setCurrentFrame(faceFrame(tid));
    addChild(&baseMc);
    if (highlightMark.texture() != nullptr) {
        highlightMark.setPivotX(highlightMark.texture()->width / 2.0);
        highlightMark.setPivotY(highlightMark.texture()->height / 2.0);
    }
    // The mark stays a child even when hidden, so selecting only switches its visibility.
    highlightMark.setVisible(false);
    addChild(&highlightMark);
    if (needsTxt) {
        ptsTxt = std::make_unique<MultilangTextField>(100, 40, " ", A::FID_BIG, 24, 0xFFFF00);
        ptsTxt->setPosition(0, 35);
        addChild(ptsTxt.get());
    }
}

// Keeps the mark and isSelected in step. PlanningTabs reads isSelected to decide what a press
// does, so showing or hiding the mark directly would break the toggle.
void PlanningButton::setHighlighted(bool b) {
    highlightMark.setVisible(b);
    isSelected = b;
}

void PlanningButton::showVal(double val) {
    if (ptsTxt) ptsTxt->showText(numbers::formatOneDecimal(val));
}
