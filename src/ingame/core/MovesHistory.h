#pragma once

#include <cstdint>
#include <vector>

// A log of packed move events with a read cursor.
class MovesHistory {
public:
    // Installs itself as the one log.
    MovesHistory();
    ~MovesHistory();
    MovesHistory(const MovesHistory&) = delete;
    MovesHistory& operator=(const MovesHistory&) = delete;

    void storeEvent2History(std::uint32_t pkg);
    // The entry at the cursor, advancing it; 0 once all are read.
    std::uint32_t getLastEvent();

    static inline MovesHistory* history = nullptr;

private:
    std::vector<std::uint32_t> entries;
    int cursor = 0;
};
