#pragma once

#include "MultilangTextField.h"
#include "ingame/UnScaledMapObject.h"
#include "platform/sdl/Image.h"

#include <string>

class CellBuilding;

// A city's label: its name on a plank stretched to the name, and its population beside it. One per
// city, made by the map view and dropped at its next reset.
class CityNamePlank : public UnScaledMapObject {
public:
    CityNamePlank(CellBuilding* city, VisualHexCell* vcl, platform::Sprite* artLy, platform::Sprite* txtLy);

    // Shows the city's current population.
    void updateView();

    // A name of 14 or more code points becomes its first 12 and "..".
    static std::string shortenedName(const std::string& name);

    CellBuilding* attachedCity;
    platform::Image plankLeft;
    platform::Image plankMiddle;
    platform::Image plankRight;
    MultilangTextField nameText;
    MultilangTextField popText;
};
