// Two copies started at the same instant on one player's folder, over and over, on the lock file that the
// copies before them left: one holds the folder and, as the game does, either shows its window after a
// while of starting or ends before it has one; the other must not judge before the first has shown its
// window, and then wakes it and ends, or plays once the first has gone.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/instance_lock.h"
#include "stress/round_settings.h"
#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

/// What a copy made of it, as its exit status.
enum Outcome {
    kHeldAndWoken = 10,
    kHeldAndEnded,
    kWokeTheHolder,
    kPlaysAfterTheHolder,
    kHolderNeverWoken,
    kJudgedTooEarly,
    kCouldNotTakeOver,
};

/// Longest that a holder waits to be woken once its window is shown.
constexpr auto kWakeWait = 5s;

[[noreturn]] void RunCopy(const std::string& folder, int go, int startingMs, bool endsBeforeItsWindow) {
    char signal = 0;
    if (read(go, &signal, 1) != 1) _exit(1);
    platform::InstanceLock lock("Game", folder);
    if (lock.Claim()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(startingMs));
        if (endsBeforeItsWindow) _exit(kHeldAndEnded);
        lock.MarkWindowShown();
        for (const auto until = std::chrono::steady_clock::now() + kWakeWait;
             std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(5ms)) {
            if (lock.TakeNotification()) _exit(kHeldAndWoken);
        }
        _exit(kHolderNeverWoken);
    }
    const platform::LockHolder holder = lock.NotifyHolder();
    if (holder.released) _exit(lock.Claim() ? kPlaysAfterTheHolder : kCouldNotTakeOver);
    _exit(holder.showsWindow ? kWokeTheHolder : kJudgedTooEarly);
}

int OutcomeOf(pid_t copy) {
    int status = 0;
    waitpid(copy, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Stress, TwoCopies) {
    const auto settings = stress::RoundSettings::FromEnvironment(200);
    const stress::RoundClock clock(settings.seconds);
    std::mt19937 random(settings.seed);
    // One folder for the whole round: each case finds the record of the copies before it.
    const test::TempFolder player;
    int cases = 0, woken = 0, tookOver = 0;
    for (int64_t item = 0; item < settings.count && !clock.IsUp(); ++item) {
        const int startingMs = static_cast<int>(random() % 300);
        const bool ends = random() % 4 == 0;
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t copies[2];
        for (pid_t& copy : copies) {
            copy = fork();
            ASSERT_GE(copy, 0);
            if (copy == 0) {
                close(go[1]);
                RunCopy(player.Path(), go[0], startingMs, ends);
            }
        }
        close(go[0]);
        // Both at once.
        ASSERT_EQ(write(go[1], "!!", 2), 2);
        close(go[1]);
        const int first = OutcomeOf(copies[0]);
        const int second = OutcomeOf(copies[1]);
        SCOPED_TRACE("case " + std::to_string(item) + (ends ? ", the holder ends" : ", the holder shows") +
                     " after " + std::to_string(startingMs) + " ms");
        const auto has = [&](int outcome) { return first == outcome || second == outcome; };
        EXPECT_FALSE(has(kJudgedTooEarly)) << "a copy told of another that shows no window";
        EXPECT_FALSE(has(kHolderNeverWoken)) << "the copy with the window was never woken";
        EXPECT_FALSE(has(kCouldNotTakeOver)) << "the folder stayed held after its holder ended";
        if (ends) {
            EXPECT_TRUE(has(kHeldAndEnded)) << "exits " << first << " and " << second;
        } else {
            EXPECT_TRUE(has(kHeldAndWoken) && has(kWokeTheHolder)) << "exits " << first << " and " << second;
        }
        woken += has(kWokeTheHolder);
        tookOver += has(kPlaysAfterTheHolder);
        ++cases;
    }
    stress::PrintFigures("copies", cases, clock.Seconds(),
                         "woken=" + std::to_string(woken) + " took_over=" + std::to_string(tookOver));
}

}  // namespace
