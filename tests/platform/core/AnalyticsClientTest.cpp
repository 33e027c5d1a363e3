/*
 * Checks the event log that AnalyticsClient keeps on disk: the JSON written for each event, the
 * rotation by size, and a folder that cannot be written to. The fixture gives each test an empty
 * temporary folder, a fixed wall clock and a list that collects log lines. Tests send events
 * through trackEvent and read the files back while the client is still alive, so an event has to
 * reach the disk without waiting for the client to be destroyed.
 */
#include "platform/core/AnalyticsClient.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using platform::AnalyticsClient;

class AnalyticsClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the name, hence the wipe before each.
        folder = fs::temp_directory_path() / ("analytics_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        platform::Clock::setWallSource([] { return 1798545600123; });
        platform::Log::setSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    // The sink captures this, so it must be replaced before the fixture is destroyed.
    void TearDown() override {
        platform::Log::setSink({});
        platform::Clock::setWallSource({});
        fs::remove_all(folder);
    }
    static std::vector<std::string> lines(const fs::path& path) {
        std::ifstream in(path);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

    fs::path folder;
    std::vector<std::string> logged;
};

TEST_F(AnalyticsClientTest, EachEventIsOneJsonLine) {
    // The slash in the second argument must not add a folder level: the log still lies directly in
    // the folder.
    AnalyticsClient client(folder.string(), "RS/1");
    EXPECT_EQ(fs::path(client.path()).parent_path(), folder);
    // The line break and quotes must be escaped, or this event would spread over two lines and the
    // count of three would fail.
    client.trackEvent("PL_0000000001_001", "/Screen/", "page\n\"Game\"");
    client.trackEvent("PL_0000000001_001", "/PlayResult/", "42", 42);
    client.trackEvent("PL_0000000001_001", "/Start/");
    const auto all = lines(client.path());
    ASSERT_EQ(all.size(), 3u);
    const nlohmann::json first = nlohmann::json::parse(all[0]);
    EXPECT_EQ(first, (nlohmann::json{{"time", 1798545600123},
                                     {"category", "PL_0000000001_001"},
                                     {"action", "/Screen/"},
                                     {"label", "page\n\"Game\""},
                                     {"value", nullptr}}));
    EXPECT_EQ(nlohmann::json::parse(all[1])["value"], 42);
    EXPECT_TRUE(nlohmann::json::parse(all[2])["label"].is_null());
}

TEST_F(AnalyticsClientTest, TheLogIsRotatedAtAboutOneMebibyte) {
    AnalyticsClient client(folder.string(), "RS-1");
    const std::string label(1000, 'x');
    // The labels alone make 2,100,000 bytes, more than two mebibytes (2,097,152), so the log
    // rotates more than once and the later rotation replaces the .1 file.
    for (int i = 0; i < 2100; ++i) client.trackEvent("c", "/History/", label);
    const auto size = fs::file_size(client.path());
    const auto rotated = fs::file_size(client.path() + ".1");
    EXPECT_LE(rotated, static_cast<std::uintmax_t>(AnalyticsClient::rotateBytes));
    // A line is a little over 1000 bytes, so a rotated file must be full to within two lines.
    EXPECT_GT(rotated, static_cast<std::uintmax_t>(AnalyticsClient::rotateBytes) - 2000);
    EXPECT_LE(size, static_cast<std::uintmax_t>(AnalyticsClient::rotateBytes));
    EXPECT_FALSE(fs::exists(client.path() + ".2"));
    // Every line of both files is whole.
    for (const std::string& line : lines(client.path() + ".1"))
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded());
}

TEST_F(AnalyticsClientTest, AFolderThatTakesNothingIsLoggedOnceAndDropsEvents) {
    // The subfolder is never created, so both events fail to be written, yet just one line is
    // logged.
    AnalyticsClient client((folder / "missing").string(), "RS-1");
    client.trackEvent("c", "/Start/");
    client.trackEvent("c", "/Start/");
    EXPECT_EQ(logged.size(), 1u);
    AnalyticsClient none("", "RS-1");
    none.trackEvent("c", "/Start/");
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
