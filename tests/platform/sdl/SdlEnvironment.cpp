#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace {

// SDL for the whole test binary: video and audio on the drivers the test preset picks (dummy).
class SdlEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        audio_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 1, 1024) == 0;
    }
    void TearDown() override {
        if (audio_) Mix_CloseAudio();
        SDL_Quit();
    }

private:
    bool audio_ = false;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new SdlEnvironment);

}  // namespace
