#include "platform/sdl/sdl_window.h"

#include <thread>
#include <utility>

#include "platform/sdl/sdl_accelerator.h"

namespace platform {
namespace {

constexpr int kUsualRefreshRate = 60;

SdlWindow* newestWindow = nullptr;

Uint32 PixelFormatOf(int colorDepth) {
    if (colorDepth == 16) return SDL_PIXELFORMAT_RGB565;
    return colorDepth == 15 ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB888;
}

/// SDL converts our frames to whatever else a desktop may have.
int ColorDepthOf(Uint32 pixelFormat) {
    const int bits = SDL_BITSPERPIXEL(pixelFormat);
    return bits == 15 || bits == 16 ? bits : 32;
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowRequest& request) {
    SDL_Rect bounds{request.position.x, request.position.y, request.width, request.height};
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (request.fullScreen) {
        // At this size the window covers the screen even where no window manager would enlarge it.
        SDL_GetDisplayBounds(0, &bounds);
        flags |= SDL_WINDOW_BORDERLESS;
    }
    SDL_Window* opened =
        SDL_CreateWindow(request.title.c_str(), bounds.x, bounds.y, bounds.w, bounds.h, flags);
    if (!opened) return nullptr;
    if (const Icon& icon = request.windowClass.icon; icon.pixels) {
        // SDL copies the pixels and never writes to them.
        const SdlHandle<SDL_Surface, SDL_FreeSurface> picture(
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon.pixels), icon.width, icon.height,
                                               32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888));
        if (picture) SDL_SetWindowIcon(opened, picture.get());
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow(opened, request));
    return window->renderer ? std::move(window) : nullptr;
}

SdlWindow* SdlWindow::WithId(Uint32 id) {
    return newestWindow && SDL_GetWindowID(newestWindow->window.get()) == id ? newestWindow : nullptr;
}

SdlWindow::SdlWindow(SDL_Window* opened, const WindowRequest& request)
    : window(opened),
      renderer(SDL_CreateRenderer(opened, -1, 0)),
      below(std::exchange(newestWindow, this)),
      width(request.width),
      height(request.height),
      windowClass(request.windowClass) {}

SdlWindow::~SdlWindow() {
    newestWindow = below;
}

ScreenInfo SdlWindow::Screen() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window.get())), &mode);
    return {mode.w, mode.h, ColorDepthOf(mode.format), mode.refresh_rate};
}

FullScreenResult SdlWindow::EnterFullScreen() {
    const bool entered = SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    return entered ? FullScreenResult::Ok : FullScreenResult::ModeRefused;
}

void SdlWindow::ResizeAroundCentre(int newWidth, int newHeight) {
    Position at;
    SDL_GetWindowPosition(window.get(), &at.x, &at.y);
    SDL_SetWindowSize(window.get(), newWidth, newHeight);
    SDL_SetWindowPosition(window.get(), std::max(0, at.x - (newWidth - width) / 2),
                          std::max(0, at.y - (newHeight - height) / 2));
    width = newWidth;
    height = newHeight;
}

bool SdlWindow::Present(const Frame& frame, bool waitForRefresh) {
    return Upload(frame) && PresentTexture(texture.get(), {0, 0, width, height}, waitForRefresh);
}

std::unique_ptr<Accelerator> SdlWindow::OpenAccelerator() {
    return OpenSdlAccelerator(*this, renderer.get());
}

void SdlWindow::MovePointer(Position to) {
    const Position onScreen = ToScreen(to);
    SDL_WarpMouseInWindow(window.get(), onScreen.x, onScreen.y);
    pointer = to;
}

void SdlWindow::PlaceTextCaret(Position at) {
    const Position onScreen = ToScreen(at);
    SDL_Rect caret{onScreen.x, onScreen.y, 1, 1};
    SDL_SetTextInputRect(&caret);
}

bool SdlWindow::PresentTexture(SDL_Texture* picture, const Area& area, bool waitForRefresh) {
    if (waitForRefresh != synchronised) {
        synchronised = waitForRefresh;
        SDL_RenderSetVSync(renderer.get(), synchronised);
    }
    int outputWidth = 0;
    int outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer.get(), &outputWidth, &outputHeight) != 0) return false;

    const Area shown = Letterbox(width, height, outputWidth, outputHeight).Shown();
    const SDL_Rect target{shown.x + area.x * shown.width / width, shown.y + area.y * shown.height / height,
                          area.width * shown.width / width, area.height * shown.height / height};
    SDL_SetTextureScaleMode(picture, shown.width == width ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    if (SDL_RenderCopy(renderer.get(), picture, nullptr, &target) != 0) return false;
    SDL_RenderPresent(renderer.get());
    if (waitForRefresh) AwaitRefresh();
    return true;
}

bool SdlWindow::Upload(const Frame& frame) {
    const Uint32 format = PixelFormatOf(frame.colorDepth);
    Uint32 heldFormat = 0;
    int heldWidth = 0;
    int heldHeight = 0;
    if (texture) SDL_QueryTexture(texture.get(), &heldFormat, nullptr, &heldWidth, &heldHeight);
    if (heldFormat != format || heldWidth != frame.width || heldHeight != frame.height) {
        texture.reset(SDL_CreateTexture(renderer.get(), format, SDL_TEXTUREACCESS_STREAMING, frame.width,
                                        frame.height));
    }
    return texture && SDL_UpdateTexture(texture.get(), nullptr, frame.pixels, frame.pitch) == 0;
}

// Many drivers accept the request to wait and then do not, and the game would race.
void SdlWindow::AwaitRefresh() {
    using Clock = std::chrono::steady_clock;
    const int rate = Screen().refreshRate;
    const auto period = Clock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : kUsualRefreshRate);
    const Clock::time_point due = lastRefresh + period;
    std::this_thread::sleep_until(due - period / 8);
    lastRefresh = std::max(due, Clock::now() - period / 8);
}

void SdlWindow::Show(bool activate) {
    SDL_ShowWindow(window.get());
    if (activate) SDL_RaiseWindow(window.get());
}

void SdlWindow::Hide() {
    SDL_HideWindow(window.get());
}

void SdlWindow::Raise() {
    if (IsMinimised()) SDL_RestoreWindow(window.get());
    SDL_RaiseWindow(window.get());
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window.get(), title.c_str());
}

bool SdlWindow::IsActive() const {
    return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_INPUT_FOCUS;
}

bool SdlWindow::IsMinimised() const {
    return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
}

bool SdlWindow::IsUnderPointer() const {
    return SDL_GetMouseFocus() == window.get() && Contains(pointer);
}

void SdlWindow::CaptureMouse(bool captured) {
    SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}

Letterbox SdlWindow::PointerBox() const {
    int actualWidth = 0;
    int actualHeight = 0;
    SDL_GetWindowSize(window.get(), &actualWidth, &actualHeight);
    return {width, height, actualWidth, actualHeight};
}

Position SdlWindow::ToScreen(Position position) const {
    const Area shown = PointerBox().Shown();
    return {shown.x + position.x * shown.width / width, shown.y + position.y * shown.height / height};
}

bool SdlWindow::Contains(Position position) const {
    return position.x >= 0 && position.y >= 0 && position.x < width && position.y < height;
}

Position SdlWindow::TrackPointer(int x, int y) {
    return pointer = PointerBox().ToPicture({x, y});
}

// The black bars count as outside the window: only a drag and its release are reported from there.
std::optional<Event> SdlWindow::Translate(const SDL_MouseMotionEvent& motion) {
    const Position at = TrackPointer(motion.x, motion.y);
    if (!Contains(at) && motion.state == 0) return std::nullopt;
    return Event{.type = EventType::MouseMove, .x = at.x, .y = at.y};
}

std::optional<Event> SdlWindow::Translate(const SDL_MouseButtonEvent& press) {
    const Position at = TrackPointer(press.x, press.y);
    const std::optional<MouseButton> button = ButtonOf(press.button);
    const bool down = press.state == SDL_PRESSED;
    if (!button || (down && !Contains(at))) return std::nullopt;
    return Event{.type = down ? EventType::MouseDown : EventType::MouseUp,
                 .x = at.x,
                 .y = at.y,
                 .button = *button,
                 .doubleClick = down && windowClass.doubleClicks && press.clicks % 2 == 0};
}

std::optional<Event> SdlWindow::Translate(const SDL_WindowEvent& change) const {
    switch (change.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Event{.type = EventType::Paint};
        case SDL_WINDOWEVENT_CLOSE: return Event{.type = EventType::Close};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Event{.type = EventType::Activation, .gained = true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return Event{.type = EventType::Activation, .gained = false};
        case SDL_WINDOWEVENT_MINIMIZED:
            return Event{.type = EventType::Sized, .state = WindowState::Minimised};
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Event{.type = EventType::Sized, .state = WindowState::Maximised};
        case SDL_WINDOWEVENT_RESTORED: return Event{.type = EventType::Sized, .state = WindowState::Normal};
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return Event{.type = EventType::DisplayChanged};
        case SDL_WINDOWEVENT_MOVED: {
            const FrameMargins margins = Margins().value_or(FrameMargins{});
            return Event{
                .type = EventType::Moved, .x = change.data1 - margins.left, .y = change.data2 - margins.top};
        }
        default: return std::nullopt;
    }
}

std::optional<FrameMargins> SdlWindow::Margins() const {
    FrameMargins margins;
    SDL_GetWindowBordersSize(window.get(), &margins.top, &margins.left, &margins.bottom, &margins.right);
    return margins.top > 0 ? std::optional(margins) : std::nullopt;
}

}  // namespace platform
