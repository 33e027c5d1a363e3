/*
 * Lays out the exit, resume and manual buttons, one sound button and a grid of language buttons,
 * and handles their taps in one listener. The mute flag is not stored here: it is read from the
 * account whenever the sound button has to be chosen, so a change made elsewhere shows at the next
 * transition. showInterface decides separately whether the resume button is visible.
 */
#include "screens/SettingsScreen.h"

#include "ConstLibrary.h"
#include "PlayersAccount.h"
#include "ViewRoutines.h"
#include "screens/PageLayout.h"
#include "screens/PageRequests.h"

using namespace pagelayout;
using C = ConstLibrary;

namespace {

// With no account the sound counts as on.
bool muted() {
    return PlayersAccount::account && PlayersAccount::account->isMute();
}

// Only the letters a to z change, so "ru" becomes "RU" and any other byte stays as it is.
std::string upper(const std::string& code) {
    std::string out = code;
    for (char& ch : out)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return out;
}

}  // namespace

SettingsScreen::SettingsScreen()
    : exitButton(2, shareW(0.2), shareH(0.8)),
      resumeButton(0, shareW(0.5), shareH(0.8)),
      manualButton(8, shareW(0.8), shareH(0.8)),
      soundOnButton(10, shareW(0.2), shareH(0.3)),
      soundOffButton(11, shareW(0.2), shareH(0.3)) {
    titleLine = ViewRoutines::createTextField(300, 67, 0, TITLE_SIZE, C::TID_SETTINGS);
    addChild(titleLine.get());

    addChild(&exitButton);
    exitCaption = ViewRoutines::createTextField(160, 550, 0, CAPTION_SIZE, C::TID_EXIT);
    addChild(exitCaption.get());
    addChild(&resumeButton);
    resumeCaption = ViewRoutines::createTextField(400, 550, 0, CAPTION_SIZE, C::TID_RESUME);
    addChild(resumeCaption.get());
    addChild(&manualButton);
    manualCaption = ViewRoutines::createTextField(640, 550, 0, CAPTION_SIZE, C::TID_MANUAL);
    addChild(manualCaption.get());

    // Puts the first of the two sound buttons on the page; until this call neither has a parent.
    showSoundButton(muted());

    const int step = shareW(0.2);
    for (std::size_t i = 0; i < C::gameLangsList.size(); ++i) {
        // Four buttons to a row. Index 5 gives column 1, row 1, which stands at 0.4 of the width.
        // Rows are also spaced by the width step, so the gaps are equal both ways.
        const int col = static_cast<int>(i % 4), row = static_cast<int>(i / 4);
        auto b = std::make_unique<PicInterfaceButton>(12, shareW(0.2) + step * col, shareH(0.5) + step * row);
        b->addCaption(upper(C::gameLangsList[i]));
        // The first language gets tag 1, which leaves 0 free to mean no language; onTouch takes
        // the one off again.
        b->tag = static_cast<int>(i) + 1;
        addChild(b.get());
        // The page's child list was given the raw pointer. Moving the unique_ptr, or growing the
        // vector, does not move the button itself, so that pointer stays valid.
        langButtons.push_back(std::move(b));
    }
    addEventListener(platform::TouchEvent::TOUCH, [this](const platform::Event& e) { onTouch(e); });
}

void SettingsScreen::showInterface(int param) {
    // The two tests differ: a param of 2 shows the resume button but does not count as called from
    // the game.
    isCalledFromGame = param == 1;
    const bool shown = param != 0;
    resumeButton.setVisible(shown);
    resumeCaption->setVisible(shown);
}

void SettingsScreen::updateViewBeforeTransition() {
    showSoundButton(muted());
}

void SettingsScreen::showSoundButton(bool isMuted) {
    PicInterfaceButton& shown = isMuted ? soundOffButton : soundOnButton;
    PicInterfaceButton& gone = isMuted ? soundOnButton : soundOffButton;
    gone.removeFromParent();
    // The parent test lets this run again with an unchanged flag without adding the button twice.
    if (shown.parent() != this) addChild(&shown);
}

void SettingsScreen::toggleMute() {
    PlayersAccount* account = PlayersAccount::account;
    if (account == nullptr) return;
    account->setMute(!account->isMute());
    // The flag has already flipped here, so the button that animates is the one that has just
    // taken the tapped one's place.
    showSoundButton(account->isMute());
    (account->isMute() ? soundOffButton : soundOnButton).animateClick();
}

void SettingsScreen::onTouch(const platform::Event& e) {
    const platform::Touch* t = touchBegunOn(e, *this);
    if (t == nullptr) return;
    const platform::DisplayObject* target = t->target();
    if (target == &manualButton) {
        manualButton.animateClick();
        PageRequests::manual();
    } else if (target == &exitButton) {
        exitButton.animateClick();
        PageRequests::page("pageStart");
    } else if (target == &resumeButton) {
        resumeButton.animateClick();
        PageRequests::page("gameResume");
    } else if (target == &soundOnButton || target == &soundOffButton) {
        toggleMute();
    } else {
        // A touch on the background or a caption also gets here and matches no button.
        for (const auto& b : langButtons) {
            if (target != b.get() || b->tag <= 0) continue;
            b->animateClick();
            C::changeLang(b->tag - 1);
            return;
        }
    }
}
