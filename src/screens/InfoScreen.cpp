/*
 * Builds a page of three text lines and two buttons, then handles its touches in one listener. A
 * button is recognised by comparing the touch's target with the member's address, and its tap
 * opens the maker's address or requests the start page. A touch on neither button only matters in
 * the corner, where it moves the tap count on.
 */
#include "screens/InfoScreen.h"

#include "ConstLibrary.h"
#include "PlayersAccount.h"
#include "ViewRoutines.h"
#include "WebAddresses.h"
#include "screens/PageLayout.h"
#include "screens/PageRequests.h"

using namespace pagelayout;
using C = ConstLibrary;

InfoScreen::InfoScreen()
    // The link stands 300 stage units from the left at any width.
    : makerButton(16, 300, shareH(0.75)), backButton(2, shareW(0.2), shareH(0.9275)) {
    titleLine = ViewRoutines::createTextField(300, 67, 0, TITLE_SIZE, C::TID_INFO);
    addChild(titleLine.get());
    creditLine = ViewRoutines::createTextField(300, 300, 0, CREDIT_SIZE, C::TID_VELMORAND);
    addChild(creditLine.get());
    addChild(&makerButton);
    addChild(&backButton);
    // Below the credit line, clear of the buttons; empty until the tenth corner tap.
    idLine = ViewRoutines::createTextField(300, 390, 0, ID_SIZE, -1, " ");
    addChild(idLine.get());
    addEventListener(platform::TouchEvent::TOUCH, [this](const platform::Event& e) { onTouch(e); });
}

void InfoScreen::onTouch(const platform::Event& e) {
    // Null for any phase but the beginning, so a finger that moves or lifts in the corner adds no
    // tap.
    const platform::Touch* t = touchBegunOn(e, *this);
    if (t == nullptr) return;
    const platform::DisplayObject* target = t->target();
    if (target == &makerButton) {
        makerButton.animateClick();
        WebAddresses::open(WebAddresses::makerAddress());
    } else if (target == &backButton) {
        backButton.animateClick();
        PageRequests::page("pageStart");
    } else if (t->globalX() <= CORNER && t->globalY() <= CORNER) {
        // Counted before the test, so the tenth tap itself shows the identifier. Without an
        // account the count still grows, and the first corner tap after one exists shows it.
        ++cornerTaps;
        if (cornerTaps >= TAPS_TO_SHOW_ID && PlayersAccount::account)
            idLine->showText(PlayersAccount::account->playerUID());
    }
}
