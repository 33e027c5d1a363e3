#pragma once

#include <vector>

class Country;
class GameHexCell;
class Project;

// A country's army: it gathers strength from its supply project, walks its route and then
// stands at the route's end, paying upkeep out of its supply all along.
class Army {
public:
    static constexpr int ARMY_PHASE_PREPARATION = 0;
    static constexpr int ARMY_PHASE_MOVEMENT = 1;
    static constexpr int ARMY_PHASE_BATTLE = 2;

    explicit Army(double strength = 5) : projectStrength(strength) {}

    // The army's part of one classic move.
    void step();
    // Null while the route is empty (before creation adds the first cell).
    GameHexCell* findCurrentLocationCell() const;
    // Null at the route's end.
    GameHexCell* getNextCellInRoute() const;
    void appySupplyMilPower(double val) { supplyMilPowerReceived = val; }

    int existansePhase = ARMY_PHASE_PREPARATION;
    Country* ownerCountry = nullptr;
    bool isActive = true;
    // The entry at currentCellIdInRoute is the army's cell; earlier ones are walked.
    std::vector<GameHexCell*> movementRoute;
    int currentCellIdInRoute = 0;
    double percentage2Move2NextCell = 0;
    Project* associatedProject = nullptr;
    double supplyMilPowerReceived = 0;
    double projectStrength;
    double currentStrength = 0;
    double armySpeed = 0.3;

private:
    void walkRoute();
    void applySupply(double upkeep, double refill);
};
