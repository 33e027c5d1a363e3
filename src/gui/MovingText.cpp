/*
 * Shows a phrase by id or a plain string at a given place, and can be reused after back2Pool.
 */
#include "gui/MovingText.h"

#include "ConstLibrary.h"

MovingText::MovingText() : field(ConstLibrary::gameWidth / 2, 80, " ", 0, 24, 0x000000) {
    addChild(&field);
}

void MovingText::setProperties(int ax, int ay, int txtId, const std::string& txt) {
    if (txtId >= 0) {
        field.showTextId(txtId);
    } else {
        field.showText(txt);
    }
    setPosition(ax, ay);
    // An earlier use may have left the text faded.
    setAlpha(1);
    isInPool = false;
}

void MovingText::back2Pool() {
    isInPool = true;
    removeFromParent();
}
