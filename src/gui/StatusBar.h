#pragma once

#include "MultilangTextField.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/Sprite.h"

class GameHexCell;

// The status line at the bottom of the game page: the last piece of news, a tab's caption, a city
// building's description, or the influences and ideas of a city, which then follow the moves.
class StatusBar : public platform::Sprite {
public:
    StatusBar();

    // Shows s and ends the influence read-out.
    void logVal(const std::string& s);
    void logCityInfluences(GameHexCell* cell);
    // Rebuilds a shown influence read-out from the current model values.
    void updateCellInfluence();

    platform::Image background;
    MultilangTextField tf;
    GameHexCell* attachedCell = nullptr;
    bool wasShowingCellInfluence = false;

private:
    static std::string influenceText(const GameHexCell& cell);
};
