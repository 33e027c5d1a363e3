#pragma once

#include "ingame/CellPlan.h"
#include "ingame/CellPoint.h"
#include "ingame/WarOrders.h"
#include "ingame/ZoneOfInterest.h"

#include <vector>

class Army;
class Country;
class GameHexCell;
class GameHexMap;
class ProjectStartContainer;
class Province;

// A country's planner: its zones of interest, one per planned project kind, and its war orders.
// Each classic move it turns the plans into projects; for a rival country it also makes the
// plans itself and moves the armies.
class Controller {
public:
    explicit Controller(Country* country);

    // Called by the player's side. Zones are addressed by project kind: 3 expansion,
    // 5 exploration, 6 outer policy, 8 land buildings. Results: 0 refused, else added.
    int addedCell2Strategy(CellPoint pt, int projId, int projSpecId = -1, bool replaceExisting = false);
    bool removedCellFromStrategy(CellPoint pt, int projId);
    // The live plan list of a zone, or null for a kind without one.
    std::vector<CellPlan>* getStrategyCells4ProjectTab(int projId);
    void registerWarArrow(GameHexCell* cl0, GameHexCell* cl1);

    // Called by the rules.
    void makeMoveDecisions();
    void updateStrategyZone(int projId);
    bool hasSomething2DoAfterProject(int projId);
    void startPropagandaInCell(GameHexCell* cl, int projSpecId);
    void checkIfInfluencingProjectPossibleInCell(const GameHexCell* cl);
    void adjustZone4Project(ZoneOfInterest& zon, int projId);
    void planNextWar();

    // The candidate nearest to the zone; equally near ones are chosen uniformly.
    static ProjectStartContainer* findContainerFromListInInterestZone(
        const std::vector<ProjectStartContainer*>& vec, const ZoneOfInterest& zone);

    bool isHuman = false;
    ZoneOfInterest explZoneOfInterest;
    ZoneOfInterest expansionZoneOfInterest;
    ZoneOfInterest buildingZoneOfInterest;
    // Colony sites (plan kind 1) and influence plans on cities (kinds 2 to 5).
    ZoneOfInterest outerPolicyZoneOfInterest;
    WarOrders warOrders;

private:
    ZoneOfInterest* zoneOfKind(int projId);
    bool hasSeen(const GameHexCell* cl) const;
    // Each influence plan gets one propaganda project of its kind; projects without a plan end.
    void acualizeOuterPolicyFromZone();
    void startPlannedColony();
    void startPlannedBuildings();
    void startExpansion();
    void startExploration();

    // Rival countries only.
    void planOuterPolitics();
    bool isOptimal2MakeNewBuilding(const Province* prov) const;
    void generateNewBuildingStrategyForProv(const Province* prov);
    void startRandomCityBuilding(const Province* prov);
    void startColony4SurplusPopulation();
    void createExandZoneOfInterestFromVec(const std::vector<ProjectStartContainer*>& vec);
    void createZoneOfInterestAroundCell(GameHexCell* cl);
    // seenCapitals: the linearArId of each seen province's capital, in the same order.
    void planInfluenceTargets(const std::vector<Province*>& seen, const std::vector<int>& seenCapitals);
    int influenceKindFor(const Province* prov) const;
    void moveArmies(const std::vector<Province*>& seen);

    Country* controlledCountry;
};
