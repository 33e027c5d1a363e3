#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PlayersAccount;

// One record per finished game (its points and the time since the previous one), stored as a compact
// base-90 string in the save and kept decoded in memory for the history graph.
class PlayHstory {
public:
    static inline PlayHstory* history = nullptr;

    // The digit alphabet: a symbol's value is the position of its first occurrence. t and T stand
    // twice, so 30 and 57 read back as 28 and 55.
    static const std::string numDigs;
    static constexpr int BASE = 90;
    // What one record can hold; larger points and gaps are recorded at these limits.
    static constexpr int MAX_POINTS = BASE * BASE - 1;
    static constexpr std::int64_t MAX_GAP_SECONDS = 999'999'999;
    // The newest records kept in memory; the stored string keeps them all.
    static constexpr std::size_t MAX_RECORDS = 1000;

    PlayHstory();
    PlayHstory(const PlayHstory&) = delete;
    PlayHstory& operator=(const PlayHstory&) = delete;
    ~PlayHstory();

    // Keeps the save, decodes its history and reads the moment of the last record.
    void init(PlayersAccount& acc);
    // Appends a record for a finished game, in memory and to the save.
    void fixPlaying(int points);
    // Three numbers per record, oldest first: time mantissa, time exponent, points.
    const std::vector<int>& getAllHistory() const { return historyAr_; }

    // The record of `points` after a gap of `gapSeconds`, both clamped to what a record holds.
    static std::string encodeRecord(int points, std::int64_t gapSeconds);
    // The triples of a history string, at most the newest MAX_RECORDS of them. `missing` gets the
    // number of symbols the last record lacks (a damaged string ends mid-record; they read as 0).
    static std::vector<int> decode(std::string_view text, std::size_t* missing = nullptr);

private:
    PlayersAccount* account_ = nullptr;
    std::vector<int> historyAr_;
    std::int64_t lastPlayerMoment_ = 0;
    std::size_t missingSymbols_ = 0;
};
