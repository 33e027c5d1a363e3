/*
 * Plays out a seeded classic world and checks that the model's cross-references still agree after
 * a move. The check walks cells, provinces, countries and armies in turn, mostly comparing links
 * from both ends, and returns at the first mismatch with a text naming it. It changes nothing in
 * the model, so a test can call it between any two moves and go on with the same game.
 */
#pragma once

#include "MyPool.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

// A classic game on a generated square world, set up as a session does: a world without a seat
// for the player is made again, up to five times. `seated` tells whether one was found.
struct LongGame {
    // Declared before the model, which keeps being used with a pointer to it; the model is
    // therefore destroyed first.
    GeneratedHexMap gen{0, 0};
    MyPool pool;
    std::unique_ptr<GameHexMap> model;
    bool seated = false;

    LongGame(int side, int numAIs, int layout, std::int32_t worldSeed) {
        // The shared random source is seeded before anything is built, so equal arguments start
        // from the same state.
        platform::Random::seed(static_cast<std::uint64_t>(worldSeed));
        gen.setMapSides(side, side);
        model = std::make_unique<GameHexMap>(&gen);
        // World seed 2024 tries 2024 to 2028 and stops at the first seat. After five failures
        // `seated` stays false, and the caller must check it before playing.
        for (int attempt = 0; attempt < 5 && !seated; ++attempt) {
            gen.setSeedForTests(worldSeed + attempt);
            gen.regenerateMap(layout, 0.5);
            seated = model->initGame(numAIs);
        }
    }
};

// What must hold between two classic moves for territory, ideas, colonies and armies;
// the first broken rule, or "".
// `tableValues` false skips the per-country values of the cell tables, the costly part with many countries.
inline std::string brokenPoliticsInvariant(const GameHexMap& m, bool tableValues = true) {
    const auto finite = [](const ResourceVector& v) {
        return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
    };
    std::size_t ownedCells = 0;
    for (const GameHexCell* c : m.linearCells) {
        // -1 is the resting value; anything else means a search did not clean up after itself.
        if (c->tmpVal != -1) return "scratch value left on " + c->toString();
        if (!finite(c->currentYelds())) return "yields of " + c->toString();
        if (c->ownerProv != nullptr) ++ownedCells;
        const auto id = static_cast<std::size_t>(c->linearArId);
        // Every cell needs one entry per country in all three tables, so a country founded
        // mid-game must have widened each row. The sizes are checked even when `tableValues` is
        // false.
        if (m.cellsVisibilitiesByCountries[id].size() != m.countries.size() ||
            m.cellsMilControlByCountries[id].size() != m.countries.size() ||
            m.cellsPropagandaByCountries[id].size() != m.countries.size()) {
            return "table rows of " + c->toString();
        }
        if (!tableValues) continue;
        for (double x : m.cellsMilControlByCountries[id]) {
            if (!std::isfinite(x) || x < 0) return "military control on " + c->toString();
        }
        for (double x : m.cellsPropagandaByCountries[id]) {
            if (!std::isfinite(x) || x < 0) return "propaganda on " + c->toString();
        }
    }
    // Every listed cell points back, and the lists hold as many cells as are owned: each owned cell once.
    std::size_t listedCells = 0;
    for (const auto& p : m.provinces) {
        for (const GameHexCell* c : p->cellsList) {
            // Since a listed cell must name this very province as owner, no cell can pass in the
            // lists of two provinces.
            if (c->ownerProv != p.get()) return p->toString() + " lists a cell it does not own";
        }
        listedCells += p->cellsList.size();
        const Country* owner = p->ownerCountry;
        if (owner == nullptr || !owner->isActive) return p->toString() + " belongs to no active country";
        // Exactly one entry is required: 0 means the country lost the province, 2 that it was
        // added twice.
        if (std::count(owner->provsList.begin(), owner->provsList.end(), p.get()) != 1) {
            return p->toString() + " not once in its country";
        }
        // The idea of none keeps slot 0 and belongs to no country, even when its share has shrunk.
        if (p->ideas.empty() || p->ideas[0]->ideaType != Rux3Consts::IDEA_NONE ||
            p->ideas[0]->ideaCountry != nullptr) {
            return p->toString() + " lost its idea of none";
        }
        double shares = 0;
        for (const auto& idea : p->ideas) {
            // Tiny negative shares are let through as rounding left over from repeated shifts; the
            // sum below has its own, wider tolerance.
            if (idea->percentageSupporters < -1e-12) return p->toString() + " holds a negative share";
            shares += idea->percentageSupporters;
        }
        if (std::abs(shares - 1) > 1e-9)
            return p->toString() + " idea shares sum to " + std::to_string(shares);
        if (!finite(p->resourcesTotalGathered) || !finite(p->resources2Spend2Projects)) {
            return p->toString() + " resources";
        }
    }
    // With 10 owned cells, one listed twice gives 11 against 10, and one missing from its list
    // gives 9.
    if (listedCells != ownedCells) return "owned cells listed more than once";
    for (const auto& c : m.countries) {
        // Inactive countries may stay in the list, but only without provinces.
        if (!c->isActive && !c->provsList.empty()) return c->toString() + " is inactive with provinces";
        for (const Province* p : c->provsList) {
            if (p->ownerCountry != c.get()) return c->toString() + " lists a province it does not own";
        }
        const Country* metro = c->countryMetro;
        // Holds both ways: a colony must have a metropolis, and a country with any other status
        // must have none.
        if ((c->countryStatus == Rux3Consts::STATUS_COLONY) != (metro != nullptr)) {
            return c->toString() + " status and metropolis disagree";
        }
        // Tested before the next rule, which a country that is its own metropolis would also
        // break, so the message names the real cause.
        if (metro == c.get()) return c->toString() + " is its own colony";
        if (metro != nullptr && metro->countryMetro == c.get())
            return c->toString() + " is a colony of its colony";
    }
    for (const auto& a : m.armies) {
        if (!a->isActive) return "an inactive army stays in the list";
        if (a->ownerCountry == nullptr || !a->ownerCountry->isActive) return "an army of an inactive country";
        // An empty route fails too: index 0 is not below size 0.
        if (a->currentCellIdInRoute < 0 ||
            a->currentCellIdInRoute >= static_cast<int>(a->movementRoute.size())) {
            return "an army outside its route";
        }
        // Written as a negated >= so that NaN fails as well; isfinite then rejects infinity. A
        // strength of 0 is allowed.
        if (!(a->currentStrength >= 0) || !std::isfinite(a->currentStrength)) return "an army's strength";
        // The link must hold from both sides: the project has to name this same army.
        if (a->associatedProject == nullptr || a->associatedProject->associatedArmy != a.get()) {
            return "an army without its supply project";
        }
        int battles = 0;
        // Resolved battles are not counted, so an army may appear in several of those but in at
        // most one still being fought.
        for (const auto& b : m.battles) battles += !b->isResolved && b->containsArmy(a.get()) ? 1 : 0;
        if (battles > 1) return "an army in two battles";
    }
    return "";
}
