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

    // The full screen in pixels (needs the video subsystem); 0 x 0 when unknown.
    static Size fullScreenSize();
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
