#pragma once

#include "platform/sdl/AssetManager.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Stage.h"
#include "platform/sdl/System.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace platform {

// The window, the renderer, the stage and the main loop. Each loop iteration takes SDL's events
// (touches, keys, going to the background and back), ticks the timers once, sends the stage's
// "enterFrame" and the frame's touch event, and draws the stage unless rendering is stopped.
// On the stage it dispatches KeyboardEvent "keyDown", and "deactivate" / "activate" once per trip to the
// background and back. Leaving the app (the window closed, the system's quit or back action, SIGTERM)
// sends "deactivate" first, as a phone does, so what the game keeps on deactivation is kept.
class Application {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";

    // Starts SDL's video, audio and events; check ready().
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    bool ready() const { return sdlReady_; }
    // Opens the full-screen landscape window and a stage of the given logical size over it.
    bool open(const std::string& title, int stageWidth, int stageHeight);
    // The two halves of open(): the window as chosen, with its renderer; then the stage. Between them
    // the renderer's size in pixels tells the stage's shape.
    bool openWindow(const std::string& title, const System::WindowChoice& choice);
    System::Size outputSize() const;
    bool createStage(int stageWidth, int stageHeight);
    const std::string& error() const { return error_; }

    Stage& stage() { return *stage_; }
    Renderer& renderer() { return *renderer_; }
    AssetManager& assets() { return *assets_; }
    SDL_Window* window() const { return window_; }

    // Rendering stops while the app is in the background; timers go on.
    void setRendering(bool on) { rendering_ = on; }
    bool rendering() const { return rendering_; }

    // Off: iterations follow each other at once, for tests that drive the loop on a clock of their own.
    void setFramePacing(bool on) { framePacing_ = on; }
    // Called after the stage is drawn and before it is shown, for a look at the frame.
    void setFrameDrawnHook(std::function<void()> hook) { frameDrawn_ = std::move(hook); }

    // Runs until quit() or the window closes.
    void run();
    // One loop iteration; false once the app should end.
    bool runFrame();
    void quit() { running_ = false; }
    // Takes one SDL event as the loop would (for tests and for events a caller pumps itself).
    void handleEvent(const SDL_Event& event);

private:
    void setActive(bool active);

    bool sdlReady_ = false;
    bool audioInit_ = false;
    bool audioOpen_ = false;
    bool running_ = true;
    bool rendering_ = true;
    bool active_ = true;
    bool framePacing_ = true;
    std::function<void()> frameDrawn_;
    std::string error_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<AssetManager> assets_;
    Uint64 lastFrameTicks_ = 0;
};

}  // namespace platform
