#pragma once

#include "ingame/CellPlan.h"

#include <vector>

class Country;

// The map view's plan and filter layers as the in-game interface drives them when a planning tab
// opens or closes. The map view implements it and installs itself in `layers`; while nothing is
// installed the interface skips these calls.
class MapLayerReceiver {
public:
    virtual ~MapLayerReceiver() = default;

    // Removes every plan mark, filter mark and war arrow.
    virtual void clearStrategyAndFilteredLayer() = 0;
    // Draws the plans of a zone of interest with the marker frames of that project kind.
    virtual void showStrategyArea(const std::vector<CellPlan>* cells, int projKind) = 0;
    virtual void showArmyRoutes(Country* cnt) = 0;
    virtual void showFilteredLayer(int layerId) = 0;

    // The installed map view, or null.
    static inline MapLayerReceiver* layers = nullptr;
};
