#include "gui/InterfaceFixture.h"
#include "ingame/core/ProjectsWorld.h"

#include <numbers>

namespace {

using R = Rux3Consts;

// Status line, yield line and message tab over a small game with two countries.
class ReadoutsTest : public InterfaceFixture {
public:
    ReadoutsTest() {
        a = world.country();
        b = world.country();
        pa = world.province(a, 2, 2);
        pb = world.province(b, 6, 6);
        pa->capitalCity->cityName = "Alpha";
        pb->capitalCity->cityName = "Beta";
        // Only the neutral share holds the rival's city until a test adds an idea.
        pb->ideas.resize(1);
        world.model->addEventListener("MoveMade", [this](const platform::Event&) {
            rux->updateOpenCityProjectsProgress();
            rux->updateCityInfluences();
        });
    }
    double& propaganda(const GameHexCell* c, const Country* cnt) {
        return world.model->cellsPropagandaByCountries[c->linearArId][cnt->arId];
    }
    const std::string& status() const { return rux->statusBar.tf.prevText; }

    ProjectsWorld world{10, 10};
    Country* a;
    Country* b;
    Province* pa;
    Province* pb;
};

TEST_F(ReadoutsTest, TheInfluenceReadoutListsCountriesAndIdeas) {
    GameHexCell* city = pb->capitalCity->baseCell;
    // Nobody's influence and only the neutral share: both headings alone.
    rux->logCityInfluencesAndIdeas(city);
    EXPECT_EQ(status(), "Influence: \n Ideas:");
    // Two countries, the last entry ended too; a second idea after the neutral share.
    propaganda(city, a) = 1.25;
    propaganda(city, b) = 2;
    pb->try2CreateIdea(1, a, a);
    ASSERT_GE(pb->ideas.size(), 2u);
    rux->logCityInfluencesAndIdeas(city);
    EXPECT_EQ(status(), "Influence: Alpha:1.3 | Beta:2.0 | \n Ideas:" + pb->ideas[1]->toString() + " | ");
    // In Russian.
    ConstLibrary::gameLanguageId = ConstLibrary::LANG_RU;
    propaganda(city, b) = 0;
    rux->logCityInfluencesAndIdeas(city);
    EXPECT_EQ(status().substr(0, status().find('|')), "Влияние: Alpha:1.3 ");
    EXPECT_NE(status().find("\n Идеи:"), std::string::npos);
}

TEST_F(ReadoutsTest, AReadoutFollowsTheMovesUntilOtherTextReplacesIt) {
    GameHexCell* city = pb->capitalCity->baseCell;
    rux->logCityInfluencesAndIdeas(city);
    propaganda(city, a) = 4;
    EXPECT_EQ(status(), "Influence: \n Ideas:");
    rux->updateCityInfluences();
    EXPECT_EQ(status(), "Influence: Alpha:4.0 | \n Ideas:");
    rux->logVal("news");
    propaganda(city, a) = 5;
    rux->updateCityInfluences();
    EXPECT_EQ(status(), "news");
}

TEST_F(ReadoutsTest, ACellOutsideEveryProvinceShowsNoIdeas) {
    GameHexCell* open = world.cell(9, 0);
    ASSERT_EQ(open->ownerProv, nullptr);
    propaganda(open, b) = 0.5;
    rux->logCityInfluencesAndIdeas(open);
    EXPECT_EQ(status(), "Influence: Beta:0.5 | \n Ideas:");
}

TEST_F(ReadoutsTest, ANewGameEndsTheReadoutOfTheOldOne) {
    GameHexCell* old = world.cell(9, 9);
    rux->logCityInfluencesAndIdeas(old);
    const std::string shown = status();
    {
        // The next game on a smaller map: the old cell's row lies past its tables.
        ProjectsWorld next(4, 4);
        next.country();
        rux->reset();
        next.model->makeAMove();
        rux->updateCityInfluences();
        EXPECT_EQ(status(), shown);
        EXPECT_FALSE(rux->statusBar.wasShowingCellInfluence);
    }
    GameHexMap::map = world.model.get();
    MyPool::pool = &world.pool;
}

TEST_F(ReadoutsTest, TheYieldLineWithAndWithoutCaption) {
    ResourceVector y{};
    const double values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11.05};
    for (int i = 0; i < 11; ++i) y[i] = values[i];
    EXPECT_EQ(CountryYeldInformer::yeldText(y),
              "food: 1.0 | labor: 3.0 | power: 9.0 | diplo: 5.0 | sentry: 7.0 | migration: 10.0 | Mil power: "
              "11.1\n");
    EXPECT_EQ(CountryYeldInformer::yeldText(y, "Alpha").substr(0, 15), "Alpha\nfood: 1.0");
    // The player's country's yields, then a blank line when the model hides them.
    a->totalCountryYeld = y;
    rux->updateYelds();
    EXPECT_EQ(rux->yeldInformer.tf.prevText, CountryYeldInformer::yeldText(y));
    rux->hideYelds();
    EXPECT_EQ(rux->yeldInformer.tf.prevText, " ");
    EXPECT_DOUBLE_EQ(rux->yeldInformer.x(), 400);
    EXPECT_DOUBLE_EQ(rux->yeldInformer.y(), 28);
    EXPECT_EQ(rux->yeldInformer.tf.textAreaWidth, 400);
}

TEST_F(ReadoutsTest, TheYieldLineWrapsAndCentresEveryLine) {
    ResourceVector y{};
    rux->yeldInformer.showYelds(y, "Alpha");
    const auto& clips = rux->yeldInformer.tf.letterSprites;
    // Caption first, on its own line, centred on the origin.
    double minY = 1e9, maxY = -1e9;
    for (const auto& c : clips) {
        if (!c->visible()) continue;
        minY = std::min(minY, c->y());
        maxY = std::max(maxY, c->y());
    }
    EXPECT_GT(maxY, minY + 2 * 24);  // the 400 wide line wraps the entries onto more than one line
    const auto& first = *clips[0];
    const auto& last = *clips[4];
    EXPECT_NEAR((first.x() + last.x() + last.width()) / 2, 0, 1.0);
}

TEST_F(ReadoutsTest, TheMessageBoxIsPlacedForItsPoint) {
    struct Case {
        int sx, sy;
        double x, y;
    };
    const Case cases[] = {
        {400, 300, 250, 80},   // the page centre: above it
        {400, 100, 250, 120},  // near the top: below the point
        {790, 300, 490, 80},   // near the right edge: 10 inside
        {5, 300, 10, 80},      // near the left edge
    };
    ProjectConfirmatonTab& box = rux->projConfTab;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sx);
        box.showMessage(c.sx, c.sy, "m");
        EXPECT_DOUBLE_EQ(box.x(), c.x);
        EXPECT_DOUBLE_EQ(box.y(), c.y);
        EXPECT_TRUE(box.visible());
    }
    // The message layout: the accept button alone, on the middle of the bottom edge.
    EXPECT_TRUE(box.acceptBtn.visible());
    EXPECT_FALSE(box.cancelBtn.visible());
    EXPECT_FALSE(box.plusBtn.visible());
    EXPECT_FALSE(box.minusBtn.visible());
    EXPECT_DOUBLE_EQ(box.acceptBtn.x(), 150);
    EXPECT_DOUBLE_EQ(box.acceptBtn.y(), 200);
    // A newer message replaces the shown one at once.
    rux->showMessage("first");
    rux->showMessage("second");
    EXPECT_EQ(box.projText.prevText, "second");
    EXPECT_DOUBLE_EQ(box.x(), 250);
}

TEST_F(ReadoutsTest, LongNewsShrinksToStayAboveTheButton) {
    ProjectConfirmatonTab& box = rux->projConfTab;
    // The fixture's button is 56 high, centred on the bottom edge; the text keeps 4 above it.
    const double buttonTop = ProjectConfirmatonTab::HEIGHT - 28 - 4;
    // The war-only help (the last phrase pair) and the two kinds of capture news, in both languages.
    const auto& pairs = ConstLibrary::langPairs;
    std::vector<std::string> texts(pairs.end() - 2, pairs.end());
    for (const std::string& p : pairs) {
        if (p.size() > 80 &&
            (p.find("captured") != std::string::npos || p.find("захватили") != std::string::npos))
            texts.push_back(p);
    }
    ASSERT_EQ(texts.size(), 6u);
    int overflowing = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        MultilangTextField full(280, 150, text, Assets::FID_BIG, ProjectConfirmatonTab::TEXT_SIZE);
        const bool fitsAtFull = box.projText.y() + full.textBottom() <= buttonTop;
        overflowing += fitsAtFull ? 0 : 1;
        rux->showMessage(text);
        EXPECT_EQ(box.projText.fontSize < ProjectConfirmatonTab::TEXT_SIZE, !fitsAtFull);
        EXPECT_GE(box.projText.fontSize, ProjectConfirmatonTab::MIN_TEXT_SIZE);
        EXPECT_LE(box.projText.y() + box.projText.textBottom(), buttonTop);
        // The largest size that fits: two more would not.
        if (!fitsAtFull) {
            MultilangTextField larger(280, 150, text, Assets::FID_BIG, box.projText.fontSize + 2);
            EXPECT_GT(box.projText.y() + larger.textBottom(), buttonTop);
        }
    }
    EXPECT_GT(overflowing, 0);
    // Short news after long is shown at the full size again.
    rux->showMessage("We captured Beta");
    EXPECT_EQ(box.projText.fontSize, ProjectConfirmatonTab::TEXT_SIZE);
    EXPECT_EQ(box.projText.prevText, "We captured Beta");
}

class MapFrameTest : public InterfaceFixture {};

TEST_F(MapFrameTest, AnEightHundredBySixHundredFrame) {
    constexpr double kPi = std::numbers::pi;
    MapBorderSprite f(800, 600);
    EXPECT_FALSE(f.touchable());
    ASSERT_EQ(f.pieces.size(), 44u);
    struct Corner {
        double x, y, rot;
    };
    const Corner corners[] = {{0, 0, 0}, {800, 0, kPi / 2}, {0, 600, -kPi / 2}, {800, 600, kPi}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.pieces[i]->currentFrame(), 0);
        EXPECT_DOUBLE_EQ(f.pieces[i]->x(), corners[i].x);
        EXPECT_DOUBLE_EQ(f.pieces[i]->y(), corners[i].y);
        EXPECT_DOUBLE_EQ(f.pieces[i]->rotation(), corners[i].rot);
    }
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const auto& top = *f.pieces[4 + 2 * i];
        const auto& bottom = *f.pieces[5 + 2 * i];
        EXPECT_NEAR(top.x(), 24 + 75.2 * i, 1e-9);
        EXPECT_DOUBLE_EQ(top.y(), 0);
        EXPECT_NEAR(top.scaleX(), 75.2 / 48, 1e-12);
        EXPECT_EQ(top.currentFrame(), 1 + i % 2);
        EXPECT_NEAR(bottom.x(), top.x(), 1e-9);
        EXPECT_DOUBLE_EQ(bottom.y(), 594);
        EXPECT_EQ(bottom.currentFrame(), 1 + (i + 1) % 2);
        const auto& left = *f.pieces[24 + 2 * i];
        const auto& right = *f.pieces[25 + 2 * i];
        EXPECT_DOUBLE_EQ(left.x(), 6);
        EXPECT_NEAR(left.y(), 24 + 55.2 * i, 1e-9);
        EXPECT_NEAR(left.scaleX(), 1.15, 1e-12);
        EXPECT_DOUBLE_EQ(left.rotation(), kPi / 2);
        EXPECT_EQ(left.currentFrame(), 1 + i % 2);
        EXPECT_DOUBLE_EQ(right.x(), 800);
        EXPECT_EQ(right.currentFrame(), 1 + (i + 1) % 2);
        EXPECT_FALSE(top.touchable());
    }
}

TEST_F(MapFrameTest, AFrame48WideShowsOnlyItsCornersAlongTopAndBottom) {
    MapBorderSprite f(48, 100);
    for (int i = 0; i < 10; ++i) {
        EXPECT_DOUBLE_EQ(f.pieces[4 + 2 * i]->scaleX(), 0);
        EXPECT_DOUBLE_EQ(f.pieces[4 + 2 * i]->x(), 24);
        EXPECT_DOUBLE_EQ(f.pieces[24 + 2 * i]->scaleX(), 5.2 / 48);
    }
    // A frame takes no touch: the point on its corner hits what lies below.
    platform::Stage s(200, 200);
    s.addChild(&f);
    EXPECT_EQ(s.hitTest({2, 2}), &s);
}

}  // namespace
