/*
 * Draws a hex from the values prepared in its VisualHexCell, borrowing pieces from MyPool and
 * handing them back when they are no longer needed. setProperties redraws the parts its flags
 * name; a null piece pointer means that nothing is borrowed for that part. Pieces are added to the
 * view's layers, not to this sprite, so hiding or moving the drawing does not affect them. For
 * that reason back2Pool has to release each one itself.
 */
#include "ingame/CellVisuals.h"

#include "AssetsSelector.h"
#include "MyPool.h"
#include "ingame/BorderPiece.h"
#include "ingame/CellLandOverlay.h"
#include "ingame/MapBuildingClip.h"
#include "ingame/TileMark.h"
#include "ingame/VisualHexCell.h"

#include <numbers>

namespace {

constexpr std::size_t kMaxOverlays = 12;

}  // namespace

CellVisuals::CellVisuals()
    : baseHex(std::make_unique<platform::MovieClip>(&AssetsSelector::AssetsClass::TXS_HEXES)) {
    // Without a texture the pivot stays where it is, and the clip is still usable.
    if (baseHex->texture() != nullptr) {
        baseHex->setPivotX(baseHex->texture()->width / 2.0);
        baseHex->setPivotY(baseHex->texture()->height / 2.0);
    }
    baseHex->setVisible(false);
    addChild(baseHex.get());
    // Room for the most pieces a cell can show (relief, woods, a river out and five in), so a drawing
    // handed from cell to cell while the map is dragged never grows its list.
    landOverlays.reserve(kMaxOverlays);
    setTouchable(false);
    setTouchGroup(true);
}

CellVisuals::~CellVisuals() = default;

void CellVisuals::setProperties(VisualHexCell* vc, unsigned updateFlags) {
    if (vc == nullptr) return;
    baseVisCell = vc;
    isInPool = false;
    // The base tile is a child and follows this position; the pieces in other layers are given the
    // cell's coordinates separately.
    setPosition(vc->x, vc->y);
    MyPool* pool = MyPool::pool;

    if ((updateFlags & FLAG_BASE) != 0) {
        baseHex->setCurrentFrame(vc->baseLandFrame);
        baseHex->setVisible(true);
        // A drawing that already has a parent stays in that layer, so reuse does not add it again.
        if (parent() == nullptr && vc->baseLayer != nullptr) vc->baseLayer->addChild(this);
    }
    if ((updateFlags & FLAG_OVERLAYS) != 0 && pool != nullptr) {
        // The number of overlays can differ from one redraw to the next, so all go back first and
        // the list is refilled from overlayProps.
        for (CellLandOverlay* o : landOverlays) o->back2Pool();
        landOverlays.clear();
        for (const VisualHexCell::OverlayProp& p : vc->overlayProps) {
            CellLandOverlay* o = pool->getALandOverlay(p.frame, vc->x, vc->y, p.rotation, p.scale, p.scaleX);
            if (o->parent() == nullptr && vc->overlaysLayer != nullptr) vc->overlaysLayer->addChild(o);
            landOverlays.push_back(o);
        }
    }
    if ((updateFlags & FLAG_BORDERS) != 0 && pool != nullptr) {
        if (vc->showMoreDetails)
            drawBorders(vc);
        else
            drawOwnershipTile(vc);
    }
    if ((updateFlags & FLAG_BUILDING) != 0 && pool != nullptr) {
        if (vc->buildingFrameId != -1) {
            // A building clip already held is updated in place; the pool is asked only when there
            // is none.
            if (bldgVisual != nullptr) {
                bldgVisual->setProperties(vc->buildingFrameId, vc->buildingColor, vc->x, vc->y);
            } else {
                bldgVisual = pool->getABuildingClip(vc->buildingFrameId, vc->buildingColor, vc->x, vc->y);
                if (bldgVisual->parent() == nullptr && vc->buildingsLayer != nullptr)
                    vc->buildingsLayer->addChild(bldgVisual);
            }
        } else if (bldgVisual != nullptr) {
            bldgVisual->back2Pool();
            bldgVisual = nullptr;
        }
    }
    if ((updateFlags & FLAG_MILITARY) != 0 && pool != nullptr) {
        // A rating of 0 means no marker. Otherwise the rating itself is the marker's scale, so it
        // must be set again on each military update.
        if (vc->milRating == 0) {
            if (milControlMarker != nullptr) milControlMarker->back2Pool();
            milControlMarker = nullptr;
        } else if (milControlMarker != nullptr) {
            // A held marker is only recoloured and rescaled, not moved. The drawing must therefore
            // go through back2Pool before it serves a cell elsewhere.
            milControlMarker->setColor(vc->bordersSpritesInnerColor);
            milControlMarker->setScale(vc->milRating);
        } else {
            milControlMarker = pool->getATileMark(vc->x, vc->y, vc->bordersSpritesInnerColor);
            milControlMarker->setScale(vc->milRating);
            if (milControlMarker->parent() == nullptr && vc->bordersLayer != nullptr)
                vc->bordersLayer->addChild(milControlMarker);
        }
    }
}

void CellVisuals::drawBorders(VisualHexCell* vc) {
    MyPool* pool = MyPool::pool;
    for (int i = 0; i < VisualHexCell::NUM_BORDER_SLOTS; ++i) {
        const int fr = vc->bordersSpritesIds[i];
        // The reference lets the code below fill or clear the array entry itself.
        BorderPiece*& slot = bordersSprites[i];
        if (fr == -1) {
            if (slot != nullptr) slot->back2Pool();
            slot = nullptr;
            continue;
        }
        // Slots 0 to 5 are the outer ring and 6 to 11 the inner one, each in steps of 60 degrees.
        // Slot 8 takes the inner colour and side 8 % 6 = 2, a turn of 120 degrees.
        const std::uint32_t cl = i < 6 ? vc->bordersSpritesOuterColor : vc->bordersSpritesInnerColor;
        const double rot = (i % 6) * std::numbers::pi / 3;
        if (slot == nullptr) {
            slot = pool->getABorderSprite(cl, fr, vc->x, vc->y, rot);
            if (slot->parent() == nullptr && vc->bordersLayer != nullptr) vc->bordersLayer->addChild(slot);
        } else {
            slot->setProperties(cl, fr, vc->x, vc->y, rot);
        }
    }
}

void CellVisuals::drawOwnershipTile(VisualHexCell* vc) {
    // Colour 0 stands for no ownership tile: a held one is released and no new one is fetched.
    const std::uint32_t cl = vc->bordersSpritesInnerColor;
    if (hexOwnershipTile != nullptr) {
        if (cl != 0)
            hexOwnershipTile->setColor(cl);
        else
            releaseOwnershipTile();
        return;
    }
    if (cl == 0) return;
    hexOwnershipTile = MyPool::pool->getATileMark(vc->x, vc->y, cl);
    // The military marker draws on the same kind of pooled mark at other scales, so full size is
    // set explicitly.
    hexOwnershipTile->setScale(1);
    if (hexOwnershipTile->parent() == nullptr && vc->bordersLayer != nullptr)
        vc->bordersLayer->addChild(hexOwnershipTile);
}

void CellVisuals::releaseBorderPieces() {
    for (BorderPiece*& slot : bordersSprites) {
        if (slot != nullptr) slot->back2Pool();
        slot = nullptr;
    }
}

void CellVisuals::releaseOwnershipTile() {
    if (hexOwnershipTile != nullptr) hexOwnershipTile->back2Pool();
    hexOwnershipTile = nullptr;
}

void CellVisuals::back2Pool() {
    isInPool = true;
    baseHex->setVisible(false);
    releaseBorderPieces();
    releaseOwnershipTile();
    if (milControlMarker != nullptr) milControlMarker->back2Pool();
    milControlMarker = nullptr;
    for (CellLandOverlay* o : landOverlays) o->back2Pool();
    landOverlays.clear();
    if (bldgVisual != nullptr) bldgVisual->back2Pool();
    bldgVisual = nullptr;
}

void CellVisuals::updateViewDetails() {
    if (baseVisCell == nullptr) return;
    // The detailed view uses border pieces and the plain view one tile. The pieces of the view
    // being left are released first, because the redraw below touches only those of the current
    // one.
    if (baseVisCell->showMoreDetails)
        releaseOwnershipTile();
    else
        releaseBorderPieces();
    setProperties(baseVisCell, FLAG_BORDERS);
}
