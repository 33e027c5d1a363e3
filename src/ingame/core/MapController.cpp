/*
 * Runs a small state machine that turns raw touches into map calls. An event first passes the
 * two-finger step, which may swallow it; otherwise its first touch goes by phase into down, move
 * or lift handling. The current phase decides what a move means: scrolling, zooming, drawing an
 * arrow or, while idle in the classic mode, painting with the selected action. Touch-down has to
 * come first, since it resets that phase and records the point from which travel is measured. The
 * planner is asked before the view marks a plan cell, so a refused edit leaves no mark.
 */
#include "ingame/core/MapController.h"

#include "Numbers.h"
#include "Routines.h"
#include "ingame/CellBuilding.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/PlanningActions.h"
#include "ingame/Province.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/MapControllerReceiver.h"
#include "ingame/core/VisualHexMap.h"
#include "platform/core/Clock.h"
#include "platform/sdl/TouchEvent.h"

#include <cstdlib>

namespace {

using platform::Touch;
using platform::TouchPhase;
using Effect = PlanningAction::Effect;
using Where = PlanningAction::Where;

// A second touch-down counts when it follows in under 400 ms and lies less than 50 units away on
// both axes; at exactly 400 or 50 it is a fresh tap.
constexpr int kDoubleTapMs = 400;
constexpr int kDoubleTapDist = 50;

// The player is the first country in the model's list. The result is null before a map or a
// country exists, and callers have to allow for that.
Country* playerCountry() {
    GameHexMap* m = GameHexMap::map;
    if (m == nullptr || m->countries.empty()) return nullptr;
    return m->countries.front().get();
}

int openTabId() {
    MapControllerReceiver* ui = MapControllerReceiver::ruxInterface;
    return ui != nullptr ? ui->selectedTabId() : -1;
}

void logCity(GameHexCell* cl) {
    if (MapControllerReceiver::ruxInterface != nullptr)
        MapControllerReceiver::ruxInterface->logCityInfluencesAndIdeas(cl);
}

bool holdsCity(const GameHexCell* cl) {
    return cl != nullptr && cl->building != nullptr && cl->building->isCity;
}

// The travel from the touch-down, truncated per axis, as the threshold counts it.
int travel(const platform::Point& from, double x, double y) {
    // From (100, 100) to (114.9, 115.9) this gives 14 + 15 = 29, one short of the drag threshold
    // of 30.
    return std::abs(numbers::truncToInt(x - from.x)) + std::abs(numbers::truncToInt(y - from.y));
}

}  // namespace

MapController::MapController(VisualHexMap* map) : attachedMap(map) {
    controller = this;
    actions = this;
    staticMousePositionTimer.setCallback([this] { onStaticMouseTimer(); });
}

// Clears the shared pointers while they still name this object, so a controller created later
// keeps its own registration.
MapController::~MapController() {
    if (controller == this) controller = nullptr;
    if (actions == this) actions = nullptr;
}

// Pauses and releases do not pair up: a touch-down and a pinch can both pause before one release,
// and an empty touch list releases again. The interface has to accept repeated calls of either.
void MapController::pause() {
    if (MapControllerReceiver::ruxInterface != nullptr)
        MapControllerReceiver::ruxInterface->tempoparilyPause();
}

void MapController::release() {
    if (MapControllerReceiver::ruxInterface != nullptr)
        MapControllerReceiver::ruxInterface->releaseTempoparyPause();
}

// The shared tmpPt is overwritten by the next lookup, so callers work on the returned copy.
CellPoint MapController::cellAt(double x, double y) {
    attachedMap->getCellCoordsAt(x, y, tmpPt);
    return tmpPt;
}

void MapController::centerViewOnCell(int cx, int cy) {
    attachedMap->centerViewOnCell(cx, cy);
}

bool MapController::handledTouchesScaling(const std::vector<const Touch*>& touches) {
    // An empty list is reported as handled, which is what lets both react methods call
    // touches.front() afterwards.
    if (touches.empty()) {
        currentPhase = PH_IDLE;
        release();
        return true;
    }
    if (touches.size() < 2) return false;
    // Once a second finger is down the gesture is no tap, and no hold may start an arrow.
    wasPreviouslyDown = false;
    staticMousePositionTimer.stop();
    const Touch* a = touches[0];
    const Touch* b = touches[1];
    if (a == nullptr || b == nullptr) {
        currentPhase = PH_IDLE;
        return true;
    }
    // Both fingers must move in the same event to zoom, and zooming begins from idle. During a
    // drag the second finger just holds the map still until a lift. When one finger moves alone
    // the stored points stay, so its travel counts at the next joint move.
    if (a->phase() == TouchPhase::Moved && b->phase() == TouchPhase::Moved) {
        if (currentPhase == PH_IDLE) {
            currentPhase = PH_SCALING;
            touchPointA0 = {a->globalX(), a->globalY()};
            touchPointB0 = {b->globalX(), b->globalY()};
            pause();
        }
        if (currentPhase == PH_SCALING) {
            // The zoom is relative to the previous joint move: fingers 100 apart and then 120 ask
            // for a factor of 1.2, after which 120 is the new base. On the first joint move both
            // distances are equal and the scale stays.
            const double d0 = Routines::calcDistBetweenPoints(touchPointA0.x, touchPointA0.y, touchPointB0.x,
                                                              touchPointB0.y);
            const double d1 =
                Routines::calcDistBetweenPoints(a->globalX(), a->globalY(), b->globalX(), b->globalY());
            attachedMap->getScaledBy(d1, d0, numbers::truncToInt((a->globalX() + b->globalX()) / 2),
                                     numbers::truncToInt((a->globalY() + b->globalY()) / 2));
            touchPointA0 = {a->globalX(), a->globalY()};
            touchPointB0 = {b->globalX(), b->globalY()};
        }
    }
    if (a->phase() == TouchPhase::Ended || b->phase() == TouchPhase::Ended) {
        currentPhase = PH_IDLE;
        release();
    }
    return true;
}

bool MapController::handleDoubleTap(double gx, double gy, std::int64_t tm) {
    const std::int64_t dt = tm - prevTouchMoment;
    const int dx = numbers::truncToInt(gx - prevTouchPoint.x);
    const int dy = numbers::truncToInt(gy - prevTouchPoint.y);
    const bool isDouble = dt < kDoubleTapMs && dx > -kDoubleTapDist && dx < kDoubleTapDist &&
                          dy > -kDoubleTapDist && dy < kDoubleTapDist;
    if (isDouble) {
        const CellPoint pt = cellAt(gx, gy);
        if (GameHexMap::map != nullptr)
            GameHexMap::map->setCountryFrontalAttackingRegionWithCell(0, pt.x, pt.y);
    }
    // Stored after a hit too, so three quick taps on one spot give two hits.
    prevTouchPoint = {gx, gy};
    prevTouchMoment = tm;
    return isDouble;
}

void MapController::startTouch(double x, double y) {
    // A touch-down starts a gesture of its own: a drag or tap whose lift went elsewhere is over.
    currentPhase = PH_IDLE;
    wasPreviouslyDown = false;
    pause();
    touchStartPoint = {x, y};
}

void MapController::react2Touches(const std::vector<const Touch*>& touches) {
    if (handledTouchesScaling(touches)) return;
    // The finger left over from a pinch goes on from idle. The pinch has cleared
    // wasPreviouslyDown, so lifting it is no tap.
    if (currentPhase == PH_SCALING) currentPhase = PH_IDLE;
    const Touch* t = touches.front();
    if (t == nullptr) return;
    switch (t->phase()) {
        case TouchPhase::Began:
            touchDown(t->globalX(), t->globalY());
            break;
        case TouchPhase::Moved:
            touchMoved(t->globalX(), t->globalY());
            break;
        case TouchPhase::Ended:
            touchEnded(t->globalX(), t->globalY());
            break;
        case TouchPhase::Stationary:
            break;
    }
}

void MapController::touchDown(double x, double y) {
    startTouch(x, y);
    makesMapMovementInOrdersMode = false;
    // The second tap of a pair skips the selected action. startTouch has cleared
    // wasPreviouslyDown, so its lift opens no city dialogue either.
    if (handleDoubleTap(x, y, platform::Clock::nowMs())) return;
    const PlanningAction a = PlanningActions::of(selectedStrategyAction);
    bool accepted = true;
    switch (a.effect) {
        case Effect::None:
            if (selectedStrategyAction < PlanningActionIds::MAIN_TAB_COUNT) wasPreviouslyDown = true;
            return;
        case Effect::AddPlan:
        case Effect::RemovePlan:
        case Effect::ReplacePlan:
            // The limit to highlighted cells holds here for both marked kinds. touchMoved repeats
            // the edit for MarkedAndPath but has no case for MarkedStartOnly, which therefore
            // edits one cell per touch.
            accepted = addOrRemoveHex2StrategyAt(
                cellAt(x, y), a.id, a.where == Where::MarkedAndPath || a.where == Where::MarkedStartOnly);
            break;
        case Effect::DrawRoute:
            accepted = attachedMap->try2StartArmyMovementFrom(cellAt(x, y));
            break;
        case Effect::CutRoute:
            accepted = attachedMap->try2CancelArmyMovement2Point(cellAt(x, y));
            break;
        case Effect::IncreaseArmy:
        case Effect::DecreaseArmy:
            accepted = attachedMap->changeArmySizeAtCell(cellAt(x, y), a.effect == Effect::IncreaseArmy);
            break;
    }
    // A refused order turns the touch into plain map handling: it can now drag the map or end as a
    // tap on a city, although an order action is selected.
    if (!accepted) {
        makesMapMovementInOrdersMode = true;
        wasPreviouslyDown = true;
    }
}

void MapController::touchMoved(double x, double y) {
    if (currentPhase == PH_IDLE) {
        const PlanningAction a = PlanningActions::of(selectedStrategyAction);
        if (selectedStrategyAction < PlanningActionIds::MAIN_TAB_COUNT || makesMapMovementInOrdersMode) {
            if (travel(touchStartPoint, x, y) >= DRAG_THRESHOLD) {
                currentPhase = PH_DRAGGING;
                wasPreviouslyDown = false;
                // The anchor is the current point, not the touch-down, so the 30 units already
                // travelled do not make the map jump.
                touchPointA0 = {x, y};
            }
        } else {
            switch (a.where) {
                case Where::AnyCellAndPath:
                case Where::MarkedAndPath:
                    // The result is ignored during a stroke: a cell that refuses is passed over
                    // and the next one is tried.
                    addOrRemoveHex2StrategyAt(cellAt(x, y), a.id, a.where == Where::MarkedAndPath);
                    break;
                case Where::StartThenRoute:
                    attachedMap->try2ContinuesArmyMovementTo(cellAt(x, y));
                    break;
                case Where::StartThenPath:
                    attachedMap->removeWarArrowAt(x, y);
                    break;
                default:
                    break;
            }
        }
    }
    if (currentPhase == PH_DRAGGING) dragTo(x, y);
}

void MapController::dragTo(double x, double y) {
    // A finger 2.7 units from the anchor moves the map by 2 and leaves 0.7; another 0.5 makes 1.2,
    // so the map moves by 1 more.
    const int dx = numbers::truncToInt(x - touchPointA0.x);
    const int dy = numbers::truncToInt(y - touchPointA0.y);
    attachedMap->getDraggedBy(dx, dy);
    // Keep the fractions: a finger moving less than a unit per event still moves the map.
    touchPointA0.x += dx;
    touchPointA0.y += dy;
}

void MapController::touchEnded(double x, double y) {
    release();
    if (currentPhase == PH_IDLE) {
        // A drag has left idle and a pinch has cleared wasPreviouslyDown, so neither ends as a
        // tap.
        if (wasPreviouslyDown) tapAt(x, y);
        wasPreviouslyDown = false;
        if (selectedStrategyAction == PlanningActionIds::TAB_PLAN_WAR) attachedMap->stopDrawingAttackPlan();
    }
    currentPhase = PH_IDLE;
}

// Any city is logged, whoever owns it. The dialogue opens for the player's own city, and not while
// the diplomacy tab is open, where a tap just logs.
void MapController::tapAt(double x, double y) {
    GameHexMap* m = GameHexMap::map;
    if (m == nullptr) return;
    const CellPoint pt = cellAt(x, y);
    GameHexCell* cl = m->getCellAt(pt.x, pt.y);
    if (!holdsCity(cl)) return;
    logCity(cl);
    const Country* owner = cl->ownerProv != nullptr ? cl->ownerProv->ownerCountry : nullptr;
    if (openTabId() != PlanningActionIds::TAB_DIPLO && owner != nullptr && owner == playerCountry() &&
        MapControllerReceiver::ruxInterface != nullptr) {
        MapControllerReceiver::ruxInterface->openCityDialogue(true, cl->building.get());
    }
}

// The order of the steps keeps view and plan in agreement: first the highlight limit, then the
// planner, then the mark. False means nothing was drawn, and touchDown then lets the finger move
// the map instead.
bool MapController::addOrRemoveHex2StrategyAt(CellPoint pt, int mode, bool pickOnlyHighlighted) {
    if (pickOnlyHighlighted && attachedMap->findHighLightMarkAtCell(pt.x, pt.y) == nullptr) return false;
    Country* player = playerCountry();
    if (player == nullptr) return false;
    Controller& planner = player->controller;
    const PlanningAction a = PlanningActions::of(mode);
    switch (a.effect) {
        case Effect::AddPlan:
            if (planner.addedCell2Strategy(pt, a.zoneKind) == 0) return false;
            attachedMap->showStrategyHighlightAt(pt, true, a.markFrame);
            return true;
        case Effect::RemovePlan:
            if (!planner.removedCellFromStrategy(pt, a.zoneKind)) return false;
            attachedMap->showStrategyHighlightAt(pt, false);
            return true;
        case Effect::ReplacePlan:
            if (planner.addedCell2Strategy(pt, a.zoneKind, a.planSpec, true) == 0) return false;
            attachedMap->showStrategyHighlightAt(pt, true, a.markFrame, true);
            if (a.zoneKind == Rux3Consts::PROJ_PROPAGANDA) {
                // The map cannot be null here, because playerCountry found its country through the
                // same pointer.
                GameHexCell* cl = GameHexMap::map->getCellAt(pt.x, pt.y);
                if (holdsCity(cl)) logCity(cl);
            }
            return true;
        default:
            return false;
    }
}

void MapController::react2WarTouches(const std::vector<const Touch*>& touches) {
    if (handledTouchesScaling(touches)) return;
    if (currentPhase == PH_SCALING) currentPhase = PH_IDLE;
    const Touch* t = touches.front();
    if (t == nullptr) return;
    const double x = t->globalX();
    const double y = t->globalY();
    switch (t->phase()) {
        case TouchPhase::Began:
            // Restart: start alone leaves a running timer counting from the older touch-down.
            staticMousePositionTimer.reset();
            staticMousePositionTimer.start();
            startTouch(x, y);
            // The result is not used and the hold timer keeps running, so the second tap, when
            // held in place, can still start an arrow.
            handleDoubleTap(x, y, platform::Clock::nowMs());
            break;
        case TouchPhase::Moved:
            // Dragging and drawing exclude each other. Travel of 30 units within the 500 ms hold
            // stops the timer; a hold that fires first sets PH_DRAWING, and this test requires
            // idle.
            if (currentPhase == PH_IDLE && travel(touchStartPoint, x, y) >= DRAG_THRESHOLD) {
                staticMousePositionTimer.stop();
                currentPhase = PH_DRAGGING;
                touchPointA0 = {x, y};
            }
            if (currentPhase == PH_DRAGGING) dragTo(x, y);
            if (currentPhase == PH_DRAWING) attachedMap->moveWarArrowTo(x, y);
            break;
        case TouchPhase::Ended:
            staticMousePositionTimer.stop();
            release();
            // Reached after a drag or a short tap as well, so the view has to accept the call with
            // no arrow in progress.
            attachedMap->leaveSelectedStrategyArrow(x, y);
            currentPhase = PH_IDLE;
            break;
        case TouchPhase::Stationary:
            break;
    }
}

// The finger may have strayed up to 29 units by now, yet the arrow starts where it first touched.
// The phase change sends later moves to the arrow instead of the drag test.
void MapController::onStaticMouseTimer() {
    currentPhase = PH_DRAWING;
    attachedMap->createWarArrowAt(touchStartPoint.x, touchStartPoint.y);
}

void MapController::setStrategyMapAction(int val) {
    selectedStrategyAction = val;
    const PlanningAction a = PlanningActions::of(val);
    int kind = a.candidateKind;
    // A negative kind means no candidate cells, which ends the method after the old highlight is
    // cleared.
    if (a.classicOnly && GameHexMap::experimentalModeSource && GameHexMap::experimentalModeSource())
        kind = -1;
    // Cleared ahead of the early return, so choosing an action without candidates leaves no marks
    // of the previous one.
    attachedMap->clearHighlight();
    GameHexMap* m = GameHexMap::map;
    const Country* player = playerCountry();
    if (kind < 0 || m == nullptr || player == nullptr || !player->canHaveProject(kind)) return;
    const std::vector<ProjectStartContainer*> cells = m->getCells4PlayerAction(0, -1, kind, a.candidateSpec);
    attachedMap->highlightCells(cells);
    // The containers are handed back here, so nothing may use the list past this point.
    GameHexMap::releaseProjectContainers(cells);
}
