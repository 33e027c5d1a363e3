#include "SoundPlayer.h"

#include "Assets.h"
#include "Numbers.h"
#include "PlayersAccount.h"
#include "platform/core/Random.h"
#include "platform/sdl/AssetManager.h"

SoundPlayer::SoundPlayer() : SoundPlayer(Assets::manager) {}

SoundPlayer::SoundPlayer(const platform::AssetManager* assets) : assets_(assets) {
    player = this;
    std::vector<std::string> buttons;
    for (const char* name : {"button0", "button1", "button2"})
        buttons.emplace_back(assets_ && assets_->hasSound(name) ? name : "");
    groups_.push_back(std::move(buttons));
    for (Pending& p : ring_) {
        p.timer.setCallback([this, &p] {
            // Muted means silent, also for a sound asked for before the mute.
            if (!muted()) playNow(p.sid, p.param);
        });
    }
}

SoundPlayer::~SoundPlayer() {
    if (player == this) player = nullptr;
}

bool SoundPlayer::muted() {
    return PlayersAccount::account != nullptr && PlayersAccount::account->isMute();
}

void SoundPlayer::playSound(int sid, int delay, int param) {
    if (muted()) return;
    if (delay <= 0) {
        playNow(sid, param);
        return;
    }
    // A full ring plays its oldest waiting sound at once and takes its slot.
    Pending& slot = ring_[static_cast<std::size_t>(ringIndex_)];
    if (slot.timer.running()) {
        slot.timer.stop();
        playNow(slot.sid, slot.param);
    }
    slot.timer.setDelay(delay);
    slot.sid = sid;
    slot.param = param;
    slot.timer.start();
    ringIndex_ = (ringIndex_ + 1) % RING_SIZE;
}

void SoundPlayer::playNow(int sid, int param) {
    if (sid < 0 || sid >= static_cast<int>(groups_.size())) return;
    const std::vector<std::string>& group = groups_[static_cast<std::size_t>(sid)];
    const int size = static_cast<int>(group.size());
    if (size == 0) return;
    const auto randomMember = [size] {
        return std::min(size - 1, static_cast<int>(platform::Random::next() * size));
    };
    int index = 0;
    if (param == 0) {
        index = randomMember();
    } else {
        // Hundreds pick a block of eleven, the rest (from 1) a member in it.
        const int a = param >= 0 ? param / 100 : -((-(param + 1)) / 100) - 1;
        const int b = std::min(numbers::floorMod(param, 100) - 1, 10);
        index = a * 11 + b;
        // Past the group's end a random member plays; the index just past it, or one below 0, none.
        if (index > size) index = randomMember();
    }
    if (index < 0 || index >= size) return;
    const std::string& name = group[static_cast<std::size_t>(index)];
    if (name.empty()) return;
    if (onPlay) onPlay(name);
    if (assets_) assets_->playSound(name);
}
