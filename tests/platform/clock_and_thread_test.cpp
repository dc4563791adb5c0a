#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>

#include "platform/clock.h"
#include "platform/thread.h"

using namespace platform;

TEST(ManualClock, IsMovedOnlyByItsOwnThreadAndWraps) {
    {
        ManualClock clock(UINT32_MAX - 9);
        Thread([] { Sleep(60'000); }).Join();
        EXPECT_EQ(Ticks(), UINT32_MAX - 9);
        Sleep(60'000);
        EXPECT_EQ(Ticks(), 59'990U);
    }
    const uint64_t before = RealNanoseconds();
    Sleep(5);
    EXPECT_GE(RealNanoseconds() - before, 5'000'000U);
}

TEST(Thread, CanBeRaisedWhileItRunsAndIsAwaitedWhenReplaced) {
    std::atomic<bool> started = false;
    bool finished = false;
    Thread thread(
        [&] {
            EXPECT_EQ(CurrentThreadPriority(), ThreadPriority::Idle);
            started = true;
            while (CurrentThreadPriority() != ThreadPriority::Highest) Sleep(1);
            finished = true;
        },
        ThreadPriority::Idle);
    while (!started) Sleep(1);
    EXPECT_TRUE(thread.IsRunning());

    thread.SetPriority(ThreadPriority::Highest);
    thread = Thread();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(CurrentThreadPriority(), ThreadPriority::Normal);
}
