#pragma once

#include "MultilangTextField.h"
#include "gui/PicInterfaceButton.h"
#include "gui/ScoreHistoryInformer.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/MovieClip.h"
#include "screens/GeneralScreen.h"

#include <memory>

// The first page: the title over the start picture, the two game modes, the ways to the info and
// settings pages, the version and the history graph.
class StartScreen : public GeneralScreen {
public:
    StartScreen();

    // The history graph is drawn again before every change to this page.
    void updateViewBeforeTransition() override;

    platform::Image startPicture;
    // Its frame follows the language at construction only.
    platform::MovieClip title;
    std::unique_ptr<MultilangTextField> classicCaption;
    std::unique_ptr<MultilangTextField> experimentCaption;
    PicInterfaceButton classicButton;
    PicInterfaceButton experimentButton;
    PicInterfaceButton infoButton;
    PicInterfaceButton settingsButton;
    std::unique_ptr<MultilangTextField> versionText;
    ScoreHistoryInformer historyGraph;

private:
    void onTouch(const platform::Event& e);
    void startMode(bool experimental, const char* logLine);
};
