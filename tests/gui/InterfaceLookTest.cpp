// The interface drawn with the baked art over a map-sized placeholder in the page frame, in both page
// widths and both languages. Every picture is written next to the build for a look; two are compared
// with stored ones, with a tolerance, to guard the look.
#include "Assets.h"
#include "ConstLibrary.h"
#include "ingame/MapBorderSprite.h"
#include "ingame/RuxInterface.h"
#include "ingame/core/ProjectsWorld.h"
#include "platform/sdl/AssetManager.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/RenderTexture.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "platform/sdl/Stage.h"
#include "platform/sdl/TouchEvent.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using R = Rux3Consts;

const char* const kHelpText =
    "1.Touch and Hold to prepare an attack.\n2. Drag the attack arrow to set the direction.\n3.Release the "
    "finger";

// The baked art on a software renderer wide enough for the widest page.
struct Art {
    // Member order matters: the manager is built on the canvas's renderer and ok on the manager's
    // load, so each must stay below the one it uses. The width 1066 matches the widest Shot.
    testsupport::SoftwareCanvas canvas{1066, 600};
    platform::AssetManager manager{canvas.renderer()};
    bool ok = manager.loadNow(BAKED_DATA_DIR);
};

// Built on first use, shared by every shot, so the art loads once. It is never deleted, which
// keeps the pointer left in Assets::manager valid between tests and avoids tearing down the
// renderer at exit.
Art& art() {
    static Art* a = new Art();
    return *a;
}

enum class Scene { TabAction, CityPanel, Readout, WarHelp };

// One picture to take. The name serves as test name, PNG file name and key for the guarded
// comparison, so it must be unique and hold only letters, digits and underscores, as gtest asks of
// parameter names.
struct Shot {
    Scene scene;
    int width;
    int lang;
    const char* name;
};

class InterfaceLookTest : public ::testing::TestWithParam<Shot> {
public:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so nothing is drawn without the
        // art.
        ASSERT_TRUE(art().ok) << art().manager.error();
        Assets::manager = &art().manager;
        Assets::setVariables();
        // Page size and language are globals, set before the test body builds any widget.
        ConstLibrary::gameWidth = GetParam().width;
        ConstLibrary::gameHeight = 600;
        ConstLibrary::gameLanguageId = GetParam().lang;
    }
    void TearDown() override {
        // These are statics that outlive the test, so they are put back for whatever runs next in
        // the same process.
        GameHexMap::experimentalModeSource = {};
        ConstLibrary::gameWidth = 800;
        ConstLibrary::gameLanguageId = ConstLibrary::LANG_EN;
    }

    // Renders the stage and returns the picture (the caller frees it).
    static SDL_Surface* render(const platform::Stage& stage, int w) {
        platform::Renderer renderer(art().canvas.renderer());
        platform::RenderTexture target(renderer, w, 600);
        EXPECT_TRUE(target.valid());
        target.draw(stage);
        // The surface has the same pixel format as the read below, so the pixels go straight into
        // its memory, row by row at its own pitch.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, 600, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sdl = art().canvas.renderer();
        // SDL reads from whatever target is bound, so the texture's page is bound first. Unbinding
        // afterwards sends later drawing back to the canvas.
        SDL_SetRenderTarget(sdl, target.texture().page->sdl());
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
        SDL_SetRenderTarget(sdl, nullptr);
        return s;
    }

    // Share of 4 x 4 blocks whose mean colour differs by more than 40 in a channel from the stored
    // picture; 1 when it is missing or of another size. Block means let the fine grain of the art
    // shift by a texel when the atlas is packed anew, while a widget out of place or a changed text
    // still shows.
    static double differingShare(SDL_Surface* got, const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded == nullptr) return 1;
        SDL_Surface* want = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        // The size check must come before the loops, which index both pictures with the same
        // coordinates. The picture in got stays with the caller on every path.
        if (want == nullptr || want->w != got->w || want->h != got->h) {
            if (want != nullptr) SDL_FreeSurface(want);
            return 1;
        }
        // The pitch is in bytes while the pointer steps in 32-bit pixels, hence the division by 4.
        // Shifts 0, 8 and 16 pick blue, green and red.
        auto channel = [](const SDL_Surface* s, int x, int y, int sh) {
            return static_cast<int>((static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] >> sh) &
                                    0xFF);
        };
        long differing = 0, blocks = 0;
        // Only whole blocks count. A page 800 wide gives 200 x 150 = 30000 blocks; one 1066 wide
        // gives 266 x 150 = 39900, and its last two columns are not compared.
        for (int by = 0; by + 4 <= got->h; by += 4) {
            for (int bx = 0; bx + 4 <= got->w; bx += 4) {
                ++blocks;
                // Stops before shift 24, so alpha plays no part.
                for (int sh = 0; sh < 24; sh += 8) {
                    int d = 0;
                    for (int y = by; y < by + 4; ++y)
                        for (int x = bx; x < bx + 4; ++x)
                            d += channel(got, x, y, sh) - channel(want, x, y, sh);
                    // The sum over 16 pixels is held against 40 * 16 = 640, which saves dividing.
                    // Differences are signed and may cancel: eight pixels at +100 and eight at
                    // -100 give 0 and pass, while sixteen at +41 give 656 and count.
                    if (d > 40 * 16 || d < -40 * 16) {
                        ++differing;
                        // Leaves the channel loop, so a block that differs in several channels is
                        // counted once.
                        break;
                    }
                }
            }
        }
        SDL_FreeSurface(want);
        return static_cast<double>(differing) / static_cast<double>(blocks);
    }
};

TEST_P(InterfaceLookTest, LooksAsLaidOut) {
    const Shot shot = GetParam();
    const int gw = shot.width;
    // Declared before the stage and the interface, so it is destroyed after them and the countries
    // and cities they show outlive them.
    ProjectsWorld world(12, 10);
    Country* player = world.country();
    Country* rival = world.country();
    Province* prov = world.province(player, 3, 4);
    Province* rivalProv = world.province(rival, 8, 5);
    prov->capitalCity->cityName = shot.lang == ConstLibrary::LANG_RU ? "Новгород" : "Rivermouth";
    rivalProv->capitalCity->cityName = shot.lang == ConstLibrary::LANG_RU ? "Тверь" : "Stonebridge";
    const double yields[] = {12.5, 3, 8.25, 1, 2.5, 0, 4.75, 0, 6, 0.5, 9};
    for (int i = 0; i < 11; ++i) {
        player->totalCountryYeld[i] = yields[i];
        // The city gets half the country's yields, so the two read-outs can be told apart in a
        // picture: 12.5 for the country is 6.25 for the city.
        prov->resourcesBeforeProjectsStart[i] = yields[i] / 2;
    }

    platform::Stage stage(gw, 600);
    platform::Image mapPlaceholder(Assets::TEX_BGD);
    mapPlaceholder.setWidth(gw);
    mapPlaceholder.setHeight(600);
    mapPlaceholder.setColor(0x4F7F5A);
    // Children are drawn in the order they are added: map placeholder at the bottom, then the page
    // frame, then the interface.
    stage.addChild(&mapPlaceholder);
    MapBorderSprite pageFrame(gw, 600);
    stage.addChild(&pageFrame);
    RuxInterface rux;
    stage.addChild(&rux);
    const bool experimental = shot.scene == Scene::WarHelp;
    // The flag is captured by value because the function stays installed until TearDown, after
    // this body's locals are gone. It is set before reset() so that the interface starts in the
    // right mode.
    GameHexMap::experimentalModeSource = [experimental] { return experimental; };
    rux.reset();
    rux.showCurrentTurn(42);
    if (!experimental) {
        rux.showYeldsOnTabs(player->totalCountryYeld);
        rux.updateYelds();
    }
    // Taps go in as the page's fingers would.
    auto tap = [&](double x, double y) {
        // SDL gives finger positions as shares of the window, so x = 50 on an 800 page goes in as
        // 0.0625. Down and up carry the same finger id and are dispatched in separate frames, so
        // the stage sees a press and then its release.
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event e{};
            e.type = type;
            e.tfinger.touchId = 1;
            e.tfinger.fingerId = 1;
            e.tfinger.x = static_cast<float>(x / gw);
            e.tfinger.y = static_cast<float>(y / 600);
            stage.touchInput().handleEvent(e);
            stage.touchInput().dispatchFrame();
        }
    };
    stage.addEventListener(platform::TouchEvent::TOUCH, [&](const platform::Event& e) {
        rux.react2TouchEvent(static_cast<const platform::TouchEvent&>(e));
    });

    switch (shot.scene) {
        case Scene::TabAction:
            tap(50, 150);               // Build
            // The middle of the first of seven equal rows down the page: 600 / 7 * 0.5 is about
            // 42.9.
            tap(150, 600.0 / 7 * 0.5);  // Field
            break;
        case Scene::CityPanel: {
            rux.openCityDialogue(true, prov->capitalCity);
            // The tap needs stage coordinates, so the point is taken from the button's own layout
            // and follows it in both page widths.
            const platform::Point start = rux.cityDialogue.bldButtons[1]->imgHolder.localToGlobal({150, 33});
            tap(start.x, start.y);
            Project* pr = world.model->getProjectOfProperties(player, prov, 10, prov->capitalCity->baseCell,
                                                              R::BUILD_FORGE);
            // Progress is written straight into the project, with no moves played: 40% of its
            // total requirement, as labor. The panel shows it after the update call that follows.
            if (pr != nullptr) pr->gatheredResources[R::PARAM_LABOR] = pr->getTotalRequiredResources() * 0.4;
            rux.updateOpenCityProjectsProgress();
            const platform::Point icon = rux.cityDialogue.bldButtons[0]->imgHolder.localToGlobal({50, 33});
            tap(icon.x, icon.y);
            break;
        }
        case Scene::Readout: {
            GameHexCell* c = rivalProv->capitalCity->baseCell;
            // The table is indexed by cell first, then by country. Both entries must be in place
            // before the read-out is asked for.
            world.model->cellsPropagandaByCountries[c->linearArId][player->arId] = 3.25;
            world.model->cellsPropagandaByCountries[c->linearArId][rival->arId] = 12;
            rux.logCityInfluencesAndIdeas(c);
            break;
        }
        case Scene::WarHelp:
            rux.showMessage(ConstLibrary::GetTranslation(kHelpText));
            break;
    }

    SDL_Surface* got = render(stage, gw);
    // Goes two levels up from the baked data: a/b/c leads to a/looks.
    const std::filesystem::path outDir =
        std::filesystem::path(BAKED_DATA_DIR).parent_path().parent_path() / "looks";
    std::filesystem::create_directories(outDir);
    const std::string file = std::string(shot.name) + ".png";
    // Saved before any comparison, so the new picture is there to look at when the comparison
    // fails.
    EXPECT_EQ(IMG_SavePNG(got, (outDir / file).string().c_str()), 0);
    // Two pictures guard the look; INTERFACE_LOOKS_UPDATE=1 stores them anew after a wanted change.
    const bool guarded =
        std::string(shot.name) == "city_panel_800_en" || std::string(shot.name) == "war_help_1066_ru";
    if (guarded) {
        const std::string stored = std::string(INTERFACE_LOOKS_DIR) + "/" + file;
        // Any value of the variable triggers the store, even 0. The comparison below then reads
        // the file just written.
        if (std::getenv("INTERFACE_LOOKS_UPDATE") != nullptr) IMG_SavePNG(got, stored.c_str());
        // On the 800 page the limit is 300 blocks out of 30000. A missing stored picture yields 1
        // and fails. EXPECT rather than ASSERT lets the test go on to free the surface.
        EXPECT_LT(differingShare(got, stored), 0.01) << "compare " << (outDir / file) << " with " << stored;
    }
    SDL_FreeSurface(got);
}

constexpr int EN = ConstLibrary::LANG_EN;
constexpr int RU = ConstLibrary::LANG_RU;

// Four scenes in two widths and two languages make sixteen shots. The two guarded names are
// matched as text in the test, so renaming one here without changing it there silently ends its
// comparison.
INSTANTIATE_TEST_SUITE_P(Pages, InterfaceLookTest,
                         ::testing::Values(Shot{Scene::TabAction, 800, EN, "tab_action_800_en"},
                                           Shot{Scene::TabAction, 1066, RU, "tab_action_1066_ru"},
                                           Shot{Scene::TabAction, 800, RU, "tab_action_800_ru"},
                                           Shot{Scene::TabAction, 1066, EN, "tab_action_1066_en"},
                                           Shot{Scene::CityPanel, 800, EN, "city_panel_800_en"},
                                           Shot{Scene::CityPanel, 1066, RU, "city_panel_1066_ru"},
                                           Shot{Scene::CityPanel, 800, RU, "city_panel_800_ru"},
                                           Shot{Scene::CityPanel, 1066, EN, "city_panel_1066_en"},
                                           Shot{Scene::Readout, 800, EN, "readout_800_en"},
                                           Shot{Scene::Readout, 1066, RU, "readout_1066_ru"},
                                           Shot{Scene::Readout, 800, RU, "readout_800_ru"},
                                           Shot{Scene::Readout, 1066, EN, "readout_1066_en"},
                                           Shot{Scene::WarHelp, 800, EN, "war_help_800_en"},
                                           Shot{Scene::WarHelp, 1066, RU, "war_help_1066_ru"},
                                           Shot{Scene::WarHelp, 800, RU, "war_help_800_ru"},
                                           Shot{Scene::WarHelp, 1066, EN, "war_help_1066_en"}),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
