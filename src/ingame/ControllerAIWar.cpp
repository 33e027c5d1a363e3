#include "ingame/Controller.h"

// Rival countries' influence targets and armies: they wait for the rules of ideas and armies.

void Controller::planInfluenceTargets() {}

int Controller::influenceKindFor(const Province* /*prov*/) const {
    return -1;
}

void Controller::moveArmies() {}
