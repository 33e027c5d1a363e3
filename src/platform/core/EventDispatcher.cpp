/*
 * Keeps all listeners in one list in the order added and calls those whose type matches an event.
 * Dispatch walks a copy of the matches and looks each one up again by id before calling it, so
 * listeners may change the list meanwhile.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>

namespace platform {

EventDispatcher::ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    // Ids count up and are not reused, so a removed listener's id cannot match a newer one.
    const ListenerId id = nextId_++;
    entries_.push_back({id, type, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; });
}

void EventDispatcher::dispatchEvent(const Event& event) {
    // Snapshot the matching listeners; the shared_ptr keeps a listener alive while it runs even if it
    // removes itself.
    std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> targets;
    for (const Entry& e : entries_)
        if (e.type == event.type()) targets.emplace_back(e.id, e.call);
    if (targets.empty()) return;
    if (!alive_) alive_ = std::make_shared<bool>(true);
    // This local copy outlives the dispatcher: if a listener destroys it, the flag reads false and
    // the loop ends before touching entries_.
    const std::shared_ptr<bool> alive = alive_;
    for (auto& [id, call] : targets) {
        if (!*alive) return;
        const bool stillListening =
            std::any_of(entries_.begin(), entries_.end(), [id = id](const Entry& e) { return e.id == id; });
        if (stillListening) (*call)(event);
    }
}

}  // namespace platform
