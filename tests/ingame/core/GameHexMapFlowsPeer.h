/*
 * Gives tests single flow steps of the map, each with the calls it needs around it: beginFlowStep
 * first where a step starts from the map's table, storeOwnControl last where it changes control.
 * registerOutflows and transferFlows form a pair: the first leaves its amounts in flowCache and
 * the second uses them without a new beginFlowStep, so they must run in that order on the same
 * map.
 */
#pragma once

#include "ingame/core/GameHexMap.h"

#include <span>
#include <vector>

// Reaches the flow model's private steps so tests can run them one by one on fixtures.
struct GameHexMapFlowsPeer {
    static void growCountriesCompletely(GameHexMap& m) { m.growCountriesCompletely(); }
    static void applyOrders(GameHexMap& m, Country* cnt) { m.applyMilitaryActionOfCountry(cnt); }
    // Each step on the table as the test left it.
    static void raiseGarrisons(GameHexMap& m) {
        m.beginFlowStep(false);
        m.raiseGarrisons();
        m.storeOwnControl();
    }
    // The outflows stay registered for transferFlows.
    static void registerOutflows(GameHexMap& m) {
        m.beginFlowStep(false);
        m.copyEdgeModes();
        m.registerOutflows();
    }
    // The two cells must be neighbours. Each cell has six edge slots, so neighbour 2 of cell 10 is
    // slot 62, which names the entry in amount.
    static double registered(const GameHexMap& m, const GameHexCell* from, const GameHexCell* to) {
        const int k = from->getNeighbourIdOfCell(to);
        const int dir =
            m.flowCache.edgeDir[static_cast<std::size_t>(from->linearArId) * 6 + static_cast<std::size_t>(k)];
        return m.flowCache.amount[static_cast<std::size_t>(dir)];
    }
    static void transferFlows(GameHexMap& m) {
        m.transferFlows();
        m.storeOwnControl();
    }
    // Takes the shades by value, so the caller's list stays unchanged; settleOwnership below works
    // on the caller's own lists.
    static void showMilitaryShades(GameHexMap& m, std::vector<int> shades) {
        m.beginFlowStep(false);
        m.showMilitaryShades(shades);
    }
    static void settleOwnership(GameHexMap& m, std::vector<int>& shades, std::vector<GameHexCell*>& changed) {
        m.beginFlowStep(false);
        m.settleOwnership(shades, changed);
    }
    static int reduce(GameHexMap::MilControlRows::Row& row) {
        return GameHexMap::leaveBiggestValueDecreasedBy2ndInArray(row);
    }
    static int nearestInDirection(const GameHexMap& m, const GameHexCell* cl0,
                                  const std::vector<GameHexCell*>& nbrs, double phi0) {
        return m.findCellIdWithMinAngDiffComparing2Dir(cl0, nbrs, phi0);
    }
};
