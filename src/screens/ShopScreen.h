#pragma once

#include "gui/PicInterfaceButton.h"
#include "screens/GeneralScreen.h"

// A back button and one item that does nothing: there is nothing to buy.
class ShopScreen : public GeneralScreen {
public:
    ShopScreen();

    PicInterfaceButton backButton;
    PicInterfaceButton itemButton;

private:
    void onTouch(const platform::Event& e);
};
