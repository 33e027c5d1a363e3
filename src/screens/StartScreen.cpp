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
constexpr double kCaptionY = 300;
// Kept clear between a mode caption and the middle or the edge of the page.
constexpr double kCaptionMargin = 12;

// A mode caption at its design place that shrinks, when it must, to fit its half of the page: the
// glyph font is wider than the layout was drawn for, and the Russian captions would otherwise run into
// each other and off the edge of a 16:9 or 4:3 screen. It fits itself again after a language switch.
class ModeCaption : public MultilangTextField {
public:
    ModeCaption(double designX, int textId, std::uint32_t color)
        : MultilangTextField(C::gameWidth, 2 * kCaptionSize, " ", 0, kCaptionSize, color),
          maxWidth_(C::gameWidth / 2.0 - 2 * kCaptionMargin) {
        setPosition(designX * C::gameWidth / C::W0, kCaptionY * C::gameHeight / C::H0);
        showTextId(textId);
        fit();
    }
    void updateLang() override {
        MultilangTextField::updateLang();
        fit();
    }

private:
    void fit() {
        const double w = getTextWidth();
        setScale(w > maxWidth_ && maxWidth_ > 0 ? maxWidth_ / w : 1);
    }
    double maxWidth_;
};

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

    classicCaption = std::make_unique<ModeCaption>(200, C::TID_CLASSIC, kClassicColor);
    addChild(classicCaption.get());
    experimentCaption = std::make_unique<ModeCaption>(600, C::TID_EXPERIMENT, kExperimentColor);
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
