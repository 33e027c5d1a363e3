/*
 * Takes one fuzz input through a whole life of the save. check() seeds the scratch folder from the
 * bytes, opens an account and its history there, records a game, flushes, then opens both again
 * and compares. saveRoundTrip() wraps this in an empty folder, a fixed wall clock and a silent
 * log, and removes them afterwards. The folder, clock and log sink are shared by the whole
 * process, so runs must follow one another and never overlap.
 */
#include "SaveRoundTrip.h"

#include "PlayHstory.h"
#include "PlayersAccount.h"
#include "StatsWrapper.h"
#include "platform/core/Clock.h"
#include "platform/core/LocalStore.h"
#include "platform/core/Log.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fuzzing {
namespace {

namespace fs = std::filesystem;

// The wall time is fixed so that the same bytes give the same run each time.
constexpr std::int64_t kWallMs = 1798545600000;

// A folder of this process's own, in memory where the system offers one: a flush syncs to disk.
const fs::path& scratch() {
    // The folder is chosen once per process. The error_code overload makes a missing /dev/shm
    // count as "not a directory" instead of throwing.
    static const fs::path folder = [] {
        std::error_code ec;
        const fs::path shm = "/dev/shm";
        const fs::path base =
            fs::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0 ? shm : fs::temp_directory_path();
        return base / ("save_roundtrip_" + std::to_string(::getpid()));
    }();
    return folder;
}

struct Reading {
    int langId;
    bool mute;
    bool returning;
    int best;
    int otherBest;
    std::string history;
    std::int64_t lastPlayed;
    std::string uid;

    bool operator==(const Reading&) const = default;
};

Reading read(const PlayersAccount& acc) {
    return {acc.getLangId(),     acc.isMute(),           acc.wasPreviouslyIn(),     acc.getBestScore(0),
            acc.getBestScore(1), acc.getHistoryString(), acc.getLastPlayedMoment(), acc.playerUID()};
}

// 30 and 57 have no symbol of their own and read back as 28 and 55.
int readBack(int v) {
    // For example, m = 3 and e = 3 are stored as 9 * 3 + 3 = 30 and read back as 28, which is m =
    // 3 and e = 1.
    return v == 30 ? 28 : (v == 57 ? 55 : v);
}

// Reads four bytes, highest first, with zeros for those past the end: the two bytes 01 02 give
// 0x01020000. The memcpy keeps the bit pattern, so FF FF FF FF becomes -1.
std::int32_t int32At(const std::uint8_t* data, std::size_t size, std::size_t from) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | (from + i < size ? data[from + i] : 0u);
    std::int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}

bool hasDamagedCopy() {
    for (const auto& entry : fs::directory_iterator(scratch()))
        if (entry.path().filename().string().find(".damaged") != std::string::npos) return true;
    return false;
}

std::string check(const std::uint8_t* data, std::size_t size) {
    const std::string rest = size > 1 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : "";
    // Empty input counts as file mode and tests an empty save file.
    const bool historyMode = size > 0 && (data[0] & 1) != 0;
    const std::string savePath = (scratch() / "StrategyGame.Saves.json").string();
    bool damaged = false;
    if (historyMode) {
        // The store writes this file itself, so only the history string can be bad and damaged
        // stays false.
        platform::LocalStore seed(scratch().string(), PlayersAccount::STORE_NAME);
        seed.set(PlayersAccount::KEY_HISTORY, rest);
        if (!seed.flush()) return "";  // too long to be a save at all
    } else {
        std::ofstream(savePath, std::ios::binary) << rest;
        // The parser's verdict is the expectation: opening the account must leave a ".damaged"
        // copy exactly when the text does not parse.
        damaged = !platform::LocalStore::parse(rest).has_value();
    }
    // The points, gap and settings of the recorded game come from the input's tail.
    const int points = int32At(data, size, size >= 4 ? size - 4 : 0);
    // The remainder keeps the sign, so lang runs from -4 to 2 and setLangId also gets values below
    // zero. Inputs under eight bytes use the same bytes for points and language.
    const int lang = static_cast<int>(int32At(data, size, size >= 8 ? size - 8 : 0) % 4) - 1;

    Reading first;
    std::vector<int> expectedTriples;
    {
        StatsWrapper stats;
        stats.init("");
        PlayersAccount acc(scratch().string());
        if (damaged != hasDamagedCopy()) return "a damaged file was not set aside, or a good one was";
        if (!PlayersAccount::isPlayerUID(acc.playerUID())) return "identifier of the wrong form";
        PlayHstory history;
        history.init(acc);
        const std::vector<int> before = history.getAllHistory();
        if (before != PlayHstory::decode(acc.getHistoryString())) return "history not decoded from the save";
        // Each record takes three consecutive values, read below as m, e and p.
        if (before.size() % 3 != 0 || before.size() > 3 * PlayHstory::MAX_RECORDS)
            return "history list malformed";
        (void)read(acc);

        history.fixPlaying(points);
        const std::vector<int>& after = history.getAllHistory();
        if (after.size() < 3) return "no record added";
        const int m = after[after.size() - 3];
        const int e = after[after.size() - 2];
        const int p = after[after.size() - 1];
        if (m < 0 || m > 9 || e < 0 || e > 8 || p < 0 || p > PlayHstory::MAX_POINTS)
            return "record out of range";
        expectedTriples = after;
        // Only the newest record is adjusted, since the older ones have already been through
        // decode. m and e share one symbol. p takes one below 90 and two from there on: 120 splits
        // into 1 and 30 and reads back as 90 + 28 = 118.
        const int v = readBack(9 * m + e);
        expectedTriples[after.size() - 3] = v / 9;
        expectedTriples[after.size() - 2] = v % 9;
        expectedTriples[after.size() - 1] = p < 90 ? readBack(p) : 90 * readBack(p / 90) + readBack(p % 90);

        acc.fixGameResults(points, points, points);
        acc.changeDiamonds(points);
        acc.setLangId(lang);
        acc.setMute((points & 1) != 0);
        // Taken after the last change and before the flush, so this is exactly what the reopened
        // save must show.
        first = read(acc);
        if (!acc.doFlush()) {
            // Only a history that has grown past what a save may hold is refused.
            if (acc.getHistoryString().size() < platform::LocalStore::maxFileBytes - 4096)
                return "flush failed";
            return "";
        }
    }
    // The first account and history are gone by now, so these values can only come from the
    // folder.
    PlayersAccount again(scratch().string());
    PlayHstory reread;
    reread.init(again);
    if (!(read(again) == first)) return "the reopened save reads differently";
    if (reread.getAllHistory() != expectedTriples) return "the reopened history differs";
    return "";
}

}  // namespace

std::string saveRoundTrip(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    // hasDamagedCopy() looks at every file in the folder, so a copy left by an earlier run would
    // spoil the next verdict.
    fs::remove_all(scratch(), ec);
    fs::create_directories(scratch(), ec);
    platform::Clock::setWallSource([] { return kWallMs; });
    platform::Log::setSink([](std::string_view) {});
    const std::string why = check(data, size);
    platform::Log::setSink({});
    platform::Clock::setWallSource({});
    fs::remove_all(scratch(), ec);
    return why;
}

}  // namespace fuzzing
