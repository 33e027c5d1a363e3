/*
 * Supplies the worlds and the call recorder that the model tests share. ModelWorld owns the
 * generated records and a game model built on them: a test shapes records, calls start() to hand
 * them to the cells, then adds countries and provinces through the model's own functions.
 * RecordingReceivers stands in for the map view and the interface and writes down the calls made
 * on them, so a test can compare the sequence.
 */
#pragma once

#include "ingame/InterfaceReceiver.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "ingame/core/MapViewReceiver.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// A hand-made world: every record starts as plain grassland; tests reshape single cells, then
// set the game up on it with no seated countries and found provinces where they need them.
struct ModelWorld {
    // Declared before the model, which is given a pointer to it: members are destroyed in reverse
    // order, so the records outlive the model. The same pointer means that a ModelWorld must not
    // be moved.
    GeneratedHexMap gen;
    std::unique_ptr<GameHexMap> model;

    ModelWorld(int w, int h) : gen(0, 0) {
        // The records have to exist before they can be given land, and the model is built last, on
        // a map that already has its size.
        gen.setMapSides(w, h);
        for (auto& rec : gen.allCells()) land(rec, Rux3Consts::LAND_GRASSLAND);
        model = std::make_unique<GameHexMap>(&gen);
    }

    // Rewrites the land type, the overlays and the flags that follow from them, so nothing of an
    // earlier shape is left in those fields. Others, such as isCoastLine, keep their value. A
    // fresh lake counts as land, since just sea, ocean and shore set isSea.
    static void land(GeneratedCellProperties& rec, int landType, std::initializer_list<int> overlays = {}) {
        rec.rux3LandType = landType;
        rec.rux3OverlayFlags = 0;
        // An overlay's number is its bit position, so listing one twice changes nothing.
        for (int o : overlays) rec.rux3OverlayFlags |= 1 << o;
        rec.isSea = landType == Rux3Consts::LAND_SEA || landType == Rux3Consts::LAND_OCEAN ||
                    landType == Rux3Consts::LAND_SHORE;
        rec.isLand = !rec.isSea;
        rec.isRiver = (rec.rux3OverlayFlags & (1 << Rux3Consts::OVERLAY_RIVER)) != 0;
    }

    // The coordinates must lie on the map, as the pointer is dereferenced without a check.
    GeneratedCellProperties& rec(int x, int y) { return *gen.cellAt(x, y); }
    void shape(int x, int y, int landType, std::initializer_list<int> overlays = {}) {
        land(rec(x, y), landType, overlays);
    }

    // Gives the cells their records (no countries are seated yet).
    void start() { model->initGame(0); }

    GameHexCell* cell(int x, int y) const { return model->getCellAt(x, y); }

    Country* country() { return model->createNewCountry(); }

    // A country with one province on (x, y); the city takes the usable land around it.
    Province* province(Country* cnt, int x, int y) {
        // Relies on the new province being added at the end of the country's list.
        cnt->foundNewProvinceWithCenter(cell(x, y));
        return cnt->provsList.back();
    }

    // A province holding exactly the listed cells besides its city.
    Province* bareProvince(Country* cnt, int x, int y, const std::vector<GameHexCell*>& extra) {
        // Goes through the model directly, not through the country's founding, which would also
        // take land around the city. Cells are attached in the order given.
        Province* p = model->createProvWithCenter(cell(x, y), cnt);
        for (GameHexCell* c : extra) model->attachCell2Province(c, p);
        return p;
    }
};

// Records every call of the model on the map view and the interface, in order.
struct RecordingReceivers : MapViewReceiver, InterfaceReceiver {
    std::vector<std::string> calls;
    ResourceVector lastYelds{};

    // Registers itself in the two global pointers, so one recorder at a time should be alive,
    // created before the calls it is to catch.
    RecordingReceivers() {
        MapViewReceiver::map = this;
        InterfaceReceiver::ruxInterface = this;
    }
    // Clears the pointers so that later model calls do not reach a destroyed object. They become
    // null; a receiver set earlier is not restored.
    ~RecordingReceivers() override {
        MapViewReceiver::map = nullptr;
        InterfaceReceiver::ruxInterface = nullptr;
    }

    void visualizeProject(Project*) override { calls.push_back("visualizeProject"); }
    void updateArmyView(Army*) override { calls.push_back("updateArmyView"); }
    // The argument becomes part of the text, so a comparison also catches a call with the wrong
    // tab.
    void updateStrategyView(int tab) override {
        calls.push_back("updateStrategyView " + std::to_string(tab));
    }
    void updateHexVisibility(bool) override { calls.push_back("updateHexVisibility"); }
    void showVisibility2Country(Country*) override { calls.push_back("showVisibility2Country"); }
    void updateBordersAroundCell(GameHexCell*) override { calls.push_back("updateBordersAroundCell"); }
    void updateBordersAroundCountry(Country*) override { calls.push_back("updateBordersAroundCountry"); }
    void updateViewOfProvince(Province*) override { calls.push_back("updateViewOfProvince"); }
    void updateViewOfCity(CellBuilding*) override { calls.push_back("updateViewOfCity"); }
    void visualizeCellBuildings(GameHexCell*) override { calls.push_back("visualizeCellBuildings"); }
    void addCityPlank(GameHexCell*) override { calls.push_back("addCityPlank"); }
    void updateCityPlank(CellBuilding*) override { calls.push_back("updateCityPlank"); }
    void updateBordersOfCells(const std::vector<GameHexCell*>&) override {
        calls.push_back("updateBordersOfCells");
    }
    void updateColorOfCellsBuildings(const std::vector<GameHexCell*>&) override {
        calls.push_back("updateColorOfCellsBuildings");
    }
    void showCellMilControl(GameHexCell*, double) override { calls.push_back("showCellMilControl"); }
    void updateWarLayer() override { calls.push_back("updateWarLayer"); }

    void showCurrentTurn(int turn) override { calls.push_back("showCurrentTurn " + std::to_string(turn)); }
    void showYeldsOnTabs(const ResourceVector& y) override {
        calls.push_back("showYeldsOnTabs");
        // Copied, so the values can still be read after the call has returned.
        lastYelds = y;
    }
    void updateYelds() override { calls.push_back("updateYelds"); }
    void hideYelds() override { calls.push_back("hideYelds"); }
    void logVal(const std::string&) override { calls.push_back("logVal"); }
    void showMessage(const std::string&) override { calls.push_back("showMessage"); }
    void updateProjectsInOpenCityIfNeeded(GameHexCell*) override {
        calls.push_back("updateProjectsInOpenCityIfNeeded");
    }
};
