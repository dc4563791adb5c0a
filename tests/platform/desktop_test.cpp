#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>

#include "platform/instance_lock.h"
#include "platform/letterbox.h"
#include "support/temp_folder.h"

namespace {

using platform::Position;

TEST(Letterbox, KeepsTheShapeAndMapsThePointerBack) {
    const platform::Letterbox wide(1024, 768, 1920, 1080);
    EXPECT_EQ(wide.Shown().x, 240);
    EXPECT_EQ(wide.Shown().width, 1440);
    EXPECT_EQ(wide.ToPicture({240, 0}), (Position{0, 0}));
    EXPECT_EQ(wide.ToPicture({960, 540}), (Position{512, 384}));
    EXPECT_EQ(wide.ToPicture({1679, 1079}), (Position{1023, 767}));
    EXPECT_EQ(wide.ToPicture({239, 0}).x, -1);
    EXPECT_EQ(wide.ToPicture({1680, 0}).x, 1024);

    EXPECT_EQ(platform::Letterbox(1024, 768, 1280, 1024).Shown().y, 32);
    EXPECT_EQ(platform::Letterbox(1024, 768, 1024, 768).ToPicture({-3, 767}), (Position{-3, 767}));
}

/// Runs `work` in a child process and gives its exit status: 0 when its checks held.
template <class Work>
int InChild(Work work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InstanceLock, KeepsAPlayersFolderToOneCopyAndLetsTheNextWakeIt) {
    const test::TempFolder runtime, otherRuntime, player, otherPlayer;
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    platform::InstanceLock first("A/Game", player.Path());
    ASSERT_TRUE(first.Claim());

    // Another copy, as from another session of the user: another runtime folder.
    const auto secondCopy = [&](bool expectWindow) {
        setenv("XDG_RUNTIME_DIR", otherRuntime.Path().c_str(), 1);
        platform::InstanceLock second("A/Game", player.Path());
        EXPECT_FALSE(second.Claim());
        const platform::LockHolder holder = second.NotifyHolder();
        EXPECT_EQ(holder.processId, getppid());
        EXPECT_EQ(holder.showsWindow, expectWindow);
        EXPECT_TRUE(platform::InstanceLock("A/Game", otherPlayer.Path()).Claim());
    };
    EXPECT_FALSE(first.TakeNotification());
    // Its start ended in a message, and no window is coming.
    first.MarkMessageShown(true);
    EXPECT_EQ(InChild([&] { secondCopy(false); }), 0);
    EXPECT_TRUE(first.TakeNotification());
    EXPECT_FALSE(first.TakeNotification());
    first.MarkWindowShown();
    EXPECT_EQ(InChild([&] { secondCopy(true); }), 0);
}

TEST(InstanceLock, EndsWithItsHolderThoughAChildOfItLivesOn) {
    const test::TempFolder player;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        platform::InstanceLock lock("Game", player.Path());
        if (!lock.Claim()) _exit(1);
        // As the box of a message is shown from a child.
        const pid_t box = fork();
        if (box == 0) {
            pause();
            _exit(0);
        }
        [[maybe_unused]] const ssize_t told = write(ready[1], &box, sizeof box);
        pause();
    }
    close(ready[1]);
    pid_t box = 0;
    ASSERT_EQ(read(ready[0], &box, sizeof box), sizeof box);
    close(ready[0]);
    const platform::LockHolder record =
        platform::InstanceLock("Game", player.Path()).NotifyHolder(std::chrono::milliseconds(0));
    EXPECT_EQ(record.processId, holder);
    EXPECT_EQ(InChild([&] { EXPECT_FALSE(platform::InstanceLock("Game", player.Path()).Claim()); }), 0);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(InChild([&] { EXPECT_TRUE(platform::InstanceLock("Game", player.Path()).Claim()); }), 0)
        << "the holder's child holds the lock";
    kill(box, SIGKILL);
}

// Two copies started at about the same moment: the later one waits for the first to show its window, or to
// end, before it judges.
TEST(InstanceLock, ACopyThatIsStartingIsWaitedFor) {
    const test::TempFolder player;
    for (const bool ends : {false, true}) {
        SCOPED_TRACE(ends ? "it ends" : "it shows its window");
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t holder = fork();
        if (holder == 0) {
            platform::InstanceLock lock("Game", player.Path());
            if (!lock.Claim()) _exit(1);
            [[maybe_unused]] const ssize_t told = write(ready[1], "!", 1);
            usleep(300'000);
            if (ends) _exit(0);
            lock.MarkWindowShown();
            pause();
        }
        close(ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        close(ready[0]);
        const auto asked = std::chrono::steady_clock::now();
        const platform::LockHolder found = platform::InstanceLock("Game", player.Path()).NotifyHolder();
        EXPECT_LT(std::chrono::steady_clock::now() - asked, platform::InstanceLock::kStartingWait);
        EXPECT_EQ(found.showsWindow, !ends);
        EXPECT_EQ(found.released, ends);
        if (!ends) {
            EXPECT_EQ(found.processId, holder);
        }
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
    }
}

}  // namespace
