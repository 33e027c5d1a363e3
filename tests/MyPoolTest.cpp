/*
 * Exercises a pool that lends out ProjectStartContainer records and gets them back through the
 * records themselves. getAContainer hands out the first record whose isInPool flag is set and
 * appends a new one to containers when none is free; back2Pool sets the flag again, so a return
 * does not shrink the vector. The pool also publishes itself in the static MyPool::pool. The tests
 * that need a pool build it on the stack, so no record carries over from one to the next.
 */
#include "MyPool.h"

#include "ingame/GameHexCell.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MyPool, InstallsItselfAndUninstallsOnlyItself) {
    {
        MyPool a;
        EXPECT_EQ(MyPool::pool, &a);
        {
            MyPool b;
            EXPECT_EQ(MyPool::pool, &b);
        }
        // Destroying b clears the pointer instead of putting a back, so a is alive here but no
        // longer installed.
        EXPECT_EQ(MyPool::pool, nullptr);
    }
    EXPECT_EQ(MyPool::pool, nullptr);
}

TEST(MyPool, HandsOutTheFirstFreeRecordBeforeMakingANewOne) {
    MyPool pool;
    GameHexCell a;
    GameHexCell b;
    std::vector<ProjectStartContainer*> held;
    for (int k = 0; k < 5; ++k) held.push_back(pool.getAContainer(&a, 1, 0, 0));
    ASSERT_EQ(pool.containers.size(), 5u);
    for (auto* c : held) EXPECT_FALSE(c->isInPool);

    held[2]->back2Pool();
    ProjectStartContainer* again = pool.getAContainer(&b, 2.5, 7, 3);
    // The same address comes back with all its values overwritten, so a caller that still uses
    // held[2] after returning it would see the new owner's data.
    EXPECT_EQ(again, held[2]);
    EXPECT_EQ(pool.containers.size(), 5u);
    EXPECT_EQ(again->cell, &b);
    EXPECT_DOUBLE_EQ(again->priceCoef, 2.5);
    EXPECT_DOUBLE_EQ(again->tmpVal, 7);
    EXPECT_EQ(again->tmpIntVal, 3);
    EXPECT_FALSE(again->isInPool);

    // With every record held the pool grows.
    ProjectStartContainer* extra = pool.getAContainer(&a, 1, 0, 0);
    EXPECT_EQ(pool.containers.size(), 6u);
    // New records go to the end. The vector holds them through smart pointers, so the raw pointers
    // in held stay valid while it grows.
    EXPECT_EQ(extra, pool.containers.back().get());
}

TEST(MyPool, TheFirstFreeRecordIsFoundWhateverOrderRecordsComeBackIn) {
    MyPool pool;
    GameHexCell a;
    std::vector<ProjectStartContainer*> held;
    for (int k = 0; k < 6; ++k) held.push_back(pool.getAContainer(&a, 1, 0, 0));
    // Back in a higher place first, then a lower one: the lower one is handed out first.
    held[4]->back2Pool();
    held[1]->back2Pool();
    EXPECT_EQ(pool.getAContainer(&a, 1, 0, 0), held[1]);
    EXPECT_EQ(pool.getAContainer(&a, 1, 0, 0), held[4]);
    EXPECT_EQ(pool.containers.size(), 6u);
    // A whole list back, as after a search, and one kept out again as a chosen record is.
    for (auto* c : held) c->back2Pool();
    // The flag is cleared by hand, without getAContainer, so the pool must check it while
    // searching; trusting a remembered free place would lend out held[0] twice.
    held[0]->isInPool = false;
    EXPECT_EQ(pool.getAContainer(&a, 1, 0, 0), held[1]);
    EXPECT_EQ(pool.getAContainer(&a, 1, 0, 0), held[2]);
    // The search has already moved past places 1 and 2. This return has to bring place 0 back to
    // the front, ahead of held[3].
    held[0]->back2Pool();
    EXPECT_EQ(pool.getAContainer(&a, 1, 0, 0), held[0]);
    EXPECT_EQ(pool.getAContainer(&a, 1, 0, 0), held[3]);
    EXPECT_EQ(pool.getAContainer(&a, 1, 0, 0), held[4]);
    EXPECT_EQ(pool.getAContainer(&a, 1, 0, 0), held[5]);
    ProjectStartContainer* grown = pool.getAContainer(&a, 1, 0, 0);
    EXPECT_EQ(pool.containers.size(), 7u);
    EXPECT_EQ(grown, pool.containers.back().get());
    // A record made outside any pool goes back without one.
    ProjectStartContainer loose;
    loose.setProperties(&a, 1, 0, 0);
    loose.back2Pool();
    EXPECT_TRUE(loose.isInPool);
}

TEST(MyPool, ContainerCopiesTheCellsScratchValues) {
    ProjectStartContainer c;
    EXPECT_TRUE(c.isInPool);
    EXPECT_DOUBLE_EQ(c.priceCoef, 1);
    EXPECT_EQ(c.tmpIntVal, -1);
    GameHexCell cell;
    cell.tmpVal = 4.5;
    cell.tmpVal2 = 2;
    c.setProperties(&cell, 1, 0, 0);
    // setProperties has just stored 0 and 0; updateVals replaces them with the cell's 4.5 and with
    // tmpVal2, which lands in the integer field.
    c.updateVals();
    EXPECT_DOUBLE_EQ(c.tmpVal, 4.5);
    EXPECT_EQ(c.tmpIntVal, 2);
}
