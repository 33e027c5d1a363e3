#include "ingame/TileMark.h"

#include "AssetsSelector.h"

TileMark::TileMark() : image(AssetsSelector::AssetsClass::TEX_TILEMARK) {
    if (image.texture() != nullptr) {
        image.setPivotX(image.texture()->width / 2.0);
        image.setPivotY(image.texture()->height / 2.0);
    }
    // The art is a quarter of a cell: drawn at 4 it covers the hex.
    image.setScale(4);
    image.setAlpha(0.5);
    addChild(&image);
}

void TileMark::setProperties(int cx, int cy, std::uint32_t cl) {
    setPosition(cx, cy);
    image.setColor(cl);
    setVisible(true);
    isInPool = false;
}

void TileMark::back2Pool() {
    isInPool = true;
    setVisible(false);
}
