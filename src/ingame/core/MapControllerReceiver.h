#pragma once

class CellBuilding;
class GameHexCell;

// The calls the map touch controller makes on the in-game interface. The interface implements it
// and installs itself in `ruxInterface`; while nothing is installed the controller skips the calls
// and reads no tab as open.
class MapControllerReceiver {
public:
    virtual ~MapControllerReceiver() = default;

    // The move clock's pause while a finger is on the map.
    virtual void tempoparilyPause() = 0;
    virtual void releaseTempoparyPause() = 0;
    // A city's influences and ideas in the status line.
    virtual void logCityInfluencesAndIdeas(GameHexCell* cl) = 0;
    virtual void openCityDialogue(bool b, CellBuilding* city) = 0;
    // The open main tab, -1 when none is open.
    virtual int selectedTabId() const = 0;

    // The installed interface, or null.
    static inline MapControllerReceiver* ruxInterface = nullptr;
};
