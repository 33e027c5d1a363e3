#include "screens/ShopScreen.h"

#include "ConstLibrary.h"
#include "screens/PageLayout.h"
#include "screens/PageRequests.h"

using namespace pagelayout;

// Stage units: the back button near the top-right corner, the item just below it.
ShopScreen::ShopScreen() : backButton(2, shareW(0.9275), 64), itemButton(5, shareW(0.9), 100) {
    addChild(&backButton);
    addChild(&itemButton);
    addEventListener(platform::TouchEvent::TOUCH, [this](const platform::Event& e) { onTouch(e); });
}

void ShopScreen::onTouch(const platform::Event& e) {
    const platform::Touch* t = touchBegunOn(e, *this);
    if (t == nullptr || t->target() != &backButton) return;
    backButton.animateClick();
    PageRequests::page("pageStart");
}
