/*
 * Sets up a complete map session for tests and checks that the horizontally wrapping view agrees
 * with its model. The generator is the base: the model is built on it, and the view on both, so
 * resizing, filling and starting a world run in that order. Stage size, art and the experimental
 * switch live in statics, so a living world affects global state and its destructor puts the stage
 * size and the switch back. The wrap check only reads the view and the stage size, and can run
 * after any drag, zoom or move.
 */
#pragma once

#include "Assets.h"
#include "ConstLibrary.h"
#include "MyPool.h"
#include "gui/FilteredMark.h"
#include "gui/HiglightMark.h"
#include "ingame/CellVisuals.h"
#include "ingame/Country.h"
#include "ingame/Province.h"
#include "ingame/Rux3Consts.h"
#include "ingame/UnScaledMapObject.h"
#include "ingame/VisualHexCell.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "ingame/core/VisualHexMap.h"
#include "platform/core/Random.h"
#include "platform/sdl/AssetManager.h"

#include "platform/sdl/SoftwareCanvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

// The baked art, loaded once per test binary on a software renderer and kept for the whole run.
inline platform::AssetManager& bakedArt() {
    struct Art {
        // The canvas comes before the manager, which is built from its renderer and must be
        // destroyed first.
        testsupport::SoftwareCanvas canvas{8, 8};
        platform::AssetManager manager{canvas.renderer()};
        bool ok = false;
    };
    // The object is held by a bare static pointer and never deleted, so no art is torn down at
    // program exit, when other statics may already be gone.
    static Art* art = [] {
        auto* a = new Art();
        a->ok = a->manager.loadNow(BAKED_DATA_DIR);
        return a;
    }();
    // Checked on every call, not just the loading one, so each test that builds a world after a
    // failed load reports the error itself.
    EXPECT_TRUE(art->ok) << art->manager.error();
    Assets::manager = &art->manager;
    Assets::setVariables();
    return art->manager;
}

// A session as the game page runs it: generator, model, pool and the one map view, on a stage of the
// given logical width (600 high).
struct MapViewWorld {
    // Members are destroyed in reverse order, so the pool, declared first, outlives the generator,
    // the model and the view.
    MyPool pool;
    GeneratedHexMap gen{0, 0};
    std::unique_ptr<GameHexMap> model;
    std::unique_ptr<VisualHexMap> view;
    bool experimental = false;

    explicit MapViewWorld(int stageWidth = 1067) {
        bakedArt();
        // The stage size is set before the view is constructed; wrapBroken later reads the same
        // two values to work out what is on screen.
        ConstLibrary::gameWidth = stageWidth;
        ConstLibrary::gameHeight = 600;
        // The lambda captures `this` and reads the flag at each call, so a test may set
        // `experimental` after construction. It is also why a world can't be copied: the source
        // would still point at the first object.
        GameHexMap::experimentalModeSource = [this] { return experimental; };
        model = std::make_unique<GameHexMap>(&gen);
        view = std::make_unique<VisualHexMap>(&gen, model.get());
    }
    ~MapViewWorld() {
        // The view goes first because it was given a raw pointer to the model. The switch is
        // cleared last, before the object its lambda points to disappears.
        view.reset();
        model.reset();
        GameHexMap::experimentalModeSource = nullptr;
        ConstLibrary::gameWidth = 800;
        ConstLibrary::gameHeight = 600;
    }
    MapViewWorld(const MapViewWorld&) = delete;
    MapViewWorld& operator=(const MapViewWorld&) = delete;

    void sides(int w, int h) {
        // The new sides go to the generator first: the two updateSides calls take no arguments,
        // and both the model and the view were built on this generator.
        gen.setMapSides(w, h);
        model->updateSides();
        view->updateSides();
    }

    // A hand-made world of grassland with no countries; the whole map is drawn (no fog).
    void plainWorld(int w, int h) {
        sides(w, h);
        for (auto& rec : gen.allCells()) {
            rec.rux3LandType = Rux3Consts::LAND_GRASSLAND;
            rec.rux3OverlayFlags = 0;
            rec.isLand = true;
            rec.isSea = false;
        }
        model->initGame(0);
        view->reset();
        view->showVisibility2Country(nullptr);
    }

    // A generated world with rivals, started as the game page does; false when nothing was seated.
    bool generatedWorld(int size, int rivals, std::int32_t seed, bool fog = true) {
        platform::Random::seed(static_cast<std::uint64_t>(seed));
        sides(size, size);
        bool seated = false;
        // Each try uses the next seed, so seed 7 tries 7, 8, 9, 10 and 11 at most, and the same
        // arguments repeat the same sequence.
        for (int attempt = 0; attempt < 5 && !seated; ++attempt) {
            gen.setSeedForTests(seed + attempt);
            gen.regenerateMap(Rux3Consts::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
            seated = model->initGame(rivals);
        }
        if (!seated) return false;
        view->reset();
        // Country 0 is taken as the player. A null country shows the whole map, which is what
        // experimental mode gets even when `fog` is true.
        view->showVisibility2Country(fog && !experimental ? model->countries[0].get() : nullptr);
        std::vector<Project*> projs;
        for (const auto& p : model->projects) projs.push_back(p.get());
        view->showInitialProjects(projs);
        const Country* player = model->countries[0].get();
        // A player without provinces or cells leaves the view where it is instead of reading past
        // an empty list.
        if (!player->provsList.empty() && !player->provsList[0]->cellsList.empty()) {
            const GameHexCell* first = player->provsList[0]->cellsList[0];
            view->centerViewOnCell(first->coordX, first->coordY);
        }
        return true;
    }

    VisualHexCell& vc(int x, int y) { return *view->getVisCell(x, y); }
    GameHexCell* cell(int x, int y) const { return model->getCellAt(x, y); }

    // Marks a cell seen by a country, as the model's sight does.
    void see(const Country* cnt, int x, int y) {
        model->cellsVisibilitiesByCountries.mark(static_cast<std::size_t>(cnt->arId),
                                                 static_cast<std::size_t>(gen.linearIndex(x, y)));
    }
};

// The wrap: whatever was done, every seen cell on screen is drawn at its centre, nothing else holds a
// drawing, and every mark and label stands at its cell.
inline std::string where(int x, int y) {
    std::ostringstream s;
    s << "(" << x << ", " << y << ")";
    return s.str();
}

// The first broken rule of the wrap, or "".
inline std::string wrapBroken(const VisualHexMap& v) {
    const int w = v.dim_w, h = v.dim_h;
    // Both ends of the window are included, so w columns span w - 1: with 200 columns, a window
    // starting at -20 ends at 179.
    if (v.mostRightLineId - v.mostLeftLineId != w - 1) return "the column window is not columns - 1 wide";
    const double s = v.getScale();
    // The view's offset is in screen pixels and is turned into map units here. At scale 0.5 an x
    // of -200 gives left = 400, and a 1067 wide stage ends at 400 + 2134 = 2534.
    const double left = -v.x() / s, top = -v.y() / s;
    const double right = left + ConstLibrary::gameWidth / s, bottom = top + ConstLibrary::gameHeight / s;
    for (int x = 0; x < w; ++x) {
        // Recovers the unwrapped column from where row 0 stands: x = 87 gives 0, 261 gives 1 and
        // -87 gives -1. The centre check below then confirms the id for every row.
        const int id = (v.getVisCell(x, 0)->x - 87) / 174;
        // The remainder of a negative id is negative in C++, hence the added w: with 200 columns,
        // id -1 becomes 199, the last column standing to the left of column 0.
        if (id < v.mostLeftLineId || id > v.mostRightLineId || ((id % w) + w) % w != x)
            return "column " + std::to_string(x) + " stands at id " + std::to_string(id) +
                   " outside the window";
        for (int y = 0; y < h; ++y) {
            const VisualHexCell* c = v.getVisCell(x, y);
            if (c->x != static_cast<int>(VisualHexMap::cellCentreX(id, y)) ||
                c->y != static_cast<int>(VisualHexMap::cellCentreY(y)))
                return "cell " + where(x, y) + " is not at its column's centre";
            const bool seen = v.isCellSeen(x, y);
            if (c->vis != nullptr) {
                if (!seen) return "unseen cell " + where(x, y) + " holds a drawing";
                if (c->vis->x() != c->x || c->vis->y() != c->y)
                    return "the drawing of " + where(x, y) + " stands away from the cell";
                // The rectangle is asked by the unwrapped id, not by x, since a wrapped column
                // lies in it at its shifted place.
                if (!v.oldScreenCellsCoords.contains(id, y))
                    return "cell " + where(x, y) + " outside the rectangle holds a drawing";
            }
            // The margins count a cell whose centre is just off the stage as on screen, since part
            // of it may still show. 87 is half the column step.
            const bool onScreen =
                c->x > left - 87 && c->x < right + 87 && c->y > top - 100 && c->y < bottom + 100;
            // Only this direction is required: a seen cell inside the rectangle but off screen may
            // hold a drawing or not.
            if (onScreen && seen && c->vis == nullptr)
                return "seen cell " + where(x, y) + " on screen is blank";
        }
    }
    for (const auto* list : {&v.highLightMarks, &v.strategyMarks})
        for (const HiglightMark* m : *list) {
            const VisualHexCell* c = v.getVisCell(m->cellX, m->cellY);
            if (m->x() != c->x || m->y() != c->y)
                return "a mark of " + where(m->cellX, m->cellY) + " left its cell";
        }
    // Marks above are compared in map units, but these objects are placed at the scaled centre,
    // and their art and text groups are separate, so both must have moved.
    auto standsAtCell = [&](const UnScaledMapObject* o) {
        const platform::Point p = v.scaledCentreOf(*o->attachedVisCell);
        return o->artGroup.x() == p.x && o->artGroup.y() == p.y && o->txtGroup.x() == p.x &&
               o->txtGroup.y() == p.y;
    };
    for (const UnScaledMapObject* o : v.unScaledObjects)
        if (!standsAtCell(o))
            return "a label of " + where(o->attachedVisCell->cx, o->attachedVisCell->cy) + " left its cell";
    for (const FilteredMark* o : v.filteredInfoMarks)
        if (!standsAtCell(o))
            return "a filter label of " + where(o->attachedVisCell->cx, o->attachedVisCell->cy) +
                   " left its cell";
    return "";
}
