/*
 * Appends packed events and hands them out oldest first; reading removes nothing, and later
 * appends resume an exhausted reader.
 */
#include "ingame/core/MovesHistory.h"

MovesHistory::MovesHistory() {
    history = this;
}

MovesHistory::~MovesHistory() {
    if (history == this) history = nullptr;
}

void MovesHistory::storeEvent2History(std::uint32_t pkg) {
    entries.push_back(pkg);
}

std::uint32_t MovesHistory::getLastEvent() {
    if (cursor >= static_cast<int>(entries.size())) return 0;
    return entries[cursor++];
}
