/*
 * Settles one battle by removing strength from armies and, in a siege, control from the land. A
 * lone army fights the defender's military control on its cell and the neighbouring ones. With two
 * or more armies, the first army's country is one side and all the others are the other, and the
 * land around them adds its owner's control to a side. Both paths work out every loss from the
 * values before the fight, so neither side gains by being computed first.
 */
#include "ingame/Battle.h"

#include "ingame/Army.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/core/GameHexMap.h"

#include <algorithm>
#include <cstddef>

namespace {

// The control of `cnt` on `cl`, or null when the tables do not reach that far.
double* milControl(GameHexMap& model, const Country* cnt, const GameHexCell* cl) {
    // The pointer leads into the model's own table, so writing through it changes the map's
    // control. It holds only as long as that row is not resized.
    if (cnt == nullptr || cl == nullptr) return nullptr;
    auto& table = model.cellsMilControlByCountries;
    if (cl->linearArId < 0 || cl->linearArId >= static_cast<int>(table.size())) return nullptr;
    auto& row = table[static_cast<std::size_t>(cl->linearArId)];
    if (cnt->arId < 0 || cnt->arId >= static_cast<int>(row.size())) return nullptr;
    return &row[static_cast<std::size_t>(cnt->arId)];
}

}  // namespace

bool Battle::containsArmy(const Army* arm) const {
    return std::find(participatingArmies.begin(), participatingArmies.end(), arm) !=
           participatingArmies.end();
}

void Battle::includeBattle(const Battle& battle) {
    // An army already present is skipped, so its strength is never counted twice in a field
    // battle.
    for (Army* a : battle.participatingArmies) {
        if (!containsArmy(a)) participatingArmies.push_back(a);
    }
}

void Battle::evaluateBattle() {
    if (participatingArmies.empty() || GameHexMap::map == nullptr) return;
    if (participatingArmies.size() == 1) {
        evaluateSiege();
    } else {
        evaluateFieldBattle();
    }
}

void Battle::evaluateSiege() {
    GameHexMap& model = *GameHexMap::map;
    Army* arm = participatingArmies[0];
    const GameHexCell* cl = arm->findCurrentLocationCell();
    if (cl == nullptr) return;
    const Country* defender = cl->getOwnerCountry();
    if (defender == nullptr) return;

    // Pointers are kept rather than values, because the same entries are scaled down in place at
    // the end.
    std::vector<double*> controls;
    controls.reserve(cl->neighBours.size() + 1);
    if (double* c = milControl(model, defender, cl)) controls.push_back(c);
    for (const GameHexCell* nb : cl->neighBours) {
        if (double* c = milControl(model, defender, nb)) controls.push_back(c);
    }
    double total = 0;
    for (const double* c : controls) total += *c;

    const double strength = arm->currentStrength;
    // With total 10 and strength 20, control falls to 10 - 6 = 4 and the army to 20 - 1 = 19. Both
    // use the old figures and stop at zero.
    const double totalAfter = std::max(0.0, total - 0.3 * strength);
    arm->currentStrength = std::max(0.0, strength - 0.1 * total);
    if (total > 0) {
        // Every entry shrinks by the same share, 0.4 in that example, so the cells keep their
        // proportions. The check on total avoids dividing by zero.
        const double factor = totalAfter / total;
        for (double* c : controls) *c *= factor;
    }
}

void Battle::evaluateFieldBattle() {
    GameHexMap& model = *GameHexMap::map;
    const Country* sideA = participatingArmies[0]->ownerCountry;

    double sA = 0;
    double sB = 0;
    std::vector<const GameHexCell*> field;
    const auto addToField = [&field](const GameHexCell* c) {
        // Armies close together share cells, and each cell's control must enter the sums once.
        if (c != nullptr && std::find(field.begin(), field.end(), c) == field.end()) field.push_back(c);
    };
    for (const Army* a : participatingArmies) {
        // A gathering army counts half for its side but loses the side's factor in full.
        const double w = a->existansePhase == Army::ARMY_PHASE_PREPARATION ? 0.5 : 1;
        (a->ownerCountry == sideA ? sA : sB) += a->currentStrength * w;
        const GameHexCell* cl = a->findCurrentLocationCell();
        addToField(cl);
        if (cl != nullptr) {
            for (const GameHexCell* nb : cl->neighBours) addToField(nb);
        }
    }

    double cA = 0;
    double cB = 0;
    for (const GameHexCell* c : field) {
        const Country* owner = c->getOwnerCountry();
        if (owner == nullptr) continue;
        const double* control = milControl(model, owner, c);
        if (control == nullptr) continue;
        // A third country's land counts for side B.
        (owner == sideA ? cA : cB) += *control;
    }

    // Land adds to the damage its side deals but does not shield that side's armies.
    const double lossA = 0.2 * (sB + cB);
    const double lossB = 0.2 * (sA + cA);
    // With sA 20, cA 5, sB 10 and cB 0, the losses are 2 and 5, so the factors are 0.9 and 0.5. A
    // side without strength gets 0 instead of a division by zero.
    const double rA = sA > 0 ? std::max(0.0, (sA - lossA) / sA) : 0;
    const double rB = sB > 0 ? std::max(0.0, (sB - lossB) / sB) : 0;
    for (Army* a : participatingArmies) a->currentStrength *= a->ownerCountry == sideA ? rA : rB;
}
