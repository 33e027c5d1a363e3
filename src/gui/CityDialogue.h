#pragma once

#include "MultilangTextField.h"
#include "gui/CityBuildingUpgradeButton.h"
#include "gui/ScreenTreeButton.h"
#include "ingame/MapBorderSprite.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/TouchEvent.h"

#include <array>
#include <memory>
#include <vector>

class CellBuilding;
class GameHexCell;
class Project;
class ResultEvent;

// The city panel on the right edge of the game page: the population line and six building rows,
// each starting or cancelling the next level of a city building of the shown city.
class CityDialogue : public platform::Sprite {
public:
    // The row types, top to bottom: granary, forge, housing, temple, diplomats' academy, barracks.
    static constexpr std::array<int, 6> ROW_TYPES{3, 8, 6, 4, 9, 5};

    CityDialogue();

    void initFromCity(CellBuilding* ct);
    // The shown city again hides the panel; another city fills it and shows it.
    void updateOrCloseFromCity(CellBuilding* ct);
    void updateProjectsProgress();
    void updateInformers();
    bool react2TouchEvent(const platform::TouchEvent& e);
    // The panel never follows single cells: the refresh after each move covers them.
    bool isFromCell(const GameHexCell*) const { return false; }
    void reInit() {}
    // True while the shown city's province belongs to the player's country.
    bool showsPlayersCity() const;

    int dlgWidth;
    int dlgHeight;
    CellBuilding* selectedCity = nullptr;
    platform::Image background;
    MapBorderSprite frame;
    MultilangTextField cityPopCap;
    platform::Sprite projArtLayer;
    platform::Sprite projTextLayer;
    ScreenTreeButton closeBtn;
    std::vector<std::unique_ptr<CityBuildingUpgradeButton>> bldButtons;
    std::vector<Project*> provProjects;

private:
    void onBuildingUpgrade(const ResultEvent& e);
};
