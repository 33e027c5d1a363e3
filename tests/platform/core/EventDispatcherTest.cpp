/*
 * Checks how a dispatcher behaves while its list of listeners changes under it. The tests register
 * lambdas that record their calls in a local vector or counter, dispatch an event by its type name
 * and compare the record. Registration returns an id, which is the handle for removal, also from
 * inside a running listener.
 */
#include "platform/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Event;
using platform::EventDispatcher;

TEST(EventDispatcher, CallsListenersOfTheTypeInOrder) {
    EventDispatcher d;
    std::vector<std::string> calls;
    d.addEventListener("a", [&](const Event&) { calls.push_back("a1"); });
    d.addEventListener("b", [&](const Event&) { calls.push_back("b"); });
    d.addEventListener("a", [&](const Event&) { calls.push_back("a2"); });
    d.dispatchEvent(Event("a"));
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_TRUE(d.hasEventListener("b"));
    EXPECT_FALSE(d.hasEventListener("c"));
}

TEST(EventDispatcher, ListenersMayChangeTheListWhileBeingCalled) {
    EventDispatcher d;
    std::vector<std::string> calls;
    // Both ids are captured by reference, so the first listener reads the values assigned after
    // its lambda was made; they must be set before the first dispatch.
    EventDispatcher::ListenerId second = 0;
    EventDispatcher::ListenerId self = 0;
    self = d.addEventListener("t", [&](const Event&) {
        calls.push_back("first");
        d.removeEventListener(self);    // removes itself
        d.removeEventListener(second);  // and a later one: it must not run in this dispatch
        d.addEventListener("t", [&](const Event&) { calls.push_back("added"); });
    });
    second = d.addEventListener("t", [&](const Event&) { calls.push_back("second"); });
    d.dispatchEvent(Event("t"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    d.dispatchEvent(Event("t"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(EventDispatcher, AListenerMayDestroyTheDispatcher) {
    auto d = std::make_unique<EventDispatcher>();
    std::vector<std::string> calls;
    d->addEventListener("t", [&](const Event&) {
        calls.push_back("first");
        d.reset();  // e.g. an effect dropped by its own "complete"
    });
    d->addEventListener("t", [&](const Event&) { calls.push_back("second"); });
    // reset() destroys the dispatcher while dispatchEvent() is still on the stack, so once the
    // first listener returns, the call may neither touch its own members nor go on to the second.
    d->dispatchEvent(Event("t"));
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(EventDispatcher, RemovingAnUnknownIdIsHarmless) {
    EventDispatcher d;
    int n = 0;
    const auto id = d.addEventListener("t", [&](const Event&) { ++n; });
    d.removeEventListener(id + 100);
    d.removeEventListener(id);
    d.removeEventListener(id);
    d.dispatchEvent(Event("t"));
    EXPECT_EQ(n, 0);
}

}  // namespace
