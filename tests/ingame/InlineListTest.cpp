/*
 * Checks that a list of fixed capacity keeps its order, compares just the elements in use, and
 * refuses to overflow.
 */
#include "ingame/InlineList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

TEST(InlineList, KeepsTheOrderAddedAndComparesByContents) {
    InlineList<int, 3> a;
    EXPECT_TRUE(a.empty());
    a.push_back(7);
    a.push_back(2);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{7, 2}));
    a[1] = 5;
    EXPECT_EQ(a[1], 5);

    InlineList<int, 3> b;
    b.push_back(7);
    // Equal first elements are not enough; the sizes must match as well.
    EXPECT_FALSE(a == b);
    b.push_back(5);
    EXPECT_TRUE(a == b);
    // What lies past the end after a clear is no part of the list.
    a.clear();
    b.clear();
    a.push_back(1);
    b.push_back(1);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.size(), 1u);
}

TEST(InlineList, RefusesAValuePastItsCapacity) {
    InlineList<int, 2> a;
    a.push_back(1);
    a.push_back(2);
    // The refused value must leave the size and the stored elements as they were.
    EXPECT_THROW(a.push_back(3), std::length_error);
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1], 2);
}

}  // namespace
