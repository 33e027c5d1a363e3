#include "SoundPlayer.h"

#include "PlayersAccount.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Timer.h"
#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/AssetManager.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::AssetFolder;

// An asset folder holding the button sounds given, loaded on the dummy audio device, and a listener
// that records each sound as it starts.
class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sound tests need the audio device: without it they fail rather than pass silently.
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0) << "no audio device: " << Mix_GetError();
        Mix_HaltChannel(-1);
        platform::Clock::setSource([this] { return nowMs; });
        platform::Log::setSink([](std::string_view) {});
        platform::Random::seed(9);
    }
    void TearDown() override {
        Mix_HaltChannel(-1);
        player.reset();
        platform::Log::setSink({});
        platform::Clock::setSource({});
    }
    void load(const std::vector<std::string>& sounds) {
        // Tests run in parallel processes: a folder of this process and test alone.
        folder =
            std::make_unique<AssetFolder>("sound_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        folder->write("atlas.json", R"({"version": 1, "pages": [], "frames": {}})");
        // A second of sound each, so that one is still playing when the test looks.
        for (const std::string& s : sounds) folder->wav("sounds/" + s + ".wav", 44100);
        assets = std::make_unique<platform::AssetManager>(nullptr);
        ASSERT_TRUE(assets->loadNow(folder->path())) << assets->error();
        player = std::make_unique<SoundPlayer>(assets.get());
        player->onPlay = [this](const std::string& name) { played.push_back(name); };
    }
    void advance(std::int64_t ms) {
        nowMs += ms;
        platform::Timer::tickAll();
    }
    // The member a random pick takes next, without taking it.
    static std::string nextRandomButton() {
        platform::Random::seed(21);
        const int i = static_cast<int>(platform::Random::next() * 3);
        platform::Random::seed(21);
        return "button" + std::to_string(i);
    }

    std::int64_t nowMs = 1000;
    std::unique_ptr<AssetFolder> folder;
    std::unique_ptr<platform::AssetManager> assets;
    std::unique_ptr<SoundPlayer> player;
    std::vector<std::string> played;
};

TEST_F(SoundPlayerTest, TheParameterNamesTheMember) {
    ASSERT_NO_FATAL_FAILURE(load({"button0", "button1", "button2"}));
    EXPECT_EQ(SoundPlayer::player, player.get());
    struct Case {
        int param;
        const char* expected;  // "random": the next random pick; "": nothing
    };
    const Case cases[] = {
        {0, "random"},   {1, "button0"}, {2, "button1"}, {3, "button2"},
        {4, ""},          // the index equal to the group's size plays nothing
        {5, "random"},    // past the end: a random member
        {111, "random"},  // 1 * 11 + 10
        {150, "random"},  // the member part is capped at 10
        {100, "random"},  // 1 * 11 - 1
        {-1, ""},        {-100, ""},     {-250, ""},     {-2147483647 - 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        played.clear();
        const std::string expected = std::string(c.expected) == "random" ? nextRandomButton() : c.expected;
        player->playSound(SoundPlayer::SND_BUTTON, 0, c.param);
        EXPECT_EQ(played, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
    }
    // Groups that do not exist play nothing.
    played.clear();
    player->playSound(1, 0, 1);
    player->playSound(-1, 0, 1);
    EXPECT_TRUE(played.empty());
}

TEST_F(SoundPlayerTest, AButtonSoundReallyPlaysOnTheAudioDevice) {
    ASSERT_NO_FATAL_FAILURE(load({"button0", "button1", "button2"}));
    ASSERT_EQ(Mix_Playing(-1), 0);
    player->playSound(SoundPlayer::SND_BUTTON, 0, 2);
    EXPECT_GT(Mix_Playing(-1), 0);
    EXPECT_EQ(played, std::vector<std::string>{"button1"});
}

TEST_F(SoundPlayerTest, ASoundTheFolderLacksIsAnEmptyMember) {
    ASSERT_NO_FATAL_FAILURE(load({"button0", "button2"}));
    player->playSound(SoundPlayer::SND_BUTTON, 0, 2);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(Mix_Playing(-1), 0);
    player->playSound(SoundPlayer::SND_BUTTON, 0, 3);
    EXPECT_EQ(played, std::vector<std::string>{"button2"});
}

TEST_F(SoundPlayerTest, DelayedSoundsWaitInARingOfThree) {
    ASSERT_NO_FATAL_FAILURE(load({"button0", "button1", "button2"}));
    player->playSound(SoundPlayer::SND_BUTTON, 300, 1);
    player->playSound(SoundPlayer::SND_BUTTON, 300, 2);
    player->playSound(SoundPlayer::SND_BUTTON, 300, 3);
    advance(299);
    EXPECT_TRUE(played.empty());
    // A fourth request plays the oldest waiting sound at once and takes its slot.
    player->playSound(SoundPlayer::SND_BUTTON, 100, 2);
    EXPECT_EQ(played, std::vector<std::string>{"button0"});
    EXPECT_GT(Mix_Playing(-1), 0);
    advance(1);
    std::vector<std::string> due(played.begin() + 1, played.end());
    std::sort(due.begin(), due.end());
    EXPECT_EQ(due, (std::vector<std::string>{"button1", "button2"}));
    advance(99);
    EXPECT_EQ(played.back(), "button1");
    EXPECT_EQ(played.size(), 4u);
    // The ring moves on by slot, not to a free one: the next slot (its sound played) takes the next request.
    player->playSound(SoundPlayer::SND_BUTTON, 100, 3);
    EXPECT_EQ(played.size(), 4u);
    advance(100);
    EXPECT_EQ(played.back(), "button2");
    advance(1000);
    EXPECT_EQ(played.size(), 5u);
}

TEST_F(SoundPlayerTest, MutedMeansSilentEvenForASoundAskedForBefore) {
    PlayersAccount account("");
    ASSERT_NO_FATAL_FAILURE(load({"button0", "button1", "button2"}));
    player->playSound(SoundPlayer::SND_BUTTON, 200, 1);
    account.setMute(true);
    player->playSound(SoundPlayer::SND_BUTTON, 0, 1);
    player->playSound(SoundPlayer::SND_BUTTON, 100, 2);
    advance(300);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(Mix_Playing(-1), 0);
    account.setMute(false);
    player->playSound(SoundPlayer::SND_BUTTON, 0, 1);
    EXPECT_EQ(played, std::vector<std::string>{"button0"});
}

TEST_F(SoundPlayerTest, DestroyingThePlayerClearsItsFieldAndStopsItsTimers) {
    ASSERT_NO_FATAL_FAILURE(load({"button0"}));
    player->playSound(SoundPlayer::SND_BUTTON, 100, 1);
    player.reset();
    EXPECT_EQ(SoundPlayer::player, nullptr);
    advance(200);
    EXPECT_TRUE(played.empty());
}

}  // namespace
