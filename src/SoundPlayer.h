#pragma once

#include "platform/core/Timer.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class AssetManager;
}

// Plays members of sound groups, at once or after a delay, unless the save is muted.
class SoundPlayer {
public:
    static inline SoundPlayer* player = nullptr;
    static constexpr int SND_BUTTON = 0;
    // Delayed plays waiting at one time.
    static constexpr int RING_SIZE = 3;

    // Fills the groups from the loaded assets (`Assets::manager` unless given): a sound the folder
    // lacks is an empty member that plays nothing.
    SoundPlayer();
    explicit SoundPlayer(const platform::AssetManager* assets);
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;
    ~SoundPlayer();

    void init() {}
    void handleActivate() {}
    void handleDeactivate() {}

    // Plays a member of group sid: with param 0 a random one, else the one param names (see the
    // source). A delay above 0 ms waits in the delay ring.
    void playSound(int sid, int delay = 0, int param = 0);

    // Test seam: called with each sound's name as it starts.
    std::function<void(const std::string&)> onPlay;

private:
    struct Pending {
        Pending() : timer(100, 1) {}
        platform::Timer timer;
        int sid = 0;
        int param = 0;
    };

    static bool muted();
    void playNow(int sid, int param);

    const platform::AssetManager* assets_;
    std::vector<std::vector<std::string>> groups_;
    std::array<Pending, RING_SIZE> ring_;
    int ringIndex_ = 0;
};
