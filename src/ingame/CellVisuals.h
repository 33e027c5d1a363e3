#pragma once

#include "platform/sdl/MovieClip.h"
#include "platform/sdl/Sprite.h"

#include <array>
#include <memory>
#include <vector>

class BorderPiece;
class CellLandOverlay;
class MapBuildingClip;
class TileMark;
class VisualHexCell;

// The pooled drawing of one on-screen, seen hex. The drawing itself shows the base tile; its pieces,
// pooled too, lie in the view's other layers. It redraws only the parts named by the update flags.
class CellVisuals : public platform::Sprite {
public:
    static constexpr unsigned FLAG_BASE = 1;
    static constexpr unsigned FLAG_OVERLAYS = 2;
    static constexpr unsigned FLAG_BORDERS = 4;
    static constexpr unsigned FLAG_BUILDING = 8;
    static constexpr unsigned FLAG_SHORE = 16;
    static constexpr unsigned FLAG_MILITARY = 32;
    static constexpr unsigned FLAGS_ALL = 63;

    CellVisuals();
    ~CellVisuals() override;
    CellVisuals(const CellVisuals&) = delete;
    CellVisuals& operator=(const CellVisuals&) = delete;

    void setProperties(VisualHexCell* vc, unsigned updateFlags = FLAGS_ALL);
    void back2Pool();
    void updateViewDetails();

    bool isInPool = true;
    std::unique_ptr<platform::MovieClip> baseHex;
    std::array<BorderPiece*, 12> bordersSprites{};
    std::vector<CellLandOverlay*> landOverlays;
    MapBuildingClip* bldgVisual = nullptr;
    TileMark* hexOwnershipTile = nullptr;
    TileMark* milControlMarker = nullptr;
    VisualHexCell* baseVisCell = nullptr;

private:
    void drawBorders(VisualHexCell* vc);
    void drawOwnershipTile(VisualHexCell* vc);
    void releaseBorderPieces();
    void releaseOwnershipTile();
};
