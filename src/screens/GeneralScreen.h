#pragma once

#include "platform/sdl/Image.h"
#include "platform/sdl/Sprite.h"

// The base of every page: a tinted background over the whole stage and the three hooks the page
// changer calls around a change. A page is built disabled; the page changer enables it once it is
// installed on the root.
class GeneralScreen : public platform::Sprite {
public:
    static constexpr std::uint32_t BGD_COLOR = 0xD98F36;

    GeneralScreen();
    GeneralScreen(const GeneralScreen&) = delete;
    GeneralScreen& operator=(const GeneralScreen&) = delete;
    ~GeneralScreen() override = default;

    // True: touches reach the page's children one by one. False: the page takes no touches and is one
    // touch group, so nothing inside it is a touch target.
    virtual void enableControls(bool b);
    // After the page is installed at the end of a change.
    virtual void startAfterChangeAnimations() {}
    // Before the page's snapshot is taken for a change, so the snapshot shows it up to date.
    virtual void updateViewBeforeTransition() {}

    const platform::Image& background() const { return background_; }

protected:
    platform::Image background_;
};
