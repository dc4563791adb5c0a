#include "ispy/level_timers.h"

#include <algorithm>

#include "base/random.h"
#include "graphic/geometry_helpers.h"

namespace ispy {

void LevelTimers::Set(const std::string& name, float minimumTime, float maximumTime, bool repeat) {
    const auto found = std::ranges::find(timers, name, &LevelTimer::name);
    LevelTimer& timer = found == timers.end() ? timers.emplace_back() : *found;
    timer = {name, minimumTime, maximumTime, repeat};
    Schedule(timer);
}

void LevelTimers::Stop(std::string_view name) {
    std::erase_if(timers, [name](const LevelTimer& timer) { return timer.name == name; });
}

std::vector<std::string> LevelTimers::Advance(float seconds) {
    clock += seconds;
    std::vector<std::string> fired;
    for (auto timer = timers.begin(); timer != timers.end();) {
        const bool fires = timer->fireTime < clock;
        if (fires) fired.push_back(timer->name);
        if (fires && timer->repeat) Schedule(*timer);
        timer = fires && !timer->repeat ? timers.erase(timer) : timer + 1;
    }
    return fired;
}

std::vector<LevelTimer> LevelTimers::GetPending() const {
    std::vector<LevelTimer> pending = timers;
    for (LevelTimer& timer : pending) timer.fireTime = std::max(timer.fireTime - clock, 0.0f);
    return pending;
}

void LevelTimers::SetPending(const LevelTimer& timer) {
    Stop(timer.name);
    timers.push_back(timer);
    timers.back().fireTime += clock;
}

void LevelTimers::Schedule(LevelTimer& timer) const {
    constexpr int kSteps = 10'000;
    const float share = static_cast<float>(Lark::GameRandBelow(kSteps)) / kSteps;
    timer.fireTime = clock + Lerp(timer.minimumTime, timer.maximumTime, share);
}

}  // namespace ispy
