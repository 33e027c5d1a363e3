#pragma once

#include "gui/CityDialogue.h"
#include "gui/CountryYeldInformer.h"
#include "gui/PlanningTabs.h"
#include "gui/ProjectConfirmatonTab.h"
#include "gui/SpeedControlButton.h"
#include "gui/StatusBar.h"
#include "ingame/InterfaceReceiver.h"
#include "ingame/PlanningActionIds.h"
#include "ingame/core/MapControllerReceiver.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/TouchEvent.h"

#include <string>

class CellBuilding;
class GameHexCell;
class ResultEvent;

// The top layer of the game page: status line, yield line, city panel, message tab, planning tabs
// and move clock. It decides which of them gets a touch, turns the clock's requests into moves and
// takes the game model's notifications. One instance, built once with the game page.
class RuxInterface : public platform::Sprite,
                     public InterfaceReceiver,
                     public MapControllerReceiver,
                     public PlanningActionIds {
public:
    // Button ids of the city interface; "RuxButtons4atl" holds frames 2 x id and 2 x id + 1 for
    // each. Only BTN_EXIT is live; the city-building ids fix where the building icons lie.
    static constexpr int BTN_ALLPROJECTS = 0;
    static constexpr int BTN_NEXTTURN = 1;
    static constexpr int BTN_BUILDGROUP = 2;
    static constexpr int BTN_FOUNDCITY = 3;
    static constexpr int BTN_ATTACK = 4;
    static constexpr int BTN_GETCELL = 5;
    static constexpr int BTN_EXPLORE = 6;
    static constexpr int BTN_BUILD_HUNTERSHUT = 7;
    static constexpr int BTN_BUILD_FARM = 8;
    static constexpr int BTN_BUILD_MINE = 9;
    static constexpr int BTN_BUILD_FISHERMAN = 10;
    static constexpr int BTN_BUILD_OBELISK = 11;
    static constexpr int BTN_BUILD_ROAD = 12;
    static constexpr int BTN_BUILD_BLACKSMYTH = 13;
    static constexpr int BTN_BUILD_WINDMILL = 14;
    static constexpr int BTN_BUILD_WATERMILL = 15;
    static constexpr int BTN_BUILD_DAMB = 16;
    static constexpr int BTN_BUILD_OBSERVATORY = 17;
    static constexpr int BTN_BUILD_LIBRARY = 18;
    static constexpr int BTN_BUILD_HARBOR = 19;
    static constexpr int BTN_BUILD_LUBMERMILL = 20;
    static constexpr int BTN_BUILD_CAMP = 21;
    static constexpr int BTN_BUILD_TOWER = 22;
    static constexpr int BTN_INFLUENCE = 23;
    static constexpr int BTN_BUILD_CASTLE = 24;
    static constexpr int BTN_BUILD_CITYHALL = 26;
    static constexpr int BTN_BUILD_GRANARY = 27;
    static constexpr int BTN_BUILD_TEMPLE = 28;
    static constexpr int BTN_BUILD_BARRACKS = 29;
    static constexpr int BTN_BUILD_HOUSING = 30;
    static constexpr int BTN_BUILD_COLONY_ADMIN = 31;
    static constexpr int BTN_BUILD_FORGE = 32;
    static constexpr int BTN_BUILD_DIPLOACADEMY = 33;
    static constexpr int BTN_BUILD_SCOUTSCHOOL = 34;
    static constexpr int BTN_BUILD_CAPITOL = 35;
    static constexpr int BTN_CONVERT_SOFTPOWER = 36;
    static constexpr int BTN_CONVERT_RULE = 37;
    static constexpr int BTN_CONVERT_SCOUT = 38;
    static constexpr int BTN_SEVERALMOVES = 39;

    RuxInterface();
    ~RuxInterface() override;
    RuxInterface(const RuxInterface&) = delete;
    RuxInterface& operator=(const RuxInterface&) = delete;

    // The game page: true when the interface took the touch and the map must not see it.
    bool react2TouchEvent(const platform::TouchEvent& e);
    void reset();
    void doNextTurn(bool needsRepeats = false);
    void PauseMakingMoves();
    void updateOpenCityProjectsProgress();
    void updateCityInfluences();
    // The app's space key.
    void react2SpacePressed();

    // The map controller.
    void tempoparilyPause() override;
    void releaseTempoparyPause() override;
    void logCityInfluencesAndIdeas(GameHexCell* cell) override;
    void openCityDialogue(bool b = true, CellBuilding* ct = nullptr) override;
    int selectedTabId() const override;

    // The game model.
    void showCurrentTurn(int n) override;
    void showYeldsOnTabs(const ResourceVector& yelds) override;
    void updateYelds() override;
    void hideYelds() override;
    void logVal(const std::string& s) override;
    void showMessage(const std::string& str) override;
    void updateProjectsInOpenCityIfNeeded(GameHexCell* cl) override;

    void onTabButtonClick(const ResultEvent& e);

    // The one instance, or null.
    static inline RuxInterface* ruxInterface = nullptr;

    StatusBar statusBar;
    CountryYeldInformer yeldInformer;
    CityDialogue cityDialogue;
    ProjectConfirmatonTab projConfTab;
    PlanningTabs planningTabs;
    SpeedControlButton speedController;
};
