// Local look: not committed.
#include "MapViewWorld.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Stage.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

// Draws a seeded 40 x 40 world after 60 moves, with highlighted cells and strategy marks, and
// writes PNGs to be judged by eye. No picture is compared: only a failed asset load or game start
// fails the test.
TEST(MapViewLook, Render) {
    testsupport::SoftwareCanvas canvas(1920, 1080);
    platform::AssetManager manager(canvas.renderer());
    ASSERT_TRUE(manager.loadNow(BAKED_DATA_DIR));
    Assets::manager = &manager;
    Assets::setVariables();
    {
        // The inner block destroys the view, stage and model before the shared asset pointer is
        // cleared and the canvas goes away.
        MyPool pool;
        GeneratedHexMap gen(0, 0);
        ConstLibrary::gameWidth = 1067;
        ConstLibrary::gameHeight = 600;
        auto model = std::make_unique<GameHexMap>(&gen);
        platform::Stage stage(1067, 600);
        VisualHexMap view(&gen, model.get());
        stage.addChild(&view);
        view.registerUnscaledLayer(&stage);
        // Static, so the lambda can read it without a capture.
        static bool exp = true;
        GameHexMap::experimentalModeSource = [] { return exp; };
        platform::Random::seed(7);
        gen.setMapSides(40, 40);
        model->updateSides();
        view.updateSides();
        // The generator has a seed of its own besides the shared random source, and it must be set
        // before the map is generated.
        gen.setSeedForTests(7);
        gen.regenerateMap(Rux3Consts::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
        ASSERT_TRUE(model->initGame(10));
        view.reset();
        view.showVisibility2Country(nullptr);
        std::vector<Project*> projs;
        for (auto& p : model->projects) projs.push_back(p.get());
        view.showInitialProjects(projs);
        const GameHexCell* first = model->countries[0]->provsList[0]->cellsList[0];
        view.centerViewOnCell(first->coordX, first->coordY);
        for (int i = 0; i < 60; ++i) model->makeAMove();
        std::vector<ProjectStartContainer*> cs;
        // Six neighbouring cells in the row below the anchor cell; the marks further down take
        // five in the row above, so the two kinds don't overlap.
        for (int i = 0; i < 6; ++i) cs.push_back(pool.getAContainer(model->getCellAt(first->coordX + i, first->coordY + 1), 1, 0, 0));
        view.highlightCells(cs);
        GameHexMap::releaseProjectContainers(cs);
        for (int i = 0; i < 5; ++i) view.showStrategyHighlightAt({first->coordX + i, first->coordY - 1}, true, 1 + i);
        platform::Renderer renderer(canvas.renderer());
        int n = 0;
        for (double zoom : {1.0, 0.5, 0.25, 0.19, 0.15}) {
            // The current scale is passed along with the target, so each zoom in the list is
            // absolute and not multiplied onto the last.
            view.getScaledBy(zoom, view.getScale(), 0, 0);
            view.centerViewOnCell(first->coordX, first->coordY);
            // n is 4 only on the last pass, so this precedes just the 0.15 picture, saved as
            // mapviewx_4.png.
            if (n == 4) view.showVisibility2Country(nullptr);
            renderer.renderStage(stage);
            std::printf("zoom %g calls %d quads %d\n", zoom, renderer.stats().drawCalls,
                        renderer.stats().quads);
            SDL_Surface* s = canvas.surface();
            IMG_SavePNG(s, ("/tmp/mapviewx_" + std::to_string(n++) + ".png").c_str());
        }
        // The seam mid-screen.
        view.getScaledBy(0.25, view.getScale(), 0, 0);
        // Row 20 is halfway down the 40 rows, which keeps the top and bottom edges away from the
        // centre.
        view.centerViewOnCell(0, 20);
        renderer.renderStage(stage);
        IMG_SavePNG(canvas.surface(), "/tmp/mapviewx_seam.png");
    }
    // The manager is a local of this test, so the static pointer must not outlive it.
    Assets::manager = nullptr;
    GameHexMap::experimentalModeSource = nullptr;
}

}  // namespace
