#pragma once

#include "platform/core/LocalStore.h"

#include <cstdint>
#include <string>

// The local save: language, mute flag, player identifier, best score, counters and the play-history
// string, in the local store "StrategyGame/Saves". Changes are made in memory at once and reach the
// disk only by a flush: at the end of opening and at every deactivation.
class PlayersAccount {
public:
    static inline PlayersAccount* account = nullptr;

    static constexpr const char* STORE_NAME = "StrategyGame/Saves";
    static constexpr const char* KEY_INFO = "UserInfo";
    static constexpr const char* KEY_UID = "playerUID";
    static constexpr const char* KEY_HISTORY = "playerHistory";
    static constexpr int SLOT_COUNT = 17;
    // The identifier's time counts from this moment, in ms of Unix time.
    static constexpr std::int64_t UID_EPOCH_MS = 1420092000000;

    // The slots of UserInfo that are read or written.
    static constexpr int SLOT_GAMES = 0;
    static constexpr int SLOT_SCORE_TOTAL = 1;
    static constexpr int SLOT_BEST = 2;
    static constexpr int SLOT_DIAMONDS = 3;
    static constexpr int SLOT_TAPS = 4;
    static constexpr int SLOT_LAST_PLAYED = 5;
    static constexpr int SLOT_RETURNING = 6;
    static constexpr int SLOT_MUTE = 12;
    static constexpr int SLOT_LANG = 14;

    // The values of a new save: every slot a number but the last, a Boolean.
    static platform::LocalStore::Value newUserInfo();
    // "PL_", ten digits, "_", three digits.
    static bool isPlayerUID(const platform::LocalStore::Value& value);

    // Opens the save in `folder` (the app's own writable folder; "" keeps it in memory only), completes
    // what is missing or damaged, and flushes once. Sets `account` and installs the language receiver.
    explicit PlayersAccount(const std::string& folder);
    PlayersAccount(const PlayersAccount&) = delete;
    PlayersAccount& operator=(const PlayersAccount&) = delete;
    ~PlayersAccount();

    // Flushes the save of `account`, if there is one.
    static void safeStore();
    // False when the write failed (logged); the values wait in memory for the next flush.
    bool doFlush();

    // Language id: 0 English, 1 Russian, -1 the device's. The setter does not flush.
    int getLangId() const;
    void setLangId(int id);
    // Neither setter flushes.
    bool isMute() const;
    void setMute(bool muted);
    bool wasPreviouslyIn() const;
    void setWasPreviouslyIn(bool was);

    // Only mode 0 keeps a best score; another mode reads 0 and never records one.
    int getBestScore(int md) const;
    // True when n beats the best score of mode md (a tie does not) and became it.
    bool fixTopScore(int n, int md);
    void fixLevelStart();
    // Records a finished game; true when d is a new best.
    bool fixGameResults(int d, int scr, int taps);
    int getLastScore() const { return lastScore_; }
    // Applies dv unless the balance would go below 0; true when applied (and reported to analytics).
    bool changeDiamonds(int dv);

    const std::string& getHistoryString() const { return history_; }
    void appendHistoryString(const std::string& s);
    // Whole seconds of Unix time.
    std::int64_t getLastPlayedMoment() const;
    void setLastPlayedMoment(std::int64_t tm);

    const std::string& playerUID() const { return playerUID_; }

private:
    // The slot as a number, saturated to the range of what it holds; a slot that is no number reads as
    // its new value.
    std::int64_t slot(int i) const;
    int intSlot(int i) const;
    void setSlot(int i, std::int64_t v);
    // Adds to an int slot, saturating.
    void addToSlot(int i, std::int64_t dv);

    platform::LocalStore store_;
    platform::LocalStore::Value info_;
    std::string history_;
    std::string playerUID_;
    int lastScore_ = 0;
};
