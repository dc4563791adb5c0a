// A desktop that needs no display. Its owner plays the user and reads what the application did.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace platform {

class HeadlessDesktop;

/// Waits for the screen's refresh on the platform's clock, which costs nothing when that is replaced.
class HeadlessWindow final : public Window {
public:
    HeadlessWindow(HeadlessDesktop& owner, WindowRequest openedAs);
    ~HeadlessWindow() override;

    [[nodiscard]] ScreenInfo Screen() const override;
    FullScreenResult EnterFullScreen() override;
    void ResizeAroundCentre(int width, int height) override;
    bool Present(const Frame& frame, bool waitForRefresh) override;
    std::unique_ptr<Accelerator> OpenAccelerator() override;
    void MovePointer(Position to) override;
    void Show(bool activate) override;
    void Hide() override { visible = false; }
    void Raise() override;
    void SetTitle(const std::string& title) override { request.title = title; }
    [[nodiscard]] bool IsActive() const override { return active; }
    [[nodiscard]] bool IsMinimised() const override { return minimised; }
    [[nodiscard]] Position PointerPosition() const override;
    [[nodiscard]] bool IsUnderPointer() const override;
    void CaptureMouse(bool captured) override { mouseCaptured = captured; }
    void PlaceTextCaret(Position at) override { textCaret = at; }

    /// The last frame as opaque 0xAARRGGBB, row after row; empty before the first.
    [[nodiscard]] std::vector<uint32_t> ShownPixels() const;

    WindowRequest request;
    bool visible = false;
    bool active = false;
    bool minimised = false;
    bool mouseCaptured = false;
    std::optional<Position> textCaret;
    int presentCount = 0;

private:
    void AwaitRefresh();

    HeadlessDesktop& desktop;
    HeadlessWindow* below;
    Frame shown;
    std::vector<uint8_t> shownBytes;
};

class HeadlessDesktop final : public Desktop {
public:
    struct Message {
        std::string text;
        std::string caption;
        MessageStyle style;
    };

    /// Queues the event, and has pointer and window follow it.
    void Post(Event event);

    bool IsAvailable() override { return available; }
    Area WorkArea() override { return {0, 0, screen.width, screen.height}; }
    FrameMargins WindowMargins() override { return {}; }
    bool IsTablet() override { return tablet; }
    std::unique_ptr<Window> OpenWindow(const WindowRequest& request) override;
    std::optional<Event> PollEvent() override;
    void SetCursor(Cursor shown) override { cursor = shown; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::string GetClipboardText() override { return clipboard; }
    MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                              MessageStyle style) override;
    bool OpenUrl(const std::string& url) override;
    void Chime() override { ++chimeCount; }
    ScreenSaverInfo ScreenSaver() override { return screenSaver; }
    void AllowScreenSaver(bool allowed) override { screenSaverAllowed = allowed; }
    bool ClaimInstance(const std::string& /*name*/, const std::string& folder) override {
        instanceFolder = folder;
        return !otherInstanceRunning;
    }
    LockHolder NotifyInstance(const std::string& /*name*/, const std::string& /*folder*/) override {
        otherInstanceNotified = true;
        return otherInstance;
    }

    // What the application finds.
    bool available = true;
    bool tablet = false;
    ScreenInfo screen{1920, 1080, 32, 60};
    FullScreenResult fullScreenResult = FullScreenResult::Ok;
    bool presentFails = false;
    bool urlsOpen = true;
    bool otherInstanceRunning = false;
    LockHolder otherInstance{.processId = 1, .showsWindow = true};
    MessageAnswer answerToQuestions = MessageAnswer::Yes;
    ScreenSaverInfo screenSaver;
    Position pointer{-1, -1};
    std::string clipboard;
    /// Called whenever the application finds no event, in whichever loop it asks. It may post some.
    std::function<void()> onIdle;
    /// Gives the windows a video card; without this they have none.
    std::function<std::unique_ptr<Accelerator>(Window&)> openAccelerator;

    // What it did.
    HeadlessWindow* window = nullptr;
    Cursor cursor = Cursor::Arrow;
    std::vector<Message> messages;
    std::vector<std::string> openedUrls;
    int chimeCount = 0;
    bool screenSaverAllowed = true;
    bool otherInstanceNotified = false;
    std::string instanceFolder;

private:
    std::deque<Event> events;
};

}  // namespace platform
