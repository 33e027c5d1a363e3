// Battles: the contacts of each army after its step, the merging of battles that share armies,
// and the evaluation of the move's battles.
#include "ingame/core/GameHexMap.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

void GameHexMap::loadBattlingArmies2Array(Army* arm, std::vector<Army*>& ar) const {
    const GameHexCell* here = arm->findCurrentLocationCell();
    if (here == nullptr) return;
    // On foreign land the army besieges its cell.
    if (here->ownerProv != nullptr && here->getOwnerCountry() != arm->ownerCountry) ar.push_back(arm);
    // The first army on each neighbour, as findCountryArmyOnCell finds it, from one walk over the
    // armies instead of one walk per neighbour.
    const auto& nbs = here->neighBours;
    std::array<Army*, 6> first{};
    std::size_t found = 0;
    const std::size_t numNbs = std::min(nbs.size(), first.size());
    for (std::size_t a = 0; a < armies.size() && found < numNbs; ++a) {
        Army* other = armies[a].get();
        if (!other->isActive) continue;
        const GameHexCell* at = other->findCurrentLocationCell();
        if (at == nullptr) continue;
        for (std::size_t k = 0; k < numNbs; ++k) {
            if (first[k] == nullptr && nbs[k] == at) {
                first[k] = other;
                ++found;
            }
        }
    }
    for (std::size_t k = 0; k < nbs.size(); ++k) {
        Army* other = k < numNbs ? first[k] : findCountryArmyOnCell(nbs[k], nullptr);
        if (other != nullptr && other->ownerCountry != arm->ownerCountry) ar.push_back(other);
    }
    if (!ar.empty() && ar[0] != arm) ar.push_back(arm);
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
