/*
 * Builds a text field, filling in default sizes and converting its position from design to stage
 * coordinates.
 */
#include "ViewRoutines.h"

#include "ConstLibrary.h"
#include "Numbers.h"

std::unique_ptr<MultilangTextField> ViewRoutines::createTextField(double ax, double ay, int fntId, int sz,
                                                                  int capId, const std::string& cap, int aw,
                                                                  int ah) {
    if (aw == -1) aw = ConstLibrary::gameWidth;
    // The fraction is cut: size 15 gives height 37.
    if (ah == -1) ah = numbers::truncToInt(2.5 * sz);
    auto field = std::make_unique<MultilangTextField>(aw, ah, cap, fntId, sz);
    if (capId >= 0) field->showTextId(capId);
    // Only the position is scaled; sizes passed in are already in stage units.
    field->setPosition(ax * ConstLibrary::gameWidth / ConstLibrary::W0,
                       ay * ConstLibrary::gameHeight / ConstLibrary::H0);
    return field;
}
