#pragma once

#include "screens/GeneralScreen.h"

// A page with nothing of its own; the router has no way to it.
class PauseScreen : public GeneralScreen {
public:
    PauseScreen() = default;
};
