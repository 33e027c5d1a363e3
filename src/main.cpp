/*
 * Brings up the platform, then the game on it, and returns the game's exit code.
 */
#include "Main.h"

#include "platform/core/Log.h"
#include "platform/sdl/Application.h"

#include <SDL.h>

int main(int, char**) {
    platform::Application application;
    if (!application.ready()) {
        platform::Log::write("The game cannot start: " + application.error());
        return 1;
    }
    // Declared after application, so it is destroyed first.
    Main entry(application);
    if (entry.exitCode() != 0) return entry.exitCode();
    application.run();
    return entry.exitCode();
}
