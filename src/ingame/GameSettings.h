#pragma once

// A new game's settings: the map-settings page fills it when its start button is pressed, and the game
// page reads it when a session starts.
struct GameSettings {
    double waterPercent = 0;
    // A GENPARAM_LANDMASS_ code: 0 one landmass, 1 old and new world, 2 continents, 3 archipelagos.
    int landmassType = 0;
    // Countries, the player's included.
    int playersNum = 0;
    int mapWidth = 0;
    int mapHeight = 0;
};
