#pragma once

class GameHexCell;

// One war order of the player: push from startCell toward endCell for a few moves.
class WarArrowSettings {
public:
    WarArrowSettings(GameHexCell* cl0, GameHexCell* cl1);

    GameHexCell* startCell;
    GameHexCell* endCell;
    // What is left of the order; the map view fades the arrow with it.
    double expirationPercent = 1;
    // 1 / (steps between the cells + 3): a longer arrow lasts longer.
    double expirationStep;
};
