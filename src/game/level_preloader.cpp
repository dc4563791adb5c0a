#include "game/level_preloader.h"

#include <algorithm>
#include <utility>

#include "base/random.h"
#include "boards/base_board.h"

namespace {

/// What a level decodes before one of them has been built.
constexpr int kPicturesOfAnUnknownLevel = 60;
/// Until the board is there the bar stops short of its end, however the count came out.
constexpr float kProgressBeforeTheEnd = 0.95f;

/// The build that runs on this thread, if any.
thread_local void* buildOnThisThread = nullptr;

/// A build that is waited for goes at the waiting thread's pace, not only when the machine is idle.
void Await(platform::Thread& thread) {
    thread.SetPriority(platform::ThreadPriority::Normal);
    thread.Join();
}

}  // namespace

LevelPreloader::LevelPreloader(Builder builder) : builder(std::move(builder)) {}

LevelPreloader::~LevelPreloader() {
    CancelAndWait();
}

void LevelPreloader::Schedule(const std::string& name, float delay) {
    Cancel();
    levelName = name;
    if (!name.empty()) countdown = delay;
}

void LevelPreloader::Hurry() {
    if (countdown) countdown = 0;
}

void LevelPreloader::SetPriority(platform::ThreadPriority wanted) {
    priority = wanted;
    if (current) return current->thread.SetPriority(priority);
    // A planned build begins only once the cancelled ones have ended, so they go at its pace.
    if (countdown) {
        for (Running& running : cancelled) running.thread.SetPriority(priority);
    }
}

void LevelPreloader::Update(float seconds) {
    DeleteEndedBuilds();
    if (!countdown || (*countdown -= seconds) > 0) return;
    // One build at a time: a new one waits for a cancelled one to end.
    if (!cancelled.empty()) return;
    countdown.reset();
    Begin();
}

void LevelPreloader::Begin() {
    auto build = std::make_unique<Build>();
    Build* shared = build.get();
    platform::Thread thread(
        [this, shared, name = levelName, fork = Lark::ForkRandom()] {
            buildOnThisThread = shared;
            Lark::DrawRandomOnThisThread(fork);
            std::unique_ptr<BaseBoard> board = builder(name);
            buildOnThisThread = nullptr;
            const std::scoped_lock hold(shared->lock);
            shared->board = std::move(board);
            shared->done = true;
        },
        priority);
    current = Running{std::move(build), std::move(thread)};
}

void LevelPreloader::DeleteEndedBuilds() {
    std::erase_if(cancelled, [](Running& running) {
        if (const std::scoped_lock hold(running.build->lock); !running.build->done) return false;
        running.thread.Join();
        return true;
    });
}

bool LevelPreloader::IsDone() const {
    if (!current) return false;
    const std::scoped_lock hold(current->build->lock);
    return current->build->done;
}

float LevelPreloader::GetProgress() const {
    if (!current) return 0;
    const std::scoped_lock hold(current->build->lock);
    if (current->build->done) return 1;
    const auto known = picturesOfLevel.find(levelName);
    const int expected = known == picturesOfLevel.end() ? kPicturesOfAnUnknownLevel : known->second;
    return std::min(static_cast<float>(current->build->pictures) / static_cast<float>(std::max(expected, 1)),
                    kProgressBeforeTheEnd);
}

void LevelPreloader::NotePictureDecoded() {
    auto* build = static_cast<Build*>(buildOnThisThread);
    if (!build) return;
    const std::scoped_lock hold(build->lock);
    ++build->pictures;
}

bool LevelPreloader::IsBuildingOnThisThread() {
    return buildOnThisThread != nullptr;
}

std::unique_ptr<BaseBoard> LevelPreloader::Take(const std::string& name) {
    countdown.reset();
    const std::string built = std::exchange(levelName, {});
    if (!current) return nullptr;
    Running running = std::move(*current);
    current.reset();
    Await(running.thread);
    picturesOfLevel[built] = running.build->pictures;
    if (built != name) return nullptr;
    return std::move(running.build->board);
}

void LevelPreloader::Cancel() {
    countdown.reset();
    levelName.clear();
    priority = kBehindPlay;
    for (Running& running : cancelled) running.thread.SetPriority(kBehindPlay);
    if (!current) return;
    current->thread.SetPriority(kBehindPlay);
    cancelled.push_back(std::move(*current));
    current.reset();
}

void LevelPreloader::AwaitBuilds() {
    if (current) Await(current->thread);
    for (Running& running : cancelled) Await(running.thread);
}

void LevelPreloader::CancelAndWait() {
    Cancel();
    for (Running& running : cancelled) Await(running.thread);
    cancelled.clear();
}
