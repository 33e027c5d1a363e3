/*
 * Shows a city's population and building rows and turns row events into project starts and
 * cancellations on the map. The path runs from a touch through the row's react2TouchEvent to
 * onBuildingUpgrade, which changes the map's projects and then calls updateProjectsProgress to
 * redraw the rows. That refresh rebuilds provProjects from the map, so the rows follow the map's
 * state and keep no project of their own. Closing goes through RuxInterface, while
 * updateOrCloseFromCity changes visibility directly.
 */
#include "gui/CityDialogue.h"

#include "AssetsSelector.h"
#include "ConstLibrary.h"
#include "Numbers.h"
#include "ResultEvent.h"
#include "ingame/CellBuilding.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/PlanningActionIds.h"
#include "ingame/Project.h"
#include "ingame/Province.h"
#include "ingame/Rux3Consts.h"
#include "ingame/RuxInterface.h"
#include "ingame/core/GameHexMap.h"

namespace {

using A = AssetsSelector::AssetsClass;
using R = Rux3Consts;

// Null when there is no city or the city has no base cell; callers test the result before using
// it.
Province* provinceOf(const CellBuilding* city) {
    if (city == nullptr || city->baseCell == nullptr) return nullptr;
    return city->baseCell->ownerProv;
}

}  // namespace

// The frame and the population line are built from dlgWidth and dlgHeight, so those two must stay
// declared ahead of them in the class.
CityDialogue::CityDialogue()
    : dlgWidth(ConstLibrary::gameWidth / 4),
      dlgHeight(ConstLibrary::gameHeight - 100),
      background(A::TEX_BGD),
      frame(dlgWidth, dlgHeight),
      cityPopCap(dlgWidth, 40, " ", A::FID_BIG, 24, 0x000000),
      closeBtn(PlanningActionIds::BTN_EXIT) {
    setPosition(ConstLibrary::gameWidth - dlgWidth, 0);
    if (background.texture() != nullptr) {
        background.setWidth(dlgWidth);
        background.setHeight(dlgHeight);
    }
    background.setAlpha(0.8);
    addChild(&background);
    addChild(&frame);
    cityPopCap.setPosition(dlgWidth / 2.0, 20);
    addChild(&cityPopCap);
    // The art layer goes in before the text layer, which puts the rows' texts on top.
    addChild(&projArtLayer);
    addChild(&projTextLayer);
    closeBtn.setPos(0, 35);
    addChild(&closeBtn);
    for (std::size_t i = 0; i < ROW_TYPES.size(); ++i) {
        auto row = std::make_unique<CityBuildingUpgradeButton>(ROW_TYPES[i], &projArtLayer, &projTextLayer);
        // Rows are 66 high and 70 apart, so they start at 40, 110 and so on down to 390, with gaps
        // of 4.
        row->setCoords(0, 40 + 70 * static_cast<int>(i));
        // The cast relies on rows sending a ResultEvent under this name. Capturing this works
        // because the panel owns the rows.
        row->addEventListener(CityBuildingUpgradeButton::BUILDING_UPGRADE, [this](const platform::Event& e) {
            onBuildingUpgrade(static_cast<const ResultEvent&>(e));
        });
        bldButtons.push_back(std::move(row));
    }
    setVisible(false);
}

void CityDialogue::initFromCity(CellBuilding* ct) {
    // The panel keeps a plain pointer and does not own the city. Null is accepted: the rows then
    // show level 0, and the population line keeps its last text.
    selectedCity = ct;
    updateProjectsProgress();
}

void CityDialogue::updateOrCloseFromCity(CellBuilding* ct) {
    if (ct == selectedCity) {
        setVisible(false);
        return;
    }
    initFromCity(ct);
    setVisible(true);
}

// The player's country is the first in the map's list; without a map, a country or a province the
// answer is false.
bool CityDialogue::showsPlayersCity() const {
    const Province* prov = provinceOf(selectedCity);
    const GameHexMap* m = GameHexMap::map;
    return prov != nullptr && m != nullptr && !m->countries.empty() &&
           prov->ownerCountry == m->countries[0].get();
}

void CityDialogue::updateProjectsProgress() {
    // Cleared even when the map or province is missing, so no project pointers from an earlier
    // refresh are matched below and the rows go back to offering a start.
    provProjects.clear();
    const Province* prov = provinceOf(selectedCity);
    if (GameHexMap::map != nullptr && prov != nullptr)
        GameHexMap::map->updateProvProjects(prov, provProjects, R::PROJ_BUILDING_IN_CITY);
    for (auto& row : bldButtons) {
        row->updateLevel(selectedCity != nullptr ? selectedCity->getBuildingLevel(row->buildingTypeId) : 0);
        const Project* running = nullptr;
        for (const Project* pr : provProjects) {
            // The project's competionSpecification holds the building type; the first match
            // decides what the row shows.
            if (pr->competionSpecification == row->buildingTypeId) {
                running = pr;
                break;
            }
        }
        if (running != nullptr)
            row->showProgress(running->getTotalGatheredResources(), running->getTotalRequiredResources());
        else
            row->hideProgress();
    }
    updateInformers();
}

void CityDialogue::updateInformers() {
    if (selectedCity == nullptr) return;
    // Population level 3 with a capacity of 5.6 reads 3/6 between the two translated captions.
    cityPopCap.showText(ConstLibrary::GetTranslation("pop:") + std::to_string(selectedCity->cityPopLevel) +
                        "/" + std::to_string(numbers::roundToInt(selectedCity->getLivingCapacity())) +
                        ConstLibrary::GetTranslation(":cap"));
}

void CityDialogue::onBuildingUpgrade(const ResultEvent& e) {
    GameHexMap* m = GameHexMap::map;
    Province* prov = provinceOf(selectedCity);
    if (m == nullptr || prov == nullptr || prov->ownerCountry == nullptr) return;
    // A city that changed hands is no longer the player's to build in.
    if (!showsPlayersCity()) {
        if (RuxInterface::ruxInterface != nullptr) RuxInterface::ruxInterface->openCityDialogue(false);
        return;
    }
    // selectedCity and its base cell cannot be null here, since provinceOf found a province
    // through them.
    const GameHexCell* base = selectedCity->baseCell;
    if (e.value2 == 1) {
        m->startProject(base->coordX, base->coordY, R::PROJ_BUILDING_IN_CITY, e.value1,
                        prov->ownerCountry->arId, prov->arId, -1);
    } else {
        Project* pr =
            m->getProjectOfProperties(prov->ownerCountry, prov, R::PROJ_BUILDING_IN_CITY, base, e.value1);
        // If no matching project is found, a cancel changes nothing on the map, and the refresh
        // below corrects the row.
        if (pr != nullptr) m->fixProjectCompletion(pr, false, true);
    }
    updateProjectsProgress();
}

bool CityDialogue::react2TouchEvent(const platform::TouchEvent& e) {
    if (!visible()) return false;
    // Rows are asked first, because their art lies inside the panel and the check below would also
    // find those touches.
    for (auto& row : bldButtons)
        if (row->react2TouchEvent(e)) return true;
    if (e.getTouches(*this).empty()) return false;
    for (const platform::Touch* t : e.getTouches(*this)) {
        // Only the start of a touch closes the panel; other touches on it still count as handled
        // and return true.
        if (t->phase() != platform::TouchPhase::Began) continue;
        auto* btn = dynamic_cast<ScreenTreeButton*>(t->target());
        if (btn != nullptr && btn->tag == PlanningActionIds::BTN_EXIT) {
            if (RuxInterface::ruxInterface != nullptr) RuxInterface::ruxInterface->openCityDialogue(false);
            break;
        }
    }
    return true;
}
