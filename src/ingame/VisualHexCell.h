#pragma once

#include <array>
#include <cstdint>
#include <vector>

class CellVisuals;
class GameHexCell;
class GeneratedCellProperties;
class VisualHexMap;

namespace platform {
class Sprite;
}

// The view state of one grid cell: everything its hex should show. It draws nothing itself; while
// the cell is on screen and seen it holds a pooled drawing, and every change is stored first and
// then pushed to that drawing with the flag of the part that changed.
class VisualHexCell {
public:
    // One overlay piece: frame, rotation in radians, scale, x-scale (-1: the scale on both axes).
    struct OverlayProp {
        int frame = 0;
        double rotation = 0;
        double scale = 1;
        double scaleX = -1;
    };

    static constexpr int NUM_BORDER_SLOTS = 12;

    VisualHexCell(int ax, int ay, platform::Sprite* lr0, platform::Sprite* lr1, platform::Sprite* lr2,
                  platform::Sprite* lr3, platform::Sprite* lr4, VisualHexMap* mp);
    ~VisualHexCell();
    VisualHexCell(const VisualHexCell&) = delete;
    VisualHexCell& operator=(const VisualHexCell&) = delete;

    void setCoords(double sx, double sy);
    void setVisible(bool b);
    void showVisuals();
    void releaseVisuals();
    void setBaseFrame(int frid);
    void showOverlays(const GeneratedCellProperties* prop);
    void setBordersConfiguration(const std::array<int, NUM_BORDER_SLOTS>& borderTypes, std::uint32_t clOuter,
                                 std::uint32_t clInner);
    void showBuilding(const GameHexCell* cl);
    void setBuildingColor(std::uint32_t bldgColor);
    void setMilitaryRating(double r);
    void setDetailedView(bool moreDets);
    void reset();

    // The base tile frame for a land type.
    static int baseFrameOfLandType(int landType);

    int cx;
    int cy;
    int x = 0;
    int y = 0;
    int baseLandFrame = 0;
    CellVisuals* vis = nullptr;
    platform::Sprite* baseLayer;
    platform::Sprite* overlaysLayer;
    platform::Sprite* bordersLayer;
    platform::Sprite* buildingsLayer;
    platform::Sprite* textLayer;
    VisualHexMap* mapView;
    std::array<int, NUM_BORDER_SLOTS> bordersSpritesIds;
    std::uint32_t bordersSpritesOuterColor = 0;
    std::uint32_t bordersSpritesInnerColor = 0;
    std::vector<OverlayProp> overlayProps;
    int buildingFrameId = -1;
    std::uint32_t buildingColor = 0xFFFFFF;
    bool showMoreDetails = true;
    bool lastVisibleState = false;
    double milRating = 0;

private:
    void push(unsigned flags);
};
