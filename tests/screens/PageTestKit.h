#pragma once

#include "Assets.h"
#include "ConstLibrary.h"
#include "platform/core/Clock.h"
#include "platform/core/Timer.h"
#include "platform/sdl/Texture.h"

#include <gtest/gtest.h>
#include <array>
#include <cstdint>

namespace testsupport {

// Textures for the page widgets without an atlas: only their sizes matter to layout and touch. Icon
// frame i is (60 + 2i) x (50 + i), so a frame mix-up shows in the sizes; the graph line is 4 x 20 and
// the node 16 x 16. The stage is 1040 x 600, so design and stage units differ.
class PageTestKit : public ::testing::Test {
protected:
    static constexpr int kStageW = 1040;
    static constexpr int kStageH = 600;

    void SetUp() override {
        using A = Assets;
        for (int i = 0; i < 18; ++i) {
            icons[i] = {nullptr, 0, 0, 60 + 2 * i, 50 + i};
            A::TXS_BICONS.push_back(&icons[i]);
        }
        A::TXS_GRAPHLINES.push_back(&line);
        A::TXS_GRAPHPOINTS.push_back(&node);
        for (int i = 0; i < 150; ++i) {
            glyphs[i] = {nullptr, 0, 0, 29, 64};
            A::TXS_MYFONT.push_back(&glyphs[i]);
        }
        A::TXS_MAINCAP = {&captions[0], &captions[1]};
        A::TEX_BGD = &paper;
        A::TEX_BGD_START = &startPicture;
        savedW = ConstLibrary::gameWidth;
        savedH = ConstLibrary::gameHeight;
        ConstLibrary::gameWidth = kStageW;
        ConstLibrary::gameHeight = kStageH;
        platform::Clock::setSource([this] { return now; });
    }
    void TearDown() override {
        using A = Assets;
        A::TXS_BICONS.clear();
        A::TXS_GRAPHLINES.clear();
        A::TXS_GRAPHPOINTS.clear();
        A::TXS_MYFONT.clear();
        A::TXS_MAINCAP.clear();
        A::TEX_BGD = nullptr;
        A::TEX_BGD_START = nullptr;
        ConstLibrary::gameWidth = savedW;
        ConstLibrary::gameHeight = savedH;
        ConstLibrary::gameLanguageId = ConstLibrary::LANG_EN;
        platform::Clock::setSource({});
    }
    // One 17 ms main-loop iteration per tick.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            now += 17;
            platform::Timer::tickAll();
        }
    }

    std::array<platform::Texture, 18> icons;
    platform::Texture line{nullptr, 0, 0, 4, 20};
    platform::Texture node{nullptr, 0, 0, 16, 16};
    std::array<platform::Texture, 150> glyphs;
    std::array<platform::Texture, 2> captions{platform::Texture{nullptr, 0, 0, 400, 120},
                                              platform::Texture{nullptr, 0, 0, 420, 120}};
    platform::Texture paper{nullptr, 0, 0, 256, 256};
    platform::Texture startPicture{nullptr, 0, 0, 800, 500};
    std::int64_t now = 0;
    int savedW = 0;
    int savedH = 0;
};

}  // namespace testsupport
