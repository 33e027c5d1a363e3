#include "ingame/core/GameHexMap.h"

#include "WarWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

using C = Rux3Consts;

// Four countries made in id order; their provinces are founded out of that order.
struct LandWorld : WarWorld {
    Country* a;
    Country* b;
    Country* c;
    Country* d;
    LandWorld() : WarWorld(24, 12) {
        a = country();
        b = country();
        c = country();
        d = country();
    }
    std::vector<Country*> landed() const { return model->countriesWithLand(); }
    void victorious() { GameHexMapArmyPeer::victoriousIdeas(*model); }
    // The walk by id that a pass which founds or empties countries takes.
    std::vector<Country*> walked() const {
        std::vector<Country*> out;
        for (Country* k = model->nextCountryWithLand(-1); k != nullptr;
             k = model->nextCountryWithLand(k->arId))
            out.push_back(k);
        return out;
    }
    // The idea wins outright in the province.
    static void wins(Province* p, int type, Country* named, Country* supporter) {
        p->try2CreateIdea(type, named, supporter);
        Idea* id = p->findIdea(type, named);
        id->percentageSupporters += 0.9;
        p->ideas[0]->percentageSupporters -= 0.9;
    }
};

TEST(CountriesWithLand, ListsOnlyCountriesHoldingAProvinceInIdOrder) {
    LandWorld w;
    EXPECT_TRUE(w.landed().empty());
    EXPECT_EQ(w.model->nextCountryWithLand(-1), nullptr);
    w.bareProvince(w.c, 12, 2, {});
    w.bareProvince(w.a, 2, 2, {});
    w.bareProvince(w.c, 16, 2, {});
    // Made but never given land: d and b stay out.
    EXPECT_EQ(w.landed(), (std::vector<Country*>{w.a, w.c}));
    EXPECT_EQ(w.walked(), w.landed());
    EXPECT_EQ(w.model->nextCountryWithLand(w.a->arId), w.c);
    EXPECT_EQ(w.model->nextCountryWithLand(w.b->arId), w.c);
    EXPECT_EQ(w.model->nextCountryWithLand(w.c->arId), nullptr);
    w.bareProvince(w.b, 6, 8, {});
    EXPECT_EQ(w.landed(), (std::vector<Country*>{w.a, w.b, w.c}));
}

TEST(CountriesWithLand, ACountryLeavesWithItsLastProvinceAndANewOneJoinsAtTheEnd) {
    LandWorld w;
    Province* aHome = w.bareProvince(w.a, 2, 2, {});
    Province* bHome = w.bareProvince(w.b, 7, 2, {w.cell(6, 2)});
    Province* cHome = w.bareProvince(w.c, 12, 2, {});
    Province* c2 = w.bareProvince(w.c, 16, 2, {});
    Province* dHome = w.bareProvince(w.d, 20, 8, {});
    ASSERT_EQ(w.landed(), (std::vector<Country*>{w.a, w.b, w.c, w.d}));

    // A capital taken by an army: b is out and leaves; the order of the others stays.
    Army* army = w.army(w.a, 7, 2, 5, 5, Army::ARMY_PHASE_BATTLE);
    GameHexMapArmyPeer::try2Capture(*w.model, army);
    ASSERT_EQ(bHome->ownerCountry, w.a);
    EXPECT_FALSE(w.b->isActive);
    EXPECT_EQ(w.landed(), (std::vector<Country*>{w.a, w.c, w.d}));

    // A province declaring independence makes a country with the highest id, listed last.
    LandWorld::wins(c2, C::IDEA_DECLARE_INDEPENDENCE, nullptr, w.d);
    w.victorious();
    Country* fresh = c2->ownerCountry;
    ASSERT_EQ(fresh, w.model->countries.back().get());
    EXPECT_EQ(w.landed(), (std::vector<Country*>{w.a, w.c, w.d, fresh}));
    EXPECT_EQ(w.walked(), w.landed());

    // A colony joining its metropolis with its capital gives all it has and leaves.
    w.c->countryStatus = C::STATUS_COLONY;
    w.c->countryMetro = w.d;
    LandWorld::wins(cHome, C::IDEA_JOIN_COUNTRY_COMPLETELY, w.d, w.d);
    w.victorious();
    EXPECT_EQ(w.d->provsList, (std::vector<Province*>{dHome, cHome}));
    EXPECT_EQ(w.landed(), (std::vector<Country*>{w.a, w.d, fresh}));
    EXPECT_EQ(w.a->provsList, (std::vector<Province*>{aHome, bHome}));

    // Every listed country holds land, and every country holding land is listed.
    const std::vector<Country*> now = w.landed();
    for (const auto& k : w.model->countries) {
        const bool listed = std::find(now.begin(), now.end(), k.get()) != now.end();
        EXPECT_EQ(listed, !k->provsList.empty()) << k->toString();
    }
    // A new game lists only its own countries.
    w.model->initGame(0);
    for (const Country* k : w.landed()) {
        ASSERT_LT(static_cast<std::size_t>(k->arId), w.model->countries.size());
        EXPECT_EQ(w.model->countries[static_cast<std::size_t>(k->arId)].get(), k);
        EXPECT_FALSE(k->provsList.empty());
    }
    EXPECT_EQ(w.landed().size(), w.model->countries.size());
}

TEST(CountriesWithLand, TheVisibleProvincesFollowCountryThenListOrderAfterEveryChange) {
    LandWorld w;
    Province* aHome = w.bareProvince(w.a, 2, 2, {});
    Province* cHome = w.bareProvince(w.c, 12, 2, {});
    Province* c2 = w.bareProvince(w.c, 16, 2, {});
    Province* bHome = w.bareProvince(w.b, 7, 8, {});
    w.seeAll(w.a);
    EXPECT_EQ(w.model->getListOfVisibleProvs4Country(w.a), (std::vector<Province*>{aHome, bHome, cHome, c2}));
    // Only seen capitals count.
    EXPECT_EQ(w.model->getListOfVisibleProvs4Country(w.b), (std::vector<Province*>{bHome}));
    w.see(w.b, w.cell(16, 2));
    EXPECT_EQ(w.model->getListOfVisibleProvs4Country(w.b), (std::vector<Province*>{bHome, c2}));

    // c's second province goes to b: it is now listed under b, after b's own.
    w.model->attachProv2AnotherCountry(c2, w.b, false);
    EXPECT_EQ(w.model->getListOfVisibleProvs4Country(w.a), (std::vector<Province*>{aHome, bHome, c2, cHome}));
    // A province founded later joins its country's place in the list.
    Province* a2 = w.bareProvince(w.a, 20, 8, {});
    EXPECT_EQ(w.model->getListOfVisibleProvs4Country(w.a),
              (std::vector<Province*>{aHome, a2, bHome, c2, cHome}));
    // c loses its last province and leaves the walk, a country made later is empty.
    w.model->attachProv2AnotherCountry(cHome, w.a, false);
    w.country();
    EXPECT_EQ(w.model->getListOfVisibleProvs4Country(w.a),
              (std::vector<Province*>{aHome, a2, cHome, bHome, c2}));
    EXPECT_EQ(w.landed(), (std::vector<Country*>{w.a, w.b}));
}

}  // namespace
