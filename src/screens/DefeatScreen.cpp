/*
 * Lays out the game-over page once, in the constructor, and fills in its scores and graph again
 * before each change to it. A touch that begins on one of its two buttons requests the next page
 * by name.
 */
#include "screens/DefeatScreen.h"

#include "ConstLibrary.h"
#include "PlayHstory.h"
#include "PlayersAccount.h"
#include "ViewRoutines.h"
#include "screens/PageLayout.h"
#include "screens/PageRequests.h"

#include <string>

using namespace pagelayout;
using C = ConstLibrary;

DefeatScreen::DefeatScreen()
    : backButton(2, shareW(0.2), shareH(0.9275)), restartButton(3, shareW(0.5), shareH(0.85)) {
    historyGraph.setPosition(0.1 * C::gameWidth, 0.65 * C::gameHeight);
    addChild(&historyGraph);
    captionLine = ViewRoutines::createTextField(300, 80, 0, 72, C::TID_GAMOVER, " ", -1, 250);
    addChild(captionLine.get());
    lastScoreLine = ViewRoutines::createTextField(300, 200, 0, 96, -1, " ", -1, 130);
    addChild(lastScoreLine.get());
    // Given in stage units above the graph; createTextField takes design units.
    const double bestY = (historyGraph.y() - 0.3 * C::gameHeight) * C::H0 / C::gameHeight;
    // The graph stands at 0.65 of the page height, so this line lands at 0.65 - 0.3 = 0.35 of it,
    // which is 0.35 * H0 in design units.
    bestScoreLine = ViewRoutines::createTextField(300, bestY, 0, 36, C::TID_BEST, " ", -1, 85);
    addChild(bestScoreLine.get());
    addChild(&backButton);
    addChild(&restartButton);
    addEventListener(platform::TouchEvent::TOUCH, [this](const platform::Event& e) { onTouch(e); });
}

// With no history the graph gets an empty list, and with no account both scores read 0, so neither
// has to exist yet.
void DefeatScreen::updateViewBeforeTransition() {
    static const std::vector<int> none;
    historyGraph.showScoreHistory(PlayHstory::history ? PlayHstory::history->getAllHistory() : none);
    const PlayersAccount* account = PlayersAccount::account;
    lastScoreLine->showText(std::to_string(account ? account->getLastScore() : 0));
    bestScoreLine->showText(C::getTextOfId(C::TID_BEST) + ": " +
                            std::to_string(account ? account->getBestScore(0) : 0));
}

void DefeatScreen::onTouch(const platform::Event& e) {
    const platform::Touch* t = touchBegunOn(e, *this);
    if (t == nullptr) return;
    // Compares the target itself, not its ancestors: a touch whose target is some other object on
    // the page does nothing here.
    if (t->target() == &backButton) {
        backButton.animateClick();
        PageRequests::page("pageStart");
    } else if (t->target() == &restartButton) {
        restartButton.animateClick();
        PageRequests::page("pageGame");
    }
}
