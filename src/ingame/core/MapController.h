#pragma once

#include "ingame/CellPoint.h"
#include "ingame/MapActionReceiver.h"
#include "platform/core/Timer.h"
#include "platform/sdl/Geometry.h"

#include <cstdint>
#include <vector>

namespace platform {
class Touch;
}
class VisualHexMap;

// Turns the touches that reach the map into map movement and player orders: one finger drags, two
// zoom, a double tap marks the conquering target, and the selected planning action paints or clears
// plans, draws or cuts army routes, changes army sizes, or (war-only mode) a held finger draws a
// war arrow. One instance, reached through `controller`; the interface reaches it as `actions`.
class MapController : public MapActionReceiver {
public:
    static constexpr int PH_IDLE = 1;
    static constexpr int PH_DRAGGING = 2;
    static constexpr int PH_SCALING = 3;
    static constexpr int PH_DRAWING = 4;

    // A finger must travel this far (|dx| + |dy|) before the map moves.
    static constexpr int DRAG_THRESHOLD = 30;
    static constexpr int HOLD_MS = 500;

    explicit MapController(VisualHexMap* map);
    ~MapController() override;
    MapController(const MapController&) = delete;
    MapController& operator=(const MapController&) = delete;

    // One touch event of the classic mode: the current touches on the page, in the event's order.
    void react2Touches(const std::vector<const platform::Touch*>& touches);
    // One touch event of the war-only mode.
    void react2WarTouches(const std::vector<const platform::Touch*>& touches);
    // Selects a planning action id and highlights its candidate cells.
    void setStrategyMapAction(int val) override;
    void centerViewOnCell(int cx, int cy);

    // The hold timer's handler: a war arrow starts at the touch-down point.
    void onStaticMouseTimer();

    static inline MapController* controller = nullptr;

    int currentPhase = PH_IDLE;
    VisualHexMap* attachedMap = nullptr;
    CellPoint tmpPt;
    int selectedStrategyAction = -1;
    bool wasPreviouslyDown = false;
    bool makesMapMovementInOrdersMode = false;
    platform::Timer staticMousePositionTimer{HOLD_MS, 1};
    std::int64_t prevTouchMoment = 0;
    platform::Point prevTouchPoint;
    platform::Point touchStartPoint;
    platform::Point touchPointA0;
    platform::Point touchPointB0;

private:
    // The two-finger pre-step; true when it handled the event.
    bool handledTouchesScaling(const std::vector<const platform::Touch*>& touches);
    // True on a double tap; the target country's cells join the conquering zone.
    bool handleDoubleTap(double gx, double gy, std::int64_t tm);
    // One plan edit on one cell; true when the planner took it.
    bool addOrRemoveHex2StrategyAt(CellPoint pt, int mode, bool pickOnlyHighlighted);

    void startTouch(double x, double y);
    void touchDown(double x, double y);
    void touchMoved(double x, double y);
    void touchEnded(double x, double y);
    void tapAt(double x, double y);
    // The map follows the dragging finger by whole units.
    void dragTo(double x, double y);
    CellPoint cellAt(double x, double y);
    static void pause();
    static void release();
};
