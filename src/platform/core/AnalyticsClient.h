#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The analytics client: each event becomes one JSON line (time in ms of Unix time, category, action,
// label, value; null where an event has none) appended to an event log in the app's folder. The log of
// one tracking identifier is one file; at about 1 MiB it is rotated to a single ".1" file.
class AnalyticsClient {
public:
    static constexpr std::int64_t rotateBytes = 1 << 20;

    // With no folder every event is dropped.
    AnalyticsClient(const std::string& folder, const std::string& trackingId);

    void trackEvent(const std::string& category, const std::string& action,
                    const std::optional<std::string>& label = std::nullopt,
                    std::optional<std::int64_t> value = std::nullopt);

    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool warned_ = false;
};

}  // namespace platform
