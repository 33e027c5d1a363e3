/*
 * Turns game events into analytics events, each an action path with an optional label and number.
 * The log methods all end in send, which adds the player identifier and passes the event to the
 * client made by init. Play time is measured here too, from the moment logPlayStart stores.
 */
#include "StatsWrapper.h"

#include "PlayersAccount.h"
#include "platform/core/Clock.h"

#include <cstdlib>

StatsWrapper::StatsWrapper() {
    stats = this;
}

StatsWrapper::~StatsWrapper() {
    if (stats == this) stats = nullptr;
}

void StatsWrapper::init(const std::string& folder) {
    // Read once, so the account has to be open before this call.
    if (PlayersAccount::account) playerId_ = PlayersAccount::account->playerUID();
    client_ = std::make_unique<platform::AnalyticsClient>(folder, TRACKING_ID);
}

void StatsWrapper::send(const std::string& action, const std::optional<std::string>& label,
                        std::optional<std::int64_t> value) {
    // Before init there is no client and events are dropped.
    if (client_) client_->trackEvent(playerId_, action, label, value);
}

void StatsWrapper::sendNumber(const std::string& action, std::int64_t n) {
    // The number goes out twice, as text and as value: 42 gives the label "42" and the value 42.
    send(action, std::to_string(n), n);
}

void StatsWrapper::logPlayStart() {
    playStart_ = platform::Clock::nowMs();
    deactivatedTime = 0;
    send("/Start/");
}

void StatsWrapper::logScreenOpened(const std::string& nm) {
    send("/Screen/", nm);
}

void StatsWrapper::logText(const std::string& string) {
    send(string);
}

void StatsWrapper::logPlayEnd() {
    // Milliseconds are cut to whole seconds: 95500 ms since the start less 30000 ms away gives 65.
    // logPlayStart must have run first.
    sendNumber("/PlaySession/", (platform::Clock::nowMs() - playStart_ - deactivatedTime) / 1000);
}

void StatsWrapper::logPlayResult(int scr) {
    sendNumber("/PlayResult/", scr);
}

void StatsWrapper::logPlayRounds(int scr) {
    sendNumber("/GamoverRounds/", scr);
}

void StatsWrapper::logPlayHistory(const std::string& str) {
    // A long history keeps its end, the newest part if entries are appended: five characters too
    // many drop the first five.
    send("/History/", str.size() > HISTORY_LABEL_CHARS ? str.substr(str.size() - HISTORY_LABEL_CHARS) : str);
}

void StatsWrapper::logAdsShown(int /*providerId*/, int numAdsCalled, int /*numIncentsCalled*/) {
    send("/Ads/", std::to_string(numAdsCalled), 1);
}

void StatsWrapper::logIncentShown(int /*numAdsCalled*/, int numIncentsCalled) {
    send("/Incent/", std::to_string(numIncentsCalled), 1);
}

void StatsWrapper::logRubiesChanged(int dv) {
    // In 64 bits, so that the size of the most negative int is exact.
    const std::int64_t size = std::llabs(static_cast<long long>(dv));
    // The sign picks the action and the size is sent without it: -5 goes out as
    // "/RubiesDecreased/" with 5, and 0 counts as "/RubiesChange/".
    send(dv >= 0 ? "/RubiesChange/" : "/RubiesDecreased/", std::to_string(size), size);
}

void StatsWrapper::logPurchase(int goodId) {
    send("/Purchase/", std::to_string(goodId));
}

void StatsWrapper::react2Deactivation() {
    // react2Activation measures from this moment, so this call has to come before it.
    deactivationMoment_ = platform::Clock::nowMs();
}

void StatsWrapper::react2Activation() {
    deactivatedTime = platform::Clock::nowMs() - deactivationMoment_;
}
