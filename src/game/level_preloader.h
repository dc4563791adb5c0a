// Builds the board of the likely next level on a thread of its own, while the present one is played.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/thread.h"

class BaseBoard;

/// Its operations belong to the main thread, which sees the board only after it has joined the builder.
class LevelPreloader {
public:
    using Builder = std::function<std::unique_ptr<BaseBoard>(const std::string& name)>;

    explicit LevelPreloader(Builder builder);
    ~LevelPreloader();

    /// Replaces whatever was planned or built. The build begins after `delay` seconds of updates.
    void Schedule(const std::string& name, float delay);
    void Update(float seconds);
    /// Hands over the level's board, waiting for it if need be; null when its build has not begun.
    /// Either way nothing is left planned.
    std::unique_ptr<BaseBoard> Take(const std::string& name);
    void Cancel();

    /// The level that is planned, being built or ready; empty for none.
    [[nodiscard]] const std::string& GetLevelName() const { return levelName; }
    [[nodiscard]] bool HasBegun() const { return !levelName.empty() && !countdown; }

private:
    Builder builder;
    std::string levelName;
    std::optional<float> countdown;
    std::unique_ptr<BaseBoard> board;
    platform::Thread thread;
};
