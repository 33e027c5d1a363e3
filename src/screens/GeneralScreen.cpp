#include "screens/GeneralScreen.h"

#include "AssetsSelector.h"
#include "ConstLibrary.h"

GeneralScreen::GeneralScreen() : background_(AssetsSelector::AssetsClass::TEX_BGD) {
    background_.setPosition(0, 0);
    if (background_.texture() != nullptr) {
        background_.setWidth(ConstLibrary::gameWidth);
        background_.setHeight(ConstLibrary::gameHeight);
    }
    background_.setColor(BGD_COLOR);
    addChild(&background_);
    // The base's own version: a constructor cannot reach an override, and none adds anything here.
    GeneralScreen::enableControls(false);
}

void GeneralScreen::enableControls(bool b) {
    setTouchable(b);
    setTouchGroup(!b);
}
