// Events are queued as they come, and reach the widgets one at a time between updates.

#include <utility>

#include "platform/clock.h"
#include "platform/keys.h"
#include "shell/app_base.h"
#include "shell/widget_input.h"
#include "ui/widgets/mouse_button.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {

using platform::Event;
using platform::EventType;
using Code = DemoEventCode;

void AppBase::PumpEvents() {
    while (!quitting) {
        const std::optional<Event> event = desktop.PollEvent();
        if (!event) break;
        WindowProc(*event);
        if (std::exchange(screenSaverFilter.closePosted, false)) WindowProc({.type = EventType::Close});
    }
    if (const uint32_t now = platform::Ticks(); static_cast<int>(now - lastTimerPost) >= timer.updateStepMs) {
        lastTimerPost = now;
        WindowProc({.type = EventType::Timer});
    }
    TrackPointer();
}

void AppBase::WindowProc(const Event& event) {
    if (screenSaverMode && FilterScreenSaverInput(event)) return;
    if (PreprocessWindowMessage(event)) return;
    switch (event.type) {
        case EventType::Enabling: windowDisabled = !event.gained; break;
        case EventType::Paint:
            if (initialised && running && !crashed) Redraw();
            break;
        case EventType::SessionEnding: Shutdown(); break;
        case EventType::InstanceNotify: OnInstanceNotify(); break;
        case EventType::Activation:
            if (!playingDemo) hasFocus = event.gained;
            QueueMessage(event);
            break;
        case EventType::Character:
            if (!event.system) QueueMessage(event);
            break;
        default: QueueMessage(event); break;
    }
}

void AppBase::QueueMessage(const Event& event) {
    if (popupActive) return;
    const bool keyDown = event.type == EventType::KeyDown;
    if (event.IsKey()) {
        if (event.key == platform::kKeyControl) ctrlDown = keyDown;
        if (event.key == platform::kKeyAlt) altDown = keyDown;
        if (keyDown && HandleRawKeyDown(event.key, ctrlDown, altDown)) return;
    }
    if (playingDemo && event.type == EventType::Character) HandlePlaybackKey(event.character);
    if (playingDemo && keyDown && !event.system) HandleDebugKey(event.key);

    messageQueue.Push(event);

    if (event.type == EventType::Sized) minimisedNow = event.state == platform::WindowState::Minimised;
    if (event.type == EventType::Close) OnCloseRequested();
    if (IsCloseKey(event)) WindowProc({.type = EventType::Close});
}

bool AppBase::IsCloseKey(const Event& event) {
    return event.type == EventType::KeyDown && event.system && event.key == platform::kKeyF4;
}

void AppBase::OnInstanceNotify() {
    if (!mainWindow->IsMinimised() || CanRestoreWindow()) mainWindow->Raise();
}

bool AppBase::ProcessQueuedMessage() {
    const std::optional<Event> event = messageQueue.Pop();
    if (!event) return false;
    if (!playingDemo) {
        HandleMessage(*event);
    } else if (event->type == EventType::Timer) {
        UpdateCursor();
    }
    if (event->type == EventType::Close) {
        RecordInput({Code::Close});
        closeRequested = true;
        Shutdown();
    }
    return !messageQueue.IsEmpty();
}

void AppBase::RecordInput(const DemoEvent& event) {
    if (!quitting) RecordDemoEvent(event);
}

void AppBase::HandleMessage(const Event& event) {
    if (event.IsPointer() || event.IsKey() || event.type == EventType::Character)
        lastInputTime = lastTimerTick;
    switch (event.type) {
        case EventType::MouseMove:
        case EventType::MouseDown:
        case EventType::MouseUp: HandlePointer(event); break;
        case EventType::MouseWheel:
            RecordInput({Code::MouseWheel, WheelNotchesOf(event)});
            widgetManager->MouseWheel(WheelNotchesOf(event));
            break;
        case EventType::KeyDown: HandleKeyDown(event); break;
        case EventType::KeyUp:
            RecordInput({Code::KeyUp, event.key});
            widgetManager->KeyUp(event.key);
            break;
        case EventType::Character:
            RecordInput({Code::Character, false, TypedCharacterOf(event)});
            widgetManager->KeyChar(TypedCharacterOf(event));
            break;
        case EventType::Activation:
            RecordInput({Code::Activation, hasFocus});
            HandleActivation();
            break;
        case EventType::Sized:
            RecordInput({Code::Sized, event.state == platform::WindowState::Minimised});
            HandleSize(event.state);
            break;
        case EventType::Timer: HandleTimer(); break;
        case EventType::Moved:
            if (windowed && !mainWindow->IsMinimised()) {
                preferredX = event.x;
                preferredY = event.y;
            }
            break;
        case EventType::DisplayChanged:
            widgetManager->BroadcastDisplayChanged();
            widgetManager->InvalidateTree();
            break;
        default: break;
    }
}

void AppBase::HandlePointer(const Event& event) {
    if (crashed) return;
    if (recordingDemo && !quitting) demoStream.WriteMousePosition(updateCount, {event.x, event.y});
    int x = event.x;
    int y = event.y;
    widgetManager->MapMousePoint(x, y);
    widgetManager->MouseMoveInput(x, y);
    SetMouseInWindow(true);

    const int clicks = ClickValueOf(event);
    if (event.type != EventType::MouseMove)
        RecordInput({Code::MouseButton, event.type == EventType::MouseDown, clicks});
    if (event.type == EventType::MouseDown) {
        mainWindow->CaptureMouse(true);
        widgetManager->MouseDown(x, y, clicks);
    } else if (event.type == EventType::MouseUp) {
        const int otherButtons = widgetManager->heldButtons & ~ButtonBit(ButtonOfClick(clicks));
        if (otherButtons == 0) mainWindow->CaptureMouse(false);
        widgetManager->MouseUp(clicks, x, y);
    }
}

void AppBase::HandleKeyDown(const Event& event) {
    if (event.system && event.key == platform::kKeyReturn) {
        if (windowedUnavailable || fullscreenUnavailable) {
            ShowScreenModeUnavailable();
        } else {
            SetWindowed(!windowed);
        }
        ResetKeyState();
        return;
    }

    const auto& held = widgetManager->keyDown;
    if (event.key == 'D' && held[platform::kKeyControl] && held[platform::kKeyAlt]) {
        desktop.Chime();
        debugKeysEnabled = !debugKeysEnabled;
    }
    if (debugKeysEnabled && HandleDebugKey(event.key)) return;
    // Playback hands every recorded key to the widgets, so only one that reaches them is recorded.
    RecordInput({Code::KeyDown, event.key});
    widgetManager->KeyDown(event.key);
}

void AppBase::HandleSize(platform::WindowState state) {
    if (quitting) return;
    SetMinimised(state == platform::WindowState::Minimised);
    UpdateActiveState();
    if (state == platform::WindowState::Maximised) SetWindowed(false);
}

void AppBase::SetMinimised(bool isMinimised) {
    if (isMinimised == minimised) return;
    minimised = isMinimised;
    if (muteOnDeactivate) minimised ? Mute(true) : Unmute(true);
    if (!minimised) widgetManager->InvalidateTree();
}

void AppBase::HandleActivation() {
    if (crashed || quitting) return;
    UpdateActiveState();
    if (hasFocus && !windowed) widgetManager->InvalidateTree();
    if (urlWatch.pending && !hasFocus) OnOpenUrlDone(urlWatch.url);
}

void AppBase::HandleTimer() {
    if (crashed || !running) return;
    const uint32_t now = platform::Ticks();
    const UrlWatch::Verdict verdict = urlWatch.OnTimer(now, lastTimerTick, hasFocus);
    lastTimerTick = now;
    if (verdict == UrlWatch::Verdict::Done) OnOpenUrlDone(urlWatch.url);
    if (verdict == UrlWatch::Verdict::Failed) OnOpenUrlFailed(urlWatch.url);

    SetMouseInWindow(mainWindow->IsUnderPointer() &&
                     Rect(0, 0, display->width, display->height).Contains(GetPointerPosition()));
}

void AppBase::SetMouseInWindow(bool inside) {
    if (inside == mouseInWindow) return;
    RecordInput({inside ? Code::MouseEnter : Code::MouseExit});
    if (!inside) widgetManager->MouseExit();
    mouseInWindow = inside;
    UpdateCursor();
}

void AppBase::UpdateActiveState() {
    const bool nowActive = hasFocus && !minimised;
    if (nowActive == active) return;
    active = nowActive;
    if (active) {
        if (muteOnDeactivate) Unmute(true);
        widgetManager->OnAppFocusGained();
        OnFocusGained();
    } else {
        if (muteOnDeactivate) Mute(true);
        widgetManager->OnAppFocusLost();
        OnFocusLost();
        ReleasePress();
    }
}

void AppBase::ReleasePress() {
    if (mainWindow) mainWindow->CaptureMouse(false);
    widgetManager->CancelPressedWidget();
}

void AppBase::ResetKeyState() {
    widgetManager->keyDown.fill(false);
    ctrlDown = false;
    altDown = false;
}

Point AppBase::GetPointerPosition() const {
    if (playingDemo) return demoStream.MousePosition();
    if (!mainWindow) return {};
    const auto [x, y] = mainWindow->PointerPosition();
    return {x, y};
}

}  // namespace Lark
