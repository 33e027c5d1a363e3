/*
 * Wraps SDL's queries for screen, language, folders and keys, turning failures into empty or
 * default values. chooseWindow() is plain arithmetic on its arguments and asks SDL nothing, so its
 * answer depends on them alone. Strings that SDL allocates are copied and then released with
 * SDL_free().
 */
#include "platform/sdl/System.h"

#include "platform/sdl/KeyboardEvent.h"

#include <algorithm>
#include <cctype>

namespace platform {

System::Size System::fullScreenSize() {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {};
    return {mode.w, mode.h};
}

System::Size System::usableScreenSize() {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) return {};
    return {r.w, r.h};
}

bool System::isMobileSystem() {
    const std::string name = SDL_GetPlatform();
    return name == "Android" || name == "iOS";
}

System::WindowChoice System::chooseWindow(bool mobileSystem, Size screen, Size usable) {
    if (mobileSystem || screen.width <= 0 || screen.height <= 0) return {true, screen.width, screen.height};
    // The whole screen is tested, not the usable part, so a 1280 x 720 display with a task bar
    // still gets a window.
    if (std::min(screen.width, screen.height) < PHONE_SIZED_SHORT_SIDE)
        return {true, screen.width, screen.height};
    const Size area = usable.width > 0 && usable.height > 0 ? usable : screen;
    if (area.width >= area.height) return {false, area.width, area.height};
    // A portrait area of 1080 x 1900 gives 1080 x 607, rounded down.
    return {false, area.width, area.width * 9 / 16};
}

std::string System::deviceLanguage() {
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language != nullptr) code = locales[0].language;
        SDL_free(locales);
    }
    // tolower() needs a value in the unsigned char range; passing a negative char would be
    // undefined.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code.empty() ? "en" : code;
}

bool System::openUrl(const std::string& url) {
    return !url.empty() && SDL_OpenURL(url.c_str()) == 0;
}

std::string System::basePath() {
    char* path = SDL_GetBasePath();
    if (path == nullptr) return {};
    std::string result = path;
    SDL_free(path);
    return result;
}

std::string System::prefPath(const std::string& org, const std::string& app) {
    char* path = SDL_GetPrefPath(org.c_str(), app.c_str());
    if (path == nullptr) return {};
    std::string result = path;
    SDL_free(path);
    return result;
}

int System::keyCodeOf(SDL_Keycode key) {
    if (key == SDLK_AC_BACK || key == SDLK_ESCAPE) return KeyboardEvent::BACK;
    if (key == SDLK_SPACE) return 32;
    // SDL numbers letter keys by their lower-case characters: SDLK_c gives 'A' + 2, which is 67.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return key;
    return -1;
}

}  // namespace platform
