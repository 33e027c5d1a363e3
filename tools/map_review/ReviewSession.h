#pragma once

#include "Assets.h"
#include "ConstLibrary.h"
#include "MyPool.h"
#include "ingame/CityNamesGenerator.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/Project.h"
#include "ingame/Province.h"
#include "ingame/Rux3Consts.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "ingame/core/VisualHexMap.h"
#include "platform/core/Random.h"
#include "platform/sdl/AssetManager.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Stage.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace review {

// A memory surface with the software renderer over it: the same drawing code as the game, no window.
struct Canvas {
    Canvas(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface != nullptr) sdl = SDL_CreateSoftwareRenderer(surface);
    }
    ~Canvas() {
        if (sdl != nullptr) SDL_DestroyRenderer(sdl);
        if (surface != nullptr) SDL_FreeSurface(surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
};

// The player's war in the war-only mode: aim at a foreign neighbour and keep drawing orders into it.
inline void scriptedWarPlayer(GameHexMap& m, int move) {
    const Country* player = m.countries.empty() ? nullptr : m.countries[0].get();
    if (player == nullptr) return;
    GameHexCell* target = nullptr;
    for (const Province* p : player->provsList) {
        for (const GameHexCell* c : p->cellsList) {
            for (GameHexCell* nb : c->neighBours) {
                const Country* o = nb->getOwnerCountry();
                if (o != nullptr && o != player) target = nb;
            }
            if (target != nullptr) break;
        }
        if (target != nullptr) break;
    }
    if (target == nullptr) return;
    if (move % 100 == 1) m.setCountryFrontalAttackingRegionWithCell(0, target->coordX, target->coordY);
    if (move % 7 != 1) return;
    for (GameHexCell* nb : target->neighBours) {
        if (nb->getOwnerCountry() != player) continue;
        m.registeredPlayersAttackStrategy(0, {nb->coordX, nb->coordY},
                                          {target->coordX * 2 - nb->coordX, target->coordY});
        break;
    }
}

// A seeded game on the one view, started in the game page's order, on a stage 600 units high.
struct Session {
    Session(platform::AssetManager& art, int stageWidth) {
        ConstLibrary::gameWidth = stageWidth;
        ConstLibrary::gameHeight = 600;
        Assets::manager = &art;
        Assets::setVariables();
        GameHexMap::experimentalModeSource = [this] { return experimental; };
        model = std::make_unique<GameHexMap>(&gen);
        view = std::make_unique<VisualHexMap>(&gen, model.get());
        stage = std::make_unique<platform::Stage>(stageWidth, 600);
        stage->addChild(view.get());
        view->registerUnscaledLayer(stage.get());
    }
    ~Session() {
        stage->removeChildren();
        view.reset();
        model.reset();
        GameHexMap::experimentalModeSource = nullptr;
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // False when no attempt seated every country.
    bool start(int side, int rivals, std::int32_t seed, bool warOnly) {
        experimental = warOnly;
        platform::Random::seed(static_cast<std::uint64_t>(seed));
        bool seated = false;
        for (int attempt = 0; attempt < 5 && !seated; ++attempt) {
            gen.setMapSides(side, side);
            model->updateSides();
            view->updateSides();
            gen.setSeedForTests(seed + attempt);
            gen.regenerateMap(Rux3Consts::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
            seated = model->initGame(rivals);
        }
        if (!seated) return false;
        view->reset();
        view->showVisibility2Country(warOnly ? nullptr : player());
        std::vector<Project*> projs;
        for (const auto& p : model->projects) projs.push_back(p.get());
        view->showInitialProjects(projs);
        centreOnPlayer();
        return true;
    }

    void play(int moves) {
        for (int i = 1; i <= moves; ++i) {
            if (experimental) scriptedWarPlayer(*model, i);
            model->makeAMove();
        }
    }

    Country* player() const { return model->countries.empty() ? nullptr : model->countries[0].get(); }

    // The first cell of the player's first province, or (0, 0).
    void playerCell(int& x, int& y) const {
        x = y = 0;
        const Country* p = player();
        if (p == nullptr || p->provsList.empty() || p->provsList[0]->cellsList.empty()) return;
        x = p->provsList[0]->cellsList[0]->coordX;
        y = p->provsList[0]->cellsList[0]->coordY;
    }
    void centreOnPlayer() {
        int x = 0, y = 0;
        playerCell(x, y);
        view->centerViewOnCell(x, y);
    }

    // Zooms to `scale` about the middle of the stage, as a pinch does.
    void zoomTo(double scale) { view->getScaledBy(scale, view->getScale(), 0, 0); }

    // Finger-sized drags until the seam between two copies of the map lies mid-screen: from the
    // west (the map dragged east) or from the east.
    void seamMidScreen(bool fromWest) {
        const int cols = view->dim_w;
        const double s = view->getScale();
        const int startColumn = fromWest ? 3 : cols - 4;
        int x = 0, y = 0;
        playerCell(x, y);
        view->centerViewOnCell(startColumn, y);
        // The seam stands at map x = 0 (coming from the west) or at the map's east edge.
        const double seamX = fromWest ? 0 : 174.0 * cols;
        const int target = static_cast<int>(ConstLibrary::gameWidth / 2 - seamX * s);
        const int step = 60;
        for (int guard = 0; guard < 100000 && view->x() != target; ++guard) {
            const int left = target - static_cast<int>(view->x());
            view->getDraggedBy(left > 0 ? std::min(step, left) : std::max(-step, left), 0);
        }
    }

    MyPool pool;
    // Names of countries and cities in the game language, as start-up makes them.
    CityNamesGenerator names{ConstLibrary::LANG_EN};
    GeneratedHexMap gen{0, 0};
    std::unique_ptr<GameHexMap> model;
    std::unique_ptr<VisualHexMap> view;
    std::unique_ptr<platform::Stage> stage;
    bool experimental = false;
};

}  // namespace review
