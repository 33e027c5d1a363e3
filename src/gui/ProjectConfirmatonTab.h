#pragma once

#include "MultilangTextField.h"
#include "ingame/MapBorderSprite.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/MovieClip.h"
#include "platform/sdl/Sprite.h"
#include "platform/sdl/TouchEvent.h"

#include <string>

// The message tab: a 300 x 200 box with a text and one accept button, for news the player must
// dismiss. Hidden until a message comes.
class ProjectConfirmatonTab : public platform::Sprite {
public:
    static constexpr int WIDTH = 300;
    static constexpr int HEIGHT = 200;
    static constexpr int MODE_MESSAGE = 2;
    static constexpr int TEXT_SIZE = 24;
    // Smaller is hard to read on a phone; a longer text may then overflow.
    static constexpr int MIN_TEXT_SIZE = 12;

    ProjectConfirmatonTab();

    // Shows str with the accept button, the box placed for the point (sx, sy).
    void showMessage(int sx, int sy, const std::string& str);
    void show(bool b);
    bool react2TouchEvent(const platform::TouchEvent& e);
    // Shows str at the largest size, down to MIN_TEXT_SIZE, that ends above the button.
    void fitText(const std::string& str);

    platform::Image background;
    MapBorderSprite frame;
    MultilangTextField projText;
    platform::MovieClip acceptBtn;
    platform::MovieClip cancelBtn;
    platform::MovieClip plusBtn;
    platform::MovieClip minusBtn;
    int showingMode = MODE_MESSAGE;
};
