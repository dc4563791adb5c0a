// A real display on a window that only remembers what it is shown.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "display/ddraw/dd_image.h"
#include "display/ddraw/dd_interface.h"
#include "platform/window.h"

namespace Lark {

class TestDisplay : public DisplayHost, public platform::Window {
public:
    explicit TestDisplay(int colorDepth = 32, int width = 160, int height = 120) {
        screenInfo.colorDepth = colorDepth;
        settings.width = width;
        settings.height = height;
    }

    DDImage& Start() {
        EXPECT_EQ(display.Init(*this, true), DDInterface::Result::Ok);
        return *display.GetScreenImage();
    }

    std::unique_ptr<DDImage> MakeImage(int width, int height, const std::vector<uint32_t>& pixels) {
        auto image = std::make_unique<DDImage>(&display);
        image->SetBits(pixels.data(), width, height);
        return image;
    }
    std::unique_ptr<DDImage> MakeImage(int width, int height, uint32_t pixel) {
        return MakeImage(width, height, std::vector<uint32_t>(width * height, pixel));
    }

    /// A pixel of the draw surface as it is stored, without the top byte.
    [[nodiscard]] uint32_t Stored(int x, int y) const {
        uint32_t pixel = 0;
        const int size = display.bitsPerPixel / 8;
        std::memcpy(&pixel, display.drawSurface->Bytes() + y * display.drawSurface->Pitch() + x * size, size);
        return pixel & 0xFFFFFF;
    }

    DisplaySettings settings;
    platform::ScreenInfo screenInfo{1920, 1080, 32, 60};
    platform::FullScreenResult fullScreenResult = platform::FullScreenResult::Ok;
    bool vsyncBroken = false;
    bool canPresent = true;
    /// Runs while the window shows a frame.
    std::function<void()> whilePresenting;
    int presentCount = 0;
    int shownWidth = 0;
    std::vector<uint32_t> shown;  ///< The last frame, without top bytes.
    DDInterface display{*this};

private:
    DisplaySettings GetDisplaySettings() const override { return settings; }
    void OnVSyncBroken() override { vsyncBroken = true; }
    void AddMemoryImage(MemoryImage*) override {}
    void RemoveMemoryImage(MemoryImage*) override {}
    void DetachImageFromDisplay(MemoryImage*) override {}
    bool IsHardwareDrawing() const override { return false; }
    const NativeDisplay* GetNativeDisplay() const override { return &display; }

    bool Present(const platform::Frame& frame, bool) override {
        ++presentCount;
        if (whilePresenting) whilePresenting();
        shownWidth = frame.width;
        shown.assign(frame.width * frame.height, 0);
        const int size = frame.colorDepth == 32 ? 4 : 2;
        for (size_t i = 0; i < shown.size(); ++i) {
            const char* row = static_cast<const char*>(frame.pixels) + i / frame.width * frame.pitch;
            std::memcpy(&shown[i], row + i % frame.width * size, std::min(size, 3));
        }
        return canPresent;
    }
    platform::ScreenInfo Screen() const override { return screenInfo; }
    platform::FullScreenResult EnterFullScreen() override { return fullScreenResult; }
    void ResizeAroundCentre(int, int) override {}
    void Show(bool) override {}
    void Hide() override {}
    void Raise() override {}
    void SetTitle(const std::string&) override {}
    bool IsActive() const override { return true; }
    bool IsMinimised() const override { return false; }
    platform::Position PointerPosition() const override { return {}; }
    bool IsUnderPointer() const override { return true; }
    void CaptureMouse(bool) override {}
};

}  // namespace Lark
