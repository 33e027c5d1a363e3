#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// Device and system services.
class System {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // How the app's window opens: the whole screen, or a resizable window of the given size.
    struct WindowChoice {
        bool fullScreen = true;
        int width = 0;
        int height = 0;
    };
    // A display whose shorter side is below this many pixels is phone-sized: the game takes all of it.
    static constexpr int PHONE_SIZED_SHORT_SIDE = 720;

    // The full screen in pixels (needs the video subsystem); 0 x 0 when unknown.
    static Size fullScreenSize();
    // The part of the screen that windows may use (without task bars); 0 x 0 when unknown.
    static Size usableScreenSize();
    // True on a phone or tablet system.
    static bool isMobileSystem();
    // Full screen on a phone or tablet and on a phone-sized display; elsewhere a landscape window over the
    // usable part of the screen (a portrait screen gets a 16:9 window across its width).
    static WindowChoice chooseWindow(bool mobileSystem, Size screen, Size usable);
    // The device's first preferred language as a lower-case code ("en", "ru"); "en" when unknown.
    static std::string deviceLanguage();
    // Opens a page in the system browser; false when the system refused.
    static bool openUrl(const std::string& url);
    // The folder of the executable, ending in a separator; "" when unknown.
    static std::string basePath();
    // The app's own writable folder for its local stores (made if missing); "" when unknown.
    static std::string prefPath(const std::string& org, const std::string& app);
    // The game's key code for an SDL key, or -1 for keys the game has no code for.
    static int keyCodeOf(SDL_Keycode key);
};

}  // namespace platform
