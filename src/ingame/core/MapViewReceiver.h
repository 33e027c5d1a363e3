#pragma once

#include <vector>

class Army;
class CellBuilding;
class Country;
class GameHexCell;
class Project;
class Province;

// The calls the game model makes on the map view. The map view implements it and installs
// itself in `map`; while nothing is installed the model skips these calls. None of them may
// change model state or start a move.
class MapViewReceiver {
public:
    virtual ~MapViewReceiver() = default;

    virtual void visualizeProject(Project* pr) = 0;
    virtual void updateArmyView(Army* arm) = 0;
    virtual void updateStrategyView(int tabId) = 0;
    virtual void updateHexVisibility(bool b) = 0;
    virtual void showVisibility2Country(Country* cnt) = 0;
    virtual void updateBordersAroundCell(GameHexCell* cl) = 0;
    virtual void updateBordersAroundCountry(Country* cnt) = 0;
    virtual void updateViewOfProvince(Province* prov) = 0;
    virtual void updateViewOfCity(CellBuilding* city) = 0;
    virtual void visualizeCellBuildings(GameHexCell* cl) = 0;
    virtual void addCityPlank(GameHexCell* cl) = 0;
    virtual void updateCityPlank(CellBuilding* city) = 0;
    virtual void updateBordersOfCells(const std::vector<GameHexCell*>& cells) = 0;
    virtual void updateColorOfCellsBuildings(const std::vector<GameHexCell*>& cells) = 0;
    virtual void showCellMilControl(GameHexCell* cl, double shade) = 0;
    virtual void updateWarLayer() = 0;

    // The installed map view, or null.
    static inline MapViewReceiver* map = nullptr;
};
