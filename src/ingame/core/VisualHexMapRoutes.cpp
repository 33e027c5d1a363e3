// The map view's army routes (classic mode, war tab) and war arrows (war-only mode).
#include "MyPool.h"
#include "Numbers.h"
#include "gui/HiglightMark.h"
#include "gui/MapArrow.h"
#include "ingame/Army.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/ProjectStartContainer.h"
#include "ingame/VisualHexCell.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/VisualHexMap.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

constexpr int kRouteStartFrame = 14;
constexpr int kRouteStepFrame = 13;
constexpr double kDrawnArrowAlpha = 0.8;
constexpr int kArrowPickDistance = 100;

// The first country in the map's list is taken as the player; null when there is no map or no
// country, so callers must check.
Country* player(const GameHexMap* m) {
    return m != nullptr && !m->countries.empty() ? m->countries.front().get() : nullptr;
}

bool isOn(const HiglightMark* mark, int cx, int cy) {
    return mark->cellX == cx && mark->cellY == cy;
}

}  // namespace

// Undoes the view's offset and scale: with x() at 100 and scl at 2, a pointer at 300 gives map
// unit 100. The scale must not be zero.
platform::Point VisualHexMap::toMapUnits(double ax, double ay) const {
    return {(ax - x()) / scl, (ay - y()) / scl};
}

// Each mark goes both on the layer and into strategyMarks, which removeStrategyMark relies on to
// take it out again. If the cell has no visual cell, the mark is added without being positioned
// here.
HiglightMark* VisualHexMap::addRouteMark(int cx, int cy, int frid, double rotation) {
    HiglightMark* mark = MyPool::pool->getAHighlightMark(cx, cy, frid);
    mark->setRotation(rotation);
    if (const VisualHexCell* vcl = getVisCell(cx, cy)) mark->setPosition(vcl->x, vcl->y);
    strategyOrdersLayer.addChild(mark);
    strategyMarks.push_back(mark);
    return mark;
}

// Fills drawnArmiesRoutes and armiesList in step: index a names the same army in both, and the
// methods below depend on that. Only the lists are emptied here; marks of an earlier drawing stay
// in strategyMarks and on the layer.
void VisualHexMap::showArmyRoutes(Country* cnt) {
    drawnArmiesRoutes.clear();
    armiesList.clear();
    currentlyDrawnArmyRouteId = -1;
    GameHexMap* m = GameHexMap::map;
    if (m == nullptr || cnt == nullptr) return;
    m->loadArmiesOfPlayer2Array(cnt, armiesList);
    for (std::size_t a = 0; a < armiesList.size(); ++a) {
        Army* arm = armiesList[a];
        std::vector<HiglightMark*>& route = drawnArmiesRoutes.emplace_back();
        const std::vector<GameHexCell*>& cells = arm->movementRoute;
        // Cells already passed get no mark, and a negative index counts as 0. With five cells and
        // current index 2, marks stand for cells 2, 3 and 4, so mark j belongs to cell 2 + j.
        for (std::size_t i = static_cast<std::size_t>(std::max(arm->currentCellIdInRoute, 0));
             i < cells.size(); ++i) {
            const GameHexCell* cl = cells[i];
            if (i == 0) {
                route.push_back(addRouteMark(cl->coordX, cl->coordY, kRouteStartFrame, 0));
            } else {
                // The first mark drawn can be a step too: at current index 2 it points from cell
                // 1, which itself has no mark.
                const GameHexCell* prev = cells[i - 1];
                const double dir =
                    m->getDirectionFromCell2Cell(prev->coordX, prev->coordY, cl->coordX, cl->coordY);
                route.push_back(addRouteMark(cl->coordX, cl->coordY, kRouteStepFrame, dir));
            }
        }
        // A redraw while the finger draws goes on with the same army, wherever the list now puts it.
        if (arm == currentlyDrawnArmy) currentlyDrawnArmyRouteId = static_cast<int>(a);
    }
    // The army being drawn is no longer in the list, so its pointer is dropped rather than kept
    // beside an index of -1.
    if (currentlyDrawnArmyRouteId < 0) currentlyDrawnArmy = nullptr;
}

// Begins a drawing either on the first mark of a listed army, whose old plan is then cut back to
// that cell, or on a highlighted cell where a new army can be created. On false no army is
// selected.
bool VisualHexMap::try2StartArmyMovementFrom(CellPoint pt) {
    currentlyDrawnArmyRouteId = -1;
    currentlyDrawnArmy = nullptr;
    GameHexMap* m = GameHexMap::map;
    if (m == nullptr) return false;
    for (std::size_t i = 0; i < drawnArmiesRoutes.size() && i < armiesList.size(); ++i) {
        std::vector<HiglightMark*>& route = drawnArmiesRoutes[i];
        if (route.empty() || !isOn(route.front(), pt.x, pt.y)) continue;
        currentlyDrawnArmyRouteId = static_cast<int>(i);
        Army* arm = armiesList[i];
        currentlyDrawnArmy = arm;
        // The route is not empty here, so size() - 1 cannot wrap; with a single mark j starts at 0
        // and nothing is removed.
        for (std::size_t j = route.size() - 1; j >= 1; --j) removeStrategyMark(route[j]);
        route.resize(1);
        // Keeps the cells up to and including the current one: index 2 keeps three cells, 0 to 2,
        // matching the one mark left.
        const std::size_t keep = static_cast<std::size_t>(std::max(arm->currentCellIdInRoute, 0)) + 1;
        if (arm->movementRoute.size() > keep) arm->movementRoute.resize(keep);
        if (arm->existansePhase == Army::ARMY_PHASE_BATTLE) arm->existansePhase = Army::ARMY_PHASE_MOVEMENT;
        return true;
    }
    if (findHighLightMarkAtCell(pt.x, pt.y) == nullptr) return false;
    // Highlights outlive moves: start an army only where the search would offer the cell now.
    GameHexCell* cl = m->getCellAt(pt.x, pt.y);
    if (cl == nullptr) return false;
    const std::vector<ProjectStartContainer*> starts =
        m->getCells4PlayerAction(0, -1, Rux3Consts::PROJ_ARMY_SUPPLY, Rux3Consts::PROJ_SPEC_ARMYGATHERING);
    // Compares cells by pointer, and must run before the containers are released because it reads
    // them. The release then comes before the refusal below, so both outcomes give the containers
    // back.
    const bool offered = std::any_of(starts.begin(), starts.end(),
                                     [cl](const ProjectStartContainer* c) { return c->cell == cl; });
    GameHexMap::releaseProjectContainers(starts);
    if (!offered) return false;
    Army* arm = m->createNewArmy4Player(0, cl->coordX, cl->coordY);
    if (arm == nullptr) return false;
    // The new route's index is the size before the push; both lists then grow by one and stay in
    // step.
    currentlyDrawnArmyRouteId = static_cast<int>(drawnArmiesRoutes.size());
    currentlyDrawnArmy = arm;
    drawnArmiesRoutes.push_back({addRouteMark(cl->coordX, cl->coordY, kRouteStartFrame, 0)});
    armiesList.push_back(arm);
    updateArmyView(arm);
    return true;
}

// Extends the selected route by one cell, checked from its last mark, not from where the army
// stands. All refusals come before the first change, so the army's cells and the marks grow
// together or not at all.
void VisualHexMap::try2ContinuesArmyMovementTo(CellPoint pt) {
    const int id = currentlyDrawnArmyRouteId;
    if (id < 0 || id >= static_cast<int>(armiesList.size()) ||
        id >= static_cast<int>(drawnArmiesRoutes.size()))
        return;
    std::vector<HiglightMark*>& route = drawnArmiesRoutes[static_cast<std::size_t>(id)];
    GameHexMap* m = GameHexMap::map;
    if (route.empty() || m == nullptr) return;
    const HiglightMark* last = route.back();
    if (!m->canPlayerSendArmyOrderFromTo(0, last->cellX, last->cellY, pt.x, pt.y)) return;
    GameHexCell* cl = m->getCellAt(pt.x, pt.y);
    if (cl == nullptr) return;
    armiesList[static_cast<std::size_t>(id)]->movementRoute.push_back(cl);
    const double dir = m->getDirectionFromCell2Cell(last->cellX, last->cellY, pt.x, pt.y);
    route.push_back(addRouteMark(pt.x, pt.y, kRouteStepFrame, dir));
}

// Nothing needs committing: each step went into the army's movementRoute as it was drawn. Clearing
// the index makes further continue calls do nothing.
void VisualHexMap::stopDrawingAttackPlan() {
    currentlyDrawnArmyRouteId = -1;
    currentlyDrawnArmy = nullptr;
}

bool VisualHexMap::try2CancelArmyMovement2Point(CellPoint pt) {
    bool cut = false;
    for (std::size_t i = 0; i < drawnArmiesRoutes.size() && i < armiesList.size(); ++i) {
        const std::vector<HiglightMark*>& route = drawnArmiesRoutes[i];
        // Starts at 1 because mark 0 is where the remaining route begins and cannot be cancelled.
        // Every army with a later mark on the cell is cut, each at its first such mark; the break
        // is needed because the cut shortens the route being walked.
        for (std::size_t j = 1; j < route.size(); ++j) {
            if (!isOn(route[j], pt.x, pt.y)) continue;
            removeArmyMovementTailFromId(i, j);
            cut = true;
            break;
        }
    }
    return cut;
}

void VisualHexMap::removeArmyMovementTailFromId(std::size_t routeId, std::size_t markId) {
    std::vector<HiglightMark*>& route = drawnArmiesRoutes[routeId];
    Army* arm = armiesList[routeId];
    // Turns a mark index into a cell count: with current index 2 and markId 1, three cells stay (0
    // to 2) and cell 3, the one under that mark, goes with all after it.
    const std::size_t keep = static_cast<std::size_t>(std::max(arm->currentCellIdInRoute, 0)) + markId;
    if (arm->movementRoute.size() > keep) arm->movementRoute.resize(keep);
    for (std::size_t j = route.size(); j-- > markId;) removeStrategyMark(route[j]);
    route.resize(markId);
}

// Takes the mark out of strategyMarks before it returns to the pool, so the list does not hold a
// mark that may be handed out again. The caller must drop it from its route as well.
void VisualHexMap::removeStrategyMark(HiglightMark* mark) {
    for (std::size_t i = strategyMarks.size(); i-- > 0;) {
        if (strategyMarks[i] != mark) continue;
        strategyMarks.erase(strategyMarks.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    mark->back2Pool();
}

bool VisualHexMap::changeArmySizeAtCell(CellPoint pt, bool isIncreasing) {
    if (findStrategyHighLightMarkAtCell(pt.x, pt.y) == nullptr) return false;
    GameHexMap* m = GameHexMap::map;
    const GameHexCell* cl = m != nullptr ? m->getCellAt(pt.x, pt.y) : nullptr;
    if (cl == nullptr) return false;
    // Only the player's own army: a rival standing on a marked cell is not the player's to size.
    Army* arm = m->findCountryArmyOnCell(cl, player(m));
    if (arm == nullptr || player(m) == nullptr) return false;
    if (isIncreasing) {
        arm->projectStrength += 1;
    } else {
        // Strength stops at zero: 0.5 becomes 0, not -0.5, and the army itself is kept.
        arm->projectStrength = std::max(arm->projectStrength - 1, 0.0);
    }
    updateArmyView(arm);
    return true;
}

// First step of a drag: the new arrow becomes selectedWarArrow, which moveWarArrowTo then
// stretches and leaveSelectedStrategyArrow finally turns into an order.
void VisualHexMap::createWarArrowAt(double ax, double ay) {
    const Country* cnt = player(GameHexMap::map);
    if (cnt == nullptr) return;
    const platform::Point p = toMapUnits(ax, ay);
    MapArrow* arrow =
        MyPool::pool->getAMapArrow(numbers::truncToInt(p.x), numbers::truncToInt(p.y), cnt->borderColor);
    arrow->setAlpha(kDrawnArrowAlpha);
    strategyArrows.push_back(arrow);
    strategyOrdersLayer.addChild(arrow);
    selectedWarArrow = arrow;
}

void VisualHexMap::moveWarArrowTo(double ax, double ay) {
    if (selectedWarArrow == nullptr) return;
    const platform::Point p = toMapUnits(ax, ay);
    selectedWarArrow->pointTo(numbers::truncToInt(p.x), numbers::truncToInt(p.y));
}

// Deselects first, so later moves no longer affect the arrow. The release position is ignored: the
// cells come from the arrow's own ends, which are already in map units.
void VisualHexMap::leaveSelectedStrategyArrow(double, double) {
    MapArrow* arrow = selectedWarArrow;
    selectedWarArrow = nullptr;
    if (arrow == nullptr) return;
    CellPoint c0;
    CellPoint c1;
    const platform::Point base = arrow->getBasePoint();
    const platform::Point end = arrow->getEndPoint();
    getCellCoordsAt(base.x, base.y, c0, false);
    getCellCoordsAt(end.x, end.y, c1, false);
    arrow->cellStartCoords = {static_cast<double>(c0.x), static_cast<double>(c0.y)};
    arrow->cellEndCoords = {static_cast<double>(c1.x), static_cast<double>(c1.y)};
    // A refused order leaves the arrow drawn until the layer is next cleared.
    if (GameHexMap::map != nullptr) GameHexMap::map->registeredPlayersAttackStrategy(0, c0, c1);
}

void VisualHexMap::removeWarArrowAt(double ax, double ay) {
    const platform::Point p = toMapUnits(ax, ay);
    std::size_t nearest = strategyArrows.size();
    int best = std::numeric_limits<int>::max();
    // From the last added: a later arrow wins a tie.
    for (std::size_t i = strategyArrows.size(); i-- > 0;) {
        const int d = strategyArrows[i]->getDist2Point(p.x, p.y);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    // The limit is exclusive: a distance of 99 picks the arrow, 100 does not. With no arrows,
    // nearest still equals the size and nothing happens.
    if (nearest == strategyArrows.size() || best >= kArrowPickDistance) return;
    MapArrow* arrow = strategyArrows[nearest];
    strategyArrows.erase(strategyArrows.begin() + static_cast<std::ptrdiff_t>(nearest));
    // The arrow is about to go back to the pool, so a drag still holding it must let go.
    if (arrow == selectedWarArrow) selectedWarArrow = nullptr;
    arrow->back2Pool();
}

// Draws the player's standing orders as arrows between cell positions, skipping an order if either
// end has no visual cell. Both cells of an order must be set, as they are read unchecked.
void VisualHexMap::showWarDirections() {
    Country* cnt = player(GameHexMap::map);
    if (cnt == nullptr) return;
    for (const WarArrowSettings& order : cnt->controller.warOrders.arrows) {
        const VisualHexCell* v0 = getVisCell(order.startCell->coordX, order.startCell->coordY);
        const VisualHexCell* v1 = getVisCell(order.endCell->coordX, order.endCell->coordY);
        if (v0 == nullptr || v1 == nullptr) continue;
        MapArrow* arrow = MyPool::pool->getAMapArrow(v0->x, v0->y, cnt->borderColor);
        arrow->pointTo(v1->x, v1->y);
        // Opacity follows expirationPercent: 0 gives 0.3, 0.5 gives 0.55, and 1 gives 0.8, the
        // same as a freshly drawn arrow.
        arrow->setAlpha(0.3 + 0.5 * order.expirationPercent);
        strategyArrows.push_back(arrow);
        strategyOrdersLayer.addChild(arrow);
    }
}
