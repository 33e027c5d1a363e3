#pragma once

#include "Assets.h"
#include "ConstLibrary.h"
#include "platform/core/Clock.h"
#include "platform/core/Timer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

// Sized frames for every list the map pieces read (no pages: placement needs only sizes), and a clock
// the test drives: tick() is one 17 ms main-loop iteration. Glyphs are 29 wide at size 64, so at
// size 16 each letter advances 7.5 units.
class MapArtFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Clock::setSource([this] { return now; });
        using A = Assets;
        A::TEX_TILEMARK = single(44, 50);
        A::TEX_ARROWBODY = single(32, 100);
        A::TEX_ARROWHEAD = single(60, 60);
        A::TEX_ARROWZERO = single(30, 100);
        A::TEX_CITYPLANKLEFT = single(14, 28);
        A::TEX_CITYPLANKMID = single(20, 28);
        A::TEX_CITYPLANKRIGHT = single(14, 28);
        list(A::TXS_CELLHIGHLIGHT, 15, 174, 200);
        list(A::TXS_OVERLAYS, 6, 174, 200);
        list(A::TXS_MAPOBJECTS, 40, 120, 120);
        list(A::TXS_BORDERS, 30, 260, 194);
        list(A::TXS_PAPER_SHORE, 4, 4, 175);
        list(A::TXS_RING, 2, 80, 80);
        list(A::TXS_FINGERTRACK, 2, 20, 64);
        list(A::TXS_GAUGE, 2, 96, 12);
        list(A::TXS_ARMY, 1, 90, 110);
        list(A::TXS_ARMYICONS, 4, 40, 30);
        list(A::TXS_ARMYCIRCLE, 1, 100, 60);
        list(A::TXS_ARMYFLAG, 1, 50, 40);
        list(A::TXS_MYFONT, 150, 29, 64);
    }
    void TearDown() override {
        using A = Assets;
        A::TEX_TILEMARK = A::TEX_ARROWBODY = A::TEX_ARROWHEAD = A::TEX_ARROWZERO = nullptr;
        A::TEX_CITYPLANKLEFT = A::TEX_CITYPLANKMID = A::TEX_CITYPLANKRIGHT = nullptr;
        for (auto* l : {&A::TXS_CELLHIGHLIGHT, &A::TXS_OVERLAYS, &A::TXS_MAPOBJECTS, &A::TXS_BORDERS,
                        &A::TXS_PAPER_SHORE, &A::TXS_RING, &A::TXS_FINGERTRACK, &A::TXS_GAUGE, &A::TXS_ARMY,
                        &A::TXS_ARMYICONS, &A::TXS_ARMYCIRCLE, &A::TXS_ARMYFLAG, &A::TXS_MYFONT}) {
            l->clear();
        }
        platform::Clock::setSource({});
    }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            now += 17;
            platform::Timer::tickAll();
        }
    }

    std::int64_t now = 0;

private:
    const platform::Texture* single(int w, int h) {
        textures.push_back({nullptr, 0, 0, w, h});
        return &textures.back();
    }
    void list(Assets::FrameList& out, int count, int w, int h) {
        out.clear();
        for (int i = 0; i < count; ++i) out.push_back(single(w, h));
    }

    // A deque keeps the frames in place while it grows.
    std::deque<platform::Texture> textures;
};
