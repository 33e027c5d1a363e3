#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Listeners by event type, called synchronously in the order they were added. A listener may add or
// remove listeners (itself included) while it is being called: one added during a dispatch is first
// called by the next dispatch, one removed during a dispatch is not called again by it. A listener may
// also destroy the dispatcher; the dispatch then ends there.
class EventDispatcher {
public:
    using Listener = std::function<void(const Event&)>;
    using ListenerId = std::uint64_t;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() {
        if (alive_) *alive_ = false;
    }

    ListenerId addEventListener(const std::string& type, Listener listener);
    // Unknown or already removed ids are ignored.
    void removeEventListener(ListenerId id);
    bool hasEventListener(const std::string& type) const;
    void dispatchEvent(const Event& event);

private:
    struct Entry {
        ListenerId id;
        std::string type;
        std::shared_ptr<Listener> call;
    };
    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
    // Made by the first dispatch and cleared by the destructor, so a dispatch under way sees that its
    // dispatcher is gone.
    std::shared_ptr<bool> alive_;
};

}  // namespace platform
