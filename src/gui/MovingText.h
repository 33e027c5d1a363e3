#pragma once

#include "MultilangTextField.h"
#include "platform/sdl/Sprite.h"

#include <string>

// A floating line of text. Pooled; a free text leaves its parent.
class MovingText : public platform::Sprite {
public:
    MovingText();

    // The phrase of txtId when txtId >= 0, else txt.
    void setProperties(int ax, int ay, int txtId, const std::string& txt);
    void back2Pool();

    bool isInPool = true;
    MultilangTextField field;
};
