/*
 * Tests a store of named values that lives in memory and reaches its file only through flush().
 * The usual path is to set values, flush, and open a second store on the same folder and name,
 * which can know only what is on disk. Damaged, oversized and deeply nested files must open empty
 * and be replaced by the next flush. The later tests fork processes that are killed in mid-flush
 * or flush at the same time, and check that a reader finds one whole round of content, never a
 * mix. They rely on the temporary file, the rename and the lock file beside the store.
 */
#include "platform/core/LocalStore.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::LocalStore;

// Each test gets a folder of its own, removed afterwards.
class LocalStoreTest : public ::testing::Test {
protected:
    // The process id and the test name keep parallel runs apart, and a folder left by an earlier
    // run under the same name is cleared. The folder is not created here, as a flush or
    // writeFile() makes it. The log is silenced because many tests provoke failures.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / ("store_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(folder);
        platform::Log::setSink([](std::string_view) {});
    }
    void TearDown() override {
        // The sink has to go before the next test: one test installs a sink that refers to its own
        // local vector, which no longer exists by now.
        platform::Log::setSink({});
        fs::remove_all(folder);
    }
    // The stream is a temporary, so the file is closed by the end of the statement and a store
    // opened next sees all the bytes. Binary mode writes them unchanged.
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
    // Sixteen numbers with -1 at index 14, then a boolean at index 16, which must not come back as
    // the number 0.
    for (int i = 0; i < 16; ++i) info.push_back(i == 14 ? -1 : 0);
    info.push_back(false);
    store.set("UserInfo", info);
    store.set("playerUID", "PL_0123456789_042");
    store.set("playerHistory", "");
    store.set("gone", 5);
    store.remove("gone");

    // A second store sees only the disk, so it shows that set() alone has written nothing.
    EXPECT_FALSE(LocalStore(folder.string(), "StrategyGame/Saves").has("UserInfo"));
    // A half-written temporary file left by a crash is neither read nor left behind.
    writeFile(store.path() + ".tmp", "{\"UserInfo\":[");
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(store.path() + ".tmp"));
    // The slash in the name must not turn into a subfolder.
    EXPECT_EQ(fs::path(store.path()).parent_path(), folder);

    const LocalStore again(folder.string(), "StrategyGame/Saves");
    EXPECT_EQ(again.get("UserInfo"), info);
    EXPECT_TRUE(again.get("UserInfo")[16].is_boolean());
    EXPECT_EQ(again.get("playerUID"), "PL_0123456789_042");
    // An empty text is a value like any other and is not the same as a missing key.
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
        // Only asked for the file's path. The store under test is built after the bytes are
        // written, so that it meets the damaged file.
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
    // The folder is empty, so remove() can delete it. The value is not set again: the failed flush
    // must still count it as unwritten.
    fs::remove(store.path());
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(LocalStore(folder.string(), "Saves").get("playerHistory"), "0,1;");
}

TEST_F(LocalStoreTest, WithoutAFolderTheStoreStaysInMemory) {
    const fs::path saved = fs::current_path();
    fs::create_directories(folder);
    // With the working directory moved into an empty folder, a file written by mistake to a
    // relative path would show up in the check below. The old directory is restored before
    // TearDown() deletes this one.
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
        // One line for the opening, the set and the flush together, since the list is cleared for
        // each name.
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
    // Reading starts only after all names are written, so a name that shared a file with a later
    // one would find the later one's text here.
    for (const char* name : names) EXPECT_EQ(LocalStore(folder.string(), name).get("name"), name);
}

TEST_F(LocalStoreTest, BrokenTextDoesNotStopAFlush) {
    LocalStore store(folder.string(), "Saves");
    // The byte 0xFF occurs nowhere in valid UTF-8. The flush writes the replacement character for
    // it and keeps the rest of the text.
    store.set("playerHistory", std::string("ok\xFF", 3));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(LocalStore(folder.string(), "Saves").get("playerHistory"), "ok\uFFFD");
}

// A file nested far deeper than any store value opens as damaged, so the next flush cannot recurse
// through it; brackets inside texts are no nesting.
TEST_F(LocalStoreTest, DeeplyNestedFilesOpenAsDamagedAndFlushSafely) {
    // Builds an array nested to the given depth: nested(2) is {"UserInfo":[[]]}.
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
        // Each case holds one of the two keys or both, so finding either means the file was
        // accepted.
        EXPECT_EQ(store.has("UserInfo") || store.has("playerHistory"), c.kept);
        store.set("playerUID", "PL_5");
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(LocalStore(folder.string(), "Saves").get("playerUID"), "PL_5");
    }
}

TEST_F(LocalStoreTest, OversizedFilesAreNotReadAndDamagedOnesAreSetAsideByTheFirstFlush) {
    struct Case {
        const char* name;
        std::string bytes;
        bool damaged;
    };
    // The 8 bytes are the frame around the text, six before it and two after, which makes the file
    // exactly as long as the limit.
    const std::string biggest = "{\"p\":\"" + std::string(LocalStore::maxFileBytes - 8, 'x') + "\"}";
    ASSERT_EQ(biggest.size(), LocalStore::maxFileBytes);
    // The file one byte over only has a space added and is still well-formed, so nothing but its
    // size can get it refused.
    const Case cases[] = {
        {"at the limit", biggest, false},
        {"one byte over", biggest + " ", true},
        {"cut short", "{\"p\":", true},
        {"no object", "[]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        LocalStore probe(folder.string(), "Saves");
        writeFile(probe.path(), c.bytes);
        LocalStore store(folder.string(), "Saves");
        EXPECT_EQ(store.damaged(), c.damaged);
        EXPECT_EQ(store.has("p"), !c.damaged);
        // parse() must give the same verdict on the bytes as opening the file does, the size limit
        // included.
        EXPECT_EQ(LocalStore::parse(c.bytes).has_value(), !c.damaged);
        store.set("p", 1);
        // None of the files contains "q", so reading it back at the end proves that this flush
        // replaced the file.
        store.set("q", 1);
        ASSERT_TRUE(store.flush());
        EXPECT_FALSE(store.damaged());
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find(".damaged") != std::string::npos)
                aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), c.damaged ? 1u : 0u);
        if (c.damaged) {
            std::ifstream in(aside[0], std::ios::binary);
            const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Compared inside EXPECT_TRUE, so a mismatch does not print texts as long as the file.
            EXPECT_TRUE(kept == c.bytes);
            // Only the first flush sets a file aside.
            ASSERT_TRUE(store.flush());
            // The three entries are the store's file, its lock file and the one file set aside; a
            // second flush must not add another.
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
        }
        EXPECT_EQ(LocalStore(folder.string(), "Saves").get("q"), 1);
    }
}

TEST_F(LocalStoreTest, AFlushOverTheSizeLimitFailsAndKeepsTheFileThatCanBeRead) {
    LocalStore store(folder.string(), "Saves");
    store.set("p", "small");
    ASSERT_TRUE(store.flush());
    // The text alone fills the limit, so with the key and quotes around it the file would be too
    // long. The flush fails and the old file stays readable.
    store.set("p", std::string(LocalStore::maxFileBytes, 'x'));
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(LocalStore(folder.string(), "Saves").get("p"), "small");
    store.set("p", "small again");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(LocalStore(folder.string(), "Saves").get("p"), "small again");
}

// The content a flush of round n writes: its number, and a text whose length and letter follow from it,
// so a reader can tell a whole file from a mix of two.
LocalStore::Value contentOf(int n) {
    // Adding 1000 keeps the remainders from going negative for round -1. Round 1 gives 1001 % 13 =
    // 0 and a length of 1000, round 2 gives 1 and 8000, so neighbouring rounds always differ in
    // length.
    const std::size_t length = 1000 + static_cast<std::size_t>((n + 1000) % 13) * 7000;
    return {{"n", n}, {"pad", std::string(length, static_cast<char>('a' + (n + 1000) % 26))}};
}

// Sets both keys from the same round and does not flush; the caller decides when the file is
// written.
void store(LocalStore& s, int n) {
    const LocalStore::Value v = contentOf(n);
    s.set("n", v["n"]);
    s.set("pad", v["pad"]);
}

// The round the file holds, checked whole; -2000 when it is not.
int wholeRound(const fs::path& folder) {
    const LocalStore s(folder.string(), "Saves");
    // -2000 lies below every round the tests write, the lowest being -1. A missing file ends here
    // too, because "n" is then null.
    if (s.damaged() || !s.get("n").is_number_integer()) return -2000;
    const int n = s.get("n").get<int>();
    return s.get("pad") == contentOf(n)["pad"] ? n : -2000;
}

class StoreKillTest : public LocalStoreTest {
protected:
    void TearDown() override {
        // The hook is static and not tied to one store, so it is cleared before the shared cleanup
        // runs.
        LocalStore::setFlushHook({});
        LocalStoreTest::TearDown();
    }
};

TEST_F(StoreKillTest, AKillAtAnyStepOfAFlushLeavesTheOldOrTheNewContentWhole) {
    using Step = LocalStore::FlushStep;
    // The rename is the point where the content changes: a kill at any step before it leaves round
    // 1, and only a kill after it shows round 2.
    const struct {
        Step step;
        int expected;
    } cases[] = {
        {Step::TempMade, 1},     {Step::HalfWritten, 1}, {Step::BeforeSync, 1},
        {Step::BeforeRename, 1}, {Step::AfterRename, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        fs::remove_all(folder);
        LocalStore first(folder.string(), "Saves");
        store(first, 1);
        ASSERT_TRUE(first.flush());
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves by _exit() or is killed, so it never returns into the test framework or
        // runs TearDown(), which would delete the folder under the parent.
        if (child == 0) {
            // At the chosen step the child reports through the pipe and then stops itself, which
            // holds the flush at exactly that point until the parent kills it.
            LocalStore::setFlushHook([&](Step s) {
                if (s != c.step) return;
                const char signal = 1;
                (void)!::write(ready[1], &signal, 1);
                ::raise(SIGSTOP);
            });
            LocalStore s(folder.string(), "Saves");
            store(s, 2);
            s.flush();
            ::_exit(0);
        }
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        int status = 0;
        // The byte only says that the step was reached. WUNTRACED makes waitpid() return once the
        // child has really stopped, so the kill cannot land later in the flush.
        ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
        EXPECT_TRUE(WIFSTOPPED(status));
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        ::close(ready[1]);

        EXPECT_EQ(wholeRound(folder), c.expected);
        // A leftover temporary file and the dead copy's lock harm no later flush.
        LocalStore later(folder.string(), "Saves");
        store(later, 3);
        ASSERT_TRUE(later.flush());
        EXPECT_FALSE(fs::exists(later.path() + ".tmp"));
        EXPECT_EQ(wholeRound(folder), 3);
    }
}

TEST_F(StoreKillTest, KillsAtRandomMomentsNeverLeaveAMixedFile) {
    {
        LocalStore first(folder.string(), "Saves");
        store(first, -1);
        ASSERT_TRUE(first.flush());
    }
    // The fixed seed repeats the same delays, each below 15 ms; where in a flush the kill lands
    // still varies with scheduling.
    std::mt19937 rng(5);
    int last = -1;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end and only the kill stops it. It starts one above the last round
            // seen on disk, so the numbers in the file can only rise.
            for (int n = last + 1;; ++n) {
                LocalStore s(folder.string(), "Saves");
                store(s, n);
                s.flush();
            }
        }
        ::usleep(rng() % 15000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const int now = wholeRound(folder);
        // Covers both failures: an older round is smaller than the last one, and a mixed file
        // gives -2000.
        ASSERT_GE(now, last) << "round " << round;
        last = now;
    }
}

TEST_F(StoreKillTest, TwoCopiesFlushingAtOnceNeverMixTheirFiles) {
    {
        LocalStore first(folder.string(), "Saves");
        store(first, 0);
        ASSERT_TRUE(first.flush());
    }
    pid_t children[2];
    for (int k = 0; k < 2; ++k) {
        children[k] = ::fork();
        ASSERT_GE(children[k], 0);
        if (children[k] == 0) {
            LocalStore s(folder.string(), "Saves");
            // Copy 0 writes rounds 1, 3, 5, ..., copy 1 rounds 2, 4, ...: files of different lengths.
            for (int i = 0; i < 150; ++i) {
                // With i from 0 to 149, copy 0 ends at round 299 and copy 1 at round 300.
                store(s, 2 * i + 1 + k);
                // A copy flushing in a tight loop can keep the lock from the other past the brief wait
                // on a loaded machine; that flush fails as it should, and is tried again.
                int tries = 0;
                while (!s.flush())
                    if (++tries == 20) ::_exit(1);
            }
            ::_exit(0);
        }
    }
    int seen = 0;
    for (int k = 0; k < 2; ++k) {
        int status = 0;
        // WNOHANG returns 0 while the child still runs, so the parent keeps reading the file
        // during the flushes, and each read must find a whole round.
        while (::waitpid(children[k], &status, WNOHANG) == 0) {
            EXPECT_NE(wholeRound(folder), -2000);
            ++seen;
        }
        // Exit code 0 means that the copy got all its rounds written; 20 failed tries in a row end
        // it with 1.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_NE(wholeRound(folder), -2000);
}

TEST_F(StoreKillTest, AFlushWaitsBrieflyForAnotherCopyAndThenFails) {
    LocalStore s(folder.string(), "Saves");
    store(s, 4);
    ASSERT_TRUE(s.flush());
    // Opened without O_CREAT, so this works only because the flush above left its lock file
    // behind.
    const int held = ::open((s.path() + ".lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // flock() belongs to the open file and not to the process, so this lock blocks the store's own
    // flush although both run in the same process.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    store(s, 5);
    EXPECT_FALSE(s.flush());
    ::close(held);
    // Closing the descriptor dropped the lock. Round 5 is still held in memory after the failed
    // flush and is written now.
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(wholeRound(folder), 5);
}

}  // namespace
