#pragma once

#include "MultilangTextField.h"
#include "gui/PicInterfaceButton.h"
#include "screens/GeneralScreen.h"

#include <memory>

// The maker's credit, a link to the maker's site and the way back. Ten taps in the top-left corner
// show the player identifier, for support.
class InfoScreen : public GeneralScreen {
public:
    static constexpr int TITLE_SIZE = 96;
    static constexpr int CREDIT_SIZE = 48;
    static constexpr int ID_SIZE = 24;
    // A corner tap lands at most this far from the stage's top-left corner on both axes.
    static constexpr double CORNER = 100;
    // The corner tap from which on the identifier shows.
    static constexpr int TAPS_TO_SHOW_ID = 10;

    InfoScreen();

    std::unique_ptr<MultilangTextField> titleLine;
    std::unique_ptr<MultilangTextField> creditLine;
    PicInterfaceButton makerButton;
    PicInterfaceButton backButton;
    std::unique_ptr<MultilangTextField> idLine;
    // Corner taps in this run; never reset.
    int cornerTaps = 0;

private:
    void onTouch(const platform::Event& e);
};
