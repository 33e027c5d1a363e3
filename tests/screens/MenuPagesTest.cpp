/*
 * Drives the start, map settings, settings and info pages through taps on a stage and checks
 * layout, texts, requests and saved settings. Each test builds a page, mostly puts it on the stage
 * with show(), taps its buttons, and compares the requests that came out with the exact list
 * expected, order included. Language, account and history live outside the pages, so a second
 * theme is when a page notices a change there: at once, at its next update, or when its value is
 * next stepped.
 */
#include "screens/InfoScreen.h"
#include "screens/MapCreationScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/StartScreen.h"

#include "WebAddresses.h"
#include "screens/PageBench.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace {

using C = ConstLibrary;
using MenuPagesTest = testsupport::PageBench;

// Where a design position of the 800 x 600 layout lands on the 1040 x 600 test stage.
platform::Point design(double x, double y) {
    // Only x is stretched, since both layouts are 600 high: a design x of 200 lands on 260 and y
    // stays.
    return {x * 1040 / 800, y};
}

void expectAt(const platform::DisplayObject& o, platform::Point p) {
    EXPECT_DOUBLE_EQ(o.x(), p.x);
    EXPECT_DOUBLE_EQ(o.y(), p.y);
}

TEST_F(MenuPagesTest, StartPageLayout) {
    StartScreen page;
    // Scaled alike by the larger ratio (1040 / 800 against 600 / 500), so it covers the page.
    EXPECT_DOUBLE_EQ(page.startPicture.scaleX(), 1.3);
    EXPECT_DOUBLE_EQ(page.startPicture.scaleY(), 1.3);
    EXPECT_DOUBLE_EQ(page.startPicture.alpha(), 0.5);
    // Directly above the background in child order, so the half transparent picture is blended
    // with the background and lies under the texts and buttons.
    EXPECT_EQ(page.getChildIndex(&page.startPicture), page.getChildIndex(&page.background()) + 1);
    expectAt(page.title, {520, 150});
    // The title stands centred on x = 520: its left edge is half of its 400 width further left.
    EXPECT_DOUBLE_EQ(page.title.bounds(&page).x, 520 - 200);
    expectAt(page.classicButton, design(200, 390));
    expectAt(page.experimentButton, design(600, 390));
    expectAt(page.infoButton, design(300, 542));
    expectAt(page.settingsButton, design(500, 542));
    EXPECT_EQ(page.infoButton.icon->currentFrame(), 8);
    EXPECT_EQ(page.settingsButton.icon->currentFrame(), 7);
    EXPECT_EQ(page.classicCaption->prevTextId, C::TID_CLASSIC);
    EXPECT_EQ(page.classicCaption->fontColor, 0xFFFFFFu);
    EXPECT_EQ(page.experimentCaption->fontColor, 0xFF0000u);
    EXPECT_EQ(page.versionText->prevText, "0.2.8");
    expectAt(page.historyGraph, {104, 460});
}

TEST_F(MenuPagesTest, StartTitleTakesTheLanguageOfItsConstructionOnly) {
    for (const int lang : {C::LANG_EN, C::LANG_RU}) {
        C::changeLang(lang);
        StartScreen page;
        EXPECT_EQ(page.title.currentFrame(), lang == C::LANG_RU ? 1 : 0);
        // 1 - lang gives the other language, which relies on the two language ids being 0 and 1.
        C::changeLang(1 - lang);
        EXPECT_EQ(page.title.currentFrame(), lang == C::LANG_RU ? 1 : 0);
        // The captions shown by text id follow the switch.
        EXPECT_EQ(page.classicCaption->prevText, C::allPhrases[C::TID_CLASSIC][1 - lang]);
    }
}

TEST_F(MenuPagesTest, StartModeCaptionsStayInTheirHalvesOfThePage) {
    struct Case {
        int stageW;
        int lang;
        bool shrunk;  // the war-only caption; the classic one always fits here
    };
    for (const Case c : {Case{800, C::LANG_EN, false}, Case{800, C::LANG_RU, true},
                         Case{1066, C::LANG_RU, false}, Case{1300, C::LANG_EN, false}}) {
        SCOPED_TRACE(testing::Message() << c.stageW << " " << c.lang);
        // Width and language are set before the page is built, because the layout takes them from
        // there.
        ConstLibrary::gameWidth = c.stageW;
        C::changeLang(c.lang);
        StartScreen page;
        // The middle of the stage is the border neither caption may cross. The Russian war-only
        // caption is too wide for half of 800 but fits into half of 1066, so it shrinks in one
        // case only.
        const double half = c.stageW / 2.0;
        const platform::Rect classic = page.classicCaption->bounds(&page);
        const platform::Rect war = page.experimentCaption->bounds(&page);
        EXPECT_GE(classic.x, 0);
        EXPECT_LE(classic.x + classic.width, half);
        EXPECT_GE(war.x, half);
        EXPECT_LE(war.x + war.width, c.stageW);
        // Still centred on their design places, at the design size unless they had to shrink.
        EXPECT_NEAR(classic.x + classic.width / 2, 200.0 * c.stageW / 800, 10);
        EXPECT_NEAR(war.x + war.width / 2, 600.0 * c.stageW / 800, 10);
        EXPECT_EQ(page.classicCaption->scaleX(), 1);
        EXPECT_EQ(page.experimentCaption->scaleX() < 1, c.shrunk);
        // Shrinking is done by scale; the font size stays at its design value, which lets the
        // caption return to full size later.
        EXPECT_EQ(page.experimentCaption->fontSize, 36);
    }
    // A switch of language fits the captions again.
    ConstLibrary::gameWidth = 800;
    C::changeLang(C::LANG_EN);
    StartScreen page;
    EXPECT_EQ(page.experimentCaption->scaleX(), 1);
    C::changeLang(C::LANG_RU);
    // changeLang() alone must refit the caption: no update of the page is called in between.
    EXPECT_LT(page.experimentCaption->scaleX(), 1);
    const platform::Rect war = page.experimentCaption->bounds(&page);
    EXPECT_LE(war.x + war.width, 800);
    C::changeLang(C::LANG_EN);
    EXPECT_EQ(page.experimentCaption->scaleX(), 1);
}

TEST_F(MenuPagesTest, StartButtonsAskForTheirPagesAndNameTheModeAfterThePage) {
    struct Case {
        const char* button;
        std::vector<Request> requests;
        std::vector<std::string> analytics;
    };
    // A mode button sends two requests, first the page and then the mode, so the mode arrives when
    // the page has already been asked for. The other two buttons send just their page.
    const Case cases[] = {
        {"classic", {{"pagePrestart", 0}, {"classic mode", 0}}, {"/Screen/", "Classic started"}},
        {"experiment", {{"pagePrestart", 0}, {"war-only mode", 0}}, {"/Screen/", "Experimetal started"}},
        {"info", {{"pageInfo", 0}}, {"/Screen/"}},
        {"settings", {{"pageSettings", 0}}, {"/Screen/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        StartScreen page;
        show(page);
        const std::string b = c.button;
        PicInterfaceButton& button = b == "classic"      ? page.classicButton
                                     : b == "experiment" ? page.experimentButton
                                     : b == "info"       ? page.infoButton
                                                         : page.settingsButton;
        // Cleared after show(), and the folder is emptied as well, so requests and analytics hold
        // nothing but what this one tap causes.
        requests.clear();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        tapOn(button);
        EXPECT_EQ(requests, c.requests);
        EXPECT_EQ(analyticsActions(), c.analytics);
        EXPECT_TRUE(button.pulseTween.isTweening());
        stage.removeChild(&page);
    }
}

TEST_F(MenuPagesTest, StartHistoryGraphIsDrawnAgainBeforeEveryChange) {
    StartScreen page;
    EXPECT_FALSE(page.historyGraph.visible());
    // New results leave a page that is already built unchanged; the graph is drawn by the update
    // below, with one node for each of the three games.
    for (int p : {3, 8, 5}) history->fixPlaying(p);
    EXPECT_FALSE(page.historyGraph.visible());
    page.updateViewBeforeTransition();
    EXPECT_TRUE(page.historyGraph.visible());
    EXPECT_EQ(page.historyGraph.nodes.size(), 3u);
}

// Taps a row's button n times and reads the row's line.
class MapSettingsTest : public testsupport::PageBench {
protected:
    // Only the sign of dir counts: below zero taps the decrease button, otherwise the increase
    // button. The page must be on the stage, since the taps go through it. The text returned is
    // the line after the last tap, so a step beyond a limit gives the same text again.
    std::string stepRow(MapCreationScreen& page, int row, int dir, int n = 1) {
        PicInterfaceButton& b = dir < 0 ? *page.decreaseButtons[row] : *page.increaseButtons[row];
        for (int i = 0; i < n; ++i) tapOn(b);
        return page.valueLines[row]->prevText;
    }
};

TEST_F(MapSettingsTest, LayoutOfLinesAndButtons) {
    MapCreationScreen page;
    EXPECT_EQ(page.titleLine->prevTextId, C::TID_MAPSETTINGS);
    EXPECT_EQ(page.explanationLine->prevTextId, C::TID_MAPSETTINGSEXPL);
    expectAt(*page.titleLine, design(400, 46));
    // The four rows are 80 apart, and line and buttons of a row share its y.
    const double ys[] = {206, 286, 366, 446};
    const int sizes[] = {60, 32, 60, 60};
    for (int r = 0; r < MapCreationScreen::ROW_COUNT; ++r) {
        SCOPED_TRACE(r);
        expectAt(*page.valueLines[r], design(400, ys[r]));
        EXPECT_EQ(page.valueLines[r]->fontSize, sizes[r]);
        expectAt(*page.decreaseButtons[r], design(100, ys[r]));
        expectAt(*page.increaseButtons[r], design(700, ys[r]));
        // The decrease button is turned by half a circle and the increase button is not, so one
        // arrow picture can point both ways.
        EXPECT_DOUBLE_EQ(page.decreaseButtons[r]->rotation(), std::numbers::pi);
        EXPECT_DOUBLE_EQ(page.increaseButtons[r]->rotation(), 0);
    }
    expectAt(page.startButton, design(400, 550));
    EXPECT_EQ(page.valueLines[MapCreationScreen::ROW_WATER]->prevText, "Water: 50%");
    EXPECT_EQ(page.valueLines[MapCreationScreen::ROW_LANDMASS]->prevText, "Pangaea");
    EXPECT_EQ(page.valueLines[MapCreationScreen::ROW_ENEMIES]->prevText, "Enemies: 10");
    EXPECT_EQ(page.valueLines[MapCreationScreen::ROW_SIZE]->prevText, "Size: 40");
}

TEST_F(MapSettingsTest, StartWithTheStartUpValuesGivesA40By40MapOfElevenCountries) {
    MapCreationScreen page;
    show(page);
    tapOn(page.startButton);
    EXPECT_EQ(requests, (std::vector<Request>{{"pageGame", 0}}));
    EXPECT_EQ(page.gs.mapWidth, 40);
    EXPECT_EQ(page.gs.mapHeight, 40);
    // The 10 enemies plus the player make 11.
    EXPECT_EQ(page.gs.playersNum, 11);
    EXPECT_EQ(page.gs.landmassType, 0);
    // The line shows whole percent while the settings hold a fraction: 50% is passed on as 0.5.
    EXPECT_DOUBLE_EQ(page.gs.waterPercent, 0.5);
}

TEST_F(MapSettingsTest, EveryRowStepsAndStopsAtItsLimits) {
    using M = MapCreationScreen;
    // Taps the row's button in direction dir the given number of times and expects line
    // afterwards. Water moves by 10 between 20 and 80, and enemies by 1 between 0 and 98. Size
    // moves by 2 between 20 and 200: from 22, 89 taps reach 200 and the 90th changes nothing. The
    // landmass row has no end but wraps: one step down from the first kind, Pangaea, gives
    // archipelagos, and one step up leads back.
    struct Step {
        int row, dir, times;
        const char* line;
    };
    // One page for the whole table: each row keeps its value between steps.
    const Step steps[] = {
        {M::ROW_WATER, +1, 1, "Water: 60%"},
        {M::ROW_WATER, +1, 1, "Water: 70%"},
        {M::ROW_WATER, +1, 1, "Water: 80%"},
        {M::ROW_WATER, +1, 1, "Water: 80%"},
        {M::ROW_WATER, -1, 4, "Water: 40%"},
        {M::ROW_WATER, -1, 1, "Water: 30%"},
        {M::ROW_WATER, -1, 1, "Water: 20%"},
        {M::ROW_WATER, -1, 1, "Water: 20%"},
        {M::ROW_LANDMASS, -1, 1, "archipelagos"},
        {M::ROW_LANDMASS, +1, 1, "Pangaea"},
        {M::ROW_LANDMASS, +1, 1, "Old and new world"},
        {M::ROW_LANDMASS, +1, 1, "Continents"},
        {M::ROW_ENEMIES, -1, 10, "Enemies: 0"},
        {M::ROW_ENEMIES, -1, 1, "Enemies: 0"},
        {M::ROW_ENEMIES, +1, 98, "Enemies: 98"},
        {M::ROW_ENEMIES, +1, 1, "Enemies: 98"},
        {M::ROW_SIZE, -1, 10, "Size: 20"},
        {M::ROW_SIZE, -1, 1, "Size: 20"},
        {M::ROW_SIZE, +1, 1, "Size: 22"},
        {M::ROW_SIZE, +1, 90, "Size: 200"},
        {M::ROW_SIZE, +1, 1, "Size: 200"},
    };
    MapCreationScreen page;
    show(page);
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.line));
        EXPECT_EQ(stepRow(page, s.row, s.dir, s.times), s.line);
        // Starting at 40 and moving by 2, the side has to stay even, also where a limit stops it.
        EXPECT_EQ(page.mapSide % 2, 0);
    }
    // Stepping through the rows asks for no page; the start button alone does, and the settings
    // are compared after that tap.
    EXPECT_TRUE(requests.empty());
    tapOn(page.startButton);
    EXPECT_EQ(page.gs.mapWidth, 200);
    EXPECT_EQ(page.gs.mapHeight, 200);
    // 98 enemies and the player.
    EXPECT_EQ(page.gs.playersNum, 99);
    EXPECT_EQ(page.gs.landmassType, 2);
    EXPECT_DOUBLE_EQ(page.gs.waterPercent, 0.2);
    // The values stay for the next visit.
    stage.removeChild(&page);
    // The same page object is shown again: one step down from 98 gives 97, not 9, which a return
    // to the start-up value of 10 would give.
    show(page);
    EXPECT_EQ(stepRow(page, M::ROW_ENEMIES, -1), "Enemies: 97");
}

TEST_F(MapSettingsTest, ValueLinesKeepTheirLanguageUntilTheirValueChanges) {
    MapCreationScreen page;
    show(page);
    C::changeLang(C::LANG_RU);
    // The title is shown by text id and follows the switch at once. The value lines are composed
    // texts: each stays in the old language until its own row is stepped, so water and landmass
    // turn Russian while size is still English.
    EXPECT_EQ(page.titleLine->prevText, "НАСТРОЙКИ КАРТЫ");
    EXPECT_EQ(page.valueLines[MapCreationScreen::ROW_WATER]->prevText, "Water: 50%");
    EXPECT_EQ(stepRow(page, MapCreationScreen::ROW_WATER, +1), "Вода: 60%");
    EXPECT_EQ(stepRow(page, MapCreationScreen::ROW_LANDMASS, +1), "Старый и новый свет");
    EXPECT_EQ(page.valueLines[MapCreationScreen::ROW_SIZE]->prevText, "Size: 40");
}

class SettingsPageTest : public testsupport::PageBench {};

TEST_F(SettingsPageTest, ResumeButtonAndTheWayBackFollowTheRoute) {
    struct Case {
        int param;
        bool resumeShown;
        bool calledFromGame;
    };
    SettingsScreen page;
    show(page);
    // In the order a player can meet them: from the start page, from the game, from the start page again.
    for (const Case c :
         {Case{0, false, false}, Case{1, true, true}, Case{0, false, false}, Case{2, true, false}}) {
        SCOPED_TRACE(c.param);
        // The parameter tells where the player came from: 0 hides the resume button, 1 and 2 show
        // it, and 1 alone also sets isCalledFromGame. The 0 after the 1 proves that neither state
        // is left over from the visit before.
        page.showInterface(c.param);
        EXPECT_EQ(page.resumeButton.visible(), c.resumeShown);
        EXPECT_EQ(page.resumeCaption->visible(), c.resumeShown);
        EXPECT_EQ(page.isCalledFromGame, c.calledFromGame);
        requests.clear();
        // Tapped in the hidden cases as well: an invisible button must not send anything.
        tapOn(page.resumeButton);
        EXPECT_EQ(requests,
                  (c.resumeShown ? std::vector<Request>{{"gameResume", 0}} : std::vector<Request>{}));
    }
}

TEST_F(SettingsPageTest, LayoutAndTheOtherButtons) {
    SettingsScreen page;
    show(page);
    expectAt(page.exitButton, {208, 480});
    expectAt(page.resumeButton, {520, 480});
    expectAt(page.manualButton, {832, 480});
    expectAt(page.soundOnButton, {208, 180});
    EXPECT_EQ(page.titleLine->prevTextId, C::TID_SETTINGS);
    EXPECT_EQ(page.titleLine->fontSize, 72);
    EXPECT_EQ(page.exitCaption->prevTextId, C::TID_EXIT);
    // A design x of 640 is 832 on this stage, the x of the manual button, so the caption stands 70
    // below it.
    expectAt(*page.manualCaption, design(640, 550));
    // Even when the page was opened from the game, exit leads to the start page.
    page.showInterface(1);
    struct Case {
        PicInterfaceButton* button;
        Request request;
    };
    for (const Case& c :
         {Case{&page.exitButton, {"pageStart", 0}}, Case{&page.manualButton, {"manual", 0}}}) {
        requests.clear();
        tapOn(*c.button);
        EXPECT_EQ(requests, std::vector<Request>{c.request});
    }
}

TEST_F(SettingsPageTest, SoundButtonFlipsTheMuteFlagAndShowsTheNewState) {
    SettingsScreen page;
    show(page);
    // The two sound buttons share one place and take turns as children of the page; the one that
    // does not fit the mute flag has no parent at all.
    EXPECT_EQ(page.soundOnButton.parent(), &page);
    EXPECT_EQ(page.soundOffButton.parent(), nullptr);
    for (const bool mutedAfter : {true, false, true}) {
        // Taps a fixed point instead of a button, because the button standing there changes with
        // each pass.
        tap(208, 180);
        EXPECT_EQ(account->isMute(), mutedAfter);
        PicInterfaceButton& shown = mutedAfter ? page.soundOffButton : page.soundOnButton;
        PicInterfaceButton& gone = mutedAfter ? page.soundOnButton : page.soundOffButton;
        EXPECT_EQ(shown.parent(), &page);
        EXPECT_EQ(gone.parent(), nullptr);
        // The pulse runs on the button that has just appeared, not on the one that was tapped and
        // removed.
        EXPECT_TRUE(shown.pulseTween.isTweening());
    }
    EXPECT_TRUE(requests.empty());
    // Changed elsewhere: the page catches up before its next change.
    account->setMute(false);
    // Setting the flag on the account does not reach the page by itself; this call compares the
    // two and swaps the buttons.
    page.updateViewBeforeTransition();
    EXPECT_EQ(page.soundOnButton.parent(), &page);
    EXPECT_EQ(page.soundOffButton.parent(), nullptr);
}

TEST_F(SettingsPageTest, LanguageButtonsSwitchEveryTextAndTellTheSave) {
    SettingsScreen page;
    show(page);
    ASSERT_EQ(page.langButtons.size(), 2u);
    const char* codes[] = {"EN", "RU"};
    for (int i = 0; i < 2; ++i) {
        expectAt(*page.langButtons[i], {208.0 + 208 * i, 300});
        // The tag is the position plus one, so EN carries 1 and RU carries 2.
        EXPECT_EQ(page.langButtons[i]->tag, i + 1);
        EXPECT_EQ(page.langButtons[i]->icon->currentFrame(), 12);
        EXPECT_EQ(page.langButtons[i]->caption->text(), codes[i]);
    }
    tapOn(*page.langButtons[1]);
    // A tap changes the language in two places, the running texts and the account, and both have
    // to agree. The page's texts follow without an update call.
    EXPECT_EQ(C::gameLanguageId, C::LANG_RU);
    EXPECT_EQ(account->getLangId(), C::LANG_RU);
    EXPECT_EQ(page.titleLine->prevText, "НАСТРОЙКИ");
    EXPECT_EQ(page.resumeCaption->prevText, "Продолжить");
    tapOn(*page.langButtons[0]);
    EXPECT_EQ(C::gameLanguageId, C::LANG_EN);
    EXPECT_EQ(account->getLangId(), C::LANG_EN);
    EXPECT_EQ(page.titleLine->prevText, "SETTINGS");
    EXPECT_TRUE(requests.empty());
}

class InfoPageTest : public testsupport::PageBench {
protected:
    void SetUp() override {
        PageBench::SetUp();
        // Takes the place of the real opener, so a tap on a link records its address and reports
        // success without starting a browser.
        WebAddresses::opener = [this](const std::string& a) {
            opened.push_back(a);
            return true;
        };
    }
    void TearDown() override {
        // The opener is static and its lambda holds this fixture's this, so it has to be emptied
        // before the fixture is gone.
        WebAddresses::opener = {};
        PageBench::TearDown();
    }
    std::vector<std::string> opened;
};

TEST_F(InfoPageTest, TheTenthCornerTapShowsThePlayerIdentifier) {
    InfoScreen page;
    show(page);
    // Remembered rather than assumed: whatever the line holds at first must still be there after
    // nine taps.
    const std::string blank = page.idLine->prevText;
    // Taps just outside the corner do not count.
    for (const platform::Point p :
         {platform::Point{101, 50}, platform::Point{50, 101}, platform::Point{500, 20}})
        tap(p.x, p.y);
    // The corner reaches from 0 to 100 both ways, borders included: (10, 100) to (90, 100) count,
    // while 101 on either axis does not. The tap at (0, 0) is the tenth and shows the identifier.
    for (int i = 1; i <= 9; ++i) tap(i * 10, 100);
    EXPECT_EQ(page.idLine->prevText, blank);
    tap(0, 0);
    EXPECT_EQ(page.idLine->prevText, account->playerUID());
    tap(100, 100);
    EXPECT_EQ(page.idLine->prevText, account->playerUID());
    // Nine taps, the tenth and one more make 11; the three outside the corner were not counted,
    // and the count goes on after the identifier is shown.
    EXPECT_EQ(page.cornerTaps, 11);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(InfoPageTest, LinkOpensTheMakersPageAndBackLeadsToTheStart) {
    InfoScreen page;
    show(page);
    EXPECT_EQ(page.titleLine->prevTextId, C::TID_INFO);
    EXPECT_EQ(page.creditLine->prevTextId, C::TID_VELMORAND);
    // The link stands 300 stage units from the left whatever the width.
    expectAt(page.makerButton, {300, 450});
    // The back button, in contrast, does follow the width: a design x of 160 gives 208.
    expectAt(page.backButton, {208, 556});
    tapOn(page.makerButton);
    EXPECT_EQ(opened, std::vector<std::string>{WebAddresses::makerAddress()});
    EXPECT_TRUE(requests.empty());
    tapOn(page.backButton);
    EXPECT_EQ(requests, (std::vector<Request>{{"pageStart", 0}}));
    // Neither button lies in the corner, so using them brings the identifier no closer.
    EXPECT_EQ(page.cornerTaps, 0);
}

}  // namespace
