/*
 * Owns the SDL subsystems, window, renderer, stage and assets, and drives the main loop. The
 * constructor starts SDL, then the window must be opened before the stage can be created; open()
 * does both. Each frame drains the SDL events into touch input and the stage, ticks the timers,
 * announces the new frame, lets touch input dispatch, and then draws. A quit event clears the
 * running flag, which ends the loop once that frame is finished.
 */
#include "platform/sdl/Application.h"

#include "platform/core/Log.h"
#include "platform/core/Timer.h"
#include "platform/sdl/KeyboardEvent.h"
#include "platform/sdl/System.h"

#include <SDL_image.h>
#include <SDL_mixer.h>

namespace platform {

Application::Application() {
    // Makes Android deliver the back button as a key press, which handleEvent offers to the stage
    // before leaving.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Touches arrive as fingers and the mouse as the mouse; no made-up twins of either.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("SDL: ") + SDL_GetError();
        Log::write(error_);
        return;
    }
    sdlReady_ = true;
    IMG_Init(IMG_INIT_PNG);
    // Sound is optional: a failure here is logged but leaves error_ alone and the application
    // usable. The two flags are kept apart because the subsystem can start while the device fails
    // to open, and the destructor must undo just what succeeded.
    audioInit_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    audioOpen_ = audioInit_ && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 1, 1024) == 0;
    if (!audioOpen_) Log::write(std::string("Audio unavailable: ") + SDL_GetError());
}

Application::~Application() {
    assets_.reset();  // textures before the renderer that made them
    stage_.reset();
    renderer_.reset();
    if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (audioOpen_) Mix_CloseAudio();
    // Subsystems are counted, so this leaves SDL as it found it.
    if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (sdlReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Application::open(const std::string& title, int stageWidth, int stageHeight) {
    const System::Size screen = System::fullScreenSize();
    // When the screen size is unknown (zero or less), the stage size stands in for it, each
    // dimension on its own.
    const System::WindowChoice full{true, screen.width > 0 ? screen.width : stageWidth,
                                    screen.height > 0 ? screen.height : stageHeight};
    return openWindow(title, full) && createStage(stageWidth, stageHeight);
}

bool Application::openWindow(const std::string& title, const System::WindowChoice& choice) {
    // One window per application: a second call is refused rather than replacing the first.
    if (!sdlReady_ || window_ != nullptr) return false;
    const int w = choice.width > 0 ? choice.width : 800;
    const int h = choice.height > 0 ? choice.height : 600;
    const Uint32 flags =
        SDL_WINDOW_ALLOW_HIGHDPI | (choice.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    const int at = choice.fullScreen ? SDL_WINDOWPOS_UNDEFINED : SDL_WINDOWPOS_CENTERED;
    window_ = SDL_CreateWindow(title.c_str(), at, at, w, h, flags);
    if (window_ == nullptr) {
        error_ = std::string("SDL window: ") + SDL_GetError();
        Log::write(error_);
        return false;
    }
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without a usable accelerated renderer, fall back to software drawing, which is requested
    // without vsync; the pacing in runFrame then limits the rate.
    if (sdlRenderer_ == nullptr) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (sdlRenderer_ == nullptr) {
        error_ = std::string("SDL renderer: ") + SDL_GetError();
        Log::write(error_);
        return false;
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
    return true;
}

// Measured in pixels, so on a high-DPI screen it can be larger than the window size that touch
// input is given.
System::Size Application::outputSize() const {
    System::Size size;
    if (sdlRenderer_ == nullptr || SDL_GetRendererOutputSize(sdlRenderer_, &size.width, &size.height) != 0)
        return {};
    return size;
}

bool Application::createStage(int stageWidth, int stageHeight) {
    // Assets need the SDL renderer, so the window comes first; an existing stage is never
    // replaced.
    if (sdlRenderer_ == nullptr || stage_) return false;
    stage_ = std::make_unique<Stage>(stageWidth, stageHeight);
    assets_ = std::make_unique<AssetManager>(sdlRenderer_);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    stage_->touchInput().setWindowSize(ww, wh);
    // Gives the first frame a starting point for its pacing.
    lastFrameTicks_ = SDL_GetTicks64();
    return true;
}

void Application::handleEvent(const SDL_Event& event) {
    // Events that come before the stage exists are dropped, which also lets setActive use the
    // stage unchecked from here.
    if (!stage_) return;
    stage_->touchInput().handleEvent(event);
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // The stage hears of the deactivation before the loop ends, while its listeners can
            // still act on it.
            setActive(false);
            running_ = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                stage_->touchInput().setWindowSize(event.window.data1, event.window.data2);
            else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                setActive(false);
            else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
                setActive(true);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true);
            break;
        case SDL_KEYDOWN: {
            // A held key counts as one press; the system's repeats are ignored.
            if (event.key.repeat != 0) break;
            const int code = System::keyCodeOf(event.key.keysym.sym);
            if (code < 0) break;
            // The character is derived from the key code alone: space stays a space, a letter
            // becomes lower case ('A', 65, gives 'a', 97), and other keys give 0.
            const KeyboardEvent key(code, code == 32 ? ' ' : (code >= 'A' && code <= 'Z' ? code + 32 : 0));
            stage_->dispatchEvent(key);
            if (code == KeyboardEvent::BACK && !key.isDefaultPrevented()) {
                // The system's own back action: leave the app.
                SDL_Event leave{};
                leave.type = SDL_QUIT;
                // Queued rather than handled here, so leaving by the back button takes the same
                // path as any other quit, deactivation included.
                SDL_PushEvent(&leave);
            }
            break;
        }
        default:
            break;
    }
}

// Phones report leaving both as an app event and as a minimised window; the game hears each change once.
void Application::setActive(bool active) {
    if (active == active_) return;
    // Stored before dispatching, so a listener that causes another change is compared with the new
    // state.
    active_ = active;
    stage_->dispatchEvent(Event(active ? ACTIVATE : DEACTIVATE));
}

bool Application::runFrame() {
    if (!stage_) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    // Timers run before the frame event, so frame listeners already see what the timer callbacks
    // changed.
    Timer::tickAll();
    stage_->dispatchEvent(Event(Stage::ENTER_FRAME));
    stage_->touchInput().dispatchFrame();
    if (rendering_) {
        renderer_->renderStage(*stage_);
        // Called after drawing but before presenting, while the finished picture is still in the
        // renderer's back buffer.
        if (frameDrawn_) frameDrawn_();
        SDL_RenderPresent(sdlRenderer_);
    }
    if (!framePacing_) return running_;
    // Without vsync (or while not drawing) keep to about 60 iterations a second.
    const Uint64 now = SDL_GetTicks64();
    const Uint64 spent = now - lastFrameTicks_;
    // A frame that took 5 ms sleeps for 11; one that took 16 or more, as when vsync has already
    // waited, does not sleep.
    if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
    // Read again after the sleep, so that the wait is not counted as part of the next frame.
    lastFrameTicks_ = SDL_GetTicks64();
    return running_;
}

void Application::run() {
    while (runFrame()) {
    }
}

}  // namespace platform
