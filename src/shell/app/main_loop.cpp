// A pass of the loop first handles the waiting events, then updates, draws or sleeps.

#include <algorithm>

#include "platform/clock.h"
#include "shell/app_base.h"
#include "shell/debug/overlays.h"
#include "sound/music_interface.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {
namespace {

/// A picture that has not changed is still presented this often.
constexpr uint32_t kRefreshPeriodMs = 1000;
constexpr uint32_t kRecoveryPeriodMs = 1000;
constexpr int kMaxLoadingSleepMs = 250;

}  // namespace

void AppBase::MainLoop() {
    while (!quitting) RunOneUpdate();
}

bool AppBase::RunOneUpdate() {
    bool updated = false;
    while (!updated) {
        if (!ProcessStep(&updated)) return false;
    }
    return true;
}

bool AppBase::ProcessStep(bool* updated) {
    if (updated) *updated = false;
    if (quitting) return false;
    if (processState == ProcessState::Finished) processState = ProcessState::Messages;

    ++stepDepth;
    if (processState == ProcessState::Messages) {
        ShowDeferredErrors();
        PumpEvents();
        const bool replayed = ReplayDemoInput();
        if (!ProcessQueuedMessage() && !replayed) processState = ProcessState::Decide;
    } else if (singleStepMode != SingleStep::Off) {
        RunSingleStep();
    } else {
        const int updatesBefore = updateCount;
        Process(true);
        if (updated) *updated = updateCount != updatesBefore;
    }
    --stepDepth;
    return true;
}

void AppBase::RunSingleStep() {
    if (singleStepMode == SingleStep::Frozen) return Rest();
    singleStepMode = SingleStep::Frozen;
    DoUpdate();
    UpdateFraction(1);
    Draw();
}

/// Ends a pass in which time stands still, so that events go on being handled.
void AppBase::Rest() {
    platform::Sleep(timer.updateStepMs);
    processState = ProcessState::Finished;
}

FramePlan AppBase::PlanFrame() const {
    const bool presentWaitsForScreen = !windowIsWindowed || (waitForVSync && !paceWindowedDraws);
    const bool screenPaces = presentWaitsForScreen && !timer.vsyncBroken && !lastDrawSkipped && !playingDemo;
    return timer.Plan(vsyncUpdates, vsyncUpdates && screenPaces);
}

bool AppBase::Process(bool allowSleep) {
    if (shutdownRequested) Shutdown();
    if (playingDemo && CatchUpWithDemo()) return true;
    if (demoPlayback.paused || timer.updateSpeed <= 0 || idleWatch.IsBlanked()) {
        if (!allowSleep) return false;
        if (idleWatch.IsBlanked()) Draw();  // It is there that the user's return is noticed.
        Rest();
        DeleteQueuedWidgets();
        return true;
    }

    const FramePlan plan = PlanFrame();
    const uint32_t start = platform::Ticks();
    int slept = 0;
    if (!plan.smooth) timer.Accumulate(start);

    if (processState == ProcessState::Decide && IsUpdateDue(plan)) {
        RunFirstUpdate(start);
    } else if (processState == ProcessState::Fractions) {
        RunRestOfFrame(plan);
    } else {
        processState = ProcessState::Finished;
        timer.updatesThisFrame = 0;
        if (updatedSinceDraw) {
            Draw();
        } else {
            if (!allowSleep) return false;
            ++statistics.sleepCount;
            slept = timer.MillisecondsUntilFrame(plan);
            platform::Sleep(slept);
        }
    }

    if (IsLoading()) {
        // Sleeping twice as long as the pass worked leaves the loading thread two thirds of a processor.
        const int worked = static_cast<int>(platform::Ticks() - start) - slept;
        if (const int extra = std::min(2 * worked - slept, kMaxLoadingSleepMs); extra >= 0) {
            if (!allowSleep) return false;
            platform::Sleep(extra);
        }
    }
    DeleteQueuedWidgets();
    return true;
}

bool AppBase::IsUpdateDue(const FramePlan& plan) {
    ++timer.updatesThisFrame;
    if (loadingDone && timer.IsDrawOverdue()) return false;
    return (plan.smooth && !updatedSinceDraw) || timer.IsFrameOwed(plan);
}

void AppBase::RunFirstUpdate(uint32_t now) {
    if (!playingDemo) timer.CheckRefreshLock(now);
    processState = DoUpdate() ? ProcessState::Fractions : ProcessState::Finished;
    updatedSinceDraw = true;
}

void AppBase::RunRestOfFrame(const FramePlan& plan) {
    processState = ProcessState::Finished;
    timer.CarryFraction(plan);
    DeleteQueuedWidgets();
    while (timer.IsExtraUpdateCarried()) {
        while (ReplayDemoInput()) {
        }
        ++timer.updatesThisFrame;
        if (!DoUpdate()) break;
        DeleteQueuedWidgets();
        timer.PayForExtraUpdate();
    }
    UpdateFraction(plan.updates);
    DeleteQueuedWidgets();
    timer.PayForFrame(plan);
}

void AppBase::ResetElapsed() {
    timer.Reset(platform::Ticks());
}

bool AppBase::DoUpdate() {
    if (idleWatch.IsBlanked()) return false;
    if (playingDemo) {
        // What was recorded before the next update is played before it.
        if (!ReplayLoadingDone() || demoStream.Due(updateCount)) return false;
    } else if (loadingThreadDone && !loadingDone) {
        FinishLoading();
    }
    RunFrameUpdate();
    return true;
}

void AppBase::RunFrameUpdate() {
    ++updateCount;
    if (!minimised) widgetManager->UpdateStep();
    musicInterface->Update();
    CleanSharedImages();
}

void AppBase::UpdateFraction(float updates) {
    if (vsyncUpdates && !minimised) widgetManager->UpdateStepFraction(updates);
}

bool AppBase::Draw() {
    const bool presented = DrawFrame();
    updatedSinceDraw = false;
    lastDrawSkipped = !presented;
    if (afterDraw) afterDraw();
    return presented;
}

bool AppBase::DrawFrame() {
    if (presentFailed) {
        Redraw();
        return false;
    }

    PrepareOverlays();
    const uint32_t drawStart = platform::Ticks();
    if (windowIsWindowed && !screenSaverMode && !playingDemo &&
        idleWatch.Check(desktop, drawStart, lastInputTime)) {
        widgetManager->InvalidateTree();
    }
    if (idleWatch.IsBlanked()) return false;

    drawing = true;
    presentWanted |= widgetManager->DrawScreen();
    drawing = false;

    const uint32_t now = platform::Ticks();
    if (!presentWanted && now - timer.lastPresentTime < kRefreshPeriodMs) return false;
    if (!timer.MayPresent(now)) return false;
    PresentFrame(drawStart);
    return true;
}

void AppBase::PresentFrame(uint32_t drawStart) {
    ++statistics.drawCount;
    statistics.drawTimeTotal += platform::Ticks() - drawStart;
    overlays->DrawOnScreen({width, height});

    if (waitForVSync && windowIsWindowed && paceWindowedDraws) {
        const uint32_t sinceLast = platform::Ticks() - timer.lastPresentTime;
        const uint32_t period = display->millisecondsPerFrame;
        if (sinceLast < period) platform::Sleep(period - sinceLast);
    }

    timer.lastPresentTime = platform::Ticks();
    presentWanted = false;
    Redraw();
    const uint32_t presentEnd = platform::Ticks();
    timer.Accumulate(presentEnd);
    statistics.presentTimeTotal += presentEnd - timer.lastPresentTime;
    timer.ScheduleNextDraw(drawStart, presentEnd, loadingThreadStarted && !loadingThreadDone);
}

void AppBase::Redraw(const Rect* rect) {
    if (drawing || quitting || idleWatch.IsBlanked()) return;
    if (display->Redraw(rect)) {
        presentFailed = false;
        lastRecoverTime = 0;
        return;
    }

    presentFailed = true;
    if (minimised || mainWindow->IsMinimised()) return;
    const uint32_t now = platform::Ticks();
    if (hasFocus || (windowed && now - lastRecoverTime >= kRecoveryPeriodMs)) {
        lastRecoverTime = now;
        RecoverDisplay();
    }
}

}  // namespace Lark
