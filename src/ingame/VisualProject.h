#pragma once

#include "gui/ProgressGauge.h"
#include "ingame/UnScaledMapObject.h"
#include "platform/sdl/MovieClip.h"

class Project;

// A marker of one of the player's projects: its icon and how far it is paid. Pooled; it frees itself
// once its project has ended.
class VisualProject : public UnScaledMapObject {
public:
    VisualProject(platform::Sprite* artLy, platform::Sprite* txtLy);

    void setProperties(VisualHexCell* vcl, Project* proj);
    // The gauge shows what is gathered of what the project needs; an ended project frees the marker.
    void updateProjectState();
    void back2Pool();

    Project* realProject = nullptr;
    bool isInPool = true;
    platform::MovieClip projectIcon;
    platform::MovieClip buildingIcon;
    ProgressGauge gauge;

protected:
    void afterRemoved() override { back2Pool(); }
};
