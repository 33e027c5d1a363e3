/*
 * Brings the game up in two phases and then switches between its pages. The constructor shows
 * built-in pictures, opens the save and the services and starts loading; when the loaded ratio
 * reaches 1, continueLoading builds the pages, which live until the destructor. After that a page
 * request goes through showNewPage, which prepares the target page and the banner, and
 * setTopScreen, which hands both pages to the changer. Pages reach this object through the
 * PageRequests callbacks, and currentTopScreen is the state that the routing and the back key both
 * depend on.
 */
#include "StarApp.h"

#include "AdsWrapper.h"
#include "AssetsSelector.h"
#include "ConstLibrary.h"
#include "Main.h"
#include "MyPool.h"
#include "PlayHstory.h"
#include "PlayersAccount.h"
#include "PreloaderArt.h"
#include "ScreensChanger.h"
#include "SoundPlayer.h"
#include "StatsWrapper.h"
#include "WebAddresses.h"
#include "ingame/RuxInterface.h"
#include "ingame/core/VisualHexMap.h"
#include "platform/core/Log.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/System.h"
#include "screens/DefeatScreen.h"
#include "screens/GameScreen.h"
#include "screens/InfoScreen.h"
#include "screens/MapCreationScreen.h"
#include "screens/PageRequests.h"
#include "screens/PauseScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/ShopScreen.h"
#include "screens/StartScreen.h"

#include <SDL.h>

namespace {

// A picture built into the program, as a texture of its own page.
void makeBuiltIn(SDL_Renderer* r, const unsigned char* data, std::size_t size,
                 std::unique_ptr<platform::TexturePage>& page, platform::Texture& tex, platform::Image& img) {
    // The image points at the texture and the texture at the page, so the caller has to keep all
    // three alive together. If the bytes give no page, the image gets no texture and start-up goes
    // on without that picture.
    page = platform::TexturePage::fromMemory(r, data, size);
    if (page) tex = {page.get(), 0, 0, page->width(), page->height()};
    img.setTexture(page ? &tex : nullptr);
}

}  // namespace

StarApp::StarApp() {
    platform::Application& application = Main::self->application();
    SDL_Renderer* r = application.renderer().sdl();
    const double w = ConstLibrary::gameWidth, h = ConstLibrary::gameHeight;

    preloader_ = std::make_unique<Preloader>();
    Preloader& p = *preloader_;
    addChild(&p.root);
    makeBuiltIn(r, redBGD_init_png, redBGD_init_png_size, p.bgdPage, p.bgdTex, p.bgd);
    p.bgd.setWidth(w);
    p.bgd.setHeight(h);
    p.root.addChild(&p.bgd);
    makeBuiltIn(r, logo_init_png, logo_init_png_size, p.logoPage, p.logoTex, p.logo);
    // With the pivot in the middle of the picture, the position below places its centre: half way
    // across and 30 % down.
    p.logo.setPivotX(p.logoTex.width / 2.0);
    p.logo.setPivotY(p.logoTex.height / 2.0);
    p.logo.setPosition(w / 2, 0.3 * h);
    p.root.addChild(&p.logo);
    makeBuiltIn(r, gauge_init_png, gauge_init_png_size, p.gaugePage, p.gaugeTex, p.gauge);
    p.gauge.setPosition(0.05 * w, 0.95 * h);
    // Starts empty; loadAseetsCallback widens it to at most 0.9 of the width, which from x = 0.05
    // w ends at 0.95 w and leaves equal margins.
    p.gauge.setWidth(0);
    p.root.addChild(&p.gauge);

    // The callbacks below look up this pointer at each call instead of capturing the object, so
    // they do nothing while it is null.
    app = this;
    // What the pages ask of the root.
    PageRequests::showPage = [](const std::string& pg, int param) {
        if (app != nullptr) app->showNewPage(pg, DIR_UP, param);
    };
    PageRequests::showManual = [] {
        if (app != nullptr) app->showManual();
    };
    PageRequests::setExperimentalMode = [](bool experimental) {
        if (Main::self != nullptr) Main::self->isExperimentalMode = experimental;
    };

    const std::string& saveFolder = Main::self->folders().save;
    // The account is opened first because the steps after it read it: the statistics take the
    // player identifier, the history is given the account, and the language comes from its saved
    // id.
    account_ = std::make_unique<PlayersAccount>(saveFolder);
    stats_ = std::make_unique<StatsWrapper>();
    stats_->init(saveFolder);
    ads_ = std::make_unique<AdsWrapper>();
    history_ = std::make_unique<PlayHstory>();
    history_->init(*account_);
    ConstLibrary::setupLang(account_->getLangId(), platform::System::deviceLanguage());

    WebAddresses::dataFolder = Main::self->folders().data;
    // Loading is started last, when the services are in place: the sound player made at its end,
    // for one, checks the account's mute flag.
    AssetsSelector::AssetsClass::init(
        application.assets(), [this](double ratio) { loadAseetsCallback(ratio); },
        [this](const std::string& message) { loadingFailed(message); }, Main::self->folders().data);
}

StarApp::~StarApp() {
    // Pages first: they point at the page changer, the pool and the services.
    removeChildren();
    mapCreation_.reset();
    info_.reset();
    settings_.reset();
    pause_.reset();
    defeat_.reset();
    shop_.reset();
    start_.reset();
    game_.reset();
    changer_.reset();
    pool_.reset();
    sound_.reset();
    preloader_.reset();
    // The history was handed the account in the constructor, so it goes before it; the account is
    // the last service to go.
    history_.reset();
    ads_.reset();
    stats_.reset();
    account_.reset();
    // Only the current instance clears the shared pointer and the callbacks; if another has taken
    // them over, they stay.
    if (app == this) {
        app = nullptr;
        PageRequests::showPage = nullptr;
        PageRequests::showManual = nullptr;
        PageRequests::setExperimentalMode = nullptr;
    }
}

void StarApp::loadAseetsCallback(double ratio) {
    // The preloader is gone once the pages are built, so a late report has no gauge to move. A
    // ratio of 0.5 makes the gauge 0.45 of the game width.
    if (preloader_) preloader_->gauge.setWidth(ConstLibrary::gameWidth * 0.9 * ratio);
    if (ratio == 1) continueLoading();
}

void StarApp::loadingFailed(const std::string& message) {
    // No font is loaded yet: the system has to say it.
    const std::string text = "The game's data could not be loaded.\n" + message;
    platform::Log::write(text);
    // A function set in systemMessage takes the text in place of the SDL box. The box blocks until
    // it is closed, so the failure is passed to Main only after the player has seen it.
    if (systemMessage)
        systemMessage(text);
    else
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Main::TITLE, text.c_str(),
                                 Main::self->application().window());
    Main::self->fail(2);
}

void StarApp::continueLoading() {
    // A second report of ratio 1 must not build the pages again: the pointers to the first set
    // would dangle.
    if (loaded_) return;
    loaded_ = true;
    AssetsSelector::AssetsClass::setVariables();
    // The sound player asks the asset manager for its sounds as it is constructed, so it can be
    // made only after loading.
    sound_ = std::make_unique<SoundPlayer>();
    sound_->init();
    pool_ = std::make_unique<MyPool>();
    // The changer gets this object as its root: the snapshots and the live pages become its
    // children.
    changer_ = std::make_unique<ScreensChanger>(*this, Main::self->application().renderer());

    game_ = std::make_unique<GameScreen>();
    start_ = std::make_unique<StartScreen>();
    shop_ = std::make_unique<ShopScreen>();
    defeat_ = std::make_unique<DefeatScreen>();
    pause_ = std::make_unique<PauseScreen>();
    settings_ = std::make_unique<SettingsScreen>();
    info_ = std::make_unique<InfoScreen>();
    mapCreation_ = std::make_unique<MapCreationScreen>();
    // setTopScreen sends these names to the statistics as the label of a screen event.
    game_->setName(PAGE_GAME);
    start_->setName(PAGE_START);
    shop_->setName(PAGE_SHOP);
    defeat_->setName(PAGE_DEFEAT);
    pause_->setName(PAGE_PAUSE);
    settings_->setName(PAGE_SETTINGS);
    info_->setName(PAGE_INFO);
    mapCreation_->setName(PAGE_PRESTART);

    // There is no old page to slide away, so the first page is installed by hand, without the
    // changer. Setting currentTopScreen is what makes isReady true.
    addChild(start_.get());
    start_->updateViewBeforeTransition();
    start_->enableControls(true);
    currentTopScreen = start_.get();

    // Taken off the display before it is destroyed, so the tree keeps no pointer to it.
    removeChild(&preloader_->root);
    preloader_.reset();
}

GameSettings& StarApp::getGameSettings() {
    // The settings live in the map creation page, so this may be called only once isReady is true.
    return mapCreation_->gs;
}

void StarApp::react2SpacePressed() {
    if (RuxInterface::ruxInterface != nullptr) RuxInterface::ruxInterface->react2SpacePressed();
}

void StarApp::redrawMap() {
    if (VisualHexMap::map != nullptr) VisualHexMap::map->redrawCells();
}

// The sound player comes with the loaded assets: a trip to the background while loading finds none.
void StarApp::handleDeactivate() {
    if (SoundPlayer::player != nullptr) SoundPlayer::player->handleDeactivate();
}

void StarApp::handleActivate() {
    if (SoundPlayer::player != nullptr) SoundPlayer::player->handleActivate();
}

void StarApp::showNewPage(const std::string& pg, const std::string&, int param) {
    if (changer_ == nullptr || changer_->isChanging) return;
    // Leaving the game page pauses it; the resume branch below lifts the pause again.
    if (currentTopScreen == game_.get()) game_->setPaused(true);

    GeneralScreen* next = nullptr;
    // -1 no banner request, 0 off, 1 on.
    int banner = -1;
    if (pg == PAGE_GAME) {
        next = game_.get();
        // A world where nobody could be seated: stay where we are (the game page logged it).
        if (!game_->startSession(param)) return;
        // Set only after the session has started: a failed start returns above, before the banner
        // or the top page is touched.
        banner = 0;
    } else if (pg == GAME_RESUME) {
        // The same page as PAGE_GAME but without startSession, so the session under way goes on.
        next = game_.get();
        game_->setPaused(false);
        banner = 0;
    } else if (pg == GAME_PAUSE) {
        next = settings_.get();
        // The form is chosen before the change starts, because the changer draws the page into its
        // snapshot at once.
        settings_->showInterface(1);
        game_->setPaused(true);
        banner = 0;
    } else if (pg == PAGE_START) {
        next = start_.get();
        banner = 0;
    } else if (pg == PAGE_SHOP) {
        next = shop_.get();
    } else if (pg == PAGE_DEFEAT) {
        next = defeat_.get();
        banner = 1;
    } else if (pg == PAGE_SETTINGS) {
        next = settings_.get();
        settings_->showInterface(param);
        // Form 1 is the one the pause branch shows; opened with it, the settings leave the banner
        // as it is, and any other form turns it on.
        banner = param == 1 ? -1 : 1;
    } else if (pg == PAGE_INFO) {
        next = info_.get();
        banner = 1;
    } else if (pg == PAGE_PRESTART) {
        next = mapCreation_.get();
    } else {
        platform::Log::write("showNewPage: no page for \"" + pg + "\"");
        return;
    }
    if (banner >= 0 && AdsWrapper::ads != nullptr) AdsWrapper::ads->showBanner(banner == 1);
    setTopScreen(next);
}

void StarApp::setTopScreen(GeneralScreen* pg) {
    // Needs the changer to exist and no change to be running, which showNewPage has checked. The
    // old page is passed on before the pointer moves, and topScreen() names the new page while the
    // slide still runs.
    changer_->startAnimatingChange(currentTopScreen, pg, DIR_UP);
    currentTopScreen = pg;
    if (StatsWrapper::stats != nullptr) StatsWrapper::stats->logScreenOpened(pg->name());
}

bool StarApp::handleBack() {
    // Until the pages exist (the preloader), the key is the system's.
    if (changer_ == nullptr || changer_->isChanging) return false;
    GeneralScreen* top = currentTopScreen;
    if (top == game_.get()) {
        showNewPage(GAME_PAUSE, DIR_UP, 1);
    } else if (top == shop_.get() || top == info_.get()) {
        showNewPage(PAGE_START);
    } else if (top == defeat_.get()) {
        // Back from the defeat page starts a new session, with param 0.
        showNewPage(PAGE_GAME);
    } else if (top == settings_.get()) {
        // Settings opened from the game lead back into it; otherwise they lead to the start page.
        showNewPage(settings_->isCalledFromGame ? GAME_RESUME : PAGE_START);
    } else {
        // A page without a case above, such as the start page, leaves the key to the system.
        return false;
    }
    return true;
}

void StarApp::showManual() {
    WebAddresses::open(WebAddresses::manualAddress(ConstLibrary::gameLanguageId));
}
