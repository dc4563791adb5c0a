// Recording a run and replaying it. Input is played between updates by the loop; any other event is
// taken by the same operation that recorded it, which comes to ask for it at the same point.

#include <utility>

#include "base/byte_reader.h"
#include "base/diag/warning.h"
#include "platform/clock.h"
#include "shell/app_base.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {

using Code = DemoEventCode;

bool AppBase::ReadDemoHeader(std::string& error) {
    std::optional<DemoFile> file = DemoFile::Read(demoFilePath, productVersion, error);
    if (!file) return false;
    randomSeed = file->randomSeed;
    demoPlayback.length = file->length;
    demoPlayback.markers = std::move(file->markers);
    demoStream.Load(file->events);
    return true;
}

void AppBase::WriteDemoFile() {
    if (!recordingDemo) return;
    const std::span<const uint8_t> events = demoStream.GetData();
    const DemoFile file{randomSeed, productVersion, {}, updateCount, {events.begin(), events.end()}};
    if (!file.Write(demoFilePath)) WarnAboutFile(demoFilePath, "cannot write the demo");
}

void AppBase::RecordDemoEvent(const DemoEvent& event) {
    if (recordingDemo && !IsOffMainThread()) demoStream.Write(updateCount, event);
}

const DemoEvent* AppBase::PeekDemoEvent(Code code) const {
    const bool replaying = playingDemo && !IsOffMainThread() && !closeRequested;
    return replaying && demoStream.IsDue(updateCount, code) ? demoStream.Due(updateCount) : nullptr;
}

std::optional<DemoEvent> AppBase::TakeDemoEvent(Code code) {
    return PeekDemoEvent(code) ? std::optional(demoStream.Take()) : std::nullopt;
}

void AppBase::RecordOrReplayBuffer(Buffer& buffer) {
    if (const std::optional<DemoEvent> event = TakeDemoEvent(Code::Data)) {
        buffer.Clear();
        buffer.SetData(AsBytes(event->bytes));
    }
    RecordDemoEvent({.code = Code::Data, .bytes = std::string(AsText(buffer.GetData()))});
}

void AppBase::RecordOrReplayString(std::string& text) {
    if (!recordingDemo && !playingDemo) return;
    Buffer buffer;
    buffer.WriteString(text);
    RecordOrReplayBuffer(buffer);
    text = buffer.ReadString();
}

void AppBase::RecordOrReplayBool(bool& flag) {
    Buffer buffer;
    buffer.WriteBoolean(flag);
    RecordOrReplayBuffer(buffer);
    flag = buffer.ReadBoolean();
}

void AppBase::RecordOrReplayVerdict(VideoCardVerdict& verdict, bool& fresh, bool& emulated) {
    RecordOrReplayString(verdict.failureReason);
    RecordOrReplayString(verdict.warning);
    RecordOrReplayBool(fresh);
    RecordOrReplayBool(emulated);
}

void AppBase::RecordOrReplayDisplayMode() {
    if (!playingDemo) timer.refreshRate = display->refreshRate;
    RecordDemoEvent({Code::DisplayMode, windowed, timer.refreshRate});
    if (const std::optional<DemoEvent> event = TakeDemoEvent(Code::DisplayMode)) Replay(*event);
}

/// A demo ends the loading at the update at which its recording did, however long that takes here.
bool AppBase::ReplayLoadingDone() {
    const bool recordedNow = demoStream.IsDue(updateCount, Code::LoadingDone);
    if (recordedNow && loadingThreadStarted && !loadingThreadDone) {
        platform::Sleep(1);
        return false;
    }
    if (recordedNow) demoStream.Take();
    if ((recordedNow || demoStream.AtEnd()) && loadingThreadDone && !loadingDone) FinishLoading();
    return true;
}

bool AppBase::ReplayDemoInput() {
    if (!playingDemo || quitting) return false;
    if (!demoStream.Due(updateCount) || demoStream.IsDue(updateCount, Code::LoadingDone)) return false;
    Replay(demoStream.Take());
    return true;
}

void AppBase::Replay(const DemoEvent& event) {
    Point mouse = demoStream.MousePosition();
    widgetManager->MapMousePoint(mouse.x, mouse.y);

    switch (event.code) {
        case Code::MouseStep:
        case Code::MouseJump: widgetManager->MouseMoveInput(mouse.x, mouse.y); break;
        case Code::MouseButton:
            if (event.first != 0) {
                widgetManager->MouseDown(mouse.x, mouse.y, event.second);
            } else {
                widgetManager->MouseUp(event.second, mouse.x, mouse.y);
            }
            break;
        case Code::MouseWheel: widgetManager->MouseWheel(event.first); break;
        case Code::MouseEnter: SetMouseInWindow(true); break;
        case Code::MouseExit: SetMouseInWindow(false); break;
        case Code::KeyDown: widgetManager->KeyDown(event.first); break;
        case Code::KeyUp: widgetManager->KeyUp(event.first); break;
        case Code::Character: widgetManager->KeyChar(static_cast<char>(event.second)); break;
        case Code::Activation:
            hasFocus = event.first != 0;
            HandleActivation();
            break;
        case Code::Sized:
            HandleSize(event.first != 0 ? platform::WindowState::Minimised : platform::WindowState::Normal);
            break;
        case Code::DisplayMode:
            windowed = event.first != 0;
            if (event.second > 0) timer.refreshRate = event.second;
            break;
        case Code::Close:
            closeRequested = true;
            Shutdown();
            break;
        default: break;
    }
}

}  // namespace Lark
