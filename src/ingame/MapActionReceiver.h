#pragma once

// The map touch controller's plan action, as the in-game interface sets it from the planning tabs.
// The controller implements it and installs itself in `actions`; while nothing is installed the
// interface skips the call.
class MapActionReceiver {
public:
    virtual ~MapActionReceiver() = default;

    // A planning action id: what a finger on the map does from now on (-1: none).
    virtual void setStrategyMapAction(int id) = 0;

    // The installed controller, or null.
    static inline MapActionReceiver* actions = nullptr;
};
