/*
 * Keeps four map settings as plain members, shows each on its own line and changes them one step
 * per tap. A tap goes from onTouch to stepRow, which limits or wraps the new value, and then to
 * showRow, which rewrites that row's line. The row number ties kRows, the value lines and both
 * button arrays together, so all of them must follow the order of the Row enum. The start button
 * copies the values into gs and requests the game page.
 */
#include "screens/MapCreationScreen.h"

#include "ConstLibrary.h"
#include "Numbers.h"
#include "ViewRoutines.h"
#include "screens/PageLayout.h"
#include "screens/PageRequests.h"

#include <numbers>
#include <string>

using namespace pagelayout;
using C = ConstLibrary;

namespace {

// Design units. The text fields are given kLineX as it stands, while the two button columns go
// through designX.
constexpr int kLineX = 400;
constexpr int kLineHeight = 190;
constexpr int kDecreaseX = 100;
constexpr int kIncreaseX = 700;

struct RowLayout {
    int y;
    int size;
};
// Design y and glyph size of each value row, by MapCreationScreen::Row.
constexpr RowLayout kRows[MapCreationScreen::ROW_COUNT] = {{206, 60}, {286, 32}, {366, 60}, {446, 60}};

}  // namespace

MapCreationScreen::MapCreationScreen() : startButton(0, designX(400), designY(550)) {
    titleLine = ViewRoutines::createTextField(kLineX, 46, 0, 60, C::TID_MAPSETTINGS, " ", -1, kLineHeight);
    explanationLine =
        ViewRoutines::createTextField(kLineX, 126, 0, 24, C::TID_MAPSETTINGSEXPL, " ", -1, kLineHeight);
    addChild(titleLine.get());
    addChild(explanationLine.get());
    // A line must exist before showRow writes to it. The first texts come from the member
    // defaults, so the enemies row starts at 10.
    for (int r = 0; r < ROW_COUNT; ++r) {
        valueLines[r] =
            ViewRoutines::createTextField(kLineX, kRows[r].y, 0, kRows[r].size, -1, " ", -1, kLineHeight);
        showRow(r);
        addChild(valueLines[r].get());
    }
    addChild(&startButton);
    for (int r = 0; r < ROW_COUNT; ++r) {
        decreaseButtons[r] =
            std::make_unique<PicInterfaceButton>(0, designX(kDecreaseX), designY(kRows[r].y));
        // The arrow turned to point the other way.
        decreaseButtons[r]->setRotation(std::numbers::pi);
        increaseButtons[r] =
            std::make_unique<PicInterfaceButton>(0, designX(kIncreaseX), designY(kRows[r].y));
        addChild(decreaseButtons[r].get());
        addChild(increaseButtons[r].get());
    }
    addEventListener(platform::TouchEvent::TOUCH, [this](const platform::Event& e) { onTouch(e); });
}

void MapCreationScreen::showRow(int row) {
    std::string text;
    switch (row) {
        case ROW_WATER:
            // The share is kept as a fraction, so 0.5 reads as 50%.
            text =
                C::GetTranslation("Water: ") + std::to_string(numbers::truncToInt(waterPercent * 100)) + "%";
            break;
        case ROW_LANDMASS:
            text = C::getGenLandMassName(landmassType);
            break;
        case ROW_ENEMIES:
            text = C::GetTranslation("Enemies: ") + std::to_string(enemies);
            break;
        case ROW_SIZE:
            text = C::GetTranslation("Size: ") + std::to_string(mapSide);
            break;
        // Leaves before valueLines is indexed with a number that is no row.
        default:
            return;
    }
    valueLines[row]->showText(text);
}

void MapCreationScreen::stepRow(int row, int dir) {
    switch (row) {
        case ROW_WATER:
            // Stepped as a real: the clamps test each step's result, as the line's percent shows it.
            waterPercent += dir * WATER_STEP;
            if (dir < 0 && waterPercent <= WATER_MIN) waterPercent = WATER_MIN;
            // Each limit is tested only in the direction of the step. A step up from 0.8 gives
            // about 0.9 and is put back to 0.8.
            if (dir > 0 && waterPercent >= WATER_MAX) waterPercent = WATER_MAX;
            break;
        case ROW_LANDMASS:
            // Wraps round instead of stopping. Going down adds LANDMASS_TYPES - 1, because % on a
            // negative int gives a negative result: down from 0 is (0 + 3) % 4 = 3, and up from 3
            // is (3 + 1) % 4 = 0.
            landmassType = (landmassType + (dir < 0 ? LANDMASS_TYPES - 1 : 1)) % LANDMASS_TYPES;
            break;
        case ROW_ENEMIES:
            enemies += dir;
            if (enemies < 0) enemies = 0;
            if (enemies > ENEMIES_MAX) enemies = ENEMIES_MAX;
            break;
        case ROW_SIZE:
            // Down from 20 gives 18, which the lower limit turns back into 20.
            mapSide += dir * SIDE_STEP;
            if (mapSide < SIDE_MIN) mapSide = SIDE_MIN;
            if (mapSide > SIDE_MAX) mapSide = SIDE_MAX;
            break;
        default:
            return;
    }
    showRow(row);
}

void MapCreationScreen::startGame() {
    // The map is square, so one side fills both measures. The record must be complete before the
    // page request, which calls the installed handler straight away.
    gs.mapWidth = mapSide;
    gs.mapHeight = mapSide;
    // The enemies plus the player: 10 enemies make 11 players, and 0 enemies still make 1.
    gs.playersNum = enemies + 1;
    gs.landmassType = landmassType;
    gs.waterPercent = waterPercent;
    PageRequests::page("pageGame");
}

void MapCreationScreen::onTouch(const platform::Event& e) {
    const platform::Touch* t = touchBegunOn(e, *this);
    if (t == nullptr) return;
    const platform::DisplayObject* target = t->target();
    if (target == &startButton) {
        startButton.animateClick();
        startGame();
        return;
    }
    // Looks for the button by address in both columns of each row. A touch on a text line or the
    // background matches none and changes nothing.
    for (int r = 0; r < ROW_COUNT; ++r) {
        for (int dir : {-1, 1}) {
            PicInterfaceButton& b = dir < 0 ? *decreaseButtons[r] : *increaseButtons[r];
            if (target != &b) continue;
            b.animateClick();
            stepRow(r, dir);
            return;
        }
    }
}
