#include "platform/headless_desktop.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/clock.h"

namespace platform {
namespace {

/// The channel of so many bits at the bottom of `packed`, on the scale of 8 bits.
uint32_t Widen(uint32_t packed, int bits) {
    const uint32_t top = (1u << bits) - 1;
    return (packed & top) * 255 / top;
}

uint32_t OpaquePixel(const uint8_t* bytes, int colorDepth) {
    constexpr uint32_t kOpaque = 0xFF000000;
    if (colorDepth == 32) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, bytes, sizeof pixel);
        return kOpaque | pixel;
    }
    uint16_t pixel = 0;
    std::memcpy(&pixel, bytes, sizeof pixel);
    const int greenBits = colorDepth == 16 ? 6 : 5;
    return kOpaque | Widen(pixel >> (5 + greenBits), 5) << 16 | Widen(pixel >> 5, greenBits) << 8 |
           Widen(pixel, 5);
}

}  // namespace

HeadlessWindow::HeadlessWindow(HeadlessDesktop& owner, WindowRequest openedAs)
    : request(std::move(openedAs)), desktop(owner), below(std::exchange(owner.window, this)) {}

HeadlessWindow::~HeadlessWindow() {
    if (desktop.window == this) desktop.window = below;
}

ScreenInfo HeadlessWindow::Screen() const {
    return desktop.screen;
}

FullScreenResult HeadlessWindow::EnterFullScreen() {
    return desktop.fullScreenResult;
}

void HeadlessWindow::ResizeAroundCentre(int width, int height) {
    request.position.x -= (width - request.width) / 2;
    request.position.y -= (height - request.height) / 2;
    request.width = width;
    request.height = height;
}

bool HeadlessWindow::Present(const Frame& frame, bool waitForRefresh) {
    if (desktop.presentFails) return false;
    // The copy of every frame is much of what a test that plays the game costs: it is one plain copy into
    // the buffer that the last frame left, of the same size as a rule.
    const size_t size = static_cast<size_t>(frame.pitch) * frame.height;
    shownBytes.resize(size);
    if (size > 0) std::memcpy(shownBytes.data(), frame.pixels, size);
    shown = frame;
    shown.pixels = shownBytes.data();
    ++presentCount;
    if (waitForRefresh) AwaitRefresh();
    return true;
}

void HeadlessWindow::AwaitRefresh() {
    const uint64_t rate = std::max(desktop.screen.refreshRate, 0);
    if (rate == 0) return;
    const uint64_t now = Ticks();
    const uint64_t nextRefresh = now * rate / 1000 + 1;
    Sleep((nextRefresh * 1000 + rate - 1) / rate - now);
}

std::vector<uint32_t> HeadlessWindow::ShownPixels() const {
    const int pixelSize = shown.colorDepth == 32 ? 4 : 2;
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(shown.width) * shown.height);
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            pixels.push_back(OpaquePixel(&shownBytes[y * shown.pitch + x * pixelSize], shown.colorDepth));
        }
    }
    return pixels;
}

std::unique_ptr<Accelerator> HeadlessWindow::OpenAccelerator() {
    return desktop.openAccelerator ? desktop.openAccelerator(*this) : nullptr;
}

void HeadlessWindow::MovePointer(Position to) {
    desktop.Post({.type = EventType::MouseMove, .x = to.x, .y = to.y});
}

void HeadlessWindow::Show(bool activate) {
    visible = true;
    if (activate) Raise();
}

void HeadlessWindow::Raise() {
    if (minimised) desktop.Post({.type = EventType::Sized, .state = WindowState::Normal});
    if (!active) desktop.Post({.type = EventType::Activation, .gained = true});
}

Position HeadlessWindow::PointerPosition() const {
    return desktop.pointer;
}

bool HeadlessWindow::IsUnderPointer() const {
    const auto [x, y] = desktop.pointer;
    return !minimised && x >= 0 && y >= 0 && x < request.width && y < request.height;
}

void HeadlessDesktop::Post(Event event) {
    if (event.IsPointer()) pointer = {event.x, event.y};
    if (window) {
        if (event.type == EventType::Activation) window->active = event.gained;
        if (event.type == EventType::Sized) window->minimised = event.state == WindowState::Minimised;
        if (!window->request.windowClass.doubleClicks) event.doubleClick = false;
    }
    events.push_back(event);
}

std::unique_ptr<Window> HeadlessDesktop::OpenWindow(const WindowRequest& request) {
    return available ? std::make_unique<HeadlessWindow>(*this, request) : nullptr;
}

std::optional<Event> HeadlessDesktop::PollEvent() {
    if (events.empty() && onIdle) onIdle();
    if (events.empty()) return std::nullopt;
    const Event oldest = events.front();
    events.pop_front();
    return oldest;
}

MessageAnswer HeadlessDesktop::ShowMessage(const std::string& text, const std::string& caption,
                                           MessageStyle style) {
    messages.push_back({text, caption, style});
    return IsQuestion(style) ? answerToQuestions : MessageAnswer::Ok;
}

bool HeadlessDesktop::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return urlsOpen;
}

}  // namespace platform
