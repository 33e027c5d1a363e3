/*
 * Checks that the two integers of a ResultEvent reach a listener through
 * platform::EventDispatcher, and that an event built from its type alone carries zeros and does
 * not bubble.
 */
#include "ResultEvent.h"

#include "platform/core/EventDispatcher.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultEvent, CarriesItsValuesThroughADispatcher) {
    platform::EventDispatcher d;
    int v1 = -1, v2 = -1;
    d.addEventListener("interfaceClick", [&](const platform::Event& e) {
        // The listener receives the base type; the cast holds because a ResultEvent is what gets
        // dispatched here.
        const auto& r = static_cast<const ResultEvent&>(e);
        v1 = r.value1;
        v2 = r.value2;
    });
    d.dispatchEvent(ResultEvent("interfaceClick", 7, 0));
    EXPECT_EQ(v1, 7);
    EXPECT_EQ(v2, 0);
    const ResultEvent moveMade("MoveMade");
    EXPECT_EQ(moveMade.value1, 0);
    EXPECT_EQ(moveMade.value2, 0);
    EXPECT_FALSE(moveMade.bubbles());
}

}  // namespace
