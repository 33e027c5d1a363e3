/*
 * Shows one project on the map as an icon with a gauge of its gathered resources. Binding a
 * project resets what the marker's last use left behind, places it on its layers and then
 * refreshes it. A refresh reads the project anew, and one that finds it inactive hides the marker
 * and marks it free for reuse. The project is only pointed to, so it must stay alive while
 * refreshes can come.
 */
#include "ingame/VisualProject.h"

#include "AssetsSelector.h"
#include "ingame/CentredPivot.h"
#include "ingame/Project.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/GameHexMap.h"

#include <cstddef>
#include <numbers>

VisualProject::VisualProject(platform::Sprite* artLy, platform::Sprite* txtLy)
    : UnScaledMapObject(nullptr, artLy, txtLy),
      projectIcon(&AssetsSelector::AssetsClass::TXS_MAPOBJECTS),
      buildingIcon(&AssetsSelector::AssetsClass::TXS_MAPOBJECTS) {
    needsScaling = true;
    centrePivot(projectIcon);
    centrePivot(buildingIcon);
    buildingIcon.setScale(0.5);
    buildingIcon.setPosition(-50, -50);
    buildingIcon.setCurrentFrame(8);
    artGroup.addChild(&projectIcon);
    artGroup.addChild(&buildingIcon);
    gauge.setPosition(-gauge.gaugeWidth() / 2, 10);
    txtGroup.addChild(&gauge);
}

void VisualProject::setProperties(VisualHexCell* vcl, Project* proj) {
    isInPool = false;
    UnScaledMapObject::setVisible(true);
    realProject = proj;
    attachedVisCell = vcl;
    if (proj != nullptr) {
        const int kind = proj->completionActionId;
        const int sub = proj->competionSpecification;
        projectIcon.setCurrentFrame(Rux3Consts::convertProjectCode2Frame(kind, sub));
        buildingIcon.setVisible(kind == Rux3Consts::PROJ_BUILDING);
        if (kind == Rux3Consts::PROJ_BUILDING)
            buildingIcon.setCurrentFrame(Rux3Consts::convertBuildingCode2Frame(sub));
        // An expansion points from its cell toward the country it grows from.
        const GameHexMap* model = GameHexMap::map;
        // Each direction step is a sixth of a turn, so 2 gives 120 degrees. Other kinds set 0
        // because a reused marker would otherwise keep its last rotation.
        projectIcon.setRotation(kind == Rux3Consts::PROJ_EXPANSION && model != nullptr
                                    ? model->getDirectionFromCountry2Project(proj) * std::numbers::pi / 3
                                    : 0);
        gauge.setY(kind == Rux3Consts::PROJ_GROWTH ? 30 : 10);
    }
    placeObjectsOnLayers();
    // Comes after the placing, since for an ended project it takes the marker off its layers
    // again.
    updateProjectState();
}

void VisualProject::updateProjectState() {
    const Project* proj = realProject;
    if (proj == nullptr) return;
    if (!proj->isActive) {
        UnScaledMapObject::setVisible(false);
        back2Pool();
        return;
    }
    double total = 0;
    double gathered = 0;
    for (std::size_t i = 0; i < proj->requiredResources.size(); ++i) {
        // Only needed resources count: needs of 10, 0 and 5 with 4, 7 and 5 gathered show 9 of 15.
        if (proj->requiredResources[i] > 0) {
            total += proj->requiredResources[i];
            gathered += proj->gatheredResources[i];
        }
    }
    gauge.showValues(gathered, total);
}

void VisualProject::back2Pool() {
    artGroup.removeFromParent();
    txtGroup.removeFromParent();
    isInPool = true;
}
