// Project and army markers, candidate highlights, plan marks and the filter layers of the map view.
#include "ConstLibrary.h"
#include "MyPool.h"
#include "Numbers.h"
#include "gui/FilteredMark.h"
#include "gui/HiglightMark.h"
#include "gui/MapArrow.h"
#include "ingame/CellPlan.h"
#include "ingame/CityNamePlank.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/PlanningActionIds.h"
#include "ingame/Project.h"
#include "ingame/ProjectStartContainer.h"
#include "ingame/Province.h"
#include "ingame/Rux3Consts.h"
#include "ingame/VisualArmy.h"
#include "ingame/VisualHexCell.h"
#include "ingame/VisualProject.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/VisualHexMap.h"

#include <algorithm>
#include <string>

namespace {

// Frees the marks of a list, the last first: each leaves its layer from the top.
template <typename Mark>
void freeAll(std::vector<Mark*>& marks) {
    for (auto it = marks.rbegin(); it != marks.rend(); ++it) (*it)->back2Pool();
    // The pool may hand these objects out again, so the list must not keep pointers to them.
    marks.clear();
}

}  // namespace

bool VisualHexMap::isExperimental() const {
    // The source is tested first because calling an empty std::function throws. Without a source
    // the mode counts as classic.
    return GameHexMap::experimentalModeSource && GameHexMap::experimentalModeSource();
}

int VisualHexMap::openTab() const {
    return openTabSource ? openTabSource() : PlanningActionIds::TAB_NONE;
}

void VisualHexMap::listUnscaled(UnScaledMapObject* obj) {
    // insert reports true on the first listing alone. A marker that went back to the pool can
    // still be listed when it is handed out again, and a second entry would have it handled twice.
    if (listedObjects.insert(obj).second) unScaledObjects.push_back(obj);
}

void VisualHexMap::dropUnscaledObjects() {
    // getRemoved must run while the city labels still exist: the list holds plain pointers to
    // them, and clearing cityPlanks at the end destroys them.
    for (auto it = unScaledObjects.rbegin(); it != unScaledObjects.rend(); ++it) (*it)->getRemoved();
    unScaledObjects.clear();
    listedObjects.clear();
    projectMarkers.clear();
    armyMarkers.clear();
    cityLabels.clear();
    cityPlanks.clear();
}

void VisualHexMap::replaceMarksOfMovedColumns() {
    columnsMoved = false;
    // Marks remember their grid column, not a position, so each is put back on its view cell after
    // that cell has moved to another column id. Filtered marks lie in the unscaled layers and go
    // through placeUnscaled instead.
    auto placeMark = [this](HiglightMark* m) {
        if (const VisualHexCell* vcl = getVisCell(m->cellX, m->cellY)) m->setPosition(vcl->x, vcl->y);
    };
    for (HiglightMark* m : highLightMarks) placeMark(m);
    for (HiglightMark* m : strategyMarks) placeMark(m);
    for (FilteredMark* m : filteredInfoMarks) placeUnscaled(m);
}

// ---- Project markers ----

void VisualHexMap::visualizeProject(Project* resProj) {
    if (resProj == nullptr || gameSituationMap == nullptr) return;
    const int kind = resProj->completionActionId;
    if (kind == Rux3Consts::PROJ_PROPAGANDA || kind == Rux3Consts::PROJ_LABORCONVERT ||
        kind == Rux3Consts::PROJ_ARMY_SUPPLY)
        return;
    // Only projects of country 0, the player's, get a marker.
    if (gameSituationMap->countries.empty() || resProj->countryOwner != gameSituationMap->countries[0].get())
        return;
    if (VisualProject* m = findProjectVisualization(resProj)) {
        // The update may send the marker back to the pool, for which the lookup entry is dropped.
        // Its place in unScaledObjects remains, and listUnscaled allows for that on reuse.
        m->updateProjectState();
        if (m->isInPool) projectMarkers.erase(resProj);
        return;
    }
    if (resProj->attachedCell == nullptr || MyPool::pool == nullptr) return;
    VisualHexCell* vcl = getVisCell(resProj->attachedCell->coordX, resProj->attachedCell->coordY);
    if (vcl == nullptr) return;
    VisualProject* m = MyPool::pool->getAVisualProject(&usArtLayer, &usTextsLayer, vcl, resProj);
    placeUnscaled(m);
    m->setScale(scl);
    listUnscaled(m);
    // Setting up the marker can already have ended with it in the pool; then no lookup entry is
    // made.
    if (!m->isInPool) projectMarkers[resProj] = m;
}

void VisualHexMap::showInitialProjects(const std::vector<Project*>& projs) {
    for (Project* p : projs)
        if (p != nullptr && p->countryOwner != nullptr && p->countryOwner->arId == 0) visualizeProject(p);
}

VisualProject* VisualHexMap::findProjectVisualization(const Project* resProj) const {
    const auto it = projectMarkers.find(resProj);
    if (it == projectMarkers.end()) return nullptr;
    VisualProject* m = it->second;
    // Pooled markers are reused, so an entry may be stale. If a marker of project A was returned
    // and handed out for B, it is out of the pool but its realProject is B, and the lookup for A
    // gives null.
    return !m->isInPool && m->realProject == resProj ? m : nullptr;
}

// ---- Army markers ----

void VisualHexMap::updateArmyView(Army* arm) {
    if (arm == nullptr) return;
    const auto it = armyMarkers.find(arm);
    // The same stale test as for projects: the marker must be out of the pool and still belong to
    // this army.
    VisualArmy* found = it != armyMarkers.end() && !it->second->isInPool && it->second->attachedArmy == arm
                            ? it->second
                            : nullptr;
    if (!arm->isActive) {
        if (found == nullptr) return;
        found->back2Pool();
        const auto at = std::find(unScaledObjects.rbegin(), unScaledObjects.rend(), found);
        // base() of a reverse iterator points one element further on, so it is advanced first.
        // With the marker at index 3, at.base() is index 4 and next(at).base() is index 3, the one
        // to erase.
        if (at != unScaledObjects.rend()) unScaledObjects.erase(std::next(at).base());
        // Without this, listUnscaled would take the reused marker for one already listed and leave
        // it out of unScaledObjects.
        listedObjects.erase(found);
        armyMarkers.erase(it);
        return;
    }
    if (found != nullptr) {
        found->updateArmyView();
    } else {
        const GameHexCell* cl = arm->findCurrentLocationCell();
        // An army without a current cell gets no marker for now; a later call can still make one.
        if (cl == nullptr || MyPool::pool == nullptr) return;
        VisualHexCell* vcl = getVisCell(cl->coordX, cl->coordY);
        if (vcl == nullptr) return;
        found = MyPool::pool->getAVisualArmy(&usArtLayer, &usTextsLayer, vcl, arm);
        found->setScale(scl);
        listUnscaled(found);
        // Assignment overwrites a stale entry for this army, which emplace would have kept.
        armyMarkers[arm] = found;
    }
    // Runs for new and existing markers alike, since an existing one may have to follow its army
    // to another cell.
    placeUnscaled(found);
    // A marker takes the fog of the cell it stands on at once, not at the next refresh.
    found->setVisible(!fogHides(found, found->attachedVisCell));
}

// ---- Candidate highlights ----

void VisualHexMap::highlightCells(const std::vector<ProjectStartContainer*>& clList) {
    // The old highlights go first, so an empty list simply clears the layer.
    clearHighlight();
    if (MyPool::pool == nullptr) return;
    for (const ProjectStartContainer* c : clList) {
        if (c == nullptr || c->cell == nullptr) continue;
        const VisualHexCell* vcl = getVisCell(c->cell->coordX, c->cell->coordY);
        if (vcl == nullptr) continue;
        HiglightMark* m = MyPool::pool->getAHighlightMark(vcl->cx, vcl->cy, 0);
        // Each mark comes from the pool and carries the candidate's price factor, so that
        // findHighLightMarkAtCell gives callers the factor along with the cell.
        m->priceCoef = c->priceCoef;
        m->setPosition(vcl->x, vcl->y);
        highLightLayer.addChild(m);
        highLightMarks.push_back(m);
    }
}

void VisualHexMap::clearHighlight() {
    freeAll(highLightMarks);
}

HiglightMark* VisualHexMap::findHighLightMarkAtCell(int ax, int ay) const {
    // Searches from the newest mark. Columns are compared as they are, without wrapping, so ax
    // must lie within the grid.
    for (auto it = highLightMarks.rbegin(); it != highLightMarks.rend(); ++it)
        if ((*it)->cellX == ax && (*it)->cellY == ay) return *it;
    return nullptr;
}

// ---- Plan marks ----

void VisualHexMap::showStrategyArea(const std::vector<CellPlan>* clList, int projId) {
    // -1 stands for no project kind. A null list, which a tab without plans may pass, draws
    // nothing.
    if (clList == nullptr || projId == -1 || MyPool::pool == nullptr) return;
    for (const CellPlan& plan : *clList) {
        if (plan.cell == nullptr) continue;
        const VisualHexCell* vcl = getVisCell(plan.cell->coordX, plan.cell->coordY);
        if (vcl == nullptr) continue;
        // The frame depends on the work specification as well as the kind, so cells of one project
        // kind can look different.
        const int frame = ConstLibrary::getHighlightFrameFromProject(projId, plan.workSpecification);
        HiglightMark* m = MyPool::pool->getAHighlightMark(vcl->cx, vcl->cy, frame);
        m->setPosition(vcl->x, vcl->y);
        strategyOrdersLayer.addChild(m);
        strategyMarks.push_back(m);
    }
}

void VisualHexMap::showStrategyHighlightAt(CellPoint pt, bool b, int frid, bool replaceOldHighlight) {
    // True adds or repaints a mark, false removes all marks of the cell. The mark keeps pt.x as
    // given and lookups compare it unwrapped, so the column should already lie within the grid.
    if (b) {
        const VisualHexCell* vcl = getVisCell(pt.x, pt.y);
        if (vcl == nullptr || MyPool::pool == nullptr) return;
        // Repaints the newest mark on the cell, if there is one. Without this flag marks pile up
        // on a cell.
        if (replaceOldHighlight) {
            if (HiglightMark* old = findStrategyHighLightMarkAtCell(pt.x, pt.y)) {
                // Already listed: a painted-over plan changes its mark, it does not list it again.
                old->setFrame(frid);
                old->setPosition(vcl->x, vcl->y);
                return;
            }
        }
        HiglightMark* m = MyPool::pool->getAHighlightMark(pt.x, pt.y, frid);
        m->setPosition(vcl->x, vcl->y);
        strategyOrdersLayer.addChild(m);
        strategyMarks.push_back(m);
        return;
    }
    // Going backwards keeps erasing sound: with three marks k runs 2, 1, 0, and erasing at 1
    // shifts only the mark already checked. Testing before the decrement ends the loop without the
    // unsigned index wrapping into the body.
    for (std::size_t k = strategyMarks.size(); k-- > 0;) {
        HiglightMark* m = strategyMarks[k];
        if (m->cellX != pt.x || m->cellY != pt.y) continue;
        strategyMarks.erase(strategyMarks.begin() + static_cast<std::ptrdiff_t>(k));
        m->back2Pool();
    }
}

HiglightMark* VisualHexMap::findStrategyHighLightMarkAtCell(int ax, int ay) const {
    for (auto it = strategyMarks.rbegin(); it != strategyMarks.rend(); ++it)
        if ((*it)->cellX == ax && (*it)->cellY == ay) return *it;
    return nullptr;
}

void VisualHexMap::clearFilteredView() {
    freeAll(filteredInfoMarks);
}

void VisualHexMap::clearWarArrows() {
    freeAll(strategyArrows);
    // The selected arrow is one of those just freed, so the pointer must go with them.
    selectedWarArrow = nullptr;
}

void VisualHexMap::clearStrategyAndFilteredLayer() {
    freeAll(strategyMarks);
    // The route drawing's lists name marks that just went back to the pool.
    drawnArmiesRoutes.clear();
    // The drawn route id counts into these lists and would point at nothing once they are empty.
    // currentlyDrawnArmy stays, so a route being drawn can be picked up after the redraw.
    armiesList.clear();
    currentlyDrawnArmyRouteId = -1;
    clearFilteredView();
    clearWarArrows();
}

// ---- Tab views and filter layers ----

void VisualHexMap::updateStrategyView(int tabId) {
    // A refresh for a tab that is not open is ignored, as it would wipe the marks of the open one.
    if (openTab() != tabId) return;
    clearStrategyAndFilteredLayer();
    Country* player = gameSituationMap != nullptr && !gameSituationMap->countries.empty()
                          ? gameSituationMap->countries[0].get()
                          : nullptr;
    // Stays -1 for tabs without project plans, which skips the plan marks at the end.
    int kind = -1;
    switch (tabId) {
        case PlanningActionIds::TAB_SCOUT:
            kind = Rux3Consts::PROJ_EXPLORATION;
            break;
        case PlanningActionIds::TAB_BUILD:
            kind = Rux3Consts::PROJ_BUILDING;
            break;
        case PlanningActionIds::TAB_EXPAND:
            kind = Rux3Consts::PROJ_EXPANSION;
            break;
        case PlanningActionIds::TAB_WAR:
            // Relies on the clear above: the route lists must be empty before they are rebuilt.
            if (player != nullptr) showArmyRoutes(player);
            break;
        default:
            break;
    }
    showFilteredLayer(tabId);
    if (player != nullptr && kind != -1)
        showStrategyArea(player->controller.getStrategyCells4ProjectTab(kind), kind);
}

void VisualHexMap::updateWarLayer() {
    // Unlike updateStrategyView, this does not ask which tab is open, and it brings back the
    // filter layer without the army routes.
    clearStrategyAndFilteredLayer();
    showFilteredLayer(PlanningActionIds::TAB_WAR);
}

void VisualHexMap::showFilteredLayer(int tabId) {
    // The war tab shows control figures per cell in classic mode and order arrows in experimental
    // mode. The science tab shows cell coordinates, in experimental mode alone.
    if (tabId == PlanningActionIds::TAB_WAR) {
        if (!isExperimental())
            showCellsOwnersMilitaryControl();
        else
            showWarDirections();
    } else if (tabId == PlanningActionIds::TAB_SCIENCE && isExperimental()) {
        showCellsCoords();
    }
}

void VisualHexMap::addFilteredMark(VisualHexCell* vcl, const std::string& txt) {
    // Uses the pool unchecked, so callers test it first. The mark goes into filteredInfoMarks
    // rather than unScaledObjects, and clearFilteredView is what frees it.
    FilteredMark* m = MyPool::pool->getAFilteredMark(&usArtLayer, &usTextsLayer, vcl, txt);
    placeUnscaled(m);
    m->setScale(scl);
    filteredInfoMarks.push_back(m);
}

void VisualHexMap::showCellsOwnersMilitaryControl() {
    if (gameSituationMap == nullptr || MyPool::pool == nullptr || gameSituationMap->countries.empty()) return;
    const auto& seen = gameSituationMap->cellsVisibilitiesByCountries;
    if (seen.countries() == 0) return;
    const auto playerSeen = seen.ofCountry(0);
    const auto& control = gameSituationMap->cellsMilControlByCountries;
    // Walks the cells through their owners' provinces, so unowned land gets no figure and each
    // figure is the owner's own control.
    for (const auto& cnt : gameSituationMap->countries) {
        for (const Province* prov : cnt->provsList) {
            for (GameHexCell* cl : prov->cellsList) {
                const auto id = static_cast<std::size_t>(cl->linearArId);
                // The bounds are tested before either table is indexed. A negative id turns into a
                // huge unsigned value and fails the same test.
                if (id >= seen.size() || playerSeen[id] != 1 || id >= control.size()) continue;
                VisualHexCell* vcl = getVisCell(cl->coordX, cl->coordY);
                if (vcl == nullptr) continue;
                const auto& row = control[id];
                // Rows are per cell and columns per country id; a row too short for this country
                // counts as 0.
                const double v = static_cast<std::size_t>(cnt->arId) < row.size() ? row[cnt->arId] : 0.0;
                addFilteredMark(vcl, numbers::formatOneDecimal(v));
            }
        }
    }
}

void VisualHexMap::showCellsCoords() {
    if (gameSituationMap == nullptr || MyPool::pool == nullptr) return;
    // Covers all cells whatever the fog. The text is column then row, so column 12 in row 7 reads
    // "12, 7".
    for (const GameHexCell* cl : gameSituationMap->linearCells) {
        VisualHexCell* vcl = getVisCell(cl->coordX, cl->coordY);
        if (vcl == nullptr) continue;
        addFilteredMark(vcl, std::to_string(cl->coordX) + ", " + std::to_string(cl->coordY));
    }
}

void VisualHexMap::showCellMilControl(GameHexCell* cl, double milValCoef) {
    if (cl == nullptr) return;
    if (VisualHexCell* vcl = getVisCell(cl->coordX, cl->coordY)) vcl->setMilitaryRating(milValCoef);
}
