#include "MyPool.h"
#include "Numbers.h"
#include "gui/InterfaceFixture.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Random.h"

#include <numbers>
#include <set>

namespace {

using R = Rux3Consts;

// Display objects besides the glyph clips, which a text field adds once for each longer text it shows.
int countObjects(const platform::DisplayObject& o) {
    int n = 1;
    if (dynamic_cast<const MultilangTextField*>(&o) != nullptr) return n;
    if (const auto* s = dynamic_cast<const platform::Sprite*>(&o)) {
        for (int i = 0; i < s->numChildren(); ++i) n += countObjects(*s->getChildAt(i));
    }
    return n;
}

// A classic game on a generated world, its moves paced by the interface's clock, as the game page
// hosts it: "MoveMade" refreshes the open city panel and the influence read-out.
class InterfaceGameTest : public InterfaceFixture {
public:
    InterfaceGameTest() {
        platform::Random::seed(4321);
        gen.setMapSides(30, 30);
        model = std::make_unique<GameHexMap>(&gen);
        bool seated = false;
        for (int attempt = 0; attempt < 5 && !seated; ++attempt) {
            gen.setSeedForTests(99 + attempt);
            gen.regenerateMap(R::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
            seated = model->initGame(6);
        }
        EXPECT_TRUE(seated);
        model->addEventListener("MoveMade", [this](const platform::Event&) {
            ++movesMade;
            rux->updateOpenCityProjectsProgress();
            rux->updateCityInfluences();
        });
        rux->reset();
    }

    GeneratedHexMap gen{0, 0};
    MyPool pool;
    std::unique_ptr<GameHexMap> model;
    int movesMade = 0;
};

TEST_F(InterfaceGameTest, TwoHundredClockedMovesKeepTheReadoutsInStep) {
    ASSERT_FALSE(model->countries.empty());
    Country* player = model->countries[0].get();
    ASSERT_FALSE(player->provsList.empty());
    CellBuilding* capital = player->provsList[0]->capitalCity;
    GameHexCell* rivalCity = nullptr;
    for (std::size_t k = 1; k < model->countries.size() && rivalCity == nullptr; ++k)
        if (!model->countries[k]->provsList.empty())
            rivalCity = model->countries[k]->provsList[0]->capitalCity->baseCell;
    ASSERT_NE(rivalCity, nullptr);

    // The fastest speed, then a press to run.
    SpeedControlButton& clock = rux->speedController;
    clock.setSelectorAngle(std::numbers::pi / 2);
    clock.fixSelectorAngle();
    tap(clockX(0), clockY(-10));
    ASSERT_FALSE(clock.isPaused);
    rux->logCityInfluencesAndIdeas(rivalCity);
    // A second line, built afresh for the same city after each move, is what the shown one must read.
    StatusBar fresh;
    std::set<std::string> readouts;

    int objectsAfterFirstMoves = 0;
    const int slots[] = {R::PARAM_SENTRY, R::PARAM_LABOR, R::PARAM_MILPOWER, R::PARAM_SOFTPOWER,
                         R::PARAM_RULE};
    for (int move = 1; move <= 200; ++move) {
        if (move == 100) rux->openCityDialogue(true, capital);
        tick(6);
        ASSERT_EQ(movesMade, move);
        ASSERT_EQ(model->currentTurn, move);
        ASSERT_EQ(clock.currentStepNum.prevText, std::to_string(move));
        for (int t = 0; t < 5; ++t)
            ASSERT_EQ(rux->planningTabs.planningButtons[t]->ptsTxt->prevText,
                      numbers::formatOneDecimal(player->totalCountryYeld[slots[t]]))
                << "tab " << t << " after move " << move;
        const bool panelOpen = rux->cityDialogue.visible();
        if (panelOpen) {
            const Province* prov = capital->baseCell->ownerProv;
            ASSERT_EQ(rux->yeldInformer.tf.prevText,
                      CountryYeldInformer::yeldText(prov->resourcesBeforeProjectsStart, capital->cityName));
            ASSERT_EQ(rux->cityDialogue.cityPopCap.prevText.substr(
                          0, 4 + std::to_string(capital->cityPopLevel).size()),
                      "pop:" + std::to_string(capital->cityPopLevel));
        } else {
            ASSERT_EQ(rux->yeldInformer.tf.prevText, CountryYeldInformer::yeldText(player->totalCountryYeld));
        }
        fresh.logCityInfluences(rivalCity);
        ASSERT_EQ(rux->statusBar.tf.prevText, fresh.tf.prevText) << "after move " << move;
        readouts.insert(fresh.tf.prevText);
        if (move == 5) objectsAfterFirstMoves = countObjects(*rux);
    }
    EXPECT_EQ(countObjects(*rux), objectsAfterFirstMoves);
    // The read-out did change with the game.
    EXPECT_GT(readouts.size(), 1u);
    EXPECT_EQ(mapEvents, 0);
}

}  // namespace
