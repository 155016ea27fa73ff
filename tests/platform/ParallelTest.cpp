/*
 * Tests a loop that spreads numbered parts over a limited number of threads. Counters shared by
 * the parts show that each index runs once and that no more parts overlap than allowed. A further
 * test checks that an exception from one part reaches the caller after the others have stopped.
 */
#include "platform/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(ParallelFor, RunsEveryPartOnceOnAtMostTheThreadsAsked)
{
    struct Case {
        size_t parts;
        int threads;
    };
    // The rows include no parts at all, more threads than parts, and thread counts of 0 and -2,
    // which are held to the same limit as 1.
    const Case cases[] = {{0, 4}, {1, 4}, {7, 1}, {7, 3}, {50, 8}, {3, 16}, {5, 0}, {5, -2}};
    for (const Case& c : cases) {
        std::vector<std::atomic<int>> runs(c.parts);
        std::atomic<int> busy{0};
        std::atomic<int> most{0};
        ParallelFor(c.parts, c.threads, [&](size_t i) {
            const int now = ++busy;
            // Raises most to now unless it is already as high. A failed exchange reloads seen, so
            // the loop tries again or ends when another thread has stored a larger value.
            for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
            }
            ++runs[i];
            // Yielding while busy is still raised gives other threads a chance to overlap.
            std::this_thread::yield();
            --busy;
        });
        for (size_t i = 0; i < c.parts; ++i)
            EXPECT_EQ(runs[i].load(), 1) << c.parts << " parts, " << c.threads << " threads, part " << i;
        EXPECT_LE(most.load(), std::max(c.threads, 1)) << c.parts << " parts, " << c.threads << " threads";
    }
}

TEST(ParallelFor, AFailedPartIsThrownAgainOnceAllHaveStopped)
{
    std::atomic<int> running{0};
    EXPECT_THROW(ParallelFor(64, 4,
                             [&](size_t i) {
                                 ++running;
                                 if (i == 5) {
                                     // The failing part lowers the count before throwing, so a
                                     // non-zero total at the end would mean another part was still
                                     // running.
                                     --running;
                                     throw std::runtime_error("part 5");
                                 }
                                 --running;
                             }),
                 std::runtime_error);
    EXPECT_EQ(running.load(), 0) << "no part still runs when the error comes back";
}

TEST(UsableCores, IsAtLeastOne)
{
    EXPECT_GE(UsableCores(), 1);
}

} // namespace
