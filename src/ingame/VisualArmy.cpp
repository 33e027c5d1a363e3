/*
 * Draws an army's marker and keeps it in step with the army. The constructor builds the art and
 * text groups once; setProperties then binds a marker to an army and cell, puts the groups back on
 * their layers and refreshes the view. Each refresh finds the army's present cell, asks the
 * installed map host for its position, and picks the icon from the army's phase. Returning to the
 * pool takes the groups off again.
 */
#include "ingame/VisualArmy.h"

#include "AssetsSelector.h"
#include "Numbers.h"
#include "ingame/Army.h"
#include "ingame/CentredPivot.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/UnScaledMapHost.h"
#include "ingame/core/GameHexMap.h"

#include <numbers>

namespace {

// Pivot at the left (or right) edge and the vertical centre.
void pivotAtSide(platform::MovieClip& clip, bool right) {
    // Without a texture the size is unknown, so the pivot stays as it was.
    if (const platform::Texture* t = clip.texture()) {
        clip.setPivotX(right ? t->width : 0);
        clip.setPivotY(t->height / 2.0);
    }
}

}  // namespace

VisualArmy::VisualArmy(platform::Sprite* artLy, platform::Sprite* txtLy)
    : UnScaledMapObject(nullptr, artLy, txtLy),
      statusIcon(&AssetsSelector::AssetsClass::TXS_ARMYICONS),
      ring(&AssetsSelector::AssetsClass::TXS_ARMYCIRCLE),
      flag(&AssetsSelector::AssetsClass::TXS_ARMYFLAG),
      figure(&AssetsSelector::AssetsClass::TXS_ARMY),
      strengthText(100, 50, " ", 0, 18, 0xFFFFFF) {
    needsScaling = true;
    pivotAtSide(statusIcon, false);
    centrePivot(ring);
    pivotAtSide(flag, true);
    // The pivot is on the flag's right edge, so the art extends left from x -20.
    flag.setPosition(-20, -155);
    centrePivot(figure);
    figure.setPosition(0, -100);
    artGroup.addChild(&statusIcon);
    artGroup.addChild(&ring);
    artGroup.addChild(&flag);
    artGroup.addChild(&figure);
    strengthText.setY(-20);
    txtGroup.addChild(&strengthText);
}

void VisualArmy::setProperties(VisualHexCell* vcl, Army* arm) {
    isInPool = false;
    UnScaledMapObject::setVisible(true);
    // The army must be set before updateArmyView runs, as that call returns at once without one.
    attachedArmy = arm;
    attachedVisCell = vcl;
    if (arm != nullptr && arm->ownerCountry != nullptr) {
        flag.setColor(arm->ownerCountry->borderColor);
        ring.setColor(arm->ownerCountry->borderColor);
    }
    // back2Pool took both groups off their layers, so a reused marker would stay unseen without
    // this.
    placeObjectsOnLayers();
    updateArmyView();
}

void VisualArmy::updateArmyView() {
    const Army* arm = attachedArmy;
    if (arm == nullptr) return;
    const GameHexCell* here = arm->findCurrentLocationCell();
    const UnScaledMapHost* view = UnScaledMapHost::host;
    // If the cell or the host is missing, the marker keeps its last place, but its icon and
    // strength are still updated.
    if (here != nullptr && view != nullptr) {
        if (VisualHexCell* vcl = view->visualCellOf(*here)) {
            attachedVisCell = vcl;
            const platform::Point p = view->scaledCentreOf(*vcl);
            setCoords(numbers::truncToInt(p.x), numbers::truncToInt(p.y));
        }
    }
    // Only a walking army's icon turns, toward its next cell; a waiting or fighting one stands upright
    // beside the figure, and a gathering one sits at the marker's centre.
    const GameHexCell* next = arm->getNextCellInRoute();
    switch (arm->existansePhase) {
        case Army::ARMY_PHASE_MOVEMENT:
            if (next != nullptr && here != nullptr) {
                statusIcon.setCurrentFrame(1);
                statusIcon.setPosition(0, 0);
                const GameHexMap* model = GameHexMap::map;
                const double dir = model != nullptr
                                       ? model->getDirectionFromCell2Cell(here->coordX, here->coordY,
                                                                          next->coordX, next->coordY)
                                       : 0;
                // The direction is offset by half a turn: a direction of 0 gives a rotation of pi.
                statusIcon.setRotation(std::numbers::pi + dir);
            } else {
                // A moving army with no next cell or no current one gets the waiting icon.
                statusIcon.setCurrentFrame(3);
                statusIcon.setPosition(20, -50);
                statusIcon.setRotation(0);
            }
            break;
        case Army::ARMY_PHASE_BATTLE:
            // Every branch sets frame, rotation and position, because the icon keeps whatever the
            // previous phase left.
            statusIcon.setCurrentFrame(2);
            statusIcon.setRotation(0);
            statusIcon.setPosition(20, -50);
            break;
        default:
            statusIcon.setCurrentFrame(0);
            statusIcon.setRotation(0);
            statusIcon.setPosition(0, 0);
            break;
    }
    strengthText.showText(numbers::formatOneDecimal(arm->currentStrength) + "/" +
                          numbers::formatOneDecimal(arm->projectStrength));
}

void VisualArmy::back2Pool() {
    artGroup.removeFromParent();
    txtGroup.removeFromParent();
    isInPool = true;
}
