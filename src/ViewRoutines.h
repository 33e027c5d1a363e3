#pragma once

#include "MultilangTextField.h"

#include <memory>
#include <string>

// The display half of the geometry routines: builders that need the display tree. Static only.
class ViewRoutines {
public:
    ViewRoutines() = delete;

    // A glyph field placed at a point of the 800 x 600 design screen, not yet in any container.
    // aw -1 is the stage width, ah -1 is 2.5 x sz; capId >= 0 shows that phrase instead of cap.
    static std::unique_ptr<MultilangTextField> createTextField(double ax, double ay, int fntId, int sz,
                                                               int capId, const std::string& cap = " ",
                                                               int aw = -1, int ah = -1);
};
