#pragma once

#include "ingame/ResourceVector.h"

#include <string>

class GameHexCell;

// The calls the game model makes on the in-game interface. The interface implements it and
// installs itself in `ruxInterface`; while nothing is installed the model skips these calls.
// None of them may change model state or start a move.
class InterfaceReceiver {
public:
    virtual ~InterfaceReceiver() = default;

    virtual void showCurrentTurn(int turn) = 0;
    virtual void showYeldsOnTabs(const ResourceVector& yelds) = 0;
    virtual void updateYelds() = 0;
    virtual void hideYelds() = 0;
    virtual void logVal(const std::string& text) = 0;
    virtual void showMessage(const std::string& text) = 0;
    virtual void updateProjectsInOpenCityIfNeeded(GameHexCell* cl) = 0;

    // The installed interface, or null.
    static inline InterfaceReceiver* ruxInterface = nullptr;
};
