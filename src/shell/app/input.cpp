// Events are queued as they come, and reach the widgets one at a time between updates.

#include "base/text.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "shell/app_base.h"
#include "ui/widgets/mouse_button.h"
#include "ui/widgets/widget_manager.h"

namespace Lark {

using platform::Event;
using platform::EventType;

namespace {

int ClickValue(const Event& event) {
    if (event.button == platform::MouseButton::Middle) return kMiddleClick;
    const int single = event.button == platform::MouseButton::Left ? kLeftClick : kRightClick;
    return event.doubleClick ? 2 * single : single;
}

}  // namespace

void AppBase::PumpEvents() {
    while (!quitting) {
        const std::optional<Event> event = desktop.PollEvent();
        if (!event) break;
        WindowProc(*event);
    }
    if (const uint32_t now = platform::Ticks(); static_cast<int>(now - lastTimerPost) >= timer.updateStepMs) {
        lastTimerPost = now;
        WindowProc({.type = EventType::Timer});
    }
    TrackPointer();
}

void AppBase::WindowProc(const Event& event) {
    if (PreprocessWindowMessage(event)) return;
    switch (event.type) {
        case EventType::Enabling: windowDisabled = !event.gained; break;
        case EventType::Paint:
            if (initialised && running && !crashed) Redraw();
            break;
        case EventType::SessionEnding: Shutdown(); break;
        case EventType::InstanceNotify: OnInstanceNotify(); break;
        case EventType::Activation:
            hasFocus = event.gained;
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

    messageQueue.Push(event);

    if (event.type == EventType::Sized) minimisedNow = event.state == platform::WindowState::Minimised;
    if (event.type == EventType::Close) OnCloseRequested();
    if (keyDown && event.system && event.key == platform::kKeyF4) WindowProc({.type = EventType::Close});
}

void AppBase::OnInstanceNotify() {
    if (!mainWindow->IsMinimised() || CanRestoreWindow()) mainWindow->Raise();
}

bool AppBase::ProcessQueuedMessage() {
    const std::optional<Event> event = messageQueue.Pop();
    if (!event) return false;
    HandleMessage(*event);
    if (event->type == EventType::Close) {
        closeRequested = true;
        Shutdown();
    }
    return !messageQueue.IsEmpty();
}

void AppBase::HandleMessage(const Event& event) {
    if (event.IsPointer() || event.IsKey() || event.type == EventType::Character)
        lastInputTime = lastTimerTick;
    switch (event.type) {
        case EventType::MouseMove:
        case EventType::MouseDown:
        case EventType::MouseUp: HandlePointer(event); break;
        case EventType::MouseWheel:
            widgetManager->MouseWheel(static_cast<int8_t>(event.wheelDelta / platform::kWheelNotch));
            break;
        case EventType::KeyDown: HandleKeyDown(event); break;
        case EventType::KeyUp: widgetManager->KeyUp(event.key); break;
        case EventType::Character: HandleCharacter(event.character); break;
        case EventType::Activation: HandleActivation(); break;
        case EventType::Sized: HandleSize(event.state); break;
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
    int x = event.x;
    int y = event.y;
    widgetManager->MapMousePoint(x, y);
    widgetManager->MouseMoveInput(x, y);
    if (!mouseInWindow) {
        mouseInWindow = true;
        UpdateCursor();
    }

    const int clicks = ClickValue(event);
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
    if (!debugKeysEnabled || !HandleDebugKey(event.key)) widgetManager->KeyDown(event.key);
}

void AppBase::HandleCharacter(char32_t character) {
    const bool fitsWideText = character <= 0xFFFF;
    const std::u16string wide(1, fitsWideText ? static_cast<char16_t>(character) : u'?');
    widgetManager->KeyChar(WideToAnsi(wide).front());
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

    const bool inside = mainWindow->IsUnderPointer() &&
                        Rect(0, 0, display->width, display->height).Contains(GetPointerPosition());
    if (inside == mouseInWindow) return;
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
    if (!mainWindow) return {};
    const auto [x, y] = mainWindow->PointerPosition();
    return {x, y};
}

}  // namespace Lark
