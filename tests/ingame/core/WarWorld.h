#pragma once

#include "ProjectsWorld.h"

#include <string>
#include <vector>

// Reaches the model's army, battle and politics steps so tests can run them one at a time.
struct GameHexMapArmyPeer {
    static void loadBattlingArmies2Array(GameHexMap& m, Army* a, std::vector<Army*>& ar) {
        m.loadBattlingArmies2Array(a, ar);
    }
    static bool inBattleWithOthers(const GameHexMap& m, const Army* a) {
        return m.isArmyInBattleWithOtherArmies(a);
    }
    static void try2Capture(GameHexMap& m, Army* a) { m.try2CaptureCellsBelowArmy(a); }
    static void deactivate(GameHexMap& m, Army* a) { m.deactivateArmy(a); }
    static void clearArmiesOf(GameHexMap& m, const Country* c) { m.clearArmiesOfCountry(c); }
    static Province* closestProv(const GameHexMap& m, const Country* c, const GameHexCell* cl) {
        return m.findCountryProvClosest2Cell(c, cl);
    }
    // Steps 12 to 17 of the classic move: the armies' part.
    static void armyPart(GameHexMap& m) {
        m.clearBattles();
        m.stepArmiesAndFormBattles();
        m.evaluateBattles();
        m.redrawArmies();
        m.removeBeatenArmies();
        m.captureCellsBelowArmies();
    }
    static void stepAndFormBattles(GameHexMap& m) {
        m.clearBattles();
        m.stepArmiesAndFormBattles();
    }
    static void normalize(GameHexMap& m) { m.normalizeInfluencesInCities(); }
    static void victoriousIdeas(GameHexMap& m) { m.handleVictoriousIdeas(); }
};

// Records the texts of the news and messages besides the calls.
struct NewsReceivers : RecordingReceivers {
    std::vector<std::string> news;
    std::vector<std::string> messages;
    void logVal(const std::string& t) override {
        RecordingReceivers::logVal(t);
        news.push_back(t);
    }
    void showMessage(const std::string& t) override {
        RecordingReceivers::showMessage(t);
        messages.push_back(t);
    }
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
};

// A hand-made world for armies and politics.
struct WarWorld : ProjectsWorld {
    WarWorld(int w, int h) : ProjectsWorld(w, h) {}

    Army* army(Country* cnt, int x, int y, double target, double strength, int phase) {
        Army* a = model->createNewArmy4Player(cnt->arId, x, y, target);
        a->currentStrength = strength;
        a->existansePhase = phase;
        return a;
    }
    // A route from the army's cell over the listed cells, set moving.
    static void route(Army* a, const std::vector<GameHexCell*>& cells) {
        a->movementRoute.resize(static_cast<std::size_t>(a->currentCellIdInRoute) + 1);
        for (GameHexCell* c : cells) a->movementRoute.push_back(c);
    }
    double& control(const Country* cnt, const GameHexCell* cl) {
        return model->cellsMilControlByCountries[cl->linearArId][cnt->arId];
    }
    double& propaganda(const Country* cnt, const GameHexCell* cl) {
        return model->cellsPropagandaByCountries[cl->linearArId][cnt->arId];
    }
    void armyPart() { GameHexMapArmyPeer::armyPart(*model); }
};
