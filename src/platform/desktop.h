// The user's desktop: it opens windows, reports events, and has the cursor, clipboard and message boxes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/events.h"
#include "platform/instance_lock.h"
#include "platform/window.h"

namespace platform {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// How much a window's frame adds on each side.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// A picture for the window's frame and the desktop's task list, borrowed while windows are opened.
struct Icon {
    const uint32_t* pixels = nullptr;  ///< 0xAARRGGBB, rows from the top, without gaps.
    int width = 0;
    int height = 0;
};

/// What an application may choose for all its windows.
struct WindowClass {
    /// Without this every press is a single click.
    bool doubleClicks = true;
    /// Without pixels the desktop shows its own.
    Icon icon;
};

struct WindowRequest {
    std::string title;
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    /// The top left corner of the frame; not used in full screen.
    Position position;
    WindowClass windowClass;
};

enum class Cursor {
    None,
    Arrow,
    Hand,
    Dragging,
    Text,
    Forbidden,
    SizeAll,
    SizeRising,  ///< From the south-west to the north-east.
    SizeVertical,
    SizeFalling,  ///< From the north-west to the south-east.
    SizeHorizontal,
    Wait,
};

/// The buttons of a `RetryQuestion` say "Retry" for yes and "Cancel" for no.
enum class MessageStyle { Notice, Warning, Error, YesNoQuestion, RetryQuestion };
enum class MessageAnswer { Ok, Yes, No };

constexpr bool IsQuestion(MessageStyle style) {
    return style == MessageStyle::YesNoQuestion || style == MessageStyle::RetryQuestion;
}

struct ScreenSaverInfo {
    bool enabled = false;
    bool running = false;
    int timeoutSeconds = 0;
};

/// All texts are UTF-8. Only the main thread may call a desktop, and it outlives its windows.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// False when there is no display to open a window on.
    [[nodiscard]] virtual bool IsAvailable() = 0;
    /// The part of the screen that panels leave to windows.
    [[nodiscard]] virtual Area WorkArea() = 0;
    [[nodiscard]] virtual FrameMargins WindowMargins() = 0;
    /// Whether the screen is worked by touch or pen.
    [[nodiscard]] virtual bool IsTablet() = 0;

    /// The window starts hidden; null when it cannot be made. One that is opened beside another is modal:
    /// it must be closed first, and until then all events are its own.
    virtual std::unique_ptr<Window> OpenWindow(const WindowRequest& request) = 0;
    /// The oldest event not yet taken.
    virtual std::optional<Event> PollEvent() = 0;

    virtual void SetCursor(Cursor cursor) = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    [[nodiscard]] virtual std::string GetClipboardText() = 0;
    /// Returns when the box is closed. Without a display the text goes to standard error.
    virtual MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                                      MessageStyle style) = 0;
    /// Hands a web address or a file to the program that the user has for it.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// The desktop's short sound of confirmation.
    virtual void Chime() = 0;

    [[nodiscard]] virtual ScreenSaverInfo ScreenSaver() = 0;
    /// Whether the screen saver may start and the monitor switch off.
    virtual void AllowScreenSaver(bool allowed) = 0;

    /// Claims the name in the folder for as long as this desktop object lives. False when another process
    /// holds it there.
    virtual bool ClaimInstance(const std::string& name, const std::string& folder) = 0;
    /// Gives the process that holds the name in the folder an `InstanceNotify` event, and tells of it; one
    /// that is still starting is given a while to show its window first.
    virtual LockHolder NotifyInstance(const std::string& name, const std::string& folder) = 0;
};

/// The real desktop. It connects to the display when first needed.
std::unique_ptr<Desktop> MakeSystemDesktop();

}  // namespace platform
