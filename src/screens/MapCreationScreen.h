#pragma once

#include "MultilangTextField.h"
#include "gui/PicInterfaceButton.h"
#include "ingame/GameSettings.h"
#include "screens/GeneralScreen.h"

#include <array>
#include <memory>

// The map settings of a new game: water share, landmass layout, number of enemies and map side, each
// with a decrease and an increase button, and the start button that fills the settings record and
// starts the game. The values stay between visits.
class MapCreationScreen : public GeneralScreen {
public:
    static constexpr double WATER_MIN = 0.2;
    static constexpr double WATER_MAX = 0.8;
    static constexpr double WATER_STEP = 0.1;
    static constexpr int LANDMASS_TYPES = 4;
    static constexpr int ENEMIES_MAX = 98;
    static constexpr int SIDE_MIN = 20;
    static constexpr int SIDE_MAX = 200;
    static constexpr int SIDE_STEP = 2;

    // The value lines with buttons, in the order of the rows.
    enum Row { ROW_WATER, ROW_LANDMASS, ROW_ENEMIES, ROW_SIZE, ROW_COUNT };

    MapCreationScreen();

    // Filled by the start button; the game page reads it when the session starts.
    GameSettings gs;

    double waterPercent = 0.5;
    int landmassType = 0;
    int enemies = 10;
    int mapSide = 40;

    std::unique_ptr<MultilangTextField> titleLine;
    std::unique_ptr<MultilangTextField> explanationLine;
    // The lines of the rows, by Row.
    std::array<std::unique_ptr<MultilangTextField>, ROW_COUNT> valueLines;
    PicInterfaceButton startButton;
    std::array<std::unique_ptr<PicInterfaceButton>, ROW_COUNT> decreaseButtons;
    std::array<std::unique_ptr<PicInterfaceButton>, ROW_COUNT> increaseButtons;

private:
    void onTouch(const platform::Event& e);
    // One step of a row's value, down (-1) or up (+1), and its line shown again.
    void stepRow(int row, int dir);
    void showRow(int row);
    void startGame();
};
