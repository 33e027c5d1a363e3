#include "screens/StartScreen.h"

#include "AssetsSelector.h"
#include "ConstLibrary.h"
#include "PlayHstory.h"
#include "StatsWrapper.h"
#include "ViewRoutines.h"
#include "screens/PageLayout.h"
#include "screens/PageRequests.h"

#include <algorithm>

using namespace pagelayout;
using A = AssetsSelector::AssetsClass;
using C = ConstLibrary;

namespace {

constexpr std::uint32_t kClassicColor = 0xFFFFFF;
constexpr std::uint32_t kExperimentColor = 0xFF0000;
constexpr int kCaptionSize = 36;

const std::vector<int>& playHistory() {
    static const std::vector<int> none;
    return PlayHstory::history ? PlayHstory::history->getAllHistory() : none;
}

}  // namespace

StartScreen::StartScreen()
    : startPicture(A::TEX_BGD_START),
      title(&A::TXS_MAINCAP),
      classicButton(0, designX(200), designY(390)),
      experimentButton(0, designX(600), designY(390)),
      infoButton(8, designX(300), designY(542)),
      settingsButton(7, designX(500), designY(542)) {
    if (const platform::Texture* t = startPicture.texture(); t && t->width > 0 && t->height > 0) {
        startPicture.setScale(std::max(static_cast<double>(C::gameWidth) / t->width,
                                       static_cast<double>(C::gameHeight) / t->height));
    }
    startPicture.setAlpha(0.5);
    addChild(&startPicture);

    title.setCurrentFrame(C::gameLanguageId == C::LANG_RU ? 1 : 0);
    if (const platform::Texture* t = title.texture()) {
        title.setPivotX(t->width / 2.0);
        title.setPivotY(t->height / 2.0);
    }
    title.setPosition(C::gameWidth / 2.0, 0.25 * C::gameHeight);
    addChild(&title);

    classicCaption = ViewRoutines::createTextField(200, 300, 0, kCaptionSize, C::TID_CLASSIC);
    classicCaption->setTextColor(kClassicColor);
    addChild(classicCaption.get());
    experimentCaption = ViewRoutines::createTextField(600, 300, 0, kCaptionSize, C::TID_EXPERIMENT);
    experimentCaption->setTextColor(kExperimentColor);
    addChild(experimentCaption.get());

    for (PicInterfaceButton* b : {&classicButton, &experimentButton, &infoButton, &settingsButton})
        addChild(b);

    versionText = ViewRoutines::createTextField(100, 550, 0, kCaptionSize, -1, C::versionNum);
    addChild(versionText.get());

    historyGraph.setPosition(0.1 * C::gameWidth, C::gameHeight * 460.0 / 600.0);
    historyGraph.showScoreHistory(playHistory());
    addChild(&historyGraph);

    addEventListener(platform::TouchEvent::TOUCH, [this](const platform::Event& e) { onTouch(e); });
}

void StartScreen::updateViewBeforeTransition() {
    historyGraph.showScoreHistory(playHistory());
}

void StartScreen::startMode(bool experimental, const char* logLine) {
    // The page's "/Screen/" event goes out before the mode's line.
    PageRequests::page("pagePrestart");
    PageRequests::mode(experimental);
    if (StatsWrapper::stats) StatsWrapper::stats->logText(logLine);
}

void StartScreen::onTouch(const platform::Event& e) {
    const platform::Touch* t = touchBegunOn(e, *this);
    if (t == nullptr) return;
    const platform::DisplayObject* target = t->target();
    if (target == &classicButton) {
        classicButton.animateClick();
        startMode(false, "Classic started");
    } else if (target == &experimentButton) {
        experimentButton.animateClick();
        startMode(true, "Experimetal started");
    } else if (target == &infoButton) {
        infoButton.animateClick();
        PageRequests::page("pageInfo");
    } else if (target == &settingsButton) {
        settingsButton.animateClick();
        PageRequests::page("pageSettings", 0);
    }
}
