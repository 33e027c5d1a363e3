/*
 * Puts a text label on a map cell and can be reused: setProperties attaches and fills it,
 * back2Pool takes it off the layers.
 */
#include "gui/FilteredMark.h"

FilteredMark::FilteredMark(platform::Sprite* artLy, platform::Sprite* txtLy)
    : UnScaledMapObject(nullptr, artLy, txtLy), label(100, 50, " ", 0, 18, 0xFFFFFF) {
    needsScaling = true;
    label.setY(20);
    txtGroup.addChild(&label);
}

void FilteredMark::setProperties(VisualHexCell* vcl, const std::string& str) {
    attachedVisCell = vcl;
    label.showText(str);
    isInPool = false;
    placeObjectsOnLayers();
}

void FilteredMark::back2Pool() {
    // attachedVisCell and the text keep their old values until the next setProperties.
    artGroup.removeFromParent();
    txtGroup.removeFromParent();
    isInPool = true;
}
