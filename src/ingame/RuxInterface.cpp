/*
 * Wires the interface widgets together and passes requests between them, the map and the game
 * model. Touches go from widget to widget until one takes them. A press on a tab arrives as an
 * event and changes both the map layers and the action a map click will perform, while the clock's
 * event becomes a move on the game map. Game state is read through static pointers that may be
 * null, so the handlers check them before use. Which yields are shown depends on whether the city
 * panel is visible, so that panel has to change before the yields are refreshed.
 */
#include "ingame/RuxInterface.h"

#include "ConstLibrary.h"
#include "ResultEvent.h"
#include "ingame/CellBuilding.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/MapActionReceiver.h"
#include "ingame/MapLayerReceiver.h"
#include "ingame/Province.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/VisualHexMap.h"

namespace {

// The first country in the map's list counts as the player's. The result is null while there is no
// map or the list is empty, so callers must test it.
Country* playerCountry() {
    GameHexMap* m = GameHexMap::map;
    if (m == nullptr || m->countries.empty()) return nullptr;
    return m->countries[0].get();
}

}  // namespace

RuxInterface::RuxInterface() {
    // The same object is published under three static types, so code that knows only a receiver
    // type can still reach it. A later instance would take over all three pointers, which is why
    // the destructor compares each one before clearing it.
    ruxInterface = this;
    InterfaceReceiver::ruxInterface = this;
    MapControllerReceiver::ruxInterface = this;
    // The map view redraws a tab's plans only while that tab is open here; it is built first.
    if (VisualHexMap::map != nullptr) VisualHexMap::map->openTabSource = [this] { return selectedTabId(); };

    addChild(&statusBar);
    yeldInformer.setPosition(ConstLibrary::gameWidth / 2.0, 28);
    addChild(&yeldInformer);
    addChild(&cityDialogue);
    addChild(&projConfTab);
    planningTabs.setPosition(0, 0);
    addChild(&planningTabs);
    planningTabs.addEventListener(PlanningTabs::INTERFACE_CLICK, [this](const platform::Event& e) {
        onTabButtonClick(static_cast<const ResultEvent&>(e));
    });
    speedController.setPosition(ConstLibrary::gameWidth - 70, ConstLibrary::gameHeight);
    addChild(&speedController);
    // The clock only asks for a move; the move itself is made by the game map through doNextTurn.
    speedController.addEventListener(SpeedControlButton::MOVE_MADE_FROM_CYCLE,
                                     [this](const platform::Event&) { doNextTurn(false); });
}

RuxInterface::~RuxInterface() {
    if (ruxInterface == this) ruxInterface = nullptr;
    if (InterfaceReceiver::ruxInterface == this) InterfaceReceiver::ruxInterface = nullptr;
    if (MapControllerReceiver::ruxInterface == this) MapControllerReceiver::ruxInterface = nullptr;
    // The callback captures this object, so the view must drop it before the object is gone.
    if (VisualHexMap::map != nullptr) VisualHexMap::map->openTabSource = nullptr;
}

bool RuxInterface::react2TouchEvent(const platform::TouchEvent& e) {
    // The first widget to take the touch ends the search, so the order here decides who wins where
    // widgets overlap.
    if (speedController.react2TouchEvent(e)) return true;
    if (planningTabs.react2TouchEvent(e)) return true;
    if (cityDialogue.react2TouchEvent(e)) return true;
    if (projConfTab.react2TouchEvent(e)) return true;
    // A touch that began on the interface stays with it, also once its widget has hidden: the rest of
    // a tap on a close button must not reach the map.
    return !e.getTouches(*this).empty();
}

void RuxInterface::reset() {
    cityDialogue.setVisible(false);
    projConfTab.show(false);
    // The last game's cells and provinces are gone: a read-out must not follow them.
    statusBar.wasShowingCellInfluence = false;
    statusBar.attachedCell = nullptr;
    // Nor may the panel compare against a city of the last game.
    cityDialogue.selectedCity = nullptr;
    // An unset source counts as normal mode. In experimental mode the status line, tabs and yield
    // line are hidden, but the clock is left as it is.
    const bool experimental = GameHexMap::experimentalModeSource && GameHexMap::experimentalModeSource();
    statusBar.setVisible(!experimental);
    planningTabs.setVisible(!experimental);
    yeldInformer.setVisible(!experimental);
}

void RuxInterface::doNextTurn(bool needsRepeats) {
    GameHexMap* m = GameHexMap::map;
    if (m == nullptr || m->countries.empty()) return;
    m->makeAMove(needsRepeats);
}

void RuxInterface::PauseMakingMoves() {
    speedController.setPaused(true);
}

void RuxInterface::updateOpenCityProjectsProgress() {
    if (!cityDialogue.visible()) return;
    // A city taken by an idea or an army is no longer the player's: close as the close button does.
    if (!cityDialogue.showsPlayersCity()) {
        // Going through openCityDialogue rather than hiding the panel directly also returns the
        // yield line to the player's total.
        openCityDialogue(false);
        return;
    }
    cityDialogue.updateProjectsProgress();
}

void RuxInterface::updateCityInfluences() {
    statusBar.updateCellInfluence();
}

void RuxInterface::react2SpacePressed() {
    speedController.react2SpacePressed();
}

void RuxInterface::tempoparilyPause() {
    // This sets the clock's temporary pause, through a different setter than PauseMakingMoves
    // uses; releaseTempoparyPause clears it again.
    speedController.setTempPaused(true);
}

void RuxInterface::releaseTempoparyPause() {
    speedController.setTempPaused(false);
}

void RuxInterface::logCityInfluencesAndIdeas(GameHexCell* cell) {
    statusBar.logCityInfluences(cell);
}

void RuxInterface::openCityDialogue(bool b, CellBuilding* ct) {
    // Opening without a city falls to the else branch and closes the panel, so the default
    // arguments close it too.
    if (b && ct != nullptr) {
        if (cityDialogue.visible()) {
            cityDialogue.updateOrCloseFromCity(ct);
        } else {
            // A hidden panel opens for any city, the one it showed last included.
            cityDialogue.initFromCity(ct);
            cityDialogue.setVisible(true);
        }
    } else {
        cityDialogue.setVisible(false);
    }
    // This has to come last, since updateYelds reads the panel's visibility and selected city.
    updateYelds();
}

int RuxInterface::selectedTabId() const {
    return planningTabs.getSselectedTabId();
}

void RuxInterface::showCurrentTurn(int n) {
    speedController.showTurn(n);
}

void RuxInterface::showYeldsOnTabs(const ResourceVector& yelds) {
    planningTabs.showYelds(yelds);
}

void RuxInterface::updateYelds() {
    const CellBuilding* city = cityDialogue.selectedCity;
    // Each link from city to province is tested before it is followed. A city without a base cell
    // or owning province falls through to the country's total.
    if (cityDialogue.visible() && city != nullptr && city->baseCell != nullptr &&
        city->baseCell->ownerProv != nullptr) {
        yeldInformer.showYelds(city->baseCell->ownerProv->resourcesBeforeProjectsStart, city->cityName);
        return;
    }
    // Without a player country the line keeps what it last showed.
    if (const Country* player = playerCountry()) yeldInformer.showYelds(player->totalCountryYeld);
}

void RuxInterface::hideYelds() {
    yeldInformer.clearView();
}

void RuxInterface::logVal(const std::string& s) {
    statusBar.logVal(s);
}

void RuxInterface::showMessage(const std::string& str) {
    projConfTab.showMessage(ConstLibrary::gameWidth / 2, ConstLibrary::gameHeight / 2, str);
}

void RuxInterface::updateProjectsInOpenCityIfNeeded(GameHexCell* cl) {
    // The panel never claims a single cell; it catches up after the move instead.
    if (cityDialogue.isFromCell(cl)) cityDialogue.reInit();
}

void RuxInterface::onTabButtonClick(const ResultEvent& e) {
    const int tag = e.value1;
    const bool selected = e.value2 == 1;
    MapLayerReceiver* layers = MapLayerReceiver::layers;
    // The previous tab's drawing goes first, on deselection as well. Ids from MAIN_TAB_COUNT up
    // leave the map layers untouched.
    if (tag < MAIN_TAB_COUNT && layers != nullptr) layers->clearStrategyAndFilteredLayer();
    if (selected && tag < MAIN_TAB_COUNT && layers != nullptr) {
        Country* player = playerCountry();
        // Without a player the area tabs draw nothing, while the war and science tabs still show
        // their filtered layer.
        Controller* planner = player != nullptr ? &player->controller : nullptr;
        switch (tag) {
            case TAB_SCOUT:
                if (planner != nullptr) layers->showStrategyArea(&planner->explZoneOfInterest.cells, 5);
                break;
            case TAB_BUILD:
                if (planner != nullptr) layers->showStrategyArea(&planner->buildingZoneOfInterest.cells, 8);
                break;
            case TAB_WAR:
                if (player != nullptr) layers->showArmyRoutes(player);
                layers->showFilteredLayer(2);
                break;
            case TAB_DIPLO:
                if (planner != nullptr)
                    layers->showStrategyArea(&planner->outerPolicyZoneOfInterest.cells, 6);
                break;
            case TAB_EXPAND:
                if (planner != nullptr) layers->showStrategyArea(&planner->expansionZoneOfInterest.cells, 3);
                break;
            case TAB_SCIENCE:
                layers->showFilteredLayer(5);
                break;
            default:
                break;
        }
    }
    MapActionReceiver* actions = MapActionReceiver::actions;
    if (selected) {
        // Unlike the layers, the map action follows any tab, including ids from MAIN_TAB_COUNT up.
        if (actions != nullptr) actions->setStrategyMapAction(tag);
        statusBar.logVal(ConstLibrary::getTabName(tag));
    } else if (actions != nullptr) {
        // Deselecting passes -1 in place of a tab id.
        actions->setStrategyMapAction(-1);
    }
}
