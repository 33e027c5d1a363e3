#pragma once

#include "platform/core/AnalyticsClient.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// Turns the game's moments into analytics events: category the player identifier, then an action, an
// optional label and an optional value.
class StatsWrapper {
public:
    static inline StatsWrapper* stats = nullptr;
    // The analytics account the events belong to.
    static constexpr const char* TRACKING_ID = "RS-STRATEGY-1";
    // The longest history label.
    static constexpr std::size_t HISTORY_LABEL_CHARS = 400;

    StatsWrapper();
    StatsWrapper(const StatsWrapper&) = delete;
    StatsWrapper& operator=(const StatsWrapper&) = delete;
    ~StatsWrapper();

    // Takes the player identifier from the save and opens the event log in `folder` (the app's own
    // writable folder). Events before init are dropped.
    void init(const std::string& folder);

    void logPlayStart();
    void logScreenOpened(const std::string& nm);
    void logText(const std::string& string);
    void logPlayEnd();
    void logPlayResult(int scr);
    void logPlayRounds(int scr);
    void logPlayHistory(const std::string& str);
    void logAdsShown(int providerId, int numAdsCalled, int numIncentsCalled);
    void logIncentShown(int numAdsCalled, int numIncentsCalled);
    void logRubiesChanged(int dv);
    void logPurchase(int goodId);

    void react2Deactivation();
    void react2Activation();

    // Length of the last absence, in ms.
    std::int64_t deactivatedTime = 0;

private:
    void send(const std::string& action, const std::optional<std::string>& label = std::nullopt,
              std::optional<std::int64_t> value = std::nullopt);
    void sendNumber(const std::string& action, std::int64_t n);

    std::string playerId_;
    std::unique_ptr<platform::AnalyticsClient> client_;
    std::int64_t playStart_ = 0;
    std::int64_t deactivationMoment_ = 0;
};
