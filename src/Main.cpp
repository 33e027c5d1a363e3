/*
 * Brings up the window, the logical stage and the root object, then steers the program by events.
 * The constructor works in strict order, since the stage size comes from the window and root_ is
 * added to the stage; if the window or the stage fails, it stops early and root_ stays null, which
 * is why the handlers test it. Keys go to root_ first and are then dispatched again from this
 * object. Deactivation and activation take turns, each handler removing its own listener and
 * adding the other's.
 */
#include "Main.h"

#include "ConstLibrary.h"
#include "PlayersAccount.h"
#include "StarApp.h"
#include "StatsWrapper.h"
#include "ingame/core/GameHexMap.h"
#include "platform/core/Log.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/AssetManager.h"
#include "platform/sdl/KeyboardEvent.h"
#include "platform/sdl/System.h"

#include <exception>
#include <string>

namespace {

// An error that nothing caught: say what it was before the process ends.
[[noreturn]] void logUncaught() {
    std::string what = "unknown";
    // Null when the process is ending for a reason other than an exception; the text then stays
    // "unknown".
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            // Throwing it again is the way to reach its type and message. Anything not derived
            // from std::exception also stays "unknown".
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
    }
    platform::Log::write("Uncaught error: " + what);
    std::abort();
}

}  // namespace

Main::Main(platform::Application& application, Folders folders)
    : application_(application), folders_(std::move(folders)) {
    // Set before the mode source below, which reads the mode through this pointer.
    self = this;
    std::set_terminate(logUncaught);
    if (folders_.data.empty()) folders_.data = platform::AssetManager::defaultFolder();
    if (folders_.save.empty()) folders_.save = platform::System::prefPath("Rux", "RuxStrategy");

    // The mode is read at each use, never cached.
    GameHexMap::experimentalModeSource = [] { return self != nullptr && self->isExperimentalMode; };

    const platform::System::WindowChoice choice =
        platform::System::chooseWindow(platform::System::isMobileSystem(), platform::System::fullScreenSize(),
                                       platform::System::usableScreenSize());
    if (!application_.openWindow(TITLE, choice)) {
        exitCode_ = 1;
        return;
    }
    // The logical stage: 600 high, as wide as the window's shape gives.
    const platform::System::Size px = application_.outputSize();
    // Has to come before createStage, which takes the game size worked out here. Both size pairs
    // are the window's output, so the web flag makes no difference to the result.
    ConstLibrary::setupScales(px.width, px.height, px.width, px.height, isWebVersion);
    if (!application_.createStage(ConstLibrary::gameWidth, ConstLibrary::gameHeight)) {
        exitCode_ = 1;
        return;
    }
    platform::Stage& stage = application_.stage();
    deactivateListener_ = stage.addEventListener(platform::Application::DEACTIVATE,
                                                 [this](const platform::Event& e) { deactivate(e); });
    keyListener_ = stage.addEventListener(platform::KeyboardEvent::KEY_DOWN,
                                          [this](const platform::Event& e) { onKeyDown(e); });

    root_ = std::make_unique<StarApp>();
    stage.addChild(root_.get());
}

Main::~Main() {
    // Pages and services go before the window and the renderer that drew them.
    root_.reset();
    GameHexMap::experimentalModeSource = nullptr;
    // Cleared only if it still points here, so that another instance that has since taken over
    // keeps its place.
    if (self == this) self = nullptr;
}

void Main::fail(int code) {
    exitCode_ = code;
    application_.quit();
}

void Main::onKeyDown(const platform::Event& e) {
    // Valid because this handler is attached to KEY_DOWN alone.
    const auto& key = static_cast<const platform::KeyboardEvent&>(e);
    platform::Log::write("onKeyDown " + std::to_string(key.keyCode()) + " " + std::to_string(key.charCode()));
    if (key.keyCode() == platform::KeyboardEvent::BACK) {
        platform::Log::write("backDown");
        // The default action is stopped only if a page made use of the key; otherwise the platform
        // still handles it.
        if (root_ && root_->handleBack()) key.preventDefault();
    }
    if (key.keyCode() == 32 && root_) root_->react2SpacePressed();
    if (key.keyCode() == 65 && root_) root_->redrawMap();
    // Again on the entry object, where the game page listens.
    dispatchEvent(e);
}

void Main::deactivate(const platform::Event&) {
    if (!active_) return;
    platform::Log::write("onDeactivate");
    application_.setRendering(false);
    platform::Stage& stage = application_.stage();
    // The stored listener is used up here; activate() stores a new one, so the two handlers are
    // not attached together.
    stage.removeEventListener(deactivateListener_);
    activateListener_ = stage.addEventListener(platform::Application::ACTIVATE,
                                               [this](const platform::Event& e) { activate(e); });
    active_ = false;
    if (root_) root_->handleDeactivate();
    // Comes after handleDeactivate, so that what the pages change there is already in place when
    // the account is stored.
    PlayersAccount::safeStore();
    if (StatsWrapper::stats) StatsWrapper::stats->react2Deactivation();
}

void Main::activate(const platform::Event&) {
    if (active_) return;
    platform::Log::write("activate");
    application_.setRendering(true);
    platform::Stage& stage = application_.stage();
    stage.removeEventListener(activateListener_);
    deactivateListener_ = stage.addEventListener(platform::Application::DEACTIVATE,
                                                 [this](const platform::Event& e) { deactivate(e); });
    active_ = true;
    if (root_) root_->handleActivate();
    // Null as long as no statistics object is set, so both handlers test it first.
    if (StatsWrapper::stats) StatsWrapper::stats->react2Activation();
}
