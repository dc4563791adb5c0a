// Builds the board of a level on a thread of its own, while the present screen goes on being played.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/thread.h"

class BaseBoard;

/// Its operations belong to the main thread, which sees a board only after its builder has ended. One build
/// runs at a time: a cancelled one is let finish in the background and its board is deleted here, so that
/// cancelling never makes the main thread wait.
class LevelPreloader {
public:
    using Builder = std::function<std::unique_ptr<BaseBoard>(const std::string& name)>;

    /// The priority of a build behind play, which the screens that wait for it raise.
    static constexpr platform::ThreadPriority kBehindPlay = platform::ThreadPriority::Lowest;

    explicit LevelPreloader(Builder builder);
    /// Cancels and waits.
    ~LevelPreloader();

    /// Replaces whatever was planned or built. The build begins after `delay` seconds of updates.
    void Schedule(const std::string& name, float delay);
    /// Begins the planned build in the next update, whatever was left of its delay.
    void Hurry();
    /// One of the five priorities from `Lowest` to `Highest`, for the build that runs or is planned, and for
    /// the cancelled builds that a planned one waits for.
    void SetPriority(platform::ThreadPriority wanted);
    void Update(float seconds);

    /// Hands over the level's board, waiting for it if need be; null when its build has not begun.
    /// Either way nothing is left planned.
    std::unique_ptr<BaseBoard> Take(const std::string& name);
    /// Drops what was planned or built. A build that runs is awaited in later updates.
    void Cancel();
    /// Cancels, and waits for every build that still runs.
    void CancelAndWait();
    /// Waits for every build that still runs, keeping what was planned or built. A change of screen mode
    /// calls for it, as it changes every image there is, those of a board being built too.
    void AwaitBuilds();

    /// The level that is planned, being built or ready; empty for none.
    [[nodiscard]] const std::string& GetLevelName() const { return levelName; }
    [[nodiscard]] bool HasBegun() const { return !levelName.empty() && !countdown; }
    /// The build has ended, with a board or without one.
    [[nodiscard]] bool IsDone() const;
    /// How far the build has come, from 0 to 1, by the pictures that it has decoded.
    [[nodiscard]] float GetProgress() const;

    /// Called for every picture decoded, on any thread; counts those of a build.
    static void NotePictureDecoded();
    /// The calling thread is one that builds a board. What it makes is awaited by `AwaitBuilds`.
    [[nodiscard]] static bool IsBuildingOnThisThread();

private:
    /// What the builder thread shares with the main thread.
    struct Build {
        mutable std::mutex lock;
        std::unique_ptr<BaseBoard> board;
        bool done = false;
        int pictures = 0;
    };
    struct Running {
        std::unique_ptr<Build> build;
        platform::Thread thread;
    };

    void Begin();
    void DeleteEndedBuilds();

    Builder builder;
    std::string levelName;
    std::optional<float> countdown;
    platform::ThreadPriority priority = kBehindPlay;
    std::optional<Running> current;
    std::vector<Running> cancelled;
    /// The pictures that each level's last build decoded, to measure the next one by.
    std::map<std::string, int> picturesOfLevel;
};
