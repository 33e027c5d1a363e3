/*
 * Holds what one map cell should look like and passes changes to a pooled drawing while the cell
 * has one. Setters store their values first and then push a flag naming the changed part, so a
 * cell without a drawing still remembers its state. Becoming visible borrows a drawing from the
 * pool, and becoming hidden gives it back. Land type, overlays and buildings are turned into frame
 * numbers here.
 */
#include "ingame/VisualHexCell.h"

#include "MyPool.h"
#include "Numbers.h"
#include "ingame/CellVisuals.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/GeneratedCellProperties.h"
#include "ingame/Province.h"
#include "ingame/Rux3Consts.h"

#include "ingame/core/GeneratedHexMap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Whether nb is prop's neighbour in direction dir; a column step across the seam counts as one step.
bool liesInDirection(const GeneratedCellProperties* prop, const GeneratedCellProperties* nb, int dir) {
    int dx = nb->coordX - prop->coordX;
    // Across the seam the column difference is large and its sign is reversed. On a map 10 columns
    // wide, going from column 0 to column 9 gives 9, which becomes -1, one step left.
    if (dx > 1) dx = -1;
    if (dx < -1) dx = 1;
    // The neighbour offsets differ between even and odd rows, so the row's lowest bit picks the
    // table.
    const HexOffset off = GeneratedHexMap::neighCoords[prop->coordY & 1][dir];
    return dx == off.x && nb->coordY - prop->coordY == off.y;
}

}  // namespace

VisualHexCell::VisualHexCell(int ax, int ay, platform::Sprite* lr0, platform::Sprite* lr1,
                             platform::Sprite* lr2, platform::Sprite* lr3, platform::Sprite* lr4,
                             VisualHexMap* mp)
    : cx(ax),
      cy(ay),
      baseLayer(lr0),
      overlaysLayer(lr1),
      bordersLayer(lr2),
      buildingsLayer(lr3),
      textLayer(lr4),
      mapView(mp) {
    bordersSpritesIds.fill(-1);
}

// The drawing belongs to the pool, which may already be gone: the view releases drawings while it can.
VisualHexCell::~VisualHexCell() = default;

void VisualHexCell::setCoords(double sx, double sy) {
    x = numbers::truncToInt(sx);
    y = numbers::truncToInt(sy);
}

void VisualHexCell::setVisible(bool b) {
    if (b)
        showVisuals();
    else
        releaseVisuals();
    lastVisibleState = b;
}

void VisualHexCell::showVisuals() {
    // A cell that already has a drawing keeps it, so repeated calls do not take a second one.
    // Without a pool the cell stays undrawn.
    if (vis == nullptr && MyPool::pool != nullptr) vis = MyPool::pool->getAVisual(this);
}

void VisualHexCell::releaseVisuals() {
    if (vis == nullptr) return;
    vis->back2Pool();
    vis = nullptr;
}

void VisualHexCell::setBaseFrame(int frid) {
    baseLandFrame = frid;
}

int VisualHexCell::baseFrameOfLandType(int landType) {
    switch (landType) {
        case Rux3Consts::LAND_GRASSLAND:
            return 3;
        case Rux3Consts::LAND_DESERT:
            return 5;
        case Rux3Consts::LAND_STEPPES:
            return 4;
        case Rux3Consts::LAND_TUNDRA:
            return 6;
        case Rux3Consts::LAND_FRESHLAKE:
            return 9;
        case Rux3Consts::LAND_SHORE:
            return 2;
        case Rux3Consts::LAND_SEA:
            return 1;
        default:
            // An unlisted land type gets frame 0.
            return 0;
    }
}

void VisualHexCell::showOverlays(const GeneratedCellProperties* prop) {
    overlayProps.clear();
    if (prop != nullptr) {
        const int flags = prop->rux3OverlayFlags;
        // Each overlay code is a bit position: code 3 tests the value 8.
        auto has = [flags](int code) { return (flags & (1 << code)) != 0; };
        bool relief = false;
        if (has(Rux3Consts::OVERLAY_HILLS)) {
            overlayProps.push_back({1, 0, 1, -1});
            relief = true;
        }
        if (has(Rux3Consts::OVERLAY_MOUNTAINS)) {
            overlayProps.push_back({2, 0, 1, -1});
            relief = true;
        }
        // Trees shrink to 0.6 when hills or mountains share the cell, so the relief has to be
        // handled first.
        if (has(Rux3Consts::OVERLAY_FOREST)) overlayProps.push_back({4, 0, relief ? 0.6 : 1, -1});
        if (has(Rux3Consts::OVERLAY_JUNGLE)) overlayProps.push_back({5, 0, relief ? 0.6 : 1, -1});
        if (has(Rux3Consts::OVERLAY_RIVER) && prop->riverFlowNeighbourId != -1) {
            // Directions are a sixth of a turn apart, so direction 2 is turned by 2 pi / 3. The
            // width is the square root of the flow: a flow of 4 gives 2, and a negative one is
            // treated as 0.
            constexpr double step = std::numbers::pi / 3;
            overlayProps.push_back(
                {0, prop->riverFlowNeighbourId * step, std::sqrt(std::max(0, prop->riverNumInFlow)), 1});
            for (const int id : prop->riverSourceNeighbourIds) {
                // The upstream neighbour in that direction gives the piece its thickness.
                int upstream = 0;
                // If no neighbour lies in that direction the flow stays 0, and the piece gets zero
                // width.
                for (const GeneratedCellProperties* nb : prop->neighBours)
                    if (nb != nullptr && id >= 0 && id < 6 && liesInDirection(prop, nb, id))
                        upstream = nb->riverNumInFlow;
                overlayProps.push_back({0, id * step, std::sqrt(std::max(0, upstream)), 1});
            }
        }
    }
    push(CellVisuals::FLAG_OVERLAYS);
}

void VisualHexCell::setBordersConfiguration(const std::array<int, NUM_BORDER_SLOTS>& borderTypes,
                                            std::uint32_t clOuter, std::uint32_t clInner) {
    bordersSpritesIds = borderTypes;
    bordersSpritesOuterColor = clOuter;
    bordersSpritesInnerColor = clInner;
    push(CellVisuals::FLAG_BORDERS);
}

void VisualHexCell::showBuilding(const GameHexCell* cl) {
    if (cl == nullptr) return;
    const CellBuilding* b = cl->building.get();
    const Country* owner = cl->getOwnerCountry();
    if (b == nullptr) {
        buildingFrameId = -1;
    } else if (b->isCity) {
        // A city of a colony gets frame 1; any other city, including one without an owner, gets
        // frame 0.
        buildingFrameId = owner != nullptr && owner->countryStatus == Rux3Consts::STATUS_COLONY ? 1 : 0;
    } else {
        buildingFrameId = Rux3Consts::convertBuildingCode2Frame(b->bldType);
    }
    // With no building or no owner the previous colour stays.
    if (b != nullptr && owner != nullptr) buildingColor = owner->borderColor;
    push(CellVisuals::FLAG_BUILDING);
}

void VisualHexCell::setBuildingColor(std::uint32_t bldgColor) {
    buildingColor = bldgColor;
    push(CellVisuals::FLAG_BUILDING);
}

void VisualHexCell::setMilitaryRating(double r) {
    milRating = r;
    push(CellVisuals::FLAG_MILITARY);
}

void VisualHexCell::setDetailedView(bool moreDets) {
    // An unchanged setting returns early and spares the drawing a refresh.
    if (moreDets == showMoreDetails) return;
    showMoreDetails = moreDets;
    if (vis != nullptr) vis->updateViewDetails();
}

void VisualHexCell::reset() {
    // The drawing goes back first, so the fields below change with nothing attached and need no
    // push.
    releaseVisuals();
    bordersSpritesIds.fill(-1);
    buildingFrameId = -1;
    overlayProps.clear();
    showMoreDetails = true;
    bordersSpritesInnerColor = 0;
    lastVisibleState = false;
    milRating = 0;
}

void VisualHexCell::push(unsigned flags) {
    // Without a drawing nothing is lost: the values stay in the cell, which showVisuals hands to
    // the pool when it asks for a drawing.
    if (vis != nullptr) vis->setProperties(this, flags);
}
