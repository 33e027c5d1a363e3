#pragma once

#include "ConstLibrary.h"
#include "Numbers.h"
#include "platform/core/Event.h"
#include "platform/sdl/DisplayObject.h"
#include "platform/sdl/TouchEvent.h"

// The pages are laid out on the 800 x 600 design screen, or in shares of the stage (0.2 W, 0.8 H).
namespace pagelayout {

// Design units to stage units, whole: buttons stand on whole units.
inline int designX(double x) {
    return numbers::truncToInt(x * ConstLibrary::gameWidth / ConstLibrary::W0);
}
inline int designY(double y) {
    return numbers::truncToInt(y * ConstLibrary::gameHeight / ConstLibrary::H0);
}
inline int shareW(double s) {
    return numbers::truncToInt(s * ConstLibrary::gameWidth);
}
inline int shareH(double s) {
    return numbers::truncToInt(s * ConstLibrary::gameHeight);
}

// The touch of a touch event that began on the page, or null: the pages act on nothing else.
inline const platform::Touch* touchBegunOn(const platform::Event& e, const platform::DisplayObject& page) {
    const auto* te = dynamic_cast<const platform::TouchEvent*>(&e);
    return te ? te->getTouch(page, platform::TouchPhase::Began) : nullptr;
}

}  // namespace pagelayout
