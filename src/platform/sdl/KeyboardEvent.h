#pragma once

#include "platform/core/Event.h"

namespace platform {

// A key press. Key codes follow the game's numbering: 32 space, 65..90 the letters, BACK the device
// back key (Escape on a desktop). A listener that handles the back key calls preventDefault(); else
// the system's own back action runs.
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr int BACK = 16777238;

    KeyboardEvent(int keyCode, int charCode) : Event(KEY_DOWN), keyCode_(keyCode), charCode_(charCode) {}

    int keyCode() const { return keyCode_; }
    int charCode() const { return charCode_; }
    void preventDefault() const { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    int keyCode_;
    int charCode_;
    // Listeners get the event as const; suppressing the default is all they may change.
    mutable bool defaultPrevented_ = false;
};

}  // namespace platform
