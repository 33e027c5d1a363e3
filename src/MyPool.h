#pragma once

#include "ingame/ProjectStartContainer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Army;
class BorderPiece;
class CellVisuals;
class CellLandOverlay;
class FilteredMark;
class FingerTrack;
class GameHexCell;
class HiglightMark;
class MapArrow;
class MapBuildingClip;
class MovingText;
class Project;
class RingParticle;
class ShoreDoodle;
class TileMark;
class VisualArmy;
class VisualHexCell;
class VisualProject;
struct MapPieceLists;

namespace platform {
class Sprite;
}

// The one object pool of the run, reached through `pool`. Each kind has its own list that only
// grows; a getter hands out the first free item of its list or appends a new one.
//
// This part holds the model's candidate records and needs no display. The map pieces' lists and
// getters join the same class from the view's library: their declarations go here with the
// piece types forward-declared, their definitions in a source of that library, so the model never
// sees a display type.
class MyPool {
public:
    // Installs itself as the one pool.
    MyPool();
    ~MyPool();
    MyPool(const MyPool&) = delete;
    MyPool& operator=(const MyPool&) = delete;

    ProjectStartContainer* getAContainer(GameHexCell* cl, double coef, double numVal, int intVal);
    // A record of the list at this place went back to the pool.
    void noteContainerFree(std::size_t at) {
        if (at < firstFreeContainer) firstFreeContainer = at;
    }

    // The map pieces; defined in the view's library.
    TileMark* getATileMark(int x, int y, std::uint32_t cl);
    MapArrow* getAMapArrow(int x, int y, std::uint32_t cl);
    HiglightMark* getAHighlightMark(int cx, int cy, int frid = 0);
    // The layers are used only for a new item: a reused one keeps those it was made with.
    FilteredMark* getAFilteredMark(platform::Sprite* artLy, platform::Sprite* txtLy, VisualHexCell* vcl,
                                   const std::string& str);
    VisualArmy* getAVisualArmy(platform::Sprite* artLy, platform::Sprite* txtLy, VisualHexCell* vcl,
                               Army* arm);
    VisualProject* getAVisualProject(platform::Sprite* artLy, platform::Sprite* txtLy, VisualHexCell* vcl,
                                     Project* proj);
    MapBuildingClip* getABuildingClip(int frid, std::uint32_t cl, int x, int y);
    CellLandOverlay* getALandOverlay(int frid, int x, int y, double rot = 0, double scl = 1,
                                     double anotherSclX = -1);
    ShoreDoodle* getAShoreDoodle(int fr, int x, int y, double rot);
    BorderPiece* getABorderSprite(std::uint32_t cl, int fr, int x, int y, double rot);
    // The drawing of an on-screen cell, drawn whole from the view cell.
    CellVisuals* getAVisual(VisualHexCell* vcl);
    MovingText* getAText(int x, int y, int tid, const std::string& txt);
    RingParticle* getARingPart(int x, int y, bool isCor);
    FingerTrack* getAFingerTrack(int x0, int y0, int x1, int y1, bool isCor);
    // The lists of the map pieces, made on first use.
    MapPieceLists& pieces();

    static inline MyPool* pool = nullptr;

    std::vector<std::unique_ptr<ProjectStartContainer>> containers;
    // Every record before this place is held: a search hands out hundreds of records, and the
    // first free one is then found without walking the held ones each time.
    std::size_t firstFreeContainer = 0;
    // Held through a deleter the view's library supplies, so the model never needs the piece types.
    std::unique_ptr<MapPieceLists, void (*)(MapPieceLists*)> mapPieces{nullptr, nullptr};
};
