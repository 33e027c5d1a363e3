/*
 * Keeps an object's art and texts in two groups on separate layers, and moves, hides and removes
 * both together.
 */
#include "ingame/UnScaledMapObject.h"

UnScaledMapObject::UnScaledMapObject(VisualHexCell* vcl, platform::Sprite* artLy, platform::Sprite* txtLy)
    : artLayer(artLy), textLayer(txtLy), attachedVisCell(vcl) {
    placeObjectsOnLayers();
}

void UnScaledMapObject::setCoords(int ax, int ay) {
    artGroup.setPosition(ax, ay);
    txtGroup.setPosition(ax, ay);
}

void UnScaledMapObject::setScale(double scl) {
    if (needsScaling) artGroup.setScale(scl);
}

void UnScaledMapObject::getRemoved() {
    // Both groups leave their layers before the hook runs, so a pooled kind is freed only after it
    // is off the screen.
    artGroup.removeFromParent();
    txtGroup.removeFromParent();
    afterRemoved();
}

void UnScaledMapObject::setVisible(bool b) {
    artGroup.setVisible(b);
    txtGroup.setVisible(b);
    platform::Sprite::setVisible(b);
}

void UnScaledMapObject::placeObjectsOnLayers() {
    if (artLayer != nullptr) artLayer->addChild(&artGroup);
    if (textLayer != nullptr) textLayer->addChild(&txtGroup);
}
