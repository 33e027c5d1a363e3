// Renders played games to PNG for review: both modes, every zoom, on the player and with the seam
// mid-screen, with highlights, plan marks and military-control labels, and the frame figures of each.
//   map_review <data folder> <output folder> [side] [rivals] [moves]
#include "ReviewSession.h"

#include "MyPool.h"
#include "ingame/ProjectStartContainer.h"
#include "platform/core/Clock.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kStageWidth = 1067;

struct Shot {
    std::string name;
    int drawCalls = 0;
    int quads = 0;
    double walkMs = 0;
};

// The classic mode's planning layers: candidate highlights of exploration, a few plan marks and the
// military-control labels of tab 2.
void showPlanLayers(review::Session& s) {
    GameHexMap& m = *s.model;
    const Country* player = s.player();
    if (player == nullptr || player->provsList.empty()) return;
    const int prov = player->provsList[0]->arId;
    std::vector<ProjectStartContainer*> cands =
        m.getCells4PlayerAction(0, prov, Rux3Consts::PROJ_EXPLORATION, -1);
    s.view->highlightCells(cands);
    for (std::size_t i = 0; i < cands.size() && i < 6; ++i) {
        s.view->showStrategyHighlightAt({cands[i]->cell->coordX, cands[i]->cell->coordY}, true, 1);
    }
    GameHexMap::releaseProjectContainers(cands);
    s.view->showFilteredLayer(2);
}

Shot render(review::Session& s, platform::Renderer& r, review::Canvas& c, const std::string& dir,
            const std::string& name) {
    // A walk to settle anything the last call left pending, then the measured frame.
    r.renderStage(*s.stage);
    const auto t0 = std::chrono::steady_clock::now();
    r.setSubmit(false);
    r.renderStage(*s.stage);
    const auto t1 = std::chrono::steady_clock::now();
    r.setSubmit(true);
    r.renderStage(*s.stage);
    Shot shot{name, r.stats().drawCalls, r.stats().quads,
              std::chrono::duration<double, std::milli>(t1 - t0).count()};
    IMG_SavePNG(c.surface, (dir + "/" + name + ".png").c_str());
    std::printf("%-36s %3d draw calls %6d quads %7.2f ms walk\n", name.c_str(), shot.drawCalls, shot.quads,
                shot.walkMs);
    return shot;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <data folder> <output folder> [side] [rivals] [moves]\n", argv[0]);
        return 2;
    }
    const std::string data = argv[1];
    const std::string out = argv[2];
    const int side = argc > 3 ? std::atoi(argv[3]) : 40;
    const int rivals = argc > 4 ? std::atoi(argv[4]) : 11;
    const int moves = argc > 5 ? std::atoi(argv[5]) : 300;
    std::filesystem::create_directories(out);

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        review::Canvas canvas(kWidth, kHeight);
        platform::AssetManager art(canvas.sdl);
        if (!art.loadNow(data)) {
            std::fprintf(stderr, "assets: %s\n", art.error().c_str());
            status = 1;
        } else {
            platform::Renderer renderer(canvas.sdl);
            std::vector<Shot> shots;
            const double scales[] = {0.15, 0.19, 0.25, 0.5, 1};
            for (const bool warOnly : {false, true}) {
                review::Session s(art, kStageWidth);
                // The first seed whose player is still in the game after the moves: the player only
                // watches in the classic mode, and rivals may take everything.
                bool playing = false;
                for (std::int32_t seed = 7; seed < 27 && !playing; ++seed) {
                    if (!s.start(side, rivals, seed, warOnly)) continue;
                    s.play(moves);
                    playing = s.player()->isActive;
                    if (playing) std::printf("%s game: seed %d\n", warOnly ? "war-only" : "classic", seed);
                }
                if (!playing) {
                    std::fprintf(stderr, "no seed keeps the player in the game\n");
                    status = 1;
                    break;
                }
                const std::string mode = warOnly ? "war" : "classic";
                if (!warOnly) showPlanLayers(s);
                for (const double sc : scales) {
                    char zoom[16];
                    std::snprintf(zoom, sizeof zoom, "%03d", static_cast<int>(sc * 100 + 0.5));
                    s.zoomTo(sc);
                    s.centreOnPlayer();
                    shots.push_back(render(s, renderer, canvas, out, mode + "_" + zoom + "_player"));
                    s.seamMidScreen(true);
                    shots.push_back(render(s, renderer, canvas, out, mode + "_" + zoom + "_seam_west"));
                    s.seamMidScreen(false);
                    shots.push_back(render(s, renderer, canvas, out, mode + "_" + zoom + "_seam_east"));
                }
                // The other side of the fog: the classic game unfogged, the war-only game as the player sees
                // it.
                s.view->showVisibility2Country(warOnly ? s.player() : nullptr);
                s.zoomTo(0.25);
                s.centreOnPlayer();
                shots.push_back(
                    render(s, renderer, canvas, out, mode + "_025_player_" + (warOnly ? "fog" : "nofog")));
            }
            std::ofstream stats(out + "/stats.txt");
            for (const Shot& sh : shots) {
                stats << sh.name << " draw_calls=" << sh.drawCalls << " quads=" << sh.quads
                      << " walk_ms=" << sh.walkMs << "\n";
            }
        }
    }
    SDL_Quit();
    return status;
}
