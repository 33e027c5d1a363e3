#include "GameInvariants.h"
#include "PoliticsInvariants.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using C = Rux3Consts;

// What a long game went through, to show that the armies and ideas had work to do.
struct Events {
    std::size_t mostArmies = 0;
    std::size_t mostCountries = 0;
    int mostColonies = 0;
    int inactive = 0;
};

Events playLongGame(int side, int numAIs, int moves, int layout, std::int32_t worldSeed) {
    Events ev;
    LongGame game(side, numAIs, layout, worldSeed);
    GameHexMap* model = game.model.get();
    EXPECT_TRUE(game.seated);
    if (!game.seated) return ev;
    for (int move = 1; move <= moves; ++move) {
        model->makeAMove();
        std::string broken = brokenPoliticsInvariant(*model);
        if (broken.empty()) broken = invariants::ofTheModel(*model);
        if (broken.empty()) broken = invariants::ofThePlanners(*model);
        EXPECT_EQ(broken, "") << "after move " << move;
        if (!broken.empty()) break;
        ev.mostArmies = std::max(ev.mostArmies, model->armies.size());
        int colonies = 0;
        for (const auto& c : model->countries) colonies += c->countryStatus == C::STATUS_COLONY ? 1 : 0;
        ev.mostColonies = std::max(ev.mostColonies, colonies);
    }
    ev.mostCountries = model->countries.size();
    for (const auto& c : model->countries) ev.inactive += c->isActive ? 0 : 1;
    return ev;
}

// The Release soak benchmark also plays a 100 map with forty countries, too long for the sanitizers.
TEST(PoliticsSoak, ElevenCountriesOnAFortyMapPlayTwoThousandMoves) {
    const Events ev = playLongGame(40, 10, 2000, C::GENPARAM_LANDMASS_MANYCONTINENTS, 2024);
    RecordProperty("most_armies", static_cast<int>(ev.mostArmies));
    RecordProperty("countries", static_cast<int>(ev.mostCountries));
    RecordProperty("most_colonies", ev.mostColonies);
    RecordProperty("inactive", ev.inactive);
    // The game went through wars, splits and annexations, not just quiet growth.
    EXPECT_GT(ev.mostArmies, 0u);
    EXPECT_GT(ev.mostCountries, 11u);
    EXPECT_GT(ev.mostColonies, 0);
    EXPECT_GT(ev.inactive, 0);
}

}  // namespace
