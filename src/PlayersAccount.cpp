/*
 * Keeps the player's save: an array of numbered slots, an id and the history string, each mirrored
 * in memory and in store_. The constructor repairs what it loads and flushes it. After that, reads
 * go through slot, which tolerates bad values, and changes go through setSlot or
 * appendHistoryString. Those only update the store, so a change reaches the disk at the next
 * doFlush, directly or through safeStore.
 */
#include "PlayersAccount.h"

#include "ConstLibrary.h"
#include "StatsWrapper.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using Value = platform::LocalStore::Value;

constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

std::int64_t clampToInt(std::int64_t v) {
    return v < kIntMin ? kIntMin : (v > kIntMax ? kIntMax : v);
}

// A stored number as a whole number: truncated toward zero, saturating at the 64-bit limits.
std::int64_t wholeOf(const Value& v, std::int64_t fallback) {
    // is_number_integer is true for unsigned values as well; they are handled apart because they
    // can exceed the signed range.
    if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<std::int64_t>();
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? std::numeric_limits<std::int64_t>::max()
                   : static_cast<std::int64_t>(u);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isnan(d)) return fallback;
        // 2^63 is exact as a double; anything at or past it saturates.
        if (d >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
        if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(d);
    }
    return fallback;
}

std::int64_t nowSeconds() {
    return platform::Clock::wallMs() / 1000;
}

// Builds the 17 characters that isPlayerUID accepts: the prefix, ten digits, an underscore and
// three digits. The low 32 bits of the time need at most ten digits, and the cap at 999 keeps the
// random part to three.
std::string makePlayerUID() {
    const auto t = static_cast<std::uint32_t>(
        static_cast<std::uint64_t>(platform::Clock::wallMs() - PlayersAccount::UID_EPOCH_MS) & 0xFFFFFFFFu);
    int r = static_cast<int>(platform::Random::next() * 1000);
    if (r > 999) r = 999;
    char text[32];
    std::snprintf(text, sizeof text, "PL_%010u_%03d", static_cast<unsigned>(t), r);
    return text;
}

}  // namespace

// The default for each slot, used both to pad a short array and as the fallback for an unreadable
// slot. The last slot holds a bool, which wholeOf doesn't take as a number, so slot reads it as 0.
Value PlayersAccount::newUserInfo() {
    Value info = Value::array();
    for (int i = 0; i < SLOT_COUNT - 1; ++i) info.push_back(i == 13 ? 1 : (i == SLOT_LANG ? -1 : 0));
    info.push_back(false);
    return info;
}

bool PlayersAccount::isPlayerUID(const Value& value) {
    if (!value.is_string()) return false;
    const auto& s = value.get_ref<const std::string&>();
    if (s.size() != 17 || s.compare(0, 3, "PL_") != 0 || s[13] != '_') return false;
    for (std::size_t i = 3; i < 17; ++i)
        if (i != 13 && (s[i] < '0' || s[i] > '9')) return false;
    return true;
}

PlayersAccount::PlayersAccount(const std::string& folder) : store_(folder, STORE_NAME) {
    account = this;
    ConstLibrary::langIdStore = [this](int id) { setLangId(id); };

    // Keep what is valid: an array of the wrong length is padded with the new values, anything else
    // that is no array starts anew.
    const Value& stored = store_.get(KEY_INFO);
    const Value fresh = newUserInfo();
    if (stored.is_array()) {
        info_ = stored;
        // Only the absent tail is filled in. Existing values stay as stored, even of the wrong
        // type, since slot deals with those on reading.
        for (std::size_t i = info_.size(); i < fresh.size(); ++i) info_.push_back(fresh[i]);
    } else {
        info_ = fresh;
    }
    // The last-played moment of a new save is the moment it was made, history or not.
    if (!stored.is_array() || stored.size() <= SLOT_LAST_PLAYED) info_[SLOT_LAST_PLAYED] = nowSeconds();
    if (info_ != stored) store_.set(KEY_INFO, info_);

    if (!isPlayerUID(store_.get(KEY_UID))) store_.set(KEY_UID, makePlayerUID());
    // Read back after the check, so the value is sure to be a string here.
    playerUID_ = store_.get(KEY_UID).get<std::string>();

    const Value& storedHistory = store_.get(KEY_HISTORY);
    if (storedHistory.is_string()) history_ = storedHistory.get<std::string>();
    // With no records yet, the first gap is counted from this start and not from an older stored
    // moment.
    if (history_.empty()) {
        store_.set(KEY_HISTORY, "");
        setSlot(SLOT_LAST_PLAYED, nowSeconds());
    }
    doFlush();
}

PlayersAccount::~PlayersAccount() {
    if (account == this) {
        account = nullptr;
        // The hook captures this object and must not outlive it. It is cleared only by the current
        // account, so one that was replaced leaves its successor's hook alone.
        ConstLibrary::langIdStore = nullptr;
    }
}

void PlayersAccount::safeStore() {
    if (account) account->doFlush();
}

// A failed write loses nothing in memory; the caller learns of it from the result.
bool PlayersAccount::doFlush() {
    if (store_.flush()) return true;
    platform::Log::write("Save: not written; the values wait in memory for the next flush");
    return false;
}

// A slot that holds no number reads as its new-save value, so a text in the language slot gives
// -1. All but the last-played moment are limited to the int range; that one counts seconds and may
// outgrow it.
std::int64_t PlayersAccount::slot(int i) const {
    static const Value fresh = newUserInfo();
    const std::int64_t fallback = wholeOf(fresh[static_cast<std::size_t>(i)], 0);
    const std::int64_t v = wholeOf(info_[static_cast<std::size_t>(i)], fallback);
    return i == SLOT_LAST_PLAYED ? v : clampToInt(v);
}

int PlayersAccount::intSlot(int i) const {
    return static_cast<int>(slot(i));
}

// The whole array is handed to the store on each change, so info_ and the store stay equal.
void PlayersAccount::setSlot(int i, std::int64_t v) {
    info_[static_cast<std::size_t>(i)] = v;
    store_.set(KEY_INFO, info_);
}

void PlayersAccount::addToSlot(int i, std::int64_t dv) {
    // The sum is made in 64 bits and then limited, so a full counter stays at the int maximum
    // instead of wrapping.
    setSlot(i, clampToInt(slot(i) + dv));
}

int PlayersAccount::getLangId() const {
    return intSlot(SLOT_LANG);
}

void PlayersAccount::setLangId(int id) {
    setSlot(SLOT_LANG, id);
}

bool PlayersAccount::isMute() const {
    return slot(SLOT_MUTE) == 1;
}

void PlayersAccount::setMute(bool muted) {
    setSlot(SLOT_MUTE, muted ? 1 : 0);
}

bool PlayersAccount::wasPreviouslyIn() const {
    return slot(SLOT_RETURNING) == 1;
}

void PlayersAccount::setWasPreviouslyIn(bool was) {
    setSlot(SLOT_RETURNING, was ? 1 : 0);
}

int PlayersAccount::getBestScore(int md) const {
    // Only mode 0 has a stored best; other modes read as 0, and fixTopScore refuses them.
    return md == 0 ? intSlot(SLOT_BEST) : 0;
}

bool PlayersAccount::fixTopScore(int n, int md) {
    // Equalling the best is no new record.
    if (md != 0 || n <= getBestScore(md)) return false;
    setSlot(SLOT_BEST, n);
    return true;
}

void PlayersAccount::fixLevelStart() {
    addToSlot(SLOT_GAMES, 1);
}

bool PlayersAccount::fixGameResults(int d, int scr, int taps) {
    // Counts the game here, so a caller that also calls fixLevelStart for the same game counts it
    // twice.
    fixLevelStart();
    const bool best = fixTopScore(d, 0);
    addToSlot(SLOT_SCORE_TOTAL, scr);
    addToSlot(SLOT_TAPS, taps);
    lastScore_ = d;
    return best;
}

bool PlayersAccount::changeDiamonds(int dv) {
    const std::int64_t balance = slot(SLOT_DIAMONDS) + dv;
    // A change that would take the balance below zero is refused whole: with 5 left, -8 returns
    // false, keeps the 5 and logs nothing.
    if (balance < 0) return false;
    setSlot(SLOT_DIAMONDS, clampToInt(balance));
    if (StatsWrapper::stats) StatsWrapper::stats->logRubiesChanged(dv);
    return true;
}

void PlayersAccount::appendHistoryString(const std::string& s) {
    history_ += s;
    store_.set(KEY_HISTORY, history_);
}

std::int64_t PlayersAccount::getLastPlayedMoment() const {
    return slot(SLOT_LAST_PLAYED);
}

void PlayersAccount::setLastPlayedMoment(std::int64_t tm) {
    // Stored without the int limit, matching how slot reads this one.
    setSlot(SLOT_LAST_PLAYED, tm);
}
