#pragma once

#include "UltimateTweener.h"
#include "platform/sdl/MovieClip.h"
#include "platform/sdl/Sprite.h"

#include <vector>

// A two-frame icon button of the city interface ("RuxButtons4atl": frame 2 x tag normally,
// 2 x tag + 1 highlighted) that can carry leaf buttons sliding out of it while it is highlighted.
// A touch group.
class ScreenTreeButton : public platform::Sprite {
public:
    // The frame arguments give way to the frames of the tag.
    explicit ScreenTreeButton(int tg, int fr0 = 0, int fr1 = 0, double scl = 1);

    // A root is placed there and shown; a leaf keeps it as its offset from the root and hides.
    void setPos(int ax, int ay);
    void setHighlighted(bool b);
    void registerLeaf(ScreenTreeButton* btn);
    // Un-highlights every highlighted button without leaves in the tree from here down.
    void clearHighlightedLeaf();

    int tag;
    platform::MovieClip mc;
    bool isHighlighted = false;
    int relX = 0;
    int relY = 0;
    std::vector<ScreenTreeButton*> leavesBtns;
    ScreenTreeButton* rootBtn = nullptr;
    UltimateTweener twn;
    bool isShowing = false;

private:
    void showLeaf();
    void hideLeaf();
    int frame0;
    int frame1;
};
