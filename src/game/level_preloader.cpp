#include "game/level_preloader.h"

#include <utility>

#include "base/random.h"
#include "boards/base_board.h"

LevelPreloader::LevelPreloader(Builder builder) : builder(std::move(builder)) {}

LevelPreloader::~LevelPreloader() = default;

void LevelPreloader::Schedule(const std::string& name, float delay) {
    Cancel();
    levelName = name;
    if (!name.empty()) countdown = delay;
}

void LevelPreloader::Update(float seconds) {
    if (!countdown || (*countdown -= seconds) > 0) return;
    countdown.reset();
    thread = platform::Thread(
        [this, name = levelName, fork = Lark::ForkRandom()] {
            Lark::DrawRandomOnThisThread(fork);
            board = builder(name);
        },
        platform::ThreadPriority::Lowest);
}

std::unique_ptr<BaseBoard> LevelPreloader::Take(const std::string& name) {
    thread.SetPriority(platform::ThreadPriority::Normal);
    thread.Join();
    countdown.reset();
    if (std::exchange(levelName, {}) != name) board.reset();
    return std::move(board);
}

void LevelPreloader::Cancel() {
    Take({});
}
