#pragma once

#include "MultilangTextField.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/MovieClip.h"
#include "platform/sdl/Sprite.h"

#include <memory>

// A planning tab or action button: its face, an optional value text under it and the selection
// mark. A touch group, so a touch on any of its parts has the button as its target.
class PlanningButton : public platform::Sprite {
public:
    explicit PlanningButton(int tid, bool needsTxt = false);

    void setHighlighted(bool b);
    // One decimal in the value text; nothing for a button without one.
    void showVal(double val);

    // The face frame of the "InterfaceTabs4atl" list that a tag shows.
    static int faceFrame(int tid);

    int tag;
    bool isSelected = false;
    platform::MovieClip baseMc;
    std::unique_ptr<MultilangTextField> ptsTxt;
    platform::Image highlightMark;
};
