#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Application;
class Event;
}  // namespace platform

class StarApp;

// The entry object: opens the window and the stage, starts the root StarApp, passes keys on and
// carries the app through going to the background and back. Keys of the stage are dispatched again on
// this object, where the game page listens for them.
class Main : public platform::EventDispatcher {
public:
    // Where the app reads its art and keeps its save; the defaults are the "data" folder next to the
    // executable and the app's own folder of the system. Tests point both at folders of their own.
    struct Folders {
        std::string data;
        std::string save;
    };

    static inline Main* self = nullptr;

    bool isWebVersion = false;
    // Set by the two start buttons before any session begins: true the war-only mode, false classic.
    bool isExperimentalMode = true;

    // Opens the window on `application` (whose SDL is ready) and starts the root. Check started().
    explicit Main(platform::Application& application, Folders folders = {});
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;
    ~Main() override;

    bool started() const { return root_ != nullptr; }
    platform::Application& application() { return application_; }
    const Folders& folders() const { return folders_; }
    StarApp* root() const { return root_.get(); }
    bool isActive() const { return active_; }

    void onKeyDown(const platform::Event& e);
    void deactivate(const platform::Event& e);
    void activate(const platform::Event& e);

    // Leaving the app on any path: deactivates first, as a phone does, then ends the main loop.
    void leave();

private:
    platform::Application& application_;
    Folders folders_;
    std::unique_ptr<StarApp> root_;
    bool active_ = true;
    std::uint64_t keyListener_ = 0;
    std::uint64_t deactivateListener_ = 0;
    std::uint64_t activateListener_ = 0;
};
