// A window of the real desktop, shown through SDL's renderer.
#pragma once

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop.h"
#include "platform/letterbox.h"
#include "platform/sdl/sdl_handle.h"

namespace platform {

class SdlWindow final : public Window {
public:
    /// Null when the window cannot be made.
    static std::unique_ptr<SdlWindow> Open(const WindowRequest& request);
    /// The window that SDL knows by this number; null once it is closed, and while a newer one is open.
    static SdlWindow* WithId(Uint32 id);

    ~SdlWindow() override;

    [[nodiscard]] ScreenInfo Screen() const override;
    FullScreenResult EnterFullScreen() override;
    void ResizeAroundCentre(int newWidth, int newHeight) override;
    bool Present(const Frame& frame, bool waitForRefresh) override;
    /// Shows a texture on `area` of the window, with black around it.
    bool PresentTexture(SDL_Texture* picture, const Area& area, bool waitForRefresh);
    std::unique_ptr<Accelerator> OpenAccelerator() override;
    void MovePointer(Position to) override;
    void Show(bool activate) override;
    void Hide() override;
    void Raise() override;
    void SetTitle(const std::string& title) override;
    [[nodiscard]] bool IsActive() const override;
    [[nodiscard]] bool IsMinimised() const override;
    [[nodiscard]] Position PointerPosition() const override { return pointer; }
    [[nodiscard]] bool IsUnderPointer() const override;
    void CaptureMouse(bool captured) override;
    void PlaceTextCaret(Position at) override;

    /// These give nothing for an event that the application has no use for.
    std::optional<Event> Translate(const SDL_MouseMotionEvent& motion);
    std::optional<Event> Translate(const SDL_MouseButtonEvent& press);
    [[nodiscard]] std::optional<Event> Translate(const SDL_WindowEvent& change) const;

    /// Known only once the desktop has put a frame around the window.
    [[nodiscard]] std::optional<FrameMargins> Margins() const;

private:
    SdlWindow(SDL_Window* opened, const WindowRequest& request);

    [[nodiscard]] Letterbox PointerBox() const;
    [[nodiscard]] bool Contains(Position position) const;
    /// From the window's own pixels to those of its area on the screen.
    [[nodiscard]] Position ToScreen(Position position) const;
    /// Records the pointer's place and returns it in the window's own pixels.
    Position TrackPointer(int x, int y);
    bool Upload(const Frame& frame);
    void AwaitRefresh();

    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    SdlHandle<SDL_Texture, SDL_DestroyTexture> texture;
    SdlWindow* below;
    int width;
    int height;
    WindowClass windowClass;
    std::atomic<Position> pointer{Position{}};
    bool synchronised = false;
    std::chrono::steady_clock::time_point lastRefresh;
};

}  // namespace platform
