// The real desktop, reached through SDL.

#include <SDL.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <deque>
#include <span>
#include <string_view>
#include <thread>

#include "platform/desktop.h"
#include "platform/instance_lock.h"
#include "platform/sdl/sdl_cursors.h"
#include "platform/sdl/sdl_keyboard.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/x11_screen_saver.h"

namespace platform {
namespace {

/// Starts a program with one argument, through no shell, and does not wait for it.
bool Launch(std::string program, std::string argument) {
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

bool ConnectToDisplay() {
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

    // With no display SDL settles for a driver that shows nothing, which serves only those who ask for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

/// The process that shows a box, while it does.
std::atomic<pid_t> boxOwner = 0;

void EndWithTheBoxOwner() {
    const pid_t owner = boxOwner;
    if (owner == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != owner) _exit(1);
}

/// SDL shows a box from a child process that it forks, and waits for it deaf to signals. While a box is up,
/// the signals that end a program end it at once, and the box goes with it rather than living on alone.
class BoxEndsWithTheProgram {
public:
    BoxEndsWithTheProgram() {
        [[maybe_unused]] static const int registered = pthread_atfork(nullptr, nullptr, EndWithTheBoxOwner);
        boxOwner = getpid();
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        for (size_t i = 0; i < kEnding.size(); ++i) sigaction(kEnding[i], &plain, &former[i]);
    }
    ~BoxEndsWithTheProgram() {
        for (size_t i = 0; i < kEnding.size(); ++i) sigaction(kEnding[i], &former[i], nullptr);
        boxOwner = 0;
    }
    BoxEndsWithTheProgram(const BoxEndsWithTheProgram&) = delete;
    BoxEndsWithTheProgram& operator=(const BoxEndsWithTheProgram&) = delete;

private:
    static constexpr std::array kEnding{SIGTERM, SIGINT, SIGHUP};
    std::array<struct sigaction, kEnding.size()> former{};
};

std::optional<MessageAnswer> ShowBox(const std::string& text, const std::string& caption,
                                     MessageStyle style) {
    constexpr Uint32 kOnReturn = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    constexpr Uint32 kOnEscape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    static constexpr SDL_MessageBoxButtonData kOk[] = {
        {kOnReturn | kOnEscape, static_cast<int>(MessageAnswer::Ok), "OK"}};
    static constexpr SDL_MessageBoxButtonData kYesNo[] = {
        {kOnReturn, static_cast<int>(MessageAnswer::Yes), "Yes"},
        {kOnEscape, static_cast<int>(MessageAnswer::No), "No"}};
    static constexpr SDL_MessageBoxButtonData kRetryCancel[] = {
        {kOnReturn, static_cast<int>(MessageAnswer::Yes), "Retry"},
        {kOnEscape, static_cast<int>(MessageAnswer::No), "Cancel"}};
    std::span<const SDL_MessageBoxButtonData> buttons = kOk;
    if (style == MessageStyle::YesNoQuestion) buttons = kYesNo;
    if (style == MessageStyle::RetryQuestion) buttons = kRetryCancel;

    Uint32 icon = style == MessageStyle::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    if (style == MessageStyle::Warning) icon = SDL_MESSAGEBOX_WARNING;
    const SDL_MessageBoxData box{.flags = icon | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = SDL_GetKeyboardFocus(),
                                 .title = caption.c_str(),
                                 .message = text.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    int pressed = -1;
    {
        const BoxEndsWithTheProgram ending;
        if (SDL_ShowMessageBox(&box, &pressed) != 0) return std::nullopt;
    }

    // What was clicked and typed at the window behind the box was not meant for the game.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    return static_cast<MessageAnswer>(pressed < 0 ? buttons.back().buttonid : pressed);
}

class SdlDesktop final : public Desktop {
public:
    ~SdlDesktop() override {
        cursors = {};
        if (connected.value_or(false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool IsAvailable() override {
        if (!connected) connected = ConnectToDisplay();
        return *connected;
    }

    Area WorkArea() override {
        SDL_Rect bounds{};
        if (IsAvailable()) SDL_GetDisplayUsableBounds(0, &bounds);
        return {bounds.x, bounds.y, bounds.w, bounds.h};
    }

    FrameMargins WindowMargins() override { return margins; }

    bool IsTablet() override {
        const int devices = IsAvailable() ? SDL_GetNumTouchDevices() : 0;
        for (int index = 0; index < devices; ++index) {
            if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(index)) == SDL_TOUCH_DEVICE_DIRECT) return true;
        }
        return false;
    }

    std::unique_ptr<Window> OpenWindow(const WindowRequest& request) override {
        return IsAvailable() ? SdlWindow::Open(request) : nullptr;
    }

    std::optional<Event> PollEvent() override {
        SDL_Event event;
        while (translated.empty() && IsAvailable() && SDL_PollEvent(&event)) Translate(event);
        if (!translated.empty()) {
            const Event oldest = translated.front();
            translated.pop_front();
            return oldest;
        }
        if (instanceLock && instanceLock->TakeNotification()) return Event{.type = EventType::InstanceNotify};
        return std::nullopt;
    }

    void SetCursor(Cursor cursor) override {
        if (IsAvailable()) cursors.Show(cursor);
    }

    void SetClipboardText(const std::string& text) override {
        if (IsAvailable()) SDL_SetClipboardText(text.c_str());
    }

    std::string GetClipboardText() override {
        const SdlHandle<char, SDL_free> text(IsAvailable() ? SDL_GetClipboardText() : nullptr);
        return text ? text.get() : "";
    }

    MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                              MessageStyle style) override {
        if (IsAvailable()) {
            // Meanwhile a later copy need not wait for this one's window.
            if (instanceLock) instanceLock->MarkMessageShown(true);
            const std::optional<MessageAnswer> answer = ShowBox(text, caption, style);
            if (instanceLock) instanceLock->MarkMessageShown(false);
            if (answer) return *answer;
        }
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return IsQuestion(style) ? MessageAnswer::No : MessageAnswer::Ok;
    }

    bool OpenUrl(const std::string& url) override {
        // A leading dash would be taken for an option.
        return !url.empty() && !url.starts_with('-') && Launch("xdg-open", url);
    }

    void Chime() override { Launch("canberra-gtk-play", "--id=bell"); }

    // Desktops keep their screen saver's settings to themselves.
    ScreenSaverInfo ScreenSaver() override {
        // Other desktops keep their savers to themselves.
        const char* driver = IsAvailable() ? SDL_GetCurrentVideoDriver() : nullptr;
        if (!driver || std::string_view(driver) != "x11") return {};
        if (!x11ScreenSaver) x11ScreenSaver.emplace();
        return x11ScreenSaver->Query();
    }

    void AllowScreenSaver(bool allowed) override {
        if (!IsAvailable()) return;
        allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }

    bool ClaimInstance(const std::string& name, const std::string& folder) override {
        return instanceLock.emplace(name, folder).Claim();
    }

    LockHolder NotifyInstance(const std::string& name, const std::string& folder) override {
        return InstanceLock(name, folder).NotifyHolder();
    }

private:
    void Translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: keyboard.TranslateKey(event.key, translated); break;
            case SDL_TEXTINPUT: keyboard.TranslateText(event.text, translated); break;
            case SDL_MOUSEMOTION: TranslateInWindow(event.motion); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: TranslateInWindow(event.button); break;
            case SDL_MOUSEWHEEL:
                translated.push_back(
                    {.type = EventType::MouseWheel, .wheelDelta = event.wheel.y * kWheelNotch});
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SHOWN && instanceLock)
                    instanceLock->MarkWindowShown();
                if (const SdlWindow* window = TranslateInWindow(event.window)) {
                    margins = window->Margins().value_or(margins);
                }
                break;
            case SDL_DISPLAYEVENT: translated.push_back({.type = EventType::DisplayChanged}); break;
            case SDL_QUIT: translated.push_back({.type = EventType::SessionEnding}); break;
            default: break;
        }
    }

    /// Returns the event's window. The events of one that is closed, or is under a modal one, are dropped.
    SdlWindow* TranslateInWindow(const auto& source) {
        SdlWindow* window = SdlWindow::WithId(source.windowID);
        if (!window) return nullptr;
        if (const std::optional<Event> event = window->Translate(source)) translated.push_back(*event);
        return window;
    }

    std::optional<bool> connected;
    /// A usual title bar, until a window has shown the real frame.
    FrameMargins margins{.top = 30};
    SdlKeyboard keyboard;
    SdlCursors cursors;
    std::deque<Event> translated;
    std::optional<InstanceLock> instanceLock;
    std::optional<X11ScreenSaver> x11ScreenSaver;
};

}  // namespace

std::unique_ptr<Desktop> MakeSystemDesktop() {
    return std::make_unique<SdlDesktop>();
}

}  // namespace platform
