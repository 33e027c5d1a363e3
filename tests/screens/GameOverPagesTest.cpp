/*
 * Checks what the game-over and shop pages show and which requests their buttons send. The tests
 * change account or history, call updateViewBeforeTransition() to make the page read them again,
 * and then compare its lines and graph. Taps go through the stage, and the requests they cause are
 * collected in requests.
 */
#include "screens/DefeatScreen.h"
#include "screens/ShopScreen.h"

#include "screens/PageBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using C = ConstLibrary;
using GameOverPagesTest = testsupport::PageBench;

TEST_F(GameOverPagesTest, GameOverTextsShowTheLastAndTheBestScore) {
    DefeatScreen page;
    EXPECT_EQ(page.captionLine->prevTextId, C::TID_GAMOVER);
    EXPECT_EQ(page.bestScoreLine->prevTextId, C::TID_BEST);
    // The best score stands 0.3 H above the graph.
    EXPECT_DOUBLE_EQ(page.historyGraph.y(), 390);
    EXPECT_DOUBLE_EQ(page.bestScoreLine->y(), 210);
    EXPECT_DOUBLE_EQ(page.lastScoreLine->x(), 390);

    struct Case {
        int score;
        const char* last;
        const char* best;
    };
    // A lower score after a higher one leaves the best; a tie is no new best.
    for (const Case c : {Case{0, "0", "Best: 0"}, Case{42, "42", "Best: 42"}, Case{17, "17", "Best: 42"},
                         Case{42, "42", "Best: 42"}, Case{8099, "8099", "Best: 8099"}}) {
        // All cases share one account, so their order matters: 17 shows "Best: 42" because 42 came
        // before it.
        account->fixGameResults(c.score, 0, 0);
        page.updateViewBeforeTransition();
        EXPECT_EQ(page.lastScoreLine->prevText, c.last);
        EXPECT_EQ(page.bestScoreLine->prevText, c.best);
    }
    // The caption line follows a language switch; the best score's word has no other language.
    C::changeLang(C::LANG_RU);
    page.updateViewBeforeTransition();
    EXPECT_EQ(page.bestScoreLine->prevText, "Best: 8099");
}

TEST_F(GameOverPagesTest, GameOverGraphIsDrawnFromTheHistoryBeforeEveryChange) {
    DefeatScreen page;
    page.updateViewBeforeTransition();
    EXPECT_FALSE(page.historyGraph.visible());
    // Recording games does not touch the page; the graph appears with the update below, and its
    // one label is the highest of the three results.
    for (int p : {5, 9, 4}) history->fixPlaying(p);
    page.updateViewBeforeTransition();
    EXPECT_TRUE(page.historyGraph.visible());
    ASSERT_EQ(page.historyGraph.labels.size(), 1u);
    EXPECT_EQ(page.historyGraph.labels[0]->text(), "9");
}

TEST_F(GameOverPagesTest, ButtonsOfTheGameOverAndShopPages) {
    struct Case {
        const char* name;
        std::vector<Request> requests;
    };
    DefeatScreen defeat;
    ShopScreen shop;
    show(defeat);
    EXPECT_EQ(defeat.backButton.icon->currentFrame(), 2);
    EXPECT_EQ(defeat.restartButton.icon->currentFrame(), 3);
    EXPECT_DOUBLE_EQ(defeat.restartButton.x(), 520);
    EXPECT_DOUBLE_EQ(defeat.restartButton.y(), 510);
    tapOn(defeat.backButton);
    tapOn(defeat.restartButton);
    EXPECT_EQ(requests, (std::vector<Request>{{"pageStart", 0}, {"pageGame", 0}}));
    // The stage is shared, so the first page has to leave before the shop is shown and tapped.
    stage.removeChild(&defeat);

    requests.clear();
    show(shop);
    EXPECT_DOUBLE_EQ(shop.backButton.x(), 964);
    EXPECT_DOUBLE_EQ(shop.backButton.y(), 64);
    EXPECT_DOUBLE_EQ(shop.itemButton.x(), 936);
    EXPECT_DOUBLE_EQ(shop.itemButton.y(), 100);
    // The item lies over part of the back button and does nothing.
    tapOn(shop.itemButton);
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(shop.itemButton.pulseTween.isTweening());
    // This point, (994, 44), is 58 right of and 56 above the item's position, on a part of the
    // back button the item leaves free.
    tap(964 + 30, 64 - 20);
    EXPECT_EQ(requests, (std::vector<Request>{{"pageStart", 0}}));
}

}  // namespace
