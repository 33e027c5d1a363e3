#pragma once

#include "MultilangTextField.h"
#include "ingame/UnScaledMapObject.h"

#include <string>

// A filter-layer label on a cell: a military-control value or the cell's coordinates. Pooled; both
// groups leave their layers when it is freed.
class FilteredMark : public UnScaledMapObject {
public:
    FilteredMark(platform::Sprite* artLy, platform::Sprite* txtLy);

    void setProperties(VisualHexCell* vcl, const std::string& str);
    void back2Pool();

    bool isInPool = true;
    MultilangTextField label;
};
