#pragma once

#include "ingame/ResourceVector.h"

#include <cstdint>

class Army;
class Country;
class GameHexCell;
class Province;

// Column and row offsets carried by a project.
struct ProjectPoint {
    int x = 0;
    int y = 0;
};

// A country's investment of resources into an effect on one cell.
// The lookups scan every project by the fields at the front, so they share one cache line.
class alignas(64) Project {
public:
    Project() = default;

    // Every need met; a perpetual project never completes.
    bool checkCompletion() const;
    void applyPriceCoef(double priceCoef);
    void clearGatheredResources();
    double getTotalGatheredResources() const;
    double getTotalRequiredResources() const;
    void setRequiredResourceValue(int paramId, double val);
    // A bit per resource short of its need: the ones the provinces plan to pay into.
    std::uint32_t resourcesWanted4Planning() const;
    // A bit per resource whose need is not met: the ones the provinces pay into. A resource left
    // out gets nothing from any province, so no payment of this move can bring it back.
    std::uint32_t resourcesWanted4Spending() const;

    bool isActive = true;
    bool isCountryLevel = false;
    int completionActionId = 0;
    int competionSpecification = 0;
    Province* provOwner = nullptr;
    Country* countryOwner = nullptr;
    GameHexCell* attachedCell = nullptr;
    ResourceVector requiredResources{};
    ResourceVector gatheredResources{};
    Army* associatedArmy = nullptr;
    int repeatMode = 1;
    bool isRepeatable = false;
    bool isPerpetual = false;
    double weight = 1;
    ProjectPoint repeatDirection;
    ProjectPoint startPoint;
};
