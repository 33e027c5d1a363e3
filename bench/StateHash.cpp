// Plays seeded games and prints a hash of the whole game state at a few moves, so a change meant to
// be faster can be checked to play exactly the same game.
// Usage: state_hash [moves [game ...]]   (default 300, every game); a game is one of the names below.
// With STATE_HASH_CHECK_SEARCHES set, every kept search answer is searched again and compared.
#include "Fnv1aHasher.h"
#include "MyPool.h"
#include "ingame/CellPoint.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Random.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Hasher = Fnv1aHasher;

// Objects are hashed by id, since their addresses change from run to run; a null pointer counts as
// -1.
int idOf(const Province* p) {
    return p != nullptr ? p->arId : -1;
}
int idOf(const Country* c) {
    return c != nullptr ? c->arId : -1;
}
int idOf(const GameHexCell* c) {
    return c != nullptr ? c->linearArId : -1;
}

void hashBuilding(Hasher& h, const CellBuilding* b) {
    // The presence flag goes in first, so a cell without a building still adds a value of its own
    // to the hash.
    h.i(b != nullptr);
    if (b == nullptr) return;
    h.i(b->isCity);
    h.s(b->cityName);
    h.i(b->cityPopLevel);
    h.i(b->bldType);
    h.i(idOf(b->baseCell));
    for (const auto& cb : b->cityBuildings()) {
        h.i(cb->buildingType);
        h.i(cb->buildingLevel);
        h.arr(cb->absYeld);
        h.arr(cb->relYeld);
    }
}

// Feeds the fields to the hasher in a fixed order. Adding, dropping or reordering a field changes
// the printed hashes even when the game plays the same, so compare only runs built with the same
// version of this function.
std::uint64_t hashState(const GameHexMap& m) {
    Hasher h;
    h.i(m.currentTurn);
    for (const GameHexCell* c : m.linearCells) {
        h.i(idOf(c->ownerProv));
        hashBuilding(h, c->building.get());
        h.arr(c->currentYelds());
        h.d(c->tmpVal);
        h.d(c->tmpVal2);
        const auto id = static_cast<std::size_t>(c->linearArId);
        // Every country's value by index, as the rules read them, whatever the tables keep.
        const auto& seen = m.cellsVisibilitiesByCountries[id];
        const auto& control = m.cellsMilControlByCountries[id];
        const auto& propaganda = m.cellsPropagandaByCountries[id];
        for (std::size_t k = 0; k < m.countries.size(); ++k) h.i(seen[k]);
        for (std::size_t k = 0; k < m.countries.size(); ++k) h.d(control[k]);
        for (std::size_t k = 0; k < m.countries.size(); ++k) h.d(propaganda[k]);
    }
    for (const auto& c : m.countries) {
        h.i(c->arId);
        h.s(c->countryName);
        h.i(c->countryStatus);
        h.i(idOf(c->countryMetro));
        h.i(c->isActive);
        h.arr(c->techLevels);
        h.arr(c->gatheredTechPoints);
        h.arr(c->neededTechPoints);
        h.arr(c->totalCountryYeld);
        h.d(c->expandPriceOverWater);
        h.arr(c->cellsWhereSentryAllowed);
        for (const Province* p : c->provsList) h.i(idOf(p));
    }
    for (const auto& p : m.provinces) {
        h.i(idOf(p->ownerCountry));
        // The capital is identified by the cell it stands on, or by -1 when the province has none.
        h.i(p->capitalCity != nullptr ? idOf(p->capitalCity->baseCell) : -1);
        for (const GameHexCell* c : p->cellsList) h.i(idOf(c));
        // The loop goes over pointers, so the twelve vectors are hashed in place without copies.
        // Their order in this list is part of the hash.
        for (const ResourceVector* r :
             {&p->resourcesFromTerritory, &p->resourcesAfterCapitalBuildings,
              &p->resourcesAfterLastTurnConversion, &p->resourcesAfterTributeReceiving,
              &p->resourcesGivenAsTribute, &p->resourcesAfterGivingTribute, &p->resourcesTotalGathered,
              &p->resourcesBeforeProjectsStart, &p->resources2Spend2Projects,
              &p->resourcesDenominators4Projects, &p->resourcesConvertedFromPrevTurn,
              &p->resourcesReceivedAsTribute}) {
            h.arr(*r);
        }
        h.arr(p->disasterPoints);
        for (const auto& idea : p->ideas) {
            h.i(idea->ideaType);
            h.i(idOf(idea->ideaCountry));
            h.d(idea->percentageSupporters);
            for (const Country* s : idea->supportingCountries) h.i(idOf(s));
        }
    }
    for (const auto& pr : m.projects) {
        h.arr(pr->requiredResources);
        h.arr(pr->gatheredResources);
        h.i(idOf(pr->attachedCell));
        h.i(idOf(pr->provOwner));
        h.i(idOf(pr->countryOwner));
        h.i(pr->isCountryLevel);
        h.i(pr->completionActionId);
        h.i(pr->competionSpecification);
        h.i(pr->repeatMode);
        h.i(pr->isRepeatable);
        h.i(pr->isPerpetual);
        h.i(pr->isActive);
        h.d(pr->weight);
        h.i(pr->repeatDirection.x);
        h.i(pr->repeatDirection.y);
        h.i(pr->startPoint.x);
        h.i(pr->startPoint.y);
    }
    for (const auto& a : m.armies) {
        h.i(a->existansePhase);
        h.i(idOf(a->ownerCountry));
        h.i(a->isActive);
        for (const GameHexCell* c : a->movementRoute) h.i(idOf(c));
        h.i(a->currentCellIdInRoute);
        h.d(a->percentage2Move2NextCell);
        h.d(a->supplyMilPowerReceived);
        h.d(a->projectStrength);
        h.d(a->currentStrength);
        h.d(a->armySpeed);
    }
    // Only the number of battles is hashed, not what is in them.
    h.i(static_cast<long long>(m.battles.size()));
    for (const auto& f : m.interFlows) {
        h.i(f->flowMode01);
        h.i(f->flowMode10);
        h.d(f->flow01);
        h.d(f->flow10);
    }
    // What the lookups answer: the first active project of each project's own properties.
    for (const auto& pr : m.projects) {
        if (!pr->isActive) continue;
        const Project* found =
            m.getProjectOfProperties(pr->countryOwner, pr->provOwner, pr->completionActionId,
                                     pr->attachedCell, pr->competionSpecification);
        // The answer is hashed as its place in the project list, with -1 for no answer. If two
        // active projects share their properties at places 3 and 7, a lookup that starts to answer
        // 7 instead of 3 changes the hash, even though the projects themselves are equal in those
        // properties.
        long long at = -1;
        for (std::size_t k = 0; k < m.projects.size(); ++k) {
            if (m.projects[k].get() == found) at = static_cast<long long>(k);
        }
        h.i(at);
    }
    for (const auto& c : m.countries) {
        // The provinces are hashed in the order the lookup returns them, so the same set in
        // another order counts as a difference.
        for (const Province* p : m.getListOfVisibleProvs4Country(c.get())) h.i(idOf(p));
    }
    return h.h;
}

// A generated world seated as a session seats it; in the war-only game the player marks a
// neighbour as the target and keeps drawing arrows into it, so control crosses borders.
void play(const char* name, int side, int numCountries, bool warOnly, int moves) {
    MyPool pool;
    // The model keeps working with this world through the pointer it is given, so the world is
    // declared first and destroyed after it.
    GeneratedHexMap gen{0, 0};
    // Each game seeds the source anew, so its random draws don't depend on which games were played
    // before it, and a game run alone can be compared with the same game in a full run.
    platform::Random::seed(7);
    // The hook is static and shared by all models, so it is set before the model is made and
    // cleared at the end of the game. The lambda holds its own copy of warOnly.
    GameHexMap::experimentalModeSource = [warOnly] { return warOnly; };
    gen.setMapSides(side, side);
    gen.setSeedForTests(4242);
    gen.regenerateMap(Rux3Consts::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
    GameHexMap model(&gen);
    model.initGame(numCountries - 1);
    // Finds the first foreign cell that touches the player's land, going through provinces, cells
    // and neighbours in list order, so equal games pick equal targets. Unowned neighbours are
    // passed over. It returns null when there are no countries or no foreign neighbour, and it is
    // asked afresh each time because borders move.
    auto foreignBorderCell = [&model]() -> GameHexCell* {
        if (model.countries.empty()) return nullptr;
        const Country* player = model.countries[0].get();
        for (const Province* p : player->provsList) {
            for (const GameHexCell* c : p->cellsList) {
                for (GameHexCell* nb : c->neighBours) {
                    const Country* owner = nb->getOwnerCountry();
                    if (owner != nullptr && owner != player) return nb;
                }
            }
        }
        return nullptr;
    };
    for (int k = 1; k <= moves; ++k) {
        // Arrows are drawn on moves 1, 6, 11 and so on, and the target is marked again on moves 1,
        // 101 and 201, which also pass this test as 100 is a multiple of 5. When no foreign
        // neighbour is found, both are left out for that move.
        if (warOnly && k % 5 == 1) {
            if (GameHexCell* target = foreignBorderCell()) {
                if (k % 100 == 1)
                    model.setCountryFrontalAttackingRegionWithCell(0, target->coordX, target->coordY);
                // The arrow starts in the target's first neighbour, whoever owns it, and is aimed
                // two columns past the target: for a target at (10, 5) it ends at (12, 5).
                const GameHexCell* from = target->neighBours[0];
                model.registeredPlayersAttackStrategy(0, CellPoint{from->coordX, from->coordY},
                                                      CellPoint{target->coordX + 2, target->coordY});
            }
        }
        model.makeAMove();
        // With 120 moves the hashes come after moves 50, 100 and 120. The first line that differs
        // between two runs narrows the change down to the moves since the line before.
        if (k % 50 == 0 || k == moves) {
            std::printf("%s move %4d: %016llx countries %zu\n", name, k,
                        static_cast<unsigned long long>(hashState(model)), model.countries.size());
            // Flushed at once, so the lines already reached are kept if a later move crashes.
            std::fflush(stdout);
        }
    }
    GameHexMap::experimentalModeSource = nullptr;
    // The next draw shows whether the game used the random source the same number of times.
    std::printf("%s next random: %.17g\n", name, platform::Random::next());
}

struct Game {
    const char* name;
    int side;
    int numCountries;
    bool warOnly;
};
constexpr Game games[] = {
    {"classic40", 40, 11, false}, {"classic100", 100, 40, false}, {"classic200", 200, 99, false},
    {"war40", 40, 11, true},      {"war200", 200, 99, true},
};

}  // namespace

int main(int argc, char** argv) {
    // The move count must come before any game name, as in "state_hash 100 war40". Text that is
    // not a number reads as 0, and then no move is made and no hash is printed.
    const int moves = argc > 1 ? std::atoi(argv[1]) : 300;
    // Only the presence of the variable counts, not its value. The switch is set before the first
    // game so that it covers all of them.
    GameHexMap::checkKeptSearches = std::getenv("STATE_HASH_CHECK_SEARCHES") != nullptr;
    for (const Game& g : games) {
        // With no names given every game is wanted. A name that matches no entry is passed over
        // without a message.
        bool wanted = argc <= 2;
        for (int a = 2; a < argc; ++a) wanted = wanted || std::strcmp(argv[a], g.name) == 0;
        if (wanted) play(g.name, g.side, g.numCountries, g.warOnly, moves);
    }
    // The count is looked at once, after all the games, and a failing exit code lets a script
    // notice stale answers without reading the output.
    if (GameHexMap::keptSearchFaults != 0) {
        std::fprintf(stderr, "%llu kept search answers were stale\n",
                     static_cast<unsigned long long>(GameHexMap::keptSearchFaults));
        return 1;
    }
    return 0;
}
