/*
 * Gives each test an empty folder, clocks that read plain members, a fixed random seed and a list
 * of logged lines. SetUp installs callbacks that hold a pointer to the fixture, and TearDown takes
 * them out again before the object goes. A derived fixture with its own SetUp or TearDown must
 * call these.
 */
#pragma once

#include "PlayersAccount.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A folder of its own for each test, both clocks under the test's hand, the debug log captured.
class AppServicesFixture : public ::testing::Test {
protected:
    // 2026-12-29 12:00:00 UTC.
    static constexpr std::int64_t kStartWallMs = 1798545600000;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes running side by side apart; the suite and test names
        // do so within one process.
        std::string name = std::string("services_") + std::to_string(::getpid()) + "_" +
                           info->test_suite_name() + "_" + info->name();
        // Parameterised test names hold slashes; the folder must be one name.
        for (char& ch : name) ch = ch == '/' ? '_' : ch;
        folder = std::filesystem::temp_directory_path() / name;
        // Clears what an interrupted run with the same name may have left.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        wallMs = kStartWallMs;
        nowMs = 0;
        // The lambdas read the members at each call, so a test moves time just by assigning to
        // wallMs or nowMs. Neither clock moves the other.
        platform::Clock::setWallSource([this] { return wallMs; });
        platform::Clock::setSource([this] { return nowMs; });
        // The same seed before each test keeps its random numbers independent of the tests run
        // earlier.
        platform::Random::seed(7);
        platform::Log::setSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        platform::Log::setSink({});
        platform::Clock::setSource({});
        platform::Clock::setWallSource({});
        std::filesystem::remove_all(folder);
    }

    std::string savePath() const { return (folder / "StrategyGame.Saves.json").string(); }

    // A file that cannot be opened gives an empty string, which savedJson turns into a discarded
    // value instead of an exception.
    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before a caller reads the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // The save as it stands on disk.
    nlohmann::json savedJson() const { return nlohmann::json::parse(readFile(savePath()), nullptr, false); }

    std::filesystem::path folder;
    std::int64_t wallMs = 0;
    std::int64_t nowMs = 0;
    std::vector<std::string> logLines;
};
