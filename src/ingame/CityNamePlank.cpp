/*
 * Lays out a city's label once, at construction, from the measured width of its name. Art and
 * texts go into the two separate groups of the base class, and later only the population text is
 * refreshed.
 */
#include "ingame/CityNamePlank.h"

#include "AssetsSelector.h"
#include "ingame/CellBuilding.h"
#include "platform/core/Utf8.h"

#include <cstddef>

namespace {

constexpr int kPlankY = 20;
constexpr double kNameX = -5;
// The middle piece's art is this wide: scaled by width / 20 it spans the name.
constexpr double kMiddleArtWidth = 20;

// The left piece hangs from its right edge and the others from their left edge, so the pieces meet
// exactly at the ends of the name.
void pivotLeftOrRight(platform::Image& img, bool right) {
    if (const platform::Texture* t = img.texture()) {
        img.setPivotX(right ? t->width : 0);
        img.setPivotY(t->height / 2.0);
    }
}

}  // namespace

std::string CityNamePlank::shortenedName(const std::string& name) {
    // Byte offset of each code point; a stray byte counts as one, as the glyph field shows it.
    std::size_t cut = 0;
    int points = 0;
    for (std::size_t i = 0; i < name.size(); ++points) {
        // Remembers the byte where the thirteenth code point starts, so the cut never splits a
        // multi-byte character.
        if (points == 12) cut = i;
        char32_t c = 0;
        const std::size_t len = platform::decodeUtf8At(name, i, c);
        i += len > 0 ? len : 1;
    }
    // A name of 13 points stays whole, as 12 and two dots would already take 14 places.
    if (points < 14) return name;
    return name.substr(0, cut) + "..";
}

CityNamePlank::CityNamePlank(CellBuilding* city, VisualHexCell* vcl, platform::Sprite* artLy,
                             platform::Sprite* txtLy)
    : UnScaledMapObject(vcl, artLy, txtLy),
      attachedCity(city),
      plankLeft(AssetsSelector::AssetsClass::TEX_CITYPLANKLEFT),
      plankMiddle(AssetsSelector::AssetsClass::TEX_CITYPLANKMID),
      plankRight(AssetsSelector::AssetsClass::TEX_CITYPLANKRIGHT),
      nameText(140, 50, city != nullptr ? shortenedName(city->cityName) : std::string(), 0, 16, 0x000000),
      popText(100, 50, city != nullptr ? std::to_string(city->cityPopLevel) : std::string(), 0, 16,
              0x000000) {
    pivotLeftOrRight(plankLeft, true);
    pivotLeftOrRight(plankMiddle, false);
    pivotLeftOrRight(plankRight, false);
    // A width of 80 puts the joints at -45 and 35, stretches the middle 4 times and sets the
    // population at 44.
    const double w = nameText.getTextWidth();
    plankLeft.setPosition(kNameX - w / 2, kPlankY);
    plankMiddle.setPosition(kNameX - w / 2, kPlankY);
    plankMiddle.setScaleX(w / kMiddleArtWidth);
    plankRight.setPosition(kNameX + w / 2, kPlankY);
    artGroup.addChild(&plankLeft);
    artGroup.addChild(&plankMiddle);
    artGroup.addChild(&plankRight);
    nameText.setPosition(kNameX, kPlankY);
    popText.setPosition(plankRight.x() + 9, kPlankY);
    txtGroup.addChild(&nameText);
    txtGroup.addChild(&popText);
}

void CityNamePlank::updateView() {
    if (attachedCity != nullptr) popText.showText(std::to_string(attachedCity->cityPopLevel));
}
