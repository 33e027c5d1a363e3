#pragma once

#include "MultilangTextField.h"
#include "gui/PicInterfaceButton.h"
#include "screens/GeneralScreen.h"

#include <memory>
#include <vector>

// Sound and language, the way back to the start page or into the game, and the manual. Opened from
// the start page it has no resume button; opened from the game it has one.
class SettingsScreen : public GeneralScreen {
public:
    static constexpr int TITLE_SIZE = 72;
    static constexpr int CAPTION_SIZE = 32;

    SettingsScreen();

    // param 1: opened from the game. param 0 hides the resume button and its caption; any other
    // value shows them.
    void showInterface(int param);
    // The sound buttons follow the mute flag before every change to this page.
    void updateViewBeforeTransition() override;

    // Where the back key leads: back into the game when it was opened from the game.
    bool isCalledFromGame = false;

    std::unique_ptr<MultilangTextField> titleLine;
    PicInterfaceButton exitButton;
    std::unique_ptr<MultilangTextField> exitCaption;
    PicInterfaceButton resumeButton;
    std::unique_ptr<MultilangTextField> resumeCaption;
    PicInterfaceButton manualButton;
    std::unique_ptr<MultilangTextField> manualCaption;
    // One of the two is on the page: the one that matches the mute flag.
    PicInterfaceButton soundOnButton;
    PicInterfaceButton soundOffButton;
    // One per selectable language, tagged with its language id + 1.
    std::vector<std::unique_ptr<PicInterfaceButton>> langButtons;

private:
    void onTouch(const platform::Event& e);
    void showSoundButton(bool muted);
    void toggleMute();
};
