// Local timing: not committed.
#include "MapViewWorld.h"

#include <execinfo.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
bool counting = false;
long allocations = 0;
}  // namespace
// Replaces the allocator of the whole test binary, but counts only while `counting` is set. The
// first five counted calls also print their stack to stderr, because the test runs `allocations`
// from 1 to 5 after the increment.
void* operator new(std::size_t n) {
    if (counting) {
        ++allocations;
        if (allocations < 6) {
            // Counting pauses here because backtrace may allocate, which would re-enter this
            // function.
            counting = false;
            void* frames[14];
            int k = backtrace(frames, 14);
            backtrace_symbols_fd(frames, k, 2);
            write(2, "----\n", 5);
            counting = true;
        }
    }
    // malloc(0) may return null, which would be mistaken for running out of memory.
    if (void* p = std::malloc(n != 0 ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(MapViewTiming, SeamDragAllocations) {
    for (bool war : {false, true}) {
        MapViewWorld w(1067);
        w.experimental = war;
        ASSERT_TRUE(w.generatedWorld(200, 98, 7));
        for (int i = 0; i < 60; ++i) w.model->makeAMove();
        w.view->getScaledBy(0.25, w.view->getScale(), 0, 0);
        w.view->centerViewOnCell(0, 100);
        int step = 0;
        auto frame = [&] {
            w.view->getDraggedBy((step / 60) % 2 == 0 ? 30 : -30, 0);
            ++step;
        };
        // An unmeasured pass warms things up. Its 480 frames are four round trips, so the counted
        // pass repeats the same path.
        for (int i = 0; i < 480; ++i) frame();
        allocations = 0;
        counting = true;
        for (int i = 0; i < 480; ++i) frame();
        counting = false;
        std::printf("war %d allocations %ld\n", war, allocations);
    }
}

}  // namespace
