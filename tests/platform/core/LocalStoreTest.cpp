#include "platform/core/LocalStore.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

TEST_F(LocalStoreTest, NamesThatAreNoPlainFileNameAreRefusedAndDistinctNamesKeepApart) {
    // Refused: the store reads nothing, writes nothing and says so in the log.
    std::vector<std::string> lines;
    platform::Log::setSink([&](std::string_view line) { lines.emplace_back(line); });
    fs::create_directories(folder);
    for (const char* bad :
         {"", ".", "..", "/", "~", "a/", "/a", "a//b", "../../escape/Saves", "a b", "a.b", "a\\b"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(bad)));
        lines.clear();
        LocalStore store(folder.string(), bad);
        store.set("playerUID", "PL_4");
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(store.path().empty());
        EXPECT_EQ(lines.size(), 1u);
    }
    EXPECT_TRUE(fs::is_empty(folder));

    // Accepted names, however alike, never share a file.
    const char* names[] = {"a/b", "a_b", "a-b", "ab", "a", "StrategyGame/Saves", "StrategyGame_Saves"};
    for (const char* name : names) {
        LocalStore store(folder.string(), name);
        EXPECT_EQ(fs::path(store.path()).parent_path(), folder) << name;
        store.set("name", name);
        ASSERT_TRUE(store.flush()) << name;
    }
    for (const char* name : names) EXPECT_EQ(LocalStore(folder.string(), name).get("name"), name);
}

TEST_F(LocalStoreTest, BrokenTextDoesNotStopAFlush) {
    LocalStore store(folder.string(), "Saves");
    store.set("playerHistory", std::string("ok\xFF", 3));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(LocalStore(folder.string(), "Saves").get("playerHistory"), "ok\uFFFD");
}

// A file nested far deeper than any store value opens as damaged, so the next flush cannot recurse
// through it; brackets inside texts are no nesting.
TEST_F(LocalStoreTest, DeeplyNestedFilesOpenAsDamagedAndFlushSafely) {
    const auto nested = [](int levels) {
        return "{\"UserInfo\":" + std::string(levels, '[') + std::string(levels, ']') + "}";
    };
    struct Case {
        const char* name;
        std::string bytes;
        bool kept;
    };
    const Case cases[] = {
        {"the store's own shape", "{\"UserInfo\":[0,1,[2]],\"playerHistory\":\"0,1;\"}", true},
        {"brackets inside a text", "{\"playerHistory\":\"" + std::string(5000, '[') + "\"}", true},
        {"a few levels", nested(6), true},
        {"deep", nested(100), false},
        {"very deep", nested(75000), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder / "Saves.json";
        writeFile(path, c.bytes);
        LocalStore store(folder.string(), "Saves");
        EXPECT_EQ(store.has("UserInfo") || store.has("playerHistory"), c.kept);
        store.set("playerUID", "PL_5");
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(LocalStore(folder.string(), "Saves").get("playerUID"), "PL_5");
    }
}

}  // namespace
