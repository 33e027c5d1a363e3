#pragma once

#include "MultilangTextField.h"
#include "gui/ProgressGauge.h"
#include "ingame/MapBorderSprite.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/MovieClip.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/TouchEvent.h"

// One building row of the city panel, 200 x 66: its art goes into one holder and its level text
// into another, which the panel puts into layers of its own so that every text lies above every
// row's art. Sends "buildingUpgrade" (a ResultEvent: the building type, 1 to start, 0 to cancel).
class CityBuildingUpgradeButton : public platform::Sprite {
public:
    static constexpr const char* BUILDING_UPGRADE = "buildingUpgrade";
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 66;
    static constexpr int FRAME_CANCEL = 1;
    static constexpr int FRAME_START = 2;

    CityBuildingUpgradeButton(int bldgTp, platform::Sprite* iml, platform::Sprite* txl);

    void setCoords(int ax, int ay);
    void updateLevel(int lvl);
    void showProgress(double invested, double total);
    void hideProgress();
    bool react2TouchEvent(const platform::TouchEvent& e);

    // The "RuxButtons4atl" frame of a city building's icon.
    static int iconFrame(int bldgTp);
    // The status line's text for the icon: name, effect and the labour of the next level.
    std::string infoText() const;

    int buildingTypeId;
    int buildingTypeLevel = 1;
    platform::Sprite imgHolder;
    platform::Sprite txtHolder;
    platform::Image bgd;
    MapBorderSprite frame;
    platform::MovieClip bldMc;
    ProgressGauge bldProgressGauge;
    platform::MovieClip bldUpgradeBtn;
    MultilangTextField bldNameText;
};
