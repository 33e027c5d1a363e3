#pragma once

#include "ingame/Controller.h"
#include "ingame/ResourceVector.h"
#include "ingame/Rux3Consts.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class GameHexCell;
class Province;

// One country: its provinces, status, techs and resource totals.
class Country {
public:
    // Draws the name and the border colour.
    Country();

    std::string toString() const;

    void prepare4NewTurn();
    void makeAMove();
    void makeAMovePart2();
    void handleDisasters();

    void foundNewProvinceWithCenter(GameHexCell* cl);
    void foundNewColonyCountryWithCenter(GameHexCell* cl);
    bool hasProject(int projAction, const GameHexCell* cl = nullptr) const;
    bool hasProjectInAllProvs(int projAction, const GameHexCell* cl = nullptr) const;
    bool canHaveProject(int projId) const;
    std::string getCapitalCityName() const;
    void excludeProvFromList(const Province* prov);
    bool doesCountryPolicyAllowAttack(const Country* cnt2) const;

    void gatherTechAdvance();
    void handleTechAdvance(int techId);

    int arId = 0;
    std::vector<Province*> provsList;
    // The country's planner.
    Controller controller{this};
    std::string countryName;
    std::uint32_t borderColor = 0xFF000000u;
    int countryStatus = Rux3Consts::STATUS_INDEPENDENT;
    Country* countryMetro = nullptr;
    bool isActive = true;
    std::array<int, Rux3Consts::CONST_NUM_TECHBRANCHES> techLevels{};
    std::array<double, Rux3Consts::CONST_NUM_TECHBRANCHES> gatheredTechPoints{};
    std::array<double, Rux3Consts::CONST_NUM_TECHBRANCHES> neededTechPoints{};
    ResourceVector totalCountryYeld{};
    double expandPriceOverWater = 5;
    std::array<int, Rux3Consts::CONST_NUM_LANDS> cellsWhereSentryAllowed{};

private:
    void receiveTribute(const ResourceVector& tribute2Metro);
    // The planner's turn at the start of the country's move.
    void makeMoveDecisions();
    // Asks the planner to keep the city on cl content.
    void planKeepingCityContent(GameHexCell* cl);
};
