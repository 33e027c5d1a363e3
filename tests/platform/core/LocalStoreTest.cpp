#include "platform/core/LocalStore.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::LocalStore;

// Each test gets a folder of its own, removed afterwards.
class LocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / ("store_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(folder);
        platform::Log::setSink([](std::string_view) {});
    }
    void TearDown() override {
        platform::Log::setSink({});
        fs::remove_all(folder);
    }
    void writeFile(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path folder;
};

TEST_F(LocalStoreTest, ValuesReachTheDiskOnlyByFlushAndComeBackWhole) {
    LocalStore store(folder.string(), "StrategyGame/Saves");
    EXPECT_FALSE(store.has("UserInfo"));
    EXPECT_TRUE(store.get("UserInfo").is_null());
    LocalStore::Value info = LocalStore::Value::array();
    for (int i = 0; i < 16; ++i) info.push_back(i == 14 ? -1 : 0);
    info.push_back(false);
    store.set("UserInfo", info);
    store.set("playerUID", "PL_0123456789_042");
    store.set("playerHistory", "");
    store.set("gone", 5);
    store.remove("gone");

    EXPECT_FALSE(LocalStore(folder.string(), "StrategyGame/Saves").has("UserInfo"));
    // A half-written temporary file left by a crash is neither read nor left behind.
    writeFile(store.path() + ".tmp", "{\"UserInfo\":[");
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(store.path() + ".tmp"));
    EXPECT_EQ(fs::path(store.path()).parent_path(), folder);

    const LocalStore again(folder.string(), "StrategyGame/Saves");
    EXPECT_EQ(again.get("UserInfo"), info);
    EXPECT_TRUE(again.get("UserInfo")[16].is_boolean());
    EXPECT_EQ(again.get("playerUID"), "PL_0123456789_042");
    EXPECT_TRUE(again.has("playerHistory"));
    EXPECT_FALSE(again.has("gone"));
    // Another name is another store.
    EXPECT_FALSE(LocalStore(folder.string(), "Other").has("UserInfo"));
}

TEST_F(LocalStoreTest, DamagedFilesOpenEmptyAndTheNextFlushRepairsThem) {
    const char* damaged[] = {
        "",
        "{\"UserInfo\":[0,0,",               // cut short mid-write
        "{\"playerUID\":\"PL_1\"}trailing",  // garbage after the object
        "[1,2,3]",                           // not a table of keys
        "\"text\"",
        "\xFF\xFE\x00\x01",
    };
    for (const char* bytes : damaged) {
        SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
        LocalStore probe(folder.string(), "Saves");
        writeFile(probe.path(), bytes);
        LocalStore store(folder.string(), "Saves");
        EXPECT_TRUE(store.get("UserInfo").is_null());
        EXPECT_FALSE(store.has("playerUID"));
        store.set("playerUID", "PL_2");
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(LocalStore(folder.string(), "Saves").get("playerUID"), "PL_2");
    }
}

TEST_F(LocalStoreTest, AFailedFlushKeepsTheValuesForTheNextOne) {
    LocalStore store(folder.string(), "Saves");
    // A folder in the file's place: the rename cannot replace it.
    fs::create_directories(store.path());
    store.set("playerHistory", "0,1;");
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(fs::exists(store.path() + ".tmp"));
    EXPECT_EQ(store.get("playerHistory"), "0,1;");
    fs::remove(store.path());
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(LocalStore(folder.string(), "Saves").get("playerHistory"), "0,1;");
}

TEST_F(LocalStoreTest, WithoutAFolderTheStoreStaysInMemory) {
    const fs::path saved = fs::current_path();
    fs::create_directories(folder);
    fs::current_path(folder);
    LocalStore store("", "Saves");
    store.set("playerUID", "PL_3");
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.get("playerUID"), "PL_3");
    EXPECT_TRUE(fs::is_empty(folder));
    fs::current_path(saved);
}

TEST_F(LocalStoreTest, NamesStayInsideTheFolderAndBrokenTextDoesNotStopAFlush) {
    LocalStore store(folder.string(), "../../escape/Saves");
    EXPECT_EQ(fs::path(store.path()).parent_path(), folder);
    store.set("playerHistory", std::string("ok\xFF", 3));
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(fs::exists(store.path()));
    EXPECT_EQ(LocalStore(folder.string(), "../../escape/Saves").get("playerHistory"), "ok\uFFFD");
}

}  // namespace
