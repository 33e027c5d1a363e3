/*
 * Checks what happens when the people of a province favour a political idea: small ideas are
 * cleaned up, and one held by more than half reshapes countries. Tests give a province an idea by
 * hand, taking its share from the idea of none so that the shares still add up to 1. They then run
 * normalisation or the pass over winning ideas through GameHexMapArmyPeer, or a whole move, and
 * check owners, status, projects, armies and news. Whether the player has sight of a city decides
 * if news is told, so several cases run both seen and unseen.
 */
#include "ingame/core/GameHexMap.h"

#include "ConstLibrary.h"
#include "WarWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using C = Rux3Consts;

// An idea with the share taken from the province's idea of none; no supporter when null.
Idea* addIdea(Province* p, int type, Country* named, double share, Country* supporter = nullptr) {
    // With a supporter the idea is made through the province's own method, which records who backs
    // it. Without one it is put in the list directly, as the supporter decides later whether a
    // tiny idea survives normalisation.
    if (supporter != nullptr) {
        p->try2CreateIdea(type, named, supporter);
    } else {
        p->ideas.push_back(std::make_unique<Idea>(type, named));
    }
    Idea* id = p->findIdea(type, named);
    id->percentageSupporters += share;
    // The idea of none stands at position 0. Taking the same share from it keeps the province's
    // sum at 1; a share larger than what it holds would make it negative.
    p->ideas[0]->percentageSupporters -= share;
    return id;
}

// Compared with 1 within a small tolerance, as repeated adding and taking leaves rounding errors.
double shareSum(const Province* p) {
    double s = 0;
    for (const auto& id : p->ideas) s += id->percentageSupporters;
    return s;
}

// Keeps the game language for one test.
struct English {
    // Set before the constructor body runs, so it holds the language from before the switch. The
    // destructor puts that back even when an ASSERT ends the test early.
    int before = ConstLibrary::gameLanguageId;
    English() { ConstLibrary::gameLanguageId = ConstLibrary::LANG_EN; }
    ~English() { ConstLibrary::gameLanguageId = before; }
};

// The player far off in the south-west; a metropolis M and a country K spread over the north.
struct PoliticsWorld : WarWorld {
    // The player's country is made first. K gets three provinces, and the order of creation
    // matters: kHome comes first in its list and so counts as its capital province, while k2 and
    // k3 are ordinary ones.
    Country* player;
    Country* m;
    Country* k;
    Province* playerHome;
    Province* mHome;
    Province* kHome;
    Province* k2;
    Province* k3;
    PoliticsWorld() : WarWorld(20, 12) {
        player = country();
        m = country();
        k = country();
        playerHome = bareProvince(player, 2, 9, {});
        mHome = bareProvince(m, 2, 2, {});
        kHome = bareProvince(k, 9, 2, {cell(10, 2)});
        k2 = bareProvince(k, 13, 2, {cell(14, 2)});
        k3 = bareProvince(k, 17, 2, {});
        // Names to tell the cities apart in the news.
        playerHome->capitalCity->cityName = "Pyrga";
        mHome->capitalCity->cityName = "Metra";
        kHome->capitalCity->cityName = "Kolla";
        k2->capitalCity->cityName = "Kessa";
        k3->capitalCity->cityName = "Kyra";
    }
    // Sets the two fields directly, without attachCountryAsColony2Metro, so a test starts from a
    // colony with no plans or news from the act of attaching.
    void makeColony(Country* c, Country* metro) {
        c->countryStatus = C::STATUS_COLONY;
        c->countryMetro = metro;
    }
    GameHexCell* capital(const Province* p) const { return p->capitalCity->baseCell; }
    // Gives the player sight of the province's city cell, which is what news about its country
    // depends on.
    void playerSees(const Province* p) { see(player, capital(p)); }
    void victorious() { GameHexMapArmyPeer::victoriousIdeas(*model); }
};

struct Scaling {
    int pop;
    double a, b;
    double expectA, expectB;
};

// When the influences in a city add up to more than its people, each is multiplied by people /
// sum. With 3 and 1 on two people the factor is 2 / 4, giving 1.5 and 0.5.
TEST(Ideas, PropagandaIsScaledDownToTheCitysPeople) {
    const std::array<Scaling, 5> table{{
        {2, 3, 1, 1.5, 0.5},
        {2, 3, 0.0015, 3 * 2 / 3.0015, 0},  // scaled below 0.001: gone
        {10, 3, 0.0005, 3, 0.0005},         // no scaling: small values stay
        {2, 1.5, 0.5, 1.5, 0.5},            // exactly the population: no scaling
        {3, 0, 0, 0, 0},
    }};
    for (const Scaling& c : table) {
        PoliticsWorld w;
        GameHexCell* cl = w.capital(w.kHome);
        w.kHome->capitalCity->cityPopLevel = c.pop;
        w.propaganda(w.m, cl) = c.a;
        w.propaganda(w.player, cl) = c.b;
        w.propaganda(w.m, w.cell(10, 2)) = 50;  // not a city: left alone
        GameHexMapArmyPeer::normalize(*w.model);
        EXPECT_NEAR(w.propaganda(w.m, cl), c.expectA, 1e-12) << c.pop << " " << c.a << " " << c.b;
        EXPECT_NEAR(w.propaganda(w.player, cl), c.expectB, 1e-12);
        EXPECT_DOUBLE_EQ(w.propaganda(w.m, w.cell(10, 2)), 50);
    }
}

// An idea is removed just when it has no supporter and its share is below 0.001. The first goes
// and hands over 0.0005, the second is kept by its supporter, the third sits on the limit and
// stays, and the last goes with nothing to give.
TEST(Ideas, IdeasWithoutSupportersAndShareGiveTheirCrumbsToNone) {
    PoliticsWorld w;
    Province* p = w.kHome;
    addIdea(p, C::IDEA_DECLARE_INDEPENDENCE, nullptr, 0.0005);
    addIdea(p, C::IDEA_BECOME_COLONY, w.m, 0.0001, w.m);
    addIdea(p, C::IDEA_JOIN_COUNTRY_COMPLETELY, w.m, 0.001);
    addIdea(p, C::IDEA_BECOME_COLONY, w.player, 0);
    // Read after the ideas are added, as each addition has already lowered this share.
    const double none = p->ideas[0]->percentageSupporters;
    GameHexMapArmyPeer::normalize(*w.model);
    ASSERT_EQ(p->ideas.size(), 3u);
    EXPECT_EQ(p->ideas[0]->ideaType, C::IDEA_NONE);
    EXPECT_NE(p->findIdea(C::IDEA_BECOME_COLONY, w.m), nullptr);
    EXPECT_NE(p->findIdea(C::IDEA_JOIN_COUNTRY_COMPLETELY, w.m), nullptr);
    EXPECT_DOUBLE_EQ(p->ideas[0]->percentageSupporters, none + 0.0005);
    EXPECT_NEAR(shareSum(p), 1, 1e-12);
}

TEST(Ideas, AShareOfExactlyHalfDoesNotWin) {
    // The second value is the next double above a half, the smallest share that can win.
    for (const double share : {0.5, std::nextafter(0.5, 1.0)}) {
        PoliticsWorld w;
        addIdea(w.k2, C::IDEA_DECLARE_INDEPENDENCE, nullptr, share, w.m);
        const std::size_t countries = w.model->countries.size();
        w.victorious();
        const bool won = share > 0.5;
        EXPECT_EQ(w.model->countries.size(), countries + (won ? 1 : 0)) << share;
        EXPECT_EQ(w.k2->ownerCountry != w.k, won);
    }
}

// K is already independent and kHome is its capital province, so there is nothing to split off.
// The share of 0.6 and its supporter pass to the idea of stability, so the same wish doesn't win
// again in the next move.
TEST(Ideas, AnIndependentCapitalWantingIndependenceOnlyTurnsToStability) {
    PoliticsWorld w;
    Idea* id = addIdea(w.kHome, C::IDEA_DECLARE_INDEPENDENCE, nullptr, 0.6, w.m);
    NewsReceivers rec;
    w.victorious();
    EXPECT_EQ(w.k->countryStatus, C::STATUS_INDEPENDENT);
    EXPECT_EQ(w.k->provsList, (std::vector<Province*>{w.kHome, w.k2, w.k3}));
    EXPECT_DOUBLE_EQ(id->percentageSupporters, 0);
    EXPECT_TRUE(id->supportingCountries.empty());
    Idea* stable = w.kHome->findIdea(C::IDEA_STAYASWEARE, nullptr);
    ASSERT_NE(stable, nullptr);
    EXPECT_DOUBLE_EQ(stable->percentageSupporters, 0.6);
    EXPECT_TRUE(stable->isSupportedByCountry(w.m));
    EXPECT_TRUE(rec.news.empty());
    // The emptied idea goes at the next normalisation.
    GameHexMapArmyPeer::normalize(*w.model);
    EXPECT_EQ(w.kHome->findIdea(C::IDEA_DECLARE_INDEPENDENCE, nullptr), nullptr);
    EXPECT_NEAR(shareSum(w.kHome), 1, 1e-12);
}

// A province that isn't the capital leaves alone. The new country is appended to the list of
// countries, which is why back() finds it.
TEST(Ideas, AProvinceDeclaringIndependenceBecomesANewCountry) {
    English en;
    for (const bool seen : {false, true}) {
        PoliticsWorld w;
        if (seen) w.playerSees(w.k2);
        addIdea(w.k2, C::IDEA_DECLARE_INDEPENDENCE, nullptr, 0.7, w.m);
        Project* oldGrowth = w.model->getProjectOfProperties(w.k, w.k2, C::PROJ_GROWTH);
        ASSERT_NE(oldGrowth, nullptr);
        NewsReceivers rec;
        w.victorious();
        Country* fresh = w.model->countries.back().get();
        ASSERT_EQ(w.model->countries.size(), 4u);
        EXPECT_EQ(fresh->countryStatus, C::STATUS_INDEPENDENT);
        EXPECT_TRUE(fresh->isActive);
        EXPECT_EQ(fresh->provsList, (std::vector<Province*>{w.k2}));
        EXPECT_EQ(w.k2->ownerCountry, fresh);
        EXPECT_EQ(w.k->provsList, (std::vector<Province*>{w.kHome, w.k3}));
        // Projects belong to a country as well as to a province, so the former owner's growth
        // project ends and the new country gets one of its own.
        EXPECT_FALSE(oldGrowth->isActive);
        Project* growth = w.model->getProjectOfProperties(fresh, w.k2, C::PROJ_GROWTH);
        ASSERT_NE(growth, nullptr);
        EXPECT_EQ(growth->countryOwner, fresh);
        // The new country sees its land.
        EXPECT_TRUE(w.sees(fresh, w.cell(14, 2)));
        if (seen) {
            ASSERT_EQ(rec.news.size(), 1u);
            EXPECT_EQ(rec.news[0], "New independent player: " + w.k2->capitalCity->cityName);
        } else {
            EXPECT_TRUE(rec.news.empty());
        }
        // The city is redrawn whether or not the player sees it; just the news depends on sight.
        EXPECT_EQ(rec.count("updateViewOfCity"), 1);
        // The idea is now stability, held by the same supporters.
        EXPECT_DOUBLE_EQ(w.k2->findIdea(C::IDEA_STAYASWEARE, nullptr)->percentageSupporters, 0.7);
        EXPECT_NEAR(shareSum(w.k2), 1, 1e-12);
    }
}

// When the wish comes from a colony's capital province, the whole country is freed. It keeps its
// three provinces and no new country is made.
TEST(Ideas, AColonyWhoseCapitalWantsIndependenceIsFreed) {
    English en;
    PoliticsWorld w;
    w.makeColony(w.k, w.m);
    w.playerSees(w.kHome);
    addIdea(w.kHome, C::IDEA_DECLARE_INDEPENDENCE, nullptr, 0.8, w.player);
    NewsReceivers rec;
    w.victorious();
    EXPECT_EQ(w.k->countryStatus, C::STATUS_INDEPENDENT);
    EXPECT_EQ(w.k->countryMetro, nullptr);
    EXPECT_EQ(w.k->provsList.size(), 3u);
    ASSERT_EQ(rec.news.size(), 1u);
    EXPECT_EQ(rec.news[0], "Country " + w.kHome->capitalCity->cityName + "Is no more a colony!");
}

// In a colony an ordinary province can leave for another country by itself. It goes to the end of
// the new owner's list, and K goes on with the other two.
TEST(Ideas, AColonysProvinceWantingToJoinPassesToTheNamedCountry) {
    PoliticsWorld w;
    w.makeColony(w.k, w.m);
    addIdea(w.k3, C::IDEA_JOIN_COUNTRY_COMPLETELY, w.m, 0.9, w.m);
    NewsReceivers rec;
    w.victorious();
    EXPECT_EQ(w.k3->ownerCountry, w.m);
    EXPECT_EQ(w.m->provsList, (std::vector<Province*>{w.mHome, w.k3}));
    EXPECT_EQ(w.k->provsList, (std::vector<Province*>{w.kHome, w.k2}));
    EXPECT_TRUE(w.k->isActive);
    EXPECT_TRUE(rec.news.empty());
    // The same idea in an independent country does nothing but turn to stability.
    PoliticsWorld v;
    Idea* id = addIdea(v.k3, C::IDEA_JOIN_COUNTRY_COMPLETELY, v.m, 0.9, v.m);
    v.victorious();
    EXPECT_EQ(v.k3->ownerCountry, v.k);
    EXPECT_DOUBLE_EQ(id->percentageSupporters, 0);
}

// The same idea in the capital province moves the whole colony. The provinces pass over in K's
// list order, after which K has none and is inactive but still has its place among the countries.
TEST(Ideas, AColonyJoiningItsMetropolisGivesAllItsProvincesAndEnds) {
    English en;
    for (const bool seen : {false, true}) {
        PoliticsWorld w;
        w.makeColony(w.k, w.m);
        if (seen) w.playerSees(w.kHome);
        Army* kArmy = w.army(w.k, 10, 2, 5, 5, Army::ARMY_PHASE_BATTLE);
        Army* mArmy = w.army(w.m, 3, 2, 5, 5, Army::ARMY_PHASE_BATTLE);
        addIdea(w.kHome, C::IDEA_JOIN_COUNTRY_COMPLETELY, w.m, 0.55, w.m);
        const std::string kName = w.kHome->capitalCity->cityName;
        const std::string mName = w.mHome->capitalCity->cityName;
        NewsReceivers rec;
        w.victorious();
        EXPECT_EQ(w.m->provsList, (std::vector<Province*>{w.mHome, w.kHome, w.k2, w.k3}));
        EXPECT_TRUE(w.k->provsList.empty());
        EXPECT_FALSE(w.k->isActive);
        for (const Province* p : {w.kHome, w.k2, w.k3}) EXPECT_EQ(p->ownerCountry, w.m);
        // The annexed country's armies go with it.
        EXPECT_FALSE(kArmy->isActive);
        EXPECT_TRUE(mArmy->isActive);
        // K's army is taken out of the model's list, not just marked, so M's army is the one left.
        ASSERT_EQ(w.model->armies.size(), 1u);
        if (seen) {
            ASSERT_EQ(rec.news.size(), 1u);
            EXPECT_EQ(rec.news[0], "Country " + kName + " was annexed by " + mName);
        } else {
            EXPECT_TRUE(rec.news.empty());
        }
        // The message box and the spectator view are for the player's own country being annexed,
        // which isn't the case here.
        EXPECT_TRUE(rec.messages.empty());
        EXPECT_EQ(rec.count("showVisibility2Country"), 0);
        // The pass went on past the emptied list; later moves leave the inactive country alone.
        w.model->makeAMove();
        EXPECT_TRUE(w.k->provsList.empty());
        EXPECT_FALSE(w.k->isActive);
    }
}

TEST(Ideas, ACapitalWantingToBeAColonyMakesItsCountryOne) {
    English en;
    PoliticsWorld w;
    w.playerSees(w.kHome);
    addIdea(w.kHome, C::IDEA_BECOME_COLONY, w.m, 0.6, w.m);
    NewsReceivers rec;
    w.victorious();
    EXPECT_EQ(w.k->countryStatus, C::STATUS_COLONY);
    EXPECT_EQ(w.k->countryMetro, w.m);
    EXPECT_EQ(w.k->provsList.size(), 3u);
    ASSERT_EQ(rec.news.size(), 1u);
    EXPECT_EQ(rec.news[0], "Country " + w.kHome->capitalCity->cityName + " became a colony of " +
                               w.mHome->capitalCity->cityName);
    // The metropolis plans to keep every city of its new colony content.
    int plans = 0;
    // Plans are matched by city cell and by kind, as the zone may hold plans for other purposes
    // too.
    for (const CellPlan& plan : w.m->controller.outerPolicyZoneOfInterest.cells) {
        for (const Province* p : {w.kHome, w.k2, w.k3}) {
            if (plan.cell == w.capital(p) && plan.workSpecification == C::PROJ_OUTER_POLICY_SPEC_STAYHAPPY)
                ++plans;
        }
    }
    EXPECT_EQ(plans, 3);
    // In a province that is not the capital the idea does nothing.
    PoliticsWorld v;
    // Becoming a colony is a decision for a whole country, so it counts just in the capital
    // province.
    addIdea(v.k2, C::IDEA_BECOME_COLONY, v.m, 0.6, v.m);
    v.victorious();
    EXPECT_EQ(v.k->countryStatus, C::STATUS_INDEPENDENT);
}

TEST(Ideas, APlayerAnnexedByDiplomacyIsToldOnceAndWatches) {
    English en;
    PoliticsWorld w;
    w.makeColony(w.player, w.m);
    addIdea(w.playerHome, C::IDEA_JOIN_COUNTRY_COMPLETELY, w.m, 0.7, w.m);
    NewsReceivers rec;
    w.victorious();
    EXPECT_FALSE(w.player->isActive);
    EXPECT_EQ(w.playerHome->ownerCountry, w.m);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0],
              "you were captured using diplomacy. In the future versions you'll be able to stay in "
              "the game as a rebellion leader. And for now you can spectate");
    // The switch to watching happens once, together with the message.
    EXPECT_EQ(rec.count("showVisibility2Country"), 1);
    EXPECT_GE(rec.count("updateHexVisibility"), 1);
    // Further moves must still run for a beaten player: the counter reaches 2, and the message
    // isn't repeated.
    w.model->makeAMove();
    w.model->makeAMove();
    EXPECT_EQ(w.model->currentTurn, 2);
    EXPECT_EQ(rec.messages.size(), 1u);
}

// When k2 leaves, k3 moves up from third to second place in K's list, and the running pass doesn't
// come back to that place. The second call frees k3, which makes 3 + 2 countries in all.
TEST(Ideas, OfTwoProvincesInARowLeavingTheSecondGoesOneMoveLater) {
    PoliticsWorld w;
    addIdea(w.k2, C::IDEA_DECLARE_INDEPENDENCE, nullptr, 0.7, w.m);
    addIdea(w.k3, C::IDEA_DECLARE_INDEPENDENCE, nullptr, 0.7, w.m);
    w.victorious();
    EXPECT_NE(w.k2->ownerCountry, w.k);
    EXPECT_EQ(w.k3->ownerCountry, w.k);
    w.victorious();
    EXPECT_NE(w.k3->ownerCountry, w.k);
    EXPECT_EQ(w.model->countries.size(), 5u);
}

TEST(Ideas, IdeasNamingABeatenCountryOrClosingAColonyLoopDoNotAct) {
    struct Case {
        const char* what;
        int type;
        bool capital;
    };
    for (const Case c : {Case{"join a beaten metropolis", C::IDEA_JOIN_COUNTRY_COMPLETELY, true},
                         Case{"a province joining a beaten country", C::IDEA_JOIN_COUNTRY_COMPLETELY, false},
                         Case{"become the colony of a beaten country", C::IDEA_BECOME_COLONY, true}}) {
        PoliticsWorld w;
        w.makeColony(w.k, w.m);
        // Becoming a colony is tried from an independent K, while the two joining cases need K to
        // be a colony.
        if (c.type == C::IDEA_BECOME_COLONY) w.k->countryStatus = C::STATUS_INDEPENDENT;
        // M is beaten: it keeps its place but has no province.
        w.model->attachProv2AnotherCountry(w.mHome, w.player);
        w.m->isActive = false;
        Province* p = c.capital ? w.kHome : w.k3;
        Idea* id = addIdea(p, c.type, w.m, 0.9, w.player);
        w.victorious();
        EXPECT_TRUE(w.m->provsList.empty()) << c.what;
        EXPECT_EQ(w.k->provsList.size(), 3u) << c.what;
        EXPECT_TRUE(w.k->isActive) << c.what;
        // An idea that can't act is still used up, so it doesn't come up as the winner again in
        // each later move.
        EXPECT_DOUBLE_EQ(id->percentageSupporters, 0) << c.what;
    }
    // K is M's colony; M's capital wanting to become K's colony would close the loop.
    PoliticsWorld w;
    w.makeColony(w.k, w.m);
    Idea* id = addIdea(w.mHome, C::IDEA_BECOME_COLONY, w.k, 0.9, w.k);
    w.victorious();
    EXPECT_EQ(w.m->countryStatus, C::STATUS_INDEPENDENT);
    EXPECT_EQ(w.m->countryMetro, nullptr);
    EXPECT_DOUBLE_EQ(id->percentageSupporters, 0);
    // Nor may a country become its own colony.
    w.model->attachCountryAsColony2Metro(w.m, w.m);
    EXPECT_EQ(w.m->countryMetro, nullptr);
    // A province never goes to a beaten country.
    w.k->isActive = false;
    w.model->attachProv2AnotherCountry(w.mHome, w.k);
    EXPECT_EQ(w.mHome->ownerCountry, w.m);
}

TEST(Ideas, AProvinceChangingHandsRedrawsBothCountriesAndLiftsThePlayersFog) {
    PoliticsWorld w;
    NewsReceivers rec;
    // With the last argument true the borders are redrawn for the old and the new owner, hence two
    // calls. The fog is updated just when the player is the one who gains the province.
    w.model->attachProv2AnotherCountry(w.k3, w.m, true);
    EXPECT_EQ(rec.count("updateBordersAroundCountry"), 2);
    EXPECT_EQ(rec.count("updateHexVisibility"), 0);
    rec.calls.clear();
    w.model->attachProv2AnotherCountry(w.k2, w.player, true);
    EXPECT_EQ(rec.count("updateBordersAroundCountry"), 2);
    EXPECT_EQ(rec.count("updateHexVisibility"), 1);
    EXPECT_TRUE(w.sees(w.player, w.cell(14, 2)));
    rec.calls.clear();
    // With false the province still changes hands, but nothing is drawn. M's list then shows the
    // order of arrival.
    w.model->attachProv2AnotherCountry(w.k2, w.m, false);
    EXPECT_EQ(rec.count("updateBordersAroundCountry"), 0);
    EXPECT_EQ(w.m->provsList, (std::vector<Province*>{w.mHome, w.k3, w.k2}));
}

// Within a move the shares drift before the winning ideas are looked for. 0.7 becomes 0.69993 and
// still wins, while 0.50004 becomes about 0.49999 and doesn't.
TEST(Ideas, AWinningIdeaActsAtTheEndOfTheMoveAfterItsDrift) {
    for (const double share : {0.7, 0.50004}) {
        PoliticsWorld w;
        addIdea(w.k2, C::IDEA_DECLARE_INDEPENDENCE, nullptr, share);
        w.model->makeAMove();
        // A lone idea drifts to 0.99 x 1.01 of its share first: 0.50004 falls just below a half.
        EXPECT_EQ(w.k2->ownerCountry != w.k, share == 0.7) << share;
        EXPECT_NEAR(shareSum(w.k2), 1, 1e-12);
    }
}

// The player's own country needs no sight at all. Any other must have its first province's city
// seen, so seeing k2 alone isn't enough, and a country without provinces gives false.
TEST(Ideas, NewsNeedsASeenCapitalAndSightListsSeenProvinces) {
    PoliticsWorld w;
    EXPECT_TRUE(w.model->shouldInformOfEventwithCountry(w.player));
    EXPECT_FALSE(w.model->shouldInformOfEventwithCountry(w.k));
    w.see(w.player, w.capital(w.k2));
    EXPECT_FALSE(w.model->shouldInformOfEventwithCountry(w.k));  // only the first province counts
    w.playerSees(w.kHome);
    EXPECT_TRUE(w.model->shouldInformOfEventwithCountry(w.k));
    EXPECT_FALSE(w.model->shouldInformOfEventwithCountry(w.model->createNewCountry()));
    // The player's own province is listed though the test never grants sight of it. Here the list
    // comes in the order in which the provinces were made.
    EXPECT_EQ(w.model->getListOfVisibleProvs4Country(w.player),
              (std::vector<Province*>{w.playerHome, w.kHome, w.k2}));
    EXPECT_EQ(w.model->getListOfVisibleProvs4Country(w.m), (std::vector<Province*>{w.mHome}));
}

// The share is shown times 100 with one decimal, so 0.4567 reads as 45.7. The country's name is
// that of its capital city, and a type without a name, such as 9, is shown by its number.
TEST(Ideas, AnIdeaReadsAsItsNameTheNamedCapitalAndTheShare) {
    PoliticsWorld w;
    const int before = ConstLibrary::gameLanguageId;
    Idea none(C::IDEA_NONE, nullptr);
    none.percentageSupporters = 0.25;
    Idea join(C::IDEA_JOIN_COUNTRY_COMPLETELY, w.m);
    join.percentageSupporters = 0.4567;
    Idea odd(9, nullptr);
    ConstLibrary::gameLanguageId = ConstLibrary::LANG_EN;
    EXPECT_EQ(none.toString(), "NONE % = 25.0");
    EXPECT_EQ(join.toString(), "JOIN COUNTRY COMPLETELY: " + w.mHome->capitalCity->cityName + " % = 45.7");
    EXPECT_EQ(odd.toString(), "IDeac Code:9 % = 0.0");
    ConstLibrary::gameLanguageId = ConstLibrary::LANG_RU;
    // The name of the empty idea is the same in both languages, unlike the two below.
    EXPECT_EQ(none.toString(), "NONE % = 25.0");
    Idea stable(C::IDEA_STAYASWEARE, nullptr);
    EXPECT_EQ(stable.toString(), "СТАБИЛЬНОСТЬ % = 0.0");
    Idea leave(C::IDEA_EXIT_CONTROLZONE, nullptr);
    EXPECT_EQ(leave.toString(), "ВЫЙТИ ИЗ ВЛИЯНИЯ % = 0.0");
    ConstLibrary::gameLanguageId = before;
}

}  // namespace
