/*
 * Shows one building type's icon, level and progress, and turns touches into status text or
 * upgrade events. The row is not the parent of its visuals: they sit in two holders attached to
 * the layers passed in, so moving the row means moving both holders. showProgress and hideProgress
 * switch the upgrade button's frame, and react2TouchEvent reads that frame back to tell a start
 * from a cancel. The owner has to forward touches and report progress.
 */
#include "gui/CityBuildingUpgradeButton.h"

#include "AssetsSelector.h"
#include "ConstLibrary.h"
#include "Numbers.h"
#include "ResultEvent.h"
#include "ingame/InterfaceReceiver.h"
#include "ingame/Rux3Consts.h"

#include <cmath>

namespace {

using A = AssetsSelector::AssetsClass;
using R = Rux3Consts;

// Puts the pivot in the middle of the first frame, so px, py is the clip's centre. With an empty
// list or a null first frame the pivot is left alone. The other frames share this pivot whatever
// their size.
void centreOn(platform::MovieClip& clip, const Assets::FrameList& list, double px, double py) {
    if (!list.empty() && list.front() != nullptr) {
        clip.setPivotX(list.front()->width / 2.0);
        clip.setPivotY(list.front()->height / 2.0);
    }
    clip.setPosition(px, py);
}

}  // namespace

int CityBuildingUpgradeButton::iconFrame(int bldgTp) {
    switch (bldgTp) {
        case R::BUILD_CAPITOL:
            return 70;
        case R::BUILD_CITYHALL:
            return 52;
        case R::BUILD_GRANARY:
            return 54;
        case R::BUILD_TEMPLE:
            return 56;
        case R::BUILD_BARRACKS:
            return 58;
        case R::BUILD_HOUSING:
            return 61;
        case R::BUILD_COLONY_ADMIN:
            return 62;
        case R::BUILD_FORGE:
            return 65;
        case R::BUILD_DIPLOACADEMY:
            return 66;
        case R::BUILD_SCOUTSCHOOL:
            return 68;
        default:
            // Types without an entry above show frame 0.
            return 0;
    }
}

CityBuildingUpgradeButton::CityBuildingUpgradeButton(int bldgTp, platform::Sprite* iml, platform::Sprite* txl)
    : buildingTypeId(bldgTp),
      bgd(A::TEX_BGD),
      frame(WIDTH, HEIGHT),
      bldMc(&A::TXS_RUXBUTTONS),
      bldUpgradeBtn(&A::TXS_INTERFACEBUTTONS),
      bldNameText(WIDTH, 30, "1", A::FID_BIG, 16, 0x000000) {
    // The size is set only when the texture exists; colour and alpha are set either way.
    if (bgd.texture() != nullptr) {
        bgd.setWidth(WIDTH);
        bgd.setHeight(HEIGHT);
    }
    bgd.setColor(0xD98F36);
    bgd.setAlpha(0.8);
    imgHolder.addChild(&bgd);
    imgHolder.addChild(&frame);
    centreOn(bldMc, A::TXS_RUXBUTTONS, 50, 33);
    bldMc.setCurrentFrame(iconFrame(bldgTp));
    imgHolder.addChild(&bldMc);
    bldProgressGauge.setPosition(100, HEIGHT * 0.9);
    imgHolder.addChild(&bldProgressGauge);
    centreOn(bldUpgradeBtn, A::TXS_INTERFACEBUTTONS, 150, 33);
    imgHolder.addChild(&bldUpgradeBtn);
    bldNameText.setPosition(100, 33);
    txtHolder.addChild(&bldNameText);
    // A null layer leaves that holder without a parent, so its content is not shown there.
    if (iml != nullptr) iml->addChild(&imgHolder);
    if (txl != nullptr) txl->addChild(&txtHolder);
    // Sets the initial state: gauge hidden, button offering a start.
    hideProgress();
}

void CityBuildingUpgradeButton::setCoords(int ax, int ay) {
    // Both holders must get the same position, or the level text drifts away from its row.
    imgHolder.setPosition(ax, ay);
    txtHolder.setPosition(ax, ay);
}

void CityBuildingUpgradeButton::updateLevel(int lvl) {
    buildingTypeLevel = lvl;
    bldNameText.showText(std::to_string(lvl));
}

void CityBuildingUpgradeButton::showProgress(double invested, double total) {
    bldProgressGauge.showValues(invested, total);
    bldProgressGauge.setVisible(true);
    // This frame is more than a picture: it makes the next press on the button send 0, a cancel.
    bldUpgradeBtn.setCurrentFrame(FRAME_CANCEL);
}

void CityBuildingUpgradeButton::hideProgress() {
    bldProgressGauge.setVisible(false);
    bldUpgradeBtn.setCurrentFrame(FRAME_START);
}

std::string CityBuildingUpgradeButton::infoText() const {
    // Labour grows by half with each level: a base of 40 at level 2 gives 40 * 2.25 = 90.
    const double labor =
        ConstLibrary::getBuildingInCityLabor(buildingTypeId) * std::pow(1.5, buildingTypeLevel);
    return ConstLibrary::getCityBuildingName(buildingTypeId) + ": " +
           ConstLibrary::getCityBuildingEffect(buildingTypeId) + ". " +
           ConstLibrary::GetTranslation("Labor") + ": " + numbers::formatOneDecimal(labor);
}

bool CityBuildingUpgradeButton::react2TouchEvent(const platform::TouchEvent& e) {
    // A touch on the row's art counts as handled even if it hits neither the icon nor the button,
    // so the caller can stop looking.
    if (e.getTouches(imgHolder).empty()) return false;
    if (e.getTouch(bldMc, platform::TouchPhase::Began) != nullptr) {
        if (InterfaceReceiver::ruxInterface != nullptr) InterfaceReceiver::ruxInterface->logVal(infoText());
    } else if (e.getTouch(bldUpgradeBtn, platform::TouchPhase::Began) != nullptr) {
        // The second value comes from the frame shown: 1 for the start frame, 0 for any other.
        dispatchEvent(ResultEvent(BUILDING_UPGRADE, buildingTypeId,
                                  bldUpgradeBtn.currentFrame() == FRAME_START ? 1 : 0));
    }
    return true;
}
