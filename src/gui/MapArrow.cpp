/*
 * Builds the arrow pointing up from its own origin, then turns and stretches it to fit.
 * pointFromTo does all the geometry, and setProperties and pointTo go through it. The ring's timer
 * is started and stopped along with the ring's visibility.
 */
#include "gui/MapArrow.h"

#include "AssetsSelector.h"
#include "Numbers.h"

#include <cmath>

namespace {

constexpr double kShortArrow = 30;

// Puts the pivot belowTop units under the image's top edge; for the body that is its bottom, so it
// stretches away from the base.
void pivotAt(platform::Image& img, double belowTop) {
    if (const platform::Texture* t = img.texture()) img.setPivotX(t->width / 2.0);
    img.setPivotY(belowTop);
}

}  // namespace

MapArrow::MapArrow()
    : mapBody(AssetsSelector::AssetsClass::TEX_ARROWBODY),
      mapHead(AssetsSelector::AssetsClass::TEX_ARROWHEAD),
      mapZero(AssetsSelector::AssetsClass::TEX_ARROWZERO),
      zeroRotatingTimer(1000.0 / 60.0, 0) {
    const platform::Texture* body = mapBody.texture();
    bH0 = body != nullptr ? body->height : 0;
    pivotAt(mapBody, bH0);
    pivotAt(mapHead, 47);
    pivotAt(mapZero, 82.4);
    mapZero.setScale(4);
    addChild(&mapBody);
    addChild(&mapHead);
    addChild(&mapZero);
    zeroRotatingTimer.setCallback([this] { mapZero.setRotation(mapZero.rotation() + 0.05); });
}

void MapArrow::setProperties(int ax, int ay, std::uint32_t cl) {
    // Both ends coincide, so a fresh arrow has length 0 and shows the ring.
    pointFromTo(ax, ay, ax, ay);
    zeroRotatingTimer.reset();
    zeroRotatingTimer.start();
    setColor(cl);
    isInPool = false;
}

void MapArrow::back2Pool() {
    isInPool = true;
    zeroRotatingTimer.stop();
    removeFromParent();
}

void MapArrow::pointFromTo(int x0, int y0, int x1, int y1) {
    setPosition(x0, y0);
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    // Zero is straight up: an end right of the base gives atan2(50, 0), a quarter turn clockwise.
    setRotation(std::atan2(static_cast<double>(dx), static_cast<double>(-dy)));
    const double len = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    // A body without art has no height to stretch: it stays folded.
    const double sy = bH0 > 0 ? len / bH0 : 0;
    // With bH0 100 and length 25, the shaft scales to 0.25 in height and 0.5 in width, and the
    // head sits at y -25.
    mapBody.setScaleY(sy);
    mapBody.setScaleX(std::sqrt(sy));
    mapHead.setY(-bH0 * sy);
    mapHead.setScale(mapBody.scaleX());
    pointCoords = {static_cast<double>(x1), static_cast<double>(y1)};
    if (len < kShortArrow) {
        // Only a change of visibility touches the timer here.
        if (!mapZero.visible()) zeroRotatingTimer.start();
        mapZero.setVisible(true);
    } else {
        if (mapZero.visible()) zeroRotatingTimer.stop();
        mapZero.setVisible(false);
    }
}

void MapArrow::pointTo(int ax, int ay) {
    pointFromTo(numbers::truncToInt(x()), numbers::truncToInt(y()), ax, ay);
}

int MapArrow::getDist2Point(double ax, double ay) const {
    // Base x 0 and end x 90 give 30.
    const int rx = numbers::truncToInt((2 * x() + pointCoords.x) / 3);
    const int ry = numbers::truncToInt((2 * y() + pointCoords.y) / 3);
    const double dx = numbers::truncToInt(rx - ax);
    const double dy = numbers::truncToInt(ry - ay);
    return numbers::truncToInt(std::sqrt(dx * dx + dy * dy));
}

void MapArrow::setColor(std::uint32_t cl) {
    mapBody.setColor(cl);
    mapHead.setColor(cl);
    mapZero.setColor(cl);
}
