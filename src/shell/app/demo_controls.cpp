// While a demo plays, the keyboard steers the playback instead of the game.

#include <utility>

#include "platform/clock.h"
#include "shell/app_base.h"
#include "shell/demo/demo_dialogs.h"
#include "sound/dsound_manager.h"

namespace Lark {
namespace {

constexpr double kSpeedFactor = 1.5;
/// For the keys 4 to 9.
constexpr int kSecondsBeforeEnd[] = {120, 90, 60, 30, 10, 5};
constexpr uint32_t kCatchUpDrawPeriodMs = 1000;
constexpr const char* kJumpTimeKey = "DemoJumpTime";

}  // namespace

void AppBase::HandlePlaybackKey(char32_t character) {
    if (character >= '4' && character <= '9') {
        return demoPlayback.JumpToTimeLeft(kSecondsBeforeEnd[character - '4'] * 1000, timer.updateStepMs);
    }
    switch (character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character) {
        case '+': timer.updateSpeed *= kSpeedFactor; break;
        case '-': timer.updateSpeed /= kSpeedFactor; break;
        case '=': timer.updateSpeed = 1; break;
        case '0': demoPlayback.targetUpdate = demoPlayback.length; break;
        case 'J': ShowDemoJumpToTime(); break;
        case 'L': ShowDemoMarkerList(); break;
        case 'M': demoPlayback.fastForward = true; break;
        case 'N':
            demoPlayback.targetUpdate = updateCount + 1;
            demoPlayback.redrawNow = true;
            break;
        case 'P':
            demoPlayback.paused = !demoPlayback.paused;
            ResetElapsed();
            break;
        case 'S': ToggleDemoSound(); break;
        default: break;
    }
}

void AppBase::ShowDemoJumpToTime() {
    const std::optional<std::string> time = AskForJumpTime(desktop, ReadRegistryText(kJumpTimeKey));
    ResetElapsed();
    if (!time) return;
    WriteRegistryText(kJumpTimeKey, *time);
    demoPlayback.JumpToTimeLeft(*time, timer.updateStepMs);
}

void AppBase::ShowDemoMarkerList() {
    std::vector<std::string> entries;
    std::vector<int> updates;
    for (const auto& [name, update] : demoPlayback.markers) {
        if (update <= updateCount) continue;
        entries.push_back(name + " (" + demoPlayback.TimeLeftAt(update, timer.updateStepMs) + ")");
        updates.push_back(update);
    }
    if (const auto chosen = AskForMarker(desktop, entries)) demoPlayback.targetUpdate = updates[*chosen];
    ResetElapsed();
}

void AppBase::ToggleDemoSound() {
    const auto toggled = [](double volume, double& saved) {
        if (volume == 0) return saved;
        saved = volume;
        return 0.0;
    };
    SetMusicVolume(toggled(GetMusicVolume(), demoPlayback.savedMusicVolume));
    SetSfxVolume(toggled(GetSfxVolume(), demoPlayback.savedSfxVolume));
}

/// Runs one frame without waiting for its time, and is false when the demo is where the viewer wants it.
bool AppBase::CatchUpWithDemo() {
    DemoPlayback& playback = demoPlayback;
    const auto isBehind = [&] { return updateCount < playback.targetUpdate || playback.fastForward; };
    if (!isBehind()) {
        if (std::exchange(playback.catchUpMuted, false)) {
            soundManager->StopAll();
            Unmute(true);
        }
        return false;
    }

    if (!playback.catchUpMuted && !playback.redrawNow) {
        playback.catchUpMuted = true;
        Mute(true);
    }
    processState = ProcessState::Finished;
    if (!DoUpdate()) return true;
    RunRestOfFrame(PlanFrame());
    const bool drawDue = platform::Ticks() - timer.lastPresentTime >= kCatchUpDrawPeriodMs;
    if (std::exchange(playback.redrawNow, false) || drawDue || !isBehind()) Draw();
    ResetElapsed();
    return true;
}

}  // namespace Lark
