// Borders, building tints, fog, city labels, markers and plan marks of the map view.
#include "ingame/core/VisualHexMap.h"

#include "MapPieceLists.h"
#include "MapViewWorld.h"
#include "gui/FilteredMark.h"
#include "gui/HiglightMark.h"
#include "ingame/Army.h"
#include "ingame/CityNamePlank.h"
#include "ingame/Project.h"
#include "ingame/VisualArmy.h"
#include "ingame/VisualProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

namespace {

using C = Rux3Consts;
using Frames = std::array<int, VisualHexCell::NUM_BORDER_SLOTS>;

// A plain 12x12 world with countries K (two provinces P and Q) and X (province R).
struct BorderWorld : MapViewWorld {
    Country* k = nullptr;
    Country* x = nullptr;
    Province* p = nullptr;
    Province* q = nullptr;
    Province* r = nullptr;

    // The three centres lie well apart, so each province starts as a single cell with unowned
    // neighbours. A test then shapes the ring it needs with own().
    BorderWorld() {
        plainWorld(12, 12);
        k = model->createNewCountry();
        x = model->createNewCountry();
        k->borderColor = 0xFF112233;
        x->borderColor = 0xFF445566;
        p = model->createProvWithCenter(cell(5, 5), k);
        q = model->createProvWithCenter(cell(9, 9), k);
        r = model->createProvWithCenter(cell(2, 9), x);
    }
    // Neighbour states: 0 of the province P, 1 of P's country in Q, 2 of the other country, 3 unowned.
    void own(GameHexCell* c, int state) {
        Province* to[] = {p, q, r, nullptr};
        // Writes only the cell's owner pointer, without telling the view. The drawn borders stay
        // as they were until the test calls one of the view's update or redraw methods.
        c->ownerProv = to[state];
    }
};

GameHexCell* neighbour(BorderWorld& w, const GameHexCell* c, int dir) {
    // The six offsets depend on the row's parity: for (5, 5), 5 & 1 picks the odd-row set. The sum
    // is passed on as it is, so callers here use (5, 5), whose whole ring lies inside the 12x12
    // table.
    const HexOffset o = GeneratedHexMap::neighCoords[c->coordY & 1][dir];
    return w.cell(c->coordX + o.x, c->coordY + o.y);
}

// Compares the view with an independent copy of the rule over 300 random rings around (5, 5). The
// seed is fixed, so a failing round comes back on the next run.
TEST(MapViewBorders, EveryNeighbourCaseGivesTheTablesFrames) {
    // The outer frame of side i by (b = neighbour i + 1, a = neighbour i), rows of the rule's table;
    // -1 when a is of the province.
    auto expected = [](bool bProv, bool bCnt, bool aProv, bool aCnt) {
        // The order of the checks matters: a cell of the province is also of its country, so bProv
        // has to be tested before bCnt. For example, a in Q and b in P gives 7, a in Q and b
        // unowned gives 4, and a and b both unowned gives 0.
        if (aProv) return -1;
        if (bProv) return aCnt ? 7 : 1;
        if (bCnt) return aCnt ? 6 : 2;
        return aCnt ? 4 : 0;
    };
    BorderWorld w;
    GameHexCell* c = w.cell(5, 5);
    std::mt19937 rng(3);
    for (int round = 0; round < 300; ++round) {
        std::array<int, 6> state;
        for (int d = 0; d < 6; ++d) {
            state[d] = static_cast<int>(rng() % 4);
            w.own(neighbour(w, c, d), state[d]);
        }
        // own() changed the ring behind the view's back, so the centre cell is recomputed each
        // round. Only this cell is read below, so its neighbours may keep stale borders.
        w.view->updateBordersOfCells({c});
        const VisualHexCell& v = w.vc(5, 5);
        for (int i = 0; i < 6; ++i) {
            // The ring closes on itself: side 5 pairs neighbour 5 with neighbour 0.
            const int a = state[i], b = state[(i + 1) % 6];
            // State 0 passes both tests and state 1 only the country test. States 2 and 3 pass
            // neither, so a rival's cell and unowned land must give the same frames.
            const int want = expected(b == 0, b <= 1, a == 0, a <= 1);
            ASSERT_EQ(v.bordersSpritesIds[i], want) << "side " << i << " a " << a << " b " << b;
            // Slots 6 to 11 hold the inner pieces, in the same side order as the outer ones. Each
            // is the outer frame plus 9, so 4 goes with 13, while an empty side stays -1 in both
            // halves.
            ASSERT_EQ(v.bordersSpritesIds[i + 6], want == -1 ? -1 : want + 9) << "side " << i;
        }
        // K is independent, so both rings take its own colour, whatever the neighbours are and
        // even when a side has no piece.
        ASSERT_EQ(v.bordersSpritesInnerColor, 0xFF112233u);
        ASSERT_EQ(v.bordersSpritesOuterColor, 0xFF112233u);
    }
}

TEST(MapViewBorders, LoneInnerEdgeAndUnownedCells) {
    BorderWorld w;
    struct Case {
        const char* what;
        int x, y;
        Frames frames;
        std::uint32_t outer, inner;
    };
    // (9, 9) is Q alone in unowned land; (5, 5) gets its whole ring into P; (0, 0) owns nothing.
    for (int d = 0; d < 6; ++d) w.own(neighbour(w, w.cell(5, 5), d), 0);
    // A full redraw is needed because the ring was assigned directly; it also covers (9, 9) and
    // (0, 0), which no update has named.
    w.view->redrawCells();
    const Case cases[] = {
        {"a lone cell: every side 0 and 9",
         9,
         9,
         {0, 0, 0, 0, 0, 0, 9, 9, 9, 9, 9, 9},
         0xFF112233u,
         0xFF112233u},
        {"inside its province: no piece",
         5,
         5,
         {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
         0xFF112233u,
         0xFF112233u},
        {"no province: nothing, no colour", 0, 0, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 0, 0},
    };
    for (const Case& c : cases) {
        const VisualHexCell& v = w.vc(c.x, c.y);
        EXPECT_EQ(v.bordersSpritesIds, c.frames) << c.what;
        EXPECT_EQ(v.bordersSpritesOuterColor, c.outer) << c.what;
        EXPECT_EQ(v.bordersSpritesInnerColor, c.inner) << c.what;
    }
    // On the first row the missing neighbours count as neither.
    w.own(w.cell(4, 0), 0);
    w.view->updateBordersAroundCell(w.cell(4, 0));
    const Frames top = w.vc(4, 0).bordersSpritesIds;
    // Sides 1 and 2 between them read neighbours 1, 2 and 3. Frame 0 comes out only when both
    // neighbours of a side are outside the country, so a cell beyond the top edge must count as
    // foreign, not as own land.
    EXPECT_EQ(top[1], 0);
    EXPECT_EQ(top[2], 0);
}

// For a colony the outer ring shows the metropolis's colour and the inner ring keeps the country's
// own. Status and metropolis are set by hand here, so each change is followed by an explicit
// update.
TEST(MapViewBorders, ColonyRingsTakeTheMetropolisColourUntilFreed) {
    BorderWorld w;
    w.k->countryStatus = C::STATUS_COLONY;
    w.k->countryMetro = w.x;
    w.view->updateBordersAroundCountry(w.k);
    EXPECT_EQ(w.vc(5, 5).bordersSpritesOuterColor, 0xFF445566u);
    EXPECT_EQ(w.vc(5, 5).bordersSpritesInnerColor, 0xFF112233u);
    // Only the status changes; countryMetro still points to X. The outer colour must therefore
    // depend on the status, not on whether a metropolis is set.
    w.k->countryStatus = C::STATUS_INDEPENDENT;
    w.view->updateBordersAroundCountry(w.k);
    EXPECT_EQ(w.vc(5, 5).bordersSpritesOuterColor, 0xFF112233u);
    // This cell is in Q, the second province, so the update has to reach every province of the
    // country and not just the first.
    EXPECT_EQ(w.vc(9, 9).bordersSpritesOuterColor, 0xFF112233u);
}

// A world of two countries with cities, founded as in play.
struct PoliticsWorld : MapViewWorld {
    Country* a = nullptr;
    Country* b = nullptr;
    // Country a is created first and so has id 0, the player; b has id 1. Country a gets two
    // cities so that tests can tell a change to the whole country from one to its first city
    // alone.
    PoliticsWorld() {
        plainWorld(20, 20);
        a = model->createNewCountry();
        b = model->createNewCountry();
        a->foundNewProvinceWithCenter(cell(4, 4));
        a->foundNewProvinceWithCenter(cell(4, 12));
        b->foundNewProvinceWithCenter(cell(14, 8));
        // As after the model's set-up: the view draws the new game whole.
        view->reset();
        view->showVisibility2Country(nullptr);
    }
};

TEST(MapViewBorders, BuildingsFollowTheirOwnerWhateverTheModelCalls) {
    {
        SCOPED_TRACE("a province that passes by an idea tints its city in the new owner's colour");
        PoliticsWorld w;
        Province* prov = w.a->provsList[1];
        // No view method is called after this. The new tint has to arrive through the model's own
        // calls to the view.
        w.model->attachProv2AnotherCountry(prov, w.b);
        EXPECT_EQ(w.vc(4, 12).buildingColor, w.b->borderColor & 0xFFFFFFFFu);
        EXPECT_EQ(w.vc(4, 12).buildingFrameId, 0);
    }
    {
        SCOPED_TRACE("a country made a colony shows the colony frame on every city, not on its capital only");
        PoliticsWorld w;
        w.model->attachCountryAsColony2Metro(w.a, w.b);
        EXPECT_EQ(w.vc(4, 4).buildingFrameId, 1);
        EXPECT_EQ(w.vc(4, 12).buildingFrameId, 1);
        SCOPED_TRACE("a colony joining its metropolis shows plain cities in the metropolis's colour");
        // Continues from the colony state made above, so frame 1 must go back to 0 on both cities,
        // not just stay at a default.
        w.model->attachCountryAsProvince2Metro(w.a, w.b);
        EXPECT_EQ(w.vc(4, 4).buildingFrameId, 0);
        EXPECT_EQ(w.vc(4, 12).buildingFrameId, 0);
        EXPECT_EQ(w.vc(4, 12).buildingColor, w.b->borderColor);
    }
    {
        SCOPED_TRACE("an unowned cell keeps the tint 0 of the war-only move's recolouring");
        PoliticsWorld w;
        GameHexCell* c = w.cell(14, 8);
        w.view->updateBordersOfCells({c});
        c->ownerProv = nullptr;
        w.view->updateColorOfCellsBuildings({c});
        // The borders are computed again after the recolouring to show that this pass leaves the
        // building's tint at 0 on a cell without an owner.
        w.view->updateBordersOfCells({c});
        EXPECT_EQ(w.vc(14, 8).buildingColor, 0u);
    }
}

// ---- Fog and labels ----

TEST(MapViewFog, LabelsAndArmyMarkersTakeTheirFogAtOnce) {
    PoliticsWorld w;
    // The player (country 0: a) has seen only the cells around its first city.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            w.model->cellsVisibilitiesByCountries.set(0, static_cast<std::size_t>(w.gen.linearIndex(x, y)),
                                                      false);
    for (int x = 2; x <= 6; ++x)
        for (int y = 2; y <= 6; ++y) w.see(w.a, x, y);
    w.view->showVisibility2Country(w.a);
    // An unseen cell holds no drawing at all, so vis is null. The same cell gets one at the end of
    // the test, once it has been seen.
    EXPECT_EQ(w.vc(10, 10).vis, nullptr);
    EXPECT_NE(w.vc(4, 4).vis, nullptr);

    SCOPED_TRACE("a city founded in unexplored land shows no label");
    w.b->foundNewProvinceWithCenter(w.cell(10, 16));
    const CityNamePlank* label = nullptr;
    for (const UnScaledMapObject* o : w.view->unScaledObjects)
        if (o->attachedVisCell == &w.vc(10, 16)) label = dynamic_cast<const CityNamePlank*>(o);
    // The label must exist even though the city is unseen. It is only hidden.
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->artGroup.visible());

    SCOPED_TRACE("a rival army entering seen land shows at once");
    // The army belongs to country 1, the rival, and starts at x = 8, outside the seen block of 2
    // to 6.
    Army* arm = w.model->createNewArmy4Player(1, 8, 4);
    ASSERT_NE(arm, nullptr);
    w.view->updateArmyView(arm);
    const VisualArmy* marker = nullptr;
    for (const auto& m : w.pool.pieces().visArms)
        if (!m->isInPool && m->attachedArmy == arm) marker = m.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->artGroup.visible());
    arm->movementRoute.push_back(w.cell(6, 4));
    // The route began with the starting cell alone, so index 1 is the cell just added. (6, 4) is
    // on the edge of the seen block, and the marker must appear from updateArmyView alone, without
    // a fog refresh.
    arm->currentCellIdInRoute = 1;
    w.view->updateArmyView(arm);
    EXPECT_TRUE(marker->artGroup.visible());
    EXPECT_EQ(marker->attachedVisCell, &w.vc(6, 4));

    SCOPED_TRACE("sight that grew shows after the model's refresh");
    w.see(w.a, 10, 10);
    w.view->updateHexVisibility(true);
    EXPECT_NE(w.vc(10, 10).vis, nullptr);
}

TEST(MapViewFog, CityLabelsOnePerCityWithTheirPopulation) {
    PoliticsWorld w;
    int labels = 0;
    for (const UnScaledMapObject* o : w.view->unScaledObjects)
        labels += dynamic_cast<const CityNamePlank*>(o) ? 1 : 0;
    // Two cities of a and one of b.
    EXPECT_EQ(labels, 3);
    CellBuilding* city = w.cell(14, 8)->building.get();
    city->cityPopLevel = 7;
    // The population was written straight into the building, so the label's text changes only
    // through this call.
    w.view->updateCityPlank(city);
    for (const UnScaledMapObject* o : w.view->unScaledObjects) {
        const auto* l = dynamic_cast<const CityNamePlank*>(o);
        if (l != nullptr && l->attachedCity == city) {
            EXPECT_EQ(l->popText.prevText, "7");
        }
    }
    // A city without a label changes nothing.
    CellBuilding stray;
    stray.isCity = true;
    w.view->updateCityPlank(&stray);
}

// ---- Markers ----

struct MarkerWorld : PoliticsWorld {
    // Each project is held by its own pointer, so its address stays valid while the vector grows.
    // Markers refer to projects by raw pointer and are looked up by it.
    std::vector<std::unique_ptr<Project>> projects;
    Project* project(Country* owner, int kind, int x, int y) {
        projects.push_back(std::make_unique<Project>());
        Project* p = projects.back().get();
        p->countryOwner = owner;
        p->completionActionId = kind;
        p->attachedCell = cell(x, y);
        p->requiredResources[0] = 20;
        p->gatheredResources[0] = 5;
        return p;
    }
    int listed(const UnScaledMapObject* o) const {
        return static_cast<int>(std::count(view->unScaledObjects.begin(), view->unScaledObjects.end(), o));
    }
};

TEST(MapViewMarkers, ProjectMarkersOnlyForThePlayersShownKinds) {
    MarkerWorld w;
    struct Case {
        const char* what;
        bool player;
        int kind;
        bool marked;
    };
    const Case cases[] = {
        {"player's growth", true, C::PROJ_GROWTH, true},
        {"player's exploration", true, C::PROJ_EXPLORATION, true},
        {"propaganda", true, C::PROJ_PROPAGANDA, false},
        {"labour conversion", true, C::PROJ_LABORCONVERT, false},
        {"army supply", true, C::PROJ_ARMY_SUPPLY, false},
        {"a rival's growth", false, C::PROJ_GROWTH, false},
    };
    for (const Case& c : cases) {
        // Every case uses the same cell, so a marker must be found by its project and not by its
        // position.
        Project* p = w.project(c.player ? w.a : w.b, c.kind, 5, 5);
        w.view->visualizeProject(p);
        EXPECT_EQ(w.view->findProjectVisualization(p) != nullptr, c.marked) << c.what;
    }
}

TEST(MapViewMarkers, AnEndedProjectsMarkerIsReusedAndListedOnce) {
    MarkerWorld w;
    Project* p1 = w.project(w.a, C::PROJ_EXPLORATION, 5, 5);
    w.view->visualizeProject(p1);
    VisualProject* m = w.view->findProjectVisualization(p1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(w.listed(m), 1);
    for (int round = 0; round < 3; ++round) {
        // Round 0 ends the exploration project; each later round ends the growth project that took
        // over the marker in the round before.
        Project* p = round == 0 ? p1 : w.view->findProjectVisualization(w.projects.back().get())->realProject;
        p->isActive = false;
        w.view->visualizeProject(p);
        EXPECT_TRUE(m->isInPool);
        EXPECT_EQ(w.view->findProjectVisualization(p), nullptr);
        Project* next = w.project(w.a, C::PROJ_GROWTH, 6, 6);
        w.view->visualizeProject(next);
        ASSERT_EQ(w.view->findProjectVisualization(next), m) << "the freed marker is handed out again";
        // The marker is the same object each time, so adding it to the list on every reuse without
        // a check would make this count grow with the rounds.
        EXPECT_EQ(w.listed(m), 1) << "round " << round;
    }
    // Already ended when first drawn: nothing is shown.
    Project* ended = w.project(w.a, C::PROJ_EXPLORATION, 7, 7);
    ended->isActive = false;
    w.view->visualizeProject(ended);
    EXPECT_EQ(w.view->findProjectVisualization(ended), nullptr);
}

TEST(MapViewMarkers, ArmyMarkersFollowAndLeaveWithTheirArmy) {
    MarkerWorld w;
    Army* arm = w.model->createNewArmy4Player(0, 5, 5);
    ASSERT_NE(arm, nullptr);
    w.view->updateArmyView(arm);
    // The second call must find the existing marker rather than take another from the pool.
    w.view->updateArmyView(arm);
    int markers = 0;
    VisualArmy* m = nullptr;
    for (UnScaledMapObject* o : w.view->unScaledObjects)
        if (auto* a = dynamic_cast<VisualArmy*>(o)) ++markers, m = a;
    ASSERT_EQ(markers, 1);
    const platform::Point at = w.view->scaledCentreOf(w.vc(5, 5));
    EXPECT_EQ(m->artGroup.x(), at.x);
    arm->isActive = false;
    w.view->updateArmyView(arm);
    EXPECT_TRUE(m->isInPool);
    EXPECT_EQ(w.listed(m), 0);
}

TEST(MapViewMarkers, HighlightsAndPlanMarks) {
    MarkerWorld w;
    std::vector<ProjectStartContainer*> c{w.pool.getAContainer(w.cell(3, 3), 0.5, 0, 0),
                                          w.pool.getAContainer(w.cell(3, 4), 2, 0, 0)};
    w.view->highlightCells(c);
    // The containers are released before the marks are read, so each mark must have kept its own
    // copy of the cell and the price.
    GameHexMap::releaseProjectContainers(c);
    ASSERT_NE(w.view->findHighLightMarkAtCell(3, 4), nullptr);
    EXPECT_EQ(w.view->findHighLightMarkAtCell(3, 4)->priceCoef, 2);
    EXPECT_EQ(w.view->findHighLightMarkAtCell(3, 5), nullptr);
    EXPECT_EQ(w.view->highLightLayer.numChildren(), 2);

    // Painting an exploration plan adds a frame-1 mark; erasing removes every mark on the cell.
    w.view->showStrategyHighlightAt({6, 6}, true, 1);
    w.view->showStrategyHighlightAt({6, 6}, true, 1);
    ASSERT_NE(w.view->findStrategyHighLightMarkAtCell(6, 6), nullptr);
    EXPECT_EQ(w.view->findStrategyHighLightMarkAtCell(6, 6)->clip.currentFrame(), 1);
    w.view->showStrategyHighlightAt({6, 6}, false);
    EXPECT_EQ(w.view->findStrategyHighLightMarkAtCell(6, 6), nullptr);
    EXPECT_EQ(w.view->strategyOrdersLayer.numChildren(), 0);

    // A building plan painted over again changes the mark and lists it once, move after move.
    w.view->showStrategyHighlightAt({7, 7}, true, 4, true);
    // The mark starts at frame 4 and is painted five more times with 7. One mark showing 7 must
    // remain, not six in a pile.
    for (int move = 0; move < 5; ++move) w.view->showStrategyHighlightAt({7, 7}, true, 7, true);
    EXPECT_EQ(w.view->strategyMarks.size(), 1u);
    EXPECT_EQ(w.view->strategyMarks[0]->clip.currentFrame(), 7);

    w.view->clearHighlight();
    w.view->clearStrategyAndFilteredLayer();
    for (const auto& h : w.pool.pieces().hMarks) EXPECT_TRUE(h->isInPool);
    EXPECT_EQ(w.view->highLightLayer.numChildren(), 0);
}

TEST(MapViewMarkers, TabViewsRedrawOnlyTheOpenTab) {
    MarkerWorld w;
    int tab = 0;
    // The view asks this function which tab is open, and it captures tab by reference, so
    // assigning tab below is enough to switch.
    w.view->openTabSource = [&] { return tab; };
    Army* army = w.model->createNewArmy4Player(w.a->arId, 4, 4);
    w.view->showStrategyHighlightAt({6, 6}, true, 1);
    w.view->updateStrategyView(4);
    EXPECT_EQ(w.view->strategyMarks.size(), 1u) << "tab 0 is open: a redraw of tab 4 changes nothing";

    tab = 2;
    // Makes b's city cell visible to the player, so a rival's cell is among those labelled. The
    // value check further down looks for the label there.
    w.see(w.a, 14, 8);
    w.view->updateStrategyView(2);
    // The old plan marks went; the player's army routes are drawn.
    EXPECT_EQ(w.view->armiesList, std::vector<Army*>{army});
    ASSERT_EQ(w.view->strategyMarks.size(), 1u);
    // The one mark left is at the army's column 4, so the mark painted at (6, 6) is gone.
    EXPECT_EQ(w.view->strategyMarks[0]->cellX, 4);
    // Military-control labels on the owned cells the player has seen, each with its own owner's value.
    int owned = 0;
    for (const GameHexCell* c : w.model->linearCells)
        owned +=
            c->ownerProv != nullptr && w.model->cellsVisibilitiesByCountries.ofCountry(0)[c->linearArId] == 1;
    EXPECT_EQ(static_cast<int>(w.view->filteredInfoMarks.size()), owned);
    const GameHexCell* city = w.cell(14, 8);
    // The table is indexed by cell and then by country. The entry belongs to b, who owns the cell,
    // and 1.46 must read as "1.5", rounded to one decimal.
    w.model->cellsMilControlByCountries[city->linearArId][w.b->arId] = 1.46;
    w.view->updateStrategyView(2);
    bool found = false;
    for (const FilteredMark* m : w.view->filteredInfoMarks)
        if (m->attachedVisCell == &w.vc(14, 8)) found = m->label.prevText == "1.5";
    EXPECT_TRUE(found);

    // The war-only move clears the plan layer and draws the war orders.
    ASSERT_TRUE(w.model->registeredPlayersAttackStrategy(w.a->arId, {4, 4}, {7, 4}));
    w.experimental = true;
    // Puts a plan mark back first, so the empty list checked below shows that updateWarLayer
    // cleared it.
    w.view->showStrategyHighlightAt({6, 6}, true, 1);
    w.view->updateWarLayer();
    // One registered order, from (4, 4) to (7, 4), gives one arrow.
    EXPECT_EQ(w.view->strategyArrows.size(), 1u);
    EXPECT_TRUE(w.view->strategyMarks.empty());
    EXPECT_TRUE(w.view->filteredInfoMarks.empty());
}

}  // namespace
