#include "platform/core/AnalyticsClient.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {

// Only plain characters of the identifier reach the file name.
std::string plainName(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                           ch == '_' || ch == '-';
        out += plain ? ch : '_';
    }
    return out;
}

}  // namespace

AnalyticsClient::AnalyticsClient(const std::string& folder, const std::string& trackingId) {
    if (!folder.empty())
        path_ = (std::filesystem::path(folder) / ("analytics_" + plainName(trackingId) + ".jsonl")).string();
}

void AnalyticsClient::trackEvent(const std::string& category, const std::string& action,
                                 const std::optional<std::string>& label, std::optional<std::int64_t> value) {
    if (path_.empty()) return;
    nlohmann::json event = {{"time", Clock::wallMs()}, {"category", category}, {"action", action}};
    event["label"] = label ? nlohmann::json(*label) : nlohmann::json();
    event["value"] = value ? nlohmann::json(*value) : nlohmann::json();
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0 && st.st_size > 0 &&
        st.st_size + static_cast<std::int64_t>(line.size()) > rotateBytes)
        std::rename(path_.c_str(), (path_ + ".1").c_str());
    // One write of a whole line in append mode: lines of two copies of the game never interleave.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    // One line in the debug log is enough when the folder cannot take events at all.
    if (!ok && !warned_) {
        warned_ = true;
        Log::write("Analytics: cannot write \"" + path_ + "\": " + std::strerror(errno));
    }
}

}  // namespace platform
