// Battles: the contacts of each army after its step, the merging of battles that share armies,
// and the evaluation of the move's battles.
#include "ingame/core/GameHexMap.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <vector>

void GameHexMap::loadBattlingArmies2Array(Army* arm, std::vector<Army*>& ar) const {
    const GameHexCell* here = arm->findCurrentLocationCell();
    if (here == nullptr) return;
    // On foreign land the army besieges its cell.
    if (here->ownerProv != nullptr && here->getOwnerCountry() != arm->ownerCountry) ar.push_back(arm);
    const auto& nbs = here->neighBours;
    std::array<Army*, 6> first{};
    const std::size_t numNbs = std::min(nbs.size(), first.size());
    findFirstArmiesOnCells(nbs, first);
    for (std::size_t k = 0; k < nbs.size(); ++k) {
        Army* other = k < numNbs ? first[k] : findCountryArmyOnCell(nbs[k], nullptr);
        if (other != nullptr && other->ownerCountry != arm->ownerCountry) ar.push_back(other);
    }
    if (!ar.empty() && ar[0] != arm) ar.push_back(arm);
}

void GameHexMap::findFirstArmiesOnCells(const decltype(GameHexCell::neighBours)& nbs,
                                        std::array<Army*, 6>& first) const {
    // One walk over the armies instead of one walk per cell: over the held places where they are
    // listed, else over the armies' routes.
    const std::size_t numNbs = std::min(nbs.size(), first.size());
    const auto walk = [&](std::array<Army*, 6>& found, auto&& placeAt) {
        found.fill(nullptr);
        std::size_t n = 0;
        for (std::size_t a = 0; a < armies.size() && n < numNbs; ++a) {
            const GameHexCell* at = placeAt(a);
            if (at == nullptr) continue;
            for (std::size_t k = 0; k < numNbs; ++k) {
                if (found[k] == nullptr && nbs[k] == at) {
                    found[k] = armies[a].get();
                    ++n;
                }
            }
        }
    };
    const auto fromRoutes = [this](std::size_t a) -> const GameHexCell* {
        const Army* other = armies[a].get();
        return other->isActive ? other->findCurrentLocationCell() : nullptr;
    };
    const std::vector<ArmyPlace>* places = heldArmyPlaces();
    if (places == nullptr) {
        walk(first, fromRoutes);
        return;
    }
    walk(first, [places](std::size_t a) -> const GameHexCell* {
        const ArmyPlace& p = (*places)[a];
        return p.active ? p.at : nullptr;
    });
    if (!checkKeptSearches) return;
    std::array<Army*, 6> walked{};
    walk(walked, fromRoutes);
    if (walked != first) {
        ++keptSearchFaults;
        std::fprintf(stderr, "kept army places differ from the armies' routes near a battle\n");
    }
}

void GameHexMap::createBattleOfArmies(const std::vector<Army*>& ar) {
    // A battle holding two listed armies is collected twice; absorbing it again changes nothing.
    std::vector<std::size_t> joined;
    for (const Army* a : ar) {
        for (std::size_t b = 0; b < battles.size(); ++b) {
            if (battles[b]->containsArmy(a)) joined.push_back(b);
        }
    }
    auto battle = std::make_unique<Battle>();
    battle->participatingArmies = ar;
    for (std::size_t b : joined) {
        battle->includeBattle(*battles[b]);
        battles[b]->isResolved = true;
    }
    battles.push_back(std::move(battle));
}

bool GameHexMap::isArmyInBattleWithOtherArmies(const Army* arm) const {
    for (const auto& b : battles) {
        if (!b->isResolved && b->participatingArmies.size() >= 2 && b->containsArmy(arm)) return true;
    }
    return false;
}

void GameHexMap::evaluateBattlesOfMove() {
    for (std::size_t k = battles.size(); k-- > 0;) {
        if (battles[k]->isResolved) battles.erase(battles.begin() + static_cast<std::ptrdiff_t>(k));
    }
    for (const auto& b : battles) b->evaluateBattle();
}
