// Whole-screen pictures of a seeded 20 x 20 game at two zooms against the stored ones, with a
// tolerance for small differences of rasterisation. MAP_GOLDEN_UPDATE=1 rewrites the stored pictures
// (after a deliberate change of the look; look at them before committing).
#include "ReviewSession.h"

#include "platform/sdl/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The canvas holds 960 x 540 = 518,400 pixels. Changing either number makes every stored picture
// differ in size, which fails the comparison until they are rewritten.
constexpr int kWidth = 960;
constexpr int kHeight = 540;

struct Art {
    // Must stay above the manager: members are built in declaration order, and the manager is
    // constructed from this canvas.
    review::Canvas canvas{kWidth, kHeight};
    platform::AssetManager manager{canvas.sdl};
    bool ok = false;
};

// Loaded once per test binary and kept: the asset registry's lookups point into it afterwards.
Art& art() {
    // Never deleted, so the pointers stay valid to the end of the run. A failed load is kept as
    // well, with ok false, and is not tried again.
    static Art* a = [] {
        auto* p = new Art();
        p->ok = p->manager.loadNow(BAKED_DATA_DIR);
        return p;
    }();
    return *a;
}

struct Difference {
    double meanPerChannel = 0;
    double shareOff = 0;  // share of pixels with a channel more than 48 away
};

Difference compare(SDL_Surface* got, SDL_Surface* want) {
    Difference d;
    // Both pictures are converted to one 32-bit layout, so the shifts below pick the same channel
    // in each. The copies belong to this function; the caller still owns what it passed in.
    SDL_Surface* a = SDL_ConvertSurfaceFormat(got, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(want, SDL_PIXELFORMAT_ARGB8888, 0);
    if (a->w != b->w || a->h != b->h) {
        // Pictures of different sizes have no matching pixels, so both measures get a value far
        // over the test's limits.
        d.meanPerChannel = d.shareOff = 1e9;
    } else {
        double sum = 0;
        long off = 0;
        for (int y = 0; y < a->h; ++y) {
            // Rows are reached through the pitch, in bytes, because a surface may pad its rows
            // beyond w * 4.
            const auto* ra =
                reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(a->pixels) + y * a->pitch);
            const auto* rb =
                reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(b->pixels) + y * b->pitch);
            for (int x = 0; x < a->w; ++x) {
                int worst = 0;
                // Blue, green and red; alpha at shift 24 is left out.
                for (int shift : {0, 8, 16}) {
                    const int da = std::abs(static_cast<int>((ra[x] >> shift) & 0xFF) -
                                            static_cast<int>((rb[x] >> shift) & 0xFF));
                    sum += da;
                    worst = std::max(worst, da);
                }
                // Channel differences of 10, 50 and 0 add 60 to the sum and count the pixel once;
                // a worst difference of exactly 48 does not count.
                if (worst > 48) ++off;
            }
        }
        const double n = static_cast<double>(a->w) * a->h;
        d.meanPerChannel = sum / (3 * n);
        d.shareOff = off / n;
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return d;
}

TEST(MapGolden, ASeededGameLooksAsStoredAtTwoZooms) {
    Art& a = art();
    ASSERT_TRUE(a.ok) << a.manager.error();
    platform::Renderer renderer(a.canvas.sdl);
    review::Session s(a.manager, 1067);
    ASSERT_TRUE(s.start(20, 3, 21, false));
    s.play(40);
    struct Case {
        double scale;
        const char* file;
    };
    const bool update = std::getenv("MAP_GOLDEN_UPDATE") != nullptr;
    for (const Case c : {Case{0.25, "map20_025.png"}, Case{0.5, "map20_050.png"}}) {
        SCOPED_TRACE(c.file);
        s.zoomTo(c.scale);
        s.centreOnPlayer();
        renderer.renderStage(*s.stage);
        const std::string path = std::string(GOLDEN_DIR) + "/" + c.file;
        // Skips the comparison, so a stored picture need not exist yet.
        if (update) {
            ASSERT_EQ(IMG_SavePNG(a.canvas.surface, path.c_str()), 0) << IMG_GetError();
            continue;
        }
        SDL_Surface* want = IMG_Load(path.c_str());
        ASSERT_NE(want, nullptr) << path << ": " << IMG_GetError();
        const Difference d = compare(a.canvas.surface, want);
        SDL_FreeSurface(want);
        // The mean catches a slight shift over the whole screen, the share a small area that is
        // plainly different: at 0.005, 2,592 pixels off already fail.
        EXPECT_LT(d.meanPerChannel, 2.0);
        EXPECT_LT(d.shareOff, 0.005);
        if (HasFailure()) {
            const std::string got = std::string(::testing::TempDir()) + "/" + c.file;
            IMG_SavePNG(a.canvas.surface, got.c_str());
            ADD_FAILURE() << "this run's picture: " << got;
        }
    }
}

}  // namespace
