#pragma once

#include <vector>

class Army;

// The armies in contact in one classic move: one army alone besieges the foreign land it
// stands on; two or more fight a field battle, the first army's country against all others.
class Battle {
public:
    Battle() = default;

    bool containsArmy(const Army* arm) const;
    // Appends, in order, the armies of `battle` that this one lacks.
    void includeBattle(const Battle& battle);
    void evaluateBattle();

    std::vector<Army*> participatingArmies;
    // Absorbed by a later battle of the same move; never evaluated.
    bool isResolved = false;

private:
    void evaluateSiege();
    void evaluateFieldBattle();
};
