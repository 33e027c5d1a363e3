// The real view under whole games: what it shows stays what the model holds, move after move, in
// both modes, and from one session to the next.
#include "ingame/core/VisualHexMap.h"

#include "MapPieceLists.h"
#include "MapViewWorld.h"
#include "ingame/Army.h"
#include "ingame/CityNamePlank.h"
#include "ingame/Project.h"
#include "ingame/VisualArmy.h"
#include "ingame/VisualProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

namespace {

// The first disagreement between the view and the model, or "".
std::string viewBroken(MapViewWorld& w) {
    VisualHexMap& v = *w.view;
    // Borders equal a fresh computation.
    struct Border {
        std::array<int, 12> frames;
        std::uint32_t outer, inner;
        int building;
        std::uint32_t tint;
    };
    std::vector<Border> kept;
    for (const VisualHexCell* c : v.cells)
        kept.push_back({c->bordersSpritesIds, c->bordersSpritesOuterColor, c->bordersSpritesInnerColor,
                        c->buildingFrameId, c->buildingColor});
    v.redrawCells();
    for (std::size_t i = 0; i < v.cells.size(); ++i) {
        const VisualHexCell* c = v.cells[i];
        // The outer colour of a cell without pieces draws nothing (a cell's reset keeps it).
        const bool drawsOuter = std::any_of(c->bordersSpritesIds.begin(), c->bordersSpritesIds.begin() + 6,
                                            [](int f) { return f != -1; });
        if (c->bordersSpritesIds != kept[i].frames ||
            (drawsOuter && c->bordersSpritesOuterColor != kept[i].outer) ||
            c->bordersSpritesInnerColor != kept[i].inner)
            return "the borders of " + where(c->cx, c->cy) + " differ from a fresh computation";
        if (c->buildingFrameId != kept[i].building || c->buildingColor != kept[i].tint)
            return "the building of " + where(c->cx, c->cy) + " differs from a fresh drawing";
    }
    // One label per city.
    std::map<const CellBuilding*, int> labels;
    for (const UnScaledMapObject* o : v.unScaledObjects)
        if (const auto* l = dynamic_cast<const CityNamePlank*>(o)) ++labels[l->attachedCity];
    for (const GameHexCell* c : w.model->linearCells)
        if (c->building && c->building->isCity && labels[c->building.get()] != 1)
            return "the city on " + where(c->coordX, c->coordY) + " has " +
                   std::to_string(labels[c->building.get()]) + " labels";
    // One marker per active army, at its cell; none for a beaten army.
    std::map<const Army*, int> markers;
    for (const auto& m : w.pool.pieces().visArms) {
        if (m->isInPool) continue;
        ++markers[m->attachedArmy];
        if (!m->attachedArmy->isActive) return "a marker in use for an inactive army";
        const GameHexCell* at = m->attachedArmy->movementRoute[m->attachedArmy->currentCellIdInRoute];
        if (m->attachedVisCell != v.getVisCell(at->coordX, at->coordY)) return "an army marker off its cell";
        const platform::Point p = v.scaledCentreOf(*m->attachedVisCell);
        if (m->artGroup.x() != p.x || m->artGroup.y() != p.y) return "an army marker away from its cell";
    }
    for (const auto& a : w.model->armies)
        if (a->isActive && markers[a.get()] != 1)
            return "an active army with " + std::to_string(markers[a.get()]) + " markers";
    for (const auto& [arm, n] : markers) {
        bool known = false;
        for (const auto& a : w.model->armies) known = known || a.get() == arm;
        if (!known) return "a marker in use for an army the model dropped";
    }
    // No project marker in use for an ended project; every listed object once.
    for (const auto& m : w.pool.pieces().visProjs)
        if (!m->isInPool && !m->realProject->isActive) return "a marker in use for an ended project";
    // Sight never shrinks, so a label or army marker on a cell the fog country has not seen is hidden.
    for (const UnScaledMapObject* o : v.unScaledObjects) {
        const bool fogged =
            dynamic_cast<const CityNamePlank*>(o) != nullptr || dynamic_cast<const VisualArmy*>(o) != nullptr;
        if (fogged && o->artGroup.visible() && !v.isCellSeen(o->attachedVisCell->cx, o->attachedVisCell->cy))
            return "a label or marker shows on unseen " +
                   where(o->attachedVisCell->cx, o->attachedVisCell->cy);
    }
    std::map<const UnScaledMapObject*, int> listed;
    for (const UnScaledMapObject* o : v.unScaledObjects)
        if (++listed[o] > 1) return "an object listed twice";
    return wrapBroken(v);
}

void playSession(MapViewWorld& w, int size, int moves, std::int32_t seed) {
    SCOPED_TRACE(::testing::Message() << (w.experimental ? "war-only" : "classic") << " " << size << "x"
                                      << size << " seed " << seed);
    ASSERT_TRUE(w.generatedWorld(size, 10, seed));
    ASSERT_EQ(viewBroken(w), "") << "after set-up";
    std::mt19937 rng(static_cast<std::uint32_t>(seed));
    std::uniform_int_distribution<int> finger(-300, 300);
    int tab = 2;
    w.view->openTabSource = [&tab] { return tab; };
    for (int move = 1; move <= moves; ++move) {
        w.model->makeAMove();
        if (move % 7 == 0) w.view->getDraggedBy(finger(rng), finger(rng) / 3);
        if (move % 50 == 0) {
            tab = tab == 2 ? 0 : 2;
            ASSERT_EQ(viewBroken(w), "") << "after move " << move;
        }
    }
    ASSERT_EQ(viewBroken(w), "") << "at the end";
    EXPECT_EQ(w.model->currentTurn, moves);
}

TEST(MapViewGames, ClassicThenSameSizeThenSmallerSession) {
    MapViewWorld w(1067);
    playSession(w, 40, 400, 1234);
    playSession(w, 40, 40, 99);
    // A smaller table: the old game's labels go before the cells they stood on.
    playSession(w, 24, 40, 5);
}

TEST(MapViewGames, WarOnlyThenSameSizeThenSmallerSession) {
    MapViewWorld w(1067);
    w.experimental = true;
    playSession(w, 40, 300, 4321);
    playSession(w, 40, 40, 77);
    playSession(w, 24, 40, 6);
}

}  // namespace
