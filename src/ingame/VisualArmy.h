#pragma once

#include "MultilangTextField.h"
#include "ingame/UnScaledMapObject.h"
#include "platform/sdl/MovieClip.h"

class Army;

// An army's marker: its figure, its owner's flag and ring, an icon of what it is doing and its strength.
// Pooled; both groups leave their layers when it is freed.
class VisualArmy : public UnScaledMapObject {
public:
    VisualArmy(platform::Sprite* artLy, platform::Sprite* txtLy);

    void setProperties(VisualHexCell* vcl, Army* arm);
    // Follows the army to its current cell and shows its phase and strength.
    void updateArmyView();
    void back2Pool();

    Army* attachedArmy = nullptr;
    bool isInPool = true;
    platform::MovieClip statusIcon;
    platform::MovieClip ring;
    platform::MovieClip flag;
    platform::MovieClip figure;
    MultilangTextField strengthText;

protected:
    void afterRemoved() override { back2Pool(); }
};
